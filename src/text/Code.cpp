// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Code.h"

#include "base/Graphemes.h"
#include "base/TextTrim.h"
#include "text/Regex.h"

#include <array>
#include <vector>

namespace {

// Tells by plain text tests whether a text is source code or a shell command, and separately cuts
// a text into runs of one role for colouring. The test looks at line ends, fixed prefixes and
// marker words and runs no expression. Colouring gives every UTF-16 unit a role, lets the
// expressions overwrite those roles pass by pass, then joins equal neighbours into spans. The
// expressions are built on the first highlight and kept for later calls.
constexpr qsizetype highlightLength = 12000;
// The work one pass may take, in ICU's time units: about 5 ms here, some
// twenty times what a pass over 12,000 characters of ordinary code needs.
// Texts on which the expressions backtrack without end ("/*" that never
// closes, many "#" before a "{") hit it and are shown plain.
constexpr int32_t passTimeLimit = 40;
constexpr qsizetype maxCommandLength = 300;

// Compared with the trimmed line, so a trailing space in an entry demands an argument: "ls -l"
// matches, "ls" alone does not. "python" has no space and so also takes "python3 a.py".
constexpr std::array<QStringView, 25> cliStarts = {
    u"git ", u"npm ",  u"npx ",   u"yarn ",  u"pnpm ",   u"brew ",    u"cd ",  u"sudo ", u"python",
    u"pip ", u"curl ", u"swift ", u"cargo ", u"docker ", u"kubectl ", u"ssh ", u"ls ",   u"mkdir ",
    u"rm ",  u"cp ",   u"mv ",    u"chmod ", u"export ", u"$ ",       u"./",
};

// Searched anywhere in the text and case-sensitively; a hit counts only together with a line that
// ends like code.
constexpr std::array<QStringView, 23> markers = {
    u"func ", u"def ",     u"class ",  u"import ", u"const ",    u"let ",    u"var ",   u"return ",
    u"=>",    u"#include", u"fn ",     u"public ", u"private ",  u"struct ", u"if (",   u"for (",
    u"</",    u"/>",       u"SELECT ", u"select ", u"function ", u"async ",  u"await ",
};

constexpr std::array<const char16_t*, 72> keywords = {
    u"func",   u"def",      u"class",     u"struct",   u"enum",       u"import",  u"from",
    u"return", u"if",       u"else",      u"elif",     u"for",        u"while",   u"in",
    u"let",    u"var",      u"const",     u"function", u"async",      u"await",   u"try",
    u"catch",  u"throw",    u"throws",    u"guard",    u"switch",     u"case",    u"default",
    u"break",  u"continue", u"public",    u"private",  u"static",     u"final",   u"new",
    u"this",   u"self",     u"true",      u"false",    u"nil",        u"null",    u"None",
    u"True",   u"False",    u"fn",        u"pub",      u"mut",        u"impl",    u"use",
    u"export", u"type",     u"interface", u"extends",  u"implements", u"package", u"SELECT",
    u"FROM",   u"WHERE",    u"and",       u"or",       u"not",        u"with",    u"as",
    u"lambda", u"yield",    u"do",        u"then",     u"fi",         u"echo",    u"sudo",
    u"git",    u"npm",
};

QString keywordPattern()
{
    // The closing \b makes the order of the words harmless: on "throws" the alternative "throw"
    // fails there and the search goes on to "throws".
    QString pattern = QStringLiteral("\\b(");
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        if (i > 0)
            pattern += u'|';
        // \Q...\E makes each word a literal, whatever it holds.
        pattern += u"\\Q" + QString::fromUtf16(keywords[i]) + u"\\E";
    }
    return pattern + u")\\b";
}

struct Pass
{
    Regex expression;
    Code::Role role;
};

// The four passes in the order they are applied; later ones win.
const std::array<Pass, 4>& passes()
{
    // Must come before the table, which reads this string's buffer while it is built. Being static
    // too, it is destroyed after the table.
    static const QString keywordsExpression = keywordPattern();
    static const std::array<Pass, 4> compiled = {
        Pass{Regex(reinterpret_cast<const char16_t*>(keywordsExpression.utf16())),
             Code::Role::keyword},
        Pass{Regex(uR"(\b\d+(\.\d+)?\b)"), Code::Role::number},
        Pass{Regex(uR"RE("(\\.|[^"\\\n])*"|'(\\.|[^'\\\n])*'|`[^`]*`)RE"), Code::Role::string},
        Pass{Regex(uR"(//[^\n]*|(^|\s)#[^\n!{]*$|/\*[\s\S]*?\*/)", UREGEX_MULTILINE),
             Code::Role::comment},
    };
    return compiled;
}

bool endsLikeCode(QStringView line)
{
    // A colon counts only after "def ", so a prose line such as "Note:" is not taken for code.
    const QStringView s = TextTrim::horizontally(line);
    return s.endsWith(u';') || s.endsWith(u'{') || s.endsWith(u'}') ||
           (s.endsWith(u':') && s.startsWith(u"def "));
}

} // namespace

namespace Code {

bool looksLikeCode(QStringView text)
{
    // One pass, keeping no lines: a huge clip costs a single scan.
    qsizetype lines = 0;
    qsizetype codeLines = 0;
    qsizetype start = 0;
    // Runs one step past the last character, so that a final line without a line break is counted
    // too.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !TextTrim::isNewline(text[i].unicode()))
            continue;
        // Empty lines are not counted: "a;\n\nb" has two lines, one of them code-like.
        if (i > start) {
            ++lines;
            // Three code-like lines decide it, with or without a marker.
            if (endsLikeCode(text.sliced(start, i - start)) && ++codeLines == 3)
                return true;
        }
        start = i + 1;
    }

    // A single line passes only as a command; "return x;" alone is refused.
    if (lines == 1) {
        const QStringView s = TextTrim::horizontally(text);
        for (const QStringView prefix : cliStarts) {
            if (s.startsWith(prefix))
                return !Graphemes::longerThan(s, maxCommandLength - 1);
        }
        return false;
    }

    const bool hasMarker = std::any_of(markers.cbegin(), markers.cend(),
                                       [&](QStringView marker) { return text.contains(marker); });
    // Reached with at most two code-like lines, so a marker is needed as well: "const a =
    // 1;\nfoo()" passes with one of each.
    return hasMarker && codeLines >= 1;
}

Highlighted highlight(const QString& text)
{
    Highlighted result{Graphemes::prefix(text, highlightLength), {}};
    const QString& cut = result.text;
    std::vector<Role> roles(static_cast<std::size_t>(cut.size()), Role::plain);
    for (const Pass& pass : passes()) {
        const bool complete = pass.expression.forEachMatch(
            cut,
            [&](qsizetype at, qsizetype length) {
                // In "x = 'if 12'" the keyword and number roles are set first, then the string
                // pass paints over both.
                std::fill_n(roles.begin() + at, length, pass.role);
            },
            passTimeLimit);
        // Half a pass would colour wrongly (code after an unseen comment end).
        if (!complete) {
            // Drops the finished passes' roles too, so a non-empty text ends as one plain span.
            std::fill(roles.begin(), roles.end(), Role::plain);
            break;
        }
    }
    // "let 5" gives the spans 0+3 keyword, 3+1 plain and 4+1 number; an empty text gives none.
    for (qsizetype i = 0; i < cut.size();) {
        qsizetype end = i + 1;
        while (end < cut.size() && roles[std::size_t(end)] == roles[std::size_t(i)])
            ++end;
        result.spans.append(Span{i, end - i, roles[std::size_t(i)]});
        i = end;
    }
    return result;
}

Rgba colorOf(Role role)
{
    // Without a default label, compilers can warn when a new role has no colour; the return below
    // covers values outside the enum.
    switch (role) {
    case Role::plain:
        return {1, 1, 1, 0.88};
    case Role::keyword:
        return {1.0, 0.48, 0.70, 1};
    case Role::number:
        return {0.85, 0.79, 0.49, 1};
    case Role::string:
        return {0.99, 0.42, 0.36, 1};
    case Role::comment:
        return {0.50, 0.55, 0.60, 1};
    }
    return {1, 1, 1, 0.88};
}

} // namespace Code

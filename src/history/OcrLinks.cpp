// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/OcrLinks.h"

#include "text/DisplayHost.h"

#include <QRegularExpression>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype maxLinks = 4;

enum class Kind
{
    web, // with a scheme, mailto included
    www,
    host, // a bare host with a known top-level domain
    mail,
    phone
};

struct Match
{
    qsizetype start;
    qsizetype length;
    Kind kind;
};

// Addresses often end a sentence or sit in brackets; the closing mark is not
// part of them unless the address opened it (…/Mercury_(planet)).
qsizetype withoutTrailingPunctuation(QStringView text)
{
    const auto unbalanced = [&](QChar close, QChar open) {
        return text.count(close) > text.count(open);
    };
    while (!text.isEmpty()) {
        const QChar last = text.back();
        const bool strip =
            QStringView(u".,;:!?'\"»").contains(last) || (last == u')' && unbalanced(u')', u'(')) ||
            (last == u']' && unbalanced(u']', u'[')) || (last == u'}' && unbalanced(u'}', u'{'));
        if (!strip)
            break;
        text.chop(1);
    }
    return text.size();
}

// Top-level domains common enough in screenshots to take a bare host for an
// address. Endings that are also file types people write (.md, .py, .sh,
// .rs, .pl, .so, .cc, .app, .zip) are left out.
QString hostPattern()
{
    static const char* const domains[] = {
        "com", "org", "net", "edu",  "gov",    "info", "biz",   "io",   "dev",  "ai",    "co",
        "me",  "tv",  "xyz", "site", "online", "tech", "store", "shop", "blog", "cloud", "page",
        "pro", "ru",  "su",  "рф",   "ua",     "by",   "kz",    "uz",   "kg",   "am",    "az",
        "ge",  "de",  "fr",  "uk",   "us",     "ca",   "eu",    "nl",   "it",   "es",    "pt",
        "ch",  "at",  "be",  "se",   "no",     "fi",   "dk",    "cz",   "sk",   "hu",    "ro",
        "bg",  "gr",  "tr",  "il",   "jp",     "cn",   "kr",    "in",   "br",   "mx",    "au",
        "nz",  "za",  "ee",  "lv",   "lt",     "ie",
    };
    QStringList alternatives;
    for (const char* domain : domains)
        alternatives.append(QString::fromUtf8(domain));
    // Not inside a longer word, address or path; labels of letters, digits
    // and inner hyphens; then an optional path, query or fragment.
    return uR"((?<![\w@.\-/:])(?:[\p{L}\p{N}](?:[\p{L}\p{N}\-]*[\p{L}\p{N}])?\.)+(?:)"_s +
           alternatives.join(u'|') + uR"()(?![\w\-])(?:[/?#][^\s<>"]*)?)"_s;
}

// Digit groups joined by single separators (a space, a hyphen, a dot or a
// bracket, with a space on either side of the mark at most), on one line.
const QString phonePattern =
    QStringLiteral(R"(\+?\(?\d+(?:(?:[ \t](?:[\-.()][ \t]?)?|[\-.()][ \t]?)\d+)*)");

std::optional<QString> phoneUrl(QStringView matched)
{
    const QStringView number = matched.trimmed();
    QString digits;
    for (const QChar c : number) {
        if (c.isDigit())
            digits += c;
    }
    const bool plus = number.startsWith(u'+');
    const bool accepted = (plus && digits.size() >= 10 && digits.size() <= 15) ||
                          (number.startsWith(u'8') && digits.size() == 11);
    if (!accepted)
        return std::nullopt;
    return QString(u"tel:" + (plus ? u"+"_s : QString()) + digits);
}

QList<Match> findAll(const QString& text)
{
    static const std::pair<QRegularExpression, Kind> patterns[] = {
        {QRegularExpression(QStringLiteral(R"(\b[A-Za-z][A-Za-z0-9+.\-]*://[^\s<>"]+)")),
         Kind::web},
        {QRegularExpression(
             QStringLiteral(R"(\bmailto:[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})"),
             QRegularExpression::CaseInsensitiveOption),
         Kind::web},
        {QRegularExpression(QStringLiteral(R"(\bwww\.[^\s<>"]+\.[^\s<>"]+)"),
                            QRegularExpression::CaseInsensitiveOption),
         Kind::www},
        {QRegularExpression(hostPattern(), QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::UseUnicodePropertiesOption),
         Kind::host},
        {QRegularExpression(QStringLiteral(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})")),
         Kind::mail},
        {QRegularExpression(phonePattern), Kind::phone},
    };
    QList<Match> found;
    for (const auto& [pattern, kind] : patterns) {
        auto it = pattern.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            qsizetype length = m.capturedLength();
            if (kind == Kind::web || kind == Kind::www || kind == Kind::host)
                length = withoutTrailingPunctuation(m.capturedView());
            // A number that is no phone number hides nothing else.
            if (kind == Kind::phone && !phoneUrl(m.capturedView()))
                continue;
            found.append({m.capturedStart(), length, kind});
        }
    }
    // Text order; where two overlap, the earlier (then the longer) wins.
    std::sort(found.begin(), found.end(), [](const Match& a, const Match& b) {
        if (a.start != b.start)
            return a.start < b.start;
        return a.length != b.length ? a.length > b.length : a.kind < b.kind;
    });
    QList<Match> kept;
    for (const Match& m : std::as_const(found)) {
        if (kept.isEmpty() || m.start >= kept.last().start + kept.last().length)
            kept.append(m);
    }
    return kept;
}

} // namespace

namespace OCR {

QList<Link> links(const QString& text)
{
    if (text.isEmpty())
        return {};
    QList<Link> web, mail, phones;
    for (const Match& m : findAll(text)) {
        const QString matched = text.mid(m.start, m.length);
        switch (m.kind) {
        case Kind::web:
        case Kind::www:
        case Kind::host: {
            const QUrl url(m.kind == Kind::web ? matched : QString(u"http://" + matched),
                           QUrl::StrictMode);
            if (!url.isValid())
                break;
            // A picture may show any address; only web links and mail open
            // from it (not file:, smb: or an application's own scheme).
            if (url.scheme() == u"mailto")
                mail.append({matched, url});
            else if ((url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty())
                web.append({DisplayHost::of(url), url});
            break;
        }
        case Kind::mail:
            mail.append({matched, QUrl(u"mailto:" + matched)});
            break;
        case Kind::phone: {
            const QUrl url(*phoneUrl(matched), QUrl::StrictMode);
            if (url.isValid())
                phones.append({matched.trimmed(), url});
            break;
        }
        }
    }
    return (web + mail + phones).mid(0, maxLinks);
}

} // namespace OCR

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/SecretText.h"

#include <QCoreApplication>
#include <QUrlQuery>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Key blocks and tokens are looked for this far into a text; a secret
// pasted after four pages of something else is not what a copy holds.
constexpr qsizetype headLength = 4096;
// The rules that read the whole text as one token stop here.
constexpr qsizetype tokenLength = 128;

bool isLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}
bool isUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
bool isAlnum(QChar c)
{
    return isLower(c) || isUpper(c) || isDigit(c);
}
// The characters of a token in published formats.
bool isWordChar(QChar c)
{
    return isAlnum(c) || c == u'_' || c == u'-';
}
bool isBase64(QChar c)
{
    return isAlnum(c) || c == u'+' || c == u'/';
}

template <typename Test> qsizetype countWhile(QStringView s, Test test)
{
    qsizetype n = 0;
    while (n < s.size() && test(s[n]))
        ++n;
    return n;
}

template <typename Test> bool all(QStringView s, Test test)
{
    return countWhile(s, test) == s.size();
}

struct Prefixed
{
    const char16_t* prefix;
    qsizetype minRest;
    qsizetype maxRest;
    bool (*allowed)(QChar);
    SecretKind kind;
};

// Tokens whose issuers publish their form: a fixed prefix and a body of
// known characters and length.
const std::array<Prefixed, 22>& prefixedTokens()
{
    static const std::array<Prefixed, 22> rules{{
        {u"ghp_", 36, 36, isAlnum, SecretKind::githubToken},
        {u"gho_", 36, 36, isAlnum, SecretKind::githubToken},
        {u"ghu_", 36, 36, isAlnum, SecretKind::githubToken},
        {u"ghs_", 36, 36, isAlnum, SecretKind::githubToken},
        {u"ghr_", 36, 36, isAlnum, SecretKind::githubToken},
        {u"github_pat_", 60, 255, isWordChar, SecretKind::githubToken},
        {u"glpat-", 20, 255, isWordChar, SecretKind::gitlabToken},
        {u"gldt-", 20, 255, isWordChar, SecretKind::gitlabToken},
        {u"glrt-", 20, 255, isWordChar, SecretKind::gitlabToken},
        {u"glptt-", 20, 255, isWordChar, SecretKind::gitlabToken},
        {u"xoxb-", 10, 255, isWordChar, SecretKind::slackToken},
        {u"xoxp-", 10, 255, isWordChar, SecretKind::slackToken},
        {u"xoxa-", 10, 255, isWordChar, SecretKind::slackToken},
        {u"xoxr-", 10, 255, isWordChar, SecretKind::slackToken},
        {u"xoxs-", 10, 255, isWordChar, SecretKind::slackToken},
        {u"xapp-", 10, 255, isWordChar, SecretKind::slackToken},
        {u"sk_live_", 20, 255, isAlnum, SecretKind::stripeKey},
        {u"rk_live_", 20, 255, isAlnum, SecretKind::stripeKey},
        {u"AIza", 35, 35, isWordChar, SecretKind::googleApiKey},
        {u"npm_", 36, 36, isAlnum, SecretKind::npmToken},
        {u"pypi-AgEIcHlwaS5vcmc", 50, 4096, isWordChar, SecretKind::pypiToken},
        {u"sk-", 32, 255, isWordChar, SecretKind::apiKey},
    }};
    return rules;
}

std::optional<SecretKind> prefixedToken(QStringView word)
{
    for (const Prefixed& rule : prefixedTokens()) {
        const QStringView prefix(rule.prefix);
        if (!word.startsWith(prefix))
            continue;
        const QStringView rest = word.mid(prefix.size());
        if (rest.size() < rule.minRest || rest.size() > rule.maxRest || !all(rest, rule.allowed))
            continue;
        // A generated body holds digits; "sk-" also starts words of prose.
        if (rule.kind == SecretKind::apiKey &&
            (countWhile(rest, [](QChar c) { return !isDigit(c); }) == rest.size()))
            continue;
        return rule.kind;
    }
    // Access key ids: four letters naming the kind, sixteen of A-Z and 2-7.
    if (word.size() == 20) {
        for (const char16_t* prefix : {u"AKIA", u"ASIA", u"ABIA", u"ACCA"}) {
            if (word.startsWith(QStringView(prefix)) &&
                all(word.mid(4), [](QChar c) { return isUpper(c) || isDigit(c); }))
                return SecretKind::awsKey;
        }
    }
    return std::nullopt;
}

// A JSON Web Token: three base64url parts, the first two JSON objects
// ("eyJ" is the encoding of `{"`), the last a signature.
bool webTokenAt(QStringView s)
{
    qsizetype at = 0;
    for (int part = 0; part < 3; ++part) {
        const QStringView rest = s.mid(at);
        if (part < 2 && !rest.startsWith(u"eyJ"))
            return false;
        const qsizetype length = countWhile(rest, isWordChar);
        if (length < (part < 2 ? 10 : 16))
            return false;
        at += length;
        if (part < 2) {
            if (at >= s.size() || s[at] != u'.')
                return false;
            ++at;
        }
    }
    return true;
}

bool privateKeyBlock(QStringView head)
{
    for (qsizetype at = head.indexOf(u"-----BEGIN "); at >= 0;
         at = head.indexOf(u"-----BEGIN ", at + 1)) {
        const QStringView line = head.mid(at, 80);
        const qsizetype end = line.indexOf(u"-----", 11);
        if (end < 0)
            continue;
        const QStringView label = line.mid(11, end - 11);
        if (label.endsWith(u"PRIVATE KEY") || label == u"PGP PRIVATE KEY BLOCK")
            return true;
    }
    return head.startsWith(u"PuTTY-User-Key-File-") && head.contains(u"Private-Lines:");
}

// The AWS secret key beside its name, as configuration files hold it.
bool awsSecretKey(QStringView head)
{
    const qsizetype at = head.indexOf(u"aws_secret_access_key", 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    QStringView rest = head.mid(at + 21);
    rest = rest.mid(countWhile(rest, [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'=' || c == u':' || c == u'"' || c == u'\'';
    }));
    return countWhile(rest, isBase64) == 40;
}

std::optional<SecretKind> tokenIn(QStringView head)
{
    if (privateKeyBlock(head))
        return SecretKind::privateKey;
    if (awsSecretKey(head))
        return SecretKind::awsKey;
    qsizetype at = 0;
    while (at < head.size()) {
        if (!isWordChar(head[at])) {
            ++at;
            continue;
        }
        const qsizetype length = countWhile(head.mid(at), isWordChar);
        const QStringView word = head.mid(at, length);
        // Only a word that starts where the text or a separator does: no
        // token rule fires inside a longer word.
        if (const auto kind = prefixedToken(word))
            return kind;
        if (word.startsWith(u"eyJ") && webTokenAt(head.mid(at)))
            return SecretKind::webToken;
        at += length;
    }
    return std::nullopt;
}

bool luhn(QStringView digits)
{
    int sum = 0;
    bool twice = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digits[i].unicode() - u'0';
        if (twice) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    return sum % 10 == 0;
}

// The issuers' number ranges, as the first digits tell them.
bool startsLikeACard(QStringView d)
{
    const auto first = [&](int n) { return d.left(n).toInt(); };
    const int two = first(2);
    const int four = first(4);
    switch (d[0].unicode()) {
    case u'2': // Mir, and Mastercard's newer range
        return (four >= 2200 && four <= 2204) || (four >= 2221 && four <= 2720);
    case u'3': // Amex, Diners, JCB
        return two == 34 || two == 37 || two == 36 || two == 38 || two == 39 || two == 35 ||
               (first(3) >= 300 && first(3) <= 305);
    case u'4': // Visa
        return true;
    case u'5': // Mastercard, Maestro
        return two >= 50 && two <= 58;
    case u'6': // Discover, UnionPay, Maestro
        return true;
    default:
        return false;
    }
}

// 13 to 19 digits, in groups split by single spaces or dashes.
bool cardNumber(QStringView t)
{
    if (t.size() < 13 || t.size() > 23)
        return false;
    QString digits;
    QChar separator;
    bool afterDigit = false;
    for (const QChar c : t) {
        if (isDigit(c)) {
            digits.append(c);
            afterDigit = true;
            continue;
        }
        if ((c != u' ' && c != u'-') || !afterDigit || (!separator.isNull() && c != separator))
            return false;
        separator = c;
        afterDigit = false;
    }
    return afterDigit && digits.size() >= 13 && digits.size() <= 19 && startsLikeACard(digits) &&
           luhn(digits);
}

bool hexGroups(QStringView t, std::initializer_list<int> groups)
{
    qsizetype at = 0;
    for (const int length : groups) {
        if (at > 0) {
            if (at >= t.size() || t[at] != u'-')
                return false;
            ++at;
        }
        const QStringView group = t.mid(at, length);
        if (group.size() != length || !all(group, [](QChar c) {
                return isDigit(c) || (c.toLower() >= u'a' && c.toLower() <= u'f');
            }))
            return false;
        at += length;
    }
    return at == t.size();
}

// "v1.2.3", "2.0.0-rc.1+build.5", "6.4.2-4"
bool versionString(QStringView t)
{
    qsizetype at = t.startsWith(u'v') || t.startsWith(u'V') ? 1 : 0;
    int numbers = 0;
    while (true) {
        const qsizetype digits = countWhile(t.mid(at), isDigit);
        if (digits == 0)
            break;
        ++numbers;
        at += digits;
        if (at < t.size() && t[at] == u'.')
            ++at;
        else
            break;
    }
    if (numbers < 2)
        return false;
    return at == t.size() || t[at] == u'-' || t[at] == u'+' || t[at] == u'~';
}

// "anna@example.org", and a message id "<87obi8u4h2.fsf@host.de>:".
bool emailAddress(QStringView t)
{
    while (!t.isEmpty() && QStringView(u",;:>)'\"").contains(t.back()))
        t.chop(1);
    const qsizetype at = t.indexOf(u'@');
    if (at < 1 || t.indexOf(u'@', at + 1) >= 0)
        return false;
    const QStringView domain = t.mid(at + 1);
    const qsizetype dot = domain.lastIndexOf(u'.');
    return dot > 0 && domain.size() - dot > 2 &&
           all(domain, [](QChar c) { return isAlnum(c) || c == u'.' || c == u'-'; }) &&
           all(domain.mid(dot + 1), [](QChar c) { return isLower(c) || isUpper(c); });
}

bool pathOrAddress(QStringView t)
{
    return t.contains(u"://") || t.startsWith(u'/') || t.startsWith(u"~/") || t.startsWith(u"./") ||
           t.startsWith(u"../") || t.startsWith(u"www.") ||
           (t.size() > 2 && t[1] == u':' && t[2] == u'\\') || t.startsWith(u"\\\\");
}

// Runs of letters that read like words ("Buffer", "size", "HTTP") and of
// digits like dates and counters: what names, files and code are made of,
// and what a generator seldom puts in a row.
qsizetype structuredCharacters(QStringView t)
{
    qsizetype structured = 0;
    qsizetype at = 0;
    while (at < t.size()) {
        const QChar c = t[at];
        qsizetype run = 1;
        if (isDigit(c)) {
            run = countWhile(t.mid(at), isDigit);
            if (run >= 4)
                structured += run;
        } else if (isLower(c) || isUpper(c)) {
            const qsizetype upper = countWhile(t.mid(at), isUpper);
            const qsizetype lower = countWhile(t.mid(at + upper), isLower);
            // "HTTPServer": the capital before a lower-case run starts the next word.
            run = upper > 1 && lower > 0 ? upper - 1 : upper + lower;
            if (run >= 3)
                structured += run;
        }
        at += run;
    }
    return structured;
}

double entropyBits(QStringView t)
{
    std::array<int, 128> counts{};
    for (const QChar c : t)
        ++counts[c.unicode() & 127];
    double bits = 0;
    for (const int count : counts) {
        if (count == 0)
            continue;
        const double p = double(count) / double(t.size());
        bits -= p * std::log2(p);
    }
    return bits;
}

// Letters of one case joined by the signs that join words in names, hosts,
// paths and licences: "ed448-shake256", "z-index:999;", "xn--85x.com.cn".
bool joinedWords(QStringView t, int lower, int upper)
{
    if (lower > 0 && upper > 0)
        return false;
    return all(t, [](QChar c) { return isAlnum(c) || QStringView(u"._-/:,;+~'\"()").contains(c); });
}

// "notes/Plan-B.txt", "x86/mc16_avx2.asm),": a name with an extension.
bool fileName(QStringView t)
{
    while (!t.isEmpty() && QStringView(u",;:)'\"").contains(t.back()))
        t.chop(1);
    const qsizetype dot = t.lastIndexOf(u'.');
    if (dot < 1)
        return false;
    const QStringView extension = t.mid(dot + 1);
    return !extension.isEmpty() && extension.size() <= 5 &&
           (isLower(extension[0]) || isUpper(extension[0])) && all(extension, isAlnum);
}

// Code written without spaces: a call, an index, an operator of two signs.
bool codeLike(QStringView t)
{
    for (const char16_t* sign : {u"==", u"!=", u"->", u"::", u"&&", u"||", u"++", u"+=", u"();",
                                 u"=>", u"</", u"/>", u"${", u"%s", u"%d"}) {
        if (t.contains(QStringView(sign)))
            return true;
    }
    // Escapes, entities, attributes and quoted literals.
    for (qsizetype at = t.indexOf(u'\\'); at >= 0 && at + 1 < t.size();
         at = t.indexOf(u'\\', at + 1)) {
        if (isLower(t[at + 1]) || isUpper(t[at + 1]))
            return true;
    }
    for (qsizetype at = t.indexOf(u'&'); at >= 0; at = t.indexOf(u'&', at + 1)) {
        const QStringView rest = t.mid(at + 1);
        const qsizetype name = countWhile(rest, [](QChar c) { return isAlnum(c) || c == u'#'; });
        if ((name > 1 && name < rest.size() && rest[name] == u';') ||
            (at == 0 && !rest.isEmpty() && (rest[0] == u'_' || isLower(rest[0]))))
            return true;
    }
    if (t.contains(u"=\"") || t.contains(u"='"))
        return true;
    for (const QChar quote : {u'"', u'\''}) {
        if (t.startsWith(quote) && t.indexOf(quote, 1) > 0)
            return true;
    }
    const auto pair = [&](QChar open, QChar close) {
        const qsizetype at = t.indexOf(open);
        return at >= 0 && t.indexOf(close, at + 1) > at;
    };
    return pair(u'(', u')') || pair(u'[', u']') || pair(u'{', u'}') || pair(u'<', u'>');
}

// One token, as a generator makes it: no spaces, letters of both cases or
// symbols mixed with digits, few word-like runs, and characters spread
// widely.
bool generated(QStringView t)
{
    if (t.size() < 12 || t.size() > tokenLength)
        return false;
    int lower = 0, upper = 0, digit = 0, symbol = 0;
    for (const QChar c : t) {
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
        lower += isLower(c);
        upper += isUpper(c);
        digit += isDigit(c);
        symbol += !isAlnum(c);
    }
    if ((lower > 0) + (upper > 0) + (digit > 0) + (symbol > 0) < 3)
        return false;
    if (pathOrAddress(t) || emailAddress(t) || versionString(t) || codeLike(t) ||
        joinedWords(t, lower, upper) || fileName(t) || hexGroups(t, {8, 4, 4, 4, 12}))
        return false;
    if (2 * structuredCharacters(t) >= t.size())
        return false;
    // Most symbols: punctuation and code, not a password.
    if (2 * symbol > t.size())
        return false;
    const double spread = entropyBits(t) / std::log2(double(t.size()));
    return spread >= 0.8;
}

// The values of a link's query that name a secret: "?token=…", "&api_key=…".
bool secretInQuery(QStringView t)
{
    const qsizetype question = t.indexOf(u'?');
    if (question < 0 || !t.contains(u"://"))
        return false;
    const QUrlQuery query(t.mid(question + 1).toString());
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        const QString name = key.toLower();
        const bool secretName = name.contains(u"token") || name.contains(u"secret") ||
                                name.contains(u"password") || name == u"key" ||
                                name.contains(u"api_key") || name.contains(u"apikey") ||
                                name == u"pass" || name == u"pwd" || name == u"auth";
        if (secretName && generated(value))
            return true;
    }
    return false;
}

struct KindText
{
    SecretKind kind;
    const char* name;
    const char* label;
    const char* copied; // after "Copied"
};

// Both texts are translated in the context "SecretText".
constexpr KindText kindTexts[] = {
    {SecretKind::privateKey, "private-key", QT_TRANSLATE_NOOP("SecretText", "Private key"),
     QT_TRANSLATE_NOOP("SecretText", "a private key")},
    {SecretKind::githubToken, "github-token", QT_TRANSLATE_NOOP("SecretText", "GitHub token"),
     QT_TRANSLATE_NOOP("SecretText", "a GitHub token")},
    {SecretKind::gitlabToken, "gitlab-token", QT_TRANSLATE_NOOP("SecretText", "GitLab token"),
     QT_TRANSLATE_NOOP("SecretText", "a GitLab token")},
    {SecretKind::slackToken, "slack-token", QT_TRANSLATE_NOOP("SecretText", "Slack token"),
     QT_TRANSLATE_NOOP("SecretText", "a Slack token")},
    {SecretKind::awsKey, "aws-key", QT_TRANSLATE_NOOP("SecretText", "AWS access key"),
     QT_TRANSLATE_NOOP("SecretText", "an AWS access key")},
    {SecretKind::stripeKey, "stripe-key", QT_TRANSLATE_NOOP("SecretText", "Stripe key"),
     QT_TRANSLATE_NOOP("SecretText", "a Stripe key")},
    {SecretKind::googleApiKey, "google-api-key", QT_TRANSLATE_NOOP("SecretText", "Google API key"),
     QT_TRANSLATE_NOOP("SecretText", "a Google API key")},
    {SecretKind::npmToken, "npm-token", QT_TRANSLATE_NOOP("SecretText", "npm token"),
     QT_TRANSLATE_NOOP("SecretText", "an npm token")},
    {SecretKind::pypiToken, "pypi-token", QT_TRANSLATE_NOOP("SecretText", "PyPI token"),
     QT_TRANSLATE_NOOP("SecretText", "a PyPI token")},
    {SecretKind::apiKey, "api-key", QT_TRANSLATE_NOOP("SecretText", "API key"),
     QT_TRANSLATE_NOOP("SecretText", "an API key")},
    {SecretKind::webToken, "web-token", QT_TRANSLATE_NOOP("SecretText", "JSON Web Token"),
     QT_TRANSLATE_NOOP("SecretText", "a JSON Web Token")},
    {SecretKind::cardNumber, "card-number", QT_TRANSLATE_NOOP("SecretText", "Card number"),
     QT_TRANSLATE_NOOP("SecretText", "a card number")},
    {SecretKind::password, "password", QT_TRANSLATE_NOOP("SecretText", "Password"),
     QT_TRANSLATE_NOOP("SecretText", "a password")},
    {SecretKind::marked, "secret", QT_TRANSLATE_NOOP("SecretText", "Secret"),
     QT_TRANSLATE_NOOP("SecretText", "a secret")},
};

const KindText& textsOf(SecretKind kind)
{
    for (const KindText& text : kindTexts) {
        if (text.kind == kind)
            return text;
    }
    return kindTexts[std::size(kindTexts) - 1];
}

} // namespace

namespace SecretText {

std::optional<SecretKind> recognize(QStringView text)
{
    if (const auto kind = tokenIn(text.left(headLength)))
        return kind;
    if (text.size() > headLength)
        return std::nullopt;
    const QStringView token = text.trimmed();
    if (cardNumber(token))
        return SecretKind::cardNumber;
    if (generated(token) || secretInQuery(token))
        return SecretKind::password;
    return std::nullopt;
}

QString label(SecretKind kind)
{
    return QCoreApplication::translate("SecretText", textsOf(kind).label);
}

QString copiedLabel(SecretKind kind)
{
    return QCoreApplication::translate("SecretText", textsOf(kind).copied);
}

QString name(SecretKind kind)
{
    return QString::fromLatin1(textsOf(kind).name);
}

std::optional<SecretKind> fromName(QStringView name)
{
    for (const KindText& text : kindTexts) {
        if (name == QLatin1StringView(text.name))
            return text.kind;
    }
    return std::nullopt;
}

QString masked(SecretKind kind, QStringView text)
{
    return label(kind) + u" · "_s + hidden(kind, text);
}

QString hidden(SecretKind kind, QStringView text)
{
    const QStringView token = text.trimmed();
    // The tail tells two tokens apart; a short password or a key block's
    // closing line would give too much or nothing away.
    const bool tail =
        kind == SecretKind::cardNumber || (kind != SecretKind::privateKey && token.size() >= 20);
    return tail ? u"••••••"_s + token.right(4) : u"••••••"_s;
}

} // namespace SecretText

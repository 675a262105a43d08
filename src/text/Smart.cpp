// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Smart.h"

#include "base/TextTrim.h"
#include "text/Calc.h"
#include "text/Code.h"
#include "text/JsonFormat.h"
#include "text/Regex.h"
#include "text/Tracking.h"

#include <utility>

namespace {

// Sorts a text into the first specific kind that accepts it, or none. The trimmed text is tried as
// a colour, an email address, a web link and a sum if it is a single line, then as JSON and last
// as code, whatever its number of lines. Each step returns a filled Smart or nothing, and nothing
// passes the text on to the next, so the order of the calls decides texts that fit several kinds.
constexpr qsizetype jsonByteLimit = 2000000;

const Regex& emailPattern()
{
    static const Regex pattern(uR"(^[A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}$)");
    return pattern;
}

std::optional<Smart> oneLineKind(QStringView t)
{
    if (const auto color = SmartColor::parse(t))
        return Smart{*color};
    // The pattern is anchored at both ends, so an address inside a longer sentence does not count.
    if (emailPattern().contains(t))
        return Smart{SmartEmail{t.toString()}};
    if (!t.contains(u' ')) {
        const QUrl url(t.toString(), QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        // The scheme and host tests matter because QUrl also accepts relative references: a single
        // plain word is a valid URL to it.
        if (url.isValid() && (scheme == u"http" || scheme == u"https") && !url.host().isEmpty())
            return Smart{SmartUrl{url, Tracking::clean(url)}};
    }
    if (const auto result = Calc::evaluate(t))
        return Smart{SmartMath{*result}};
    return std::nullopt;
}

std::optional<Smart> jsonKind(QStringView t)
{
    if (!t.startsWith(u'{') && !t.startsWith(u'['))
        return std::nullopt;
    // UTF-8 takes at least one byte per unit: skip the conversion of huge texts.
    if (t.size() >= jsonByteLimit)
        return std::nullopt;
    QByteArray utf8 = t.toUtf8();
    // The unit count is only a lower bound: 1,500,000 Cyrillic letters pass the first test but
    // take 3,000,000 bytes.
    if (utf8.size() >= jsonByteLimit)
        return std::nullopt;
    auto forms = JsonFormat::reformat(std::move(utf8));
    if (!forms)
        return std::nullopt;
    // One form at a time: each byte form goes as soon as it is converted.
    QString pretty = QString::fromUtf8(std::exchange(forms->pretty, QByteArray()));
    return Smart{SmartJson{std::move(pretty), QString::fromUtf8(forms->compact)}};
}

} // namespace

std::optional<Smart> Smart::detect(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const bool oneLine =
        std::none_of(t.begin(), t.end(), [](QChar c) { return TextTrim::isNewline(c.unicode()); });
    if (oneLine) {
        if (auto kind = oneLineKind(t))
            return kind;
    }
    if (auto kind = jsonKind(t))
        return kind;
    if (Code::looksLikeCode(t))
        return Smart{SmartCode{}};
    return std::nullopt;
}

QString Smart::symbol() const
{
    // std::visit needs an overload for each alternative, so a kind added to the variant does not
    // compile until it has a symbol here.
    struct Names
    {
        QString operator()(const SmartColor&) const { return QStringLiteral("paintpalette"); }
        QString operator()(const SmartMath&) const { return QStringLiteral("equal.square"); }
        QString operator()(const SmartUrl&) const { return QStringLiteral("link"); }
        QString operator()(const SmartJson&) const { return QStringLiteral("curlybraces"); }
        QString operator()(const SmartEmail&) const { return QStringLiteral("envelope"); }
        QString operator()(const SmartCode&) const
        {
            return QStringLiteral("chevron.left.forwardslash.chevron.right");
        }
    };
    return std::visit(Names{}, value);
}

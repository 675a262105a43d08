// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/TextFilters.h"

#include "text/Calc.h"
#include "text/JsonFormat.h"
#include "text/SmartColor.h"
#include "text/Tracking.h"

#include <QCoreApplication>

namespace TextFilters {

namespace {

// The same test the panel uses to offer a link's actions.
std::optional<QString> cleanUrl(QStringView text)
{
    // A link copied with spaces or a line break around it still counts, and comes back without
    // them.
    const QString trimmed = text.trimmed().toString();
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return std::nullopt;
    if (const auto clean = Tracking::clean(url))
        return clean->toString();
    // The trimmed text itself, not the parsed URL turned back into text, so a link with nothing to
    // clean keeps its spelling.
    return trimmed;
}

std::optional<QString> color(QStringView text)
{
    const auto parsed = SmartColor::parse(text.trimmed());
    if (!parsed)
        return std::nullopt;
    // One form per line, with no line break after the last.
    return parsed->hex() + u'\n' + parsed->rgb() + u'\n' + parsed->hsl();
}

std::optional<QString> json(QStringView text, bool pretty)
{
    // One call makes both forms; `pretty` only picks which is returned.
    const auto forms = JsonFormat::reformat(text.toUtf8());
    if (!forms)
        return std::nullopt;
    return QString::fromUtf8(pretty ? forms->pretty : forms->compact);
}

} // namespace

// An absent result from a tool passes straight through, and the caller can then ask refusal() with
// the same kind.
std::optional<QString> apply(const Filter& filter, QStringView text)
{
    switch (filter.kind) {
    // The layout transform whatever filter.transform holds; that member is read only for
    // Kind::transform.
    case Kind::fixLayout:
        return TextTransforms::apply(TextTransform::layout, text);
    case Kind::transform:
        return TextTransforms::apply(filter.transform, text);
    case Kind::calc:
        return Calc::evaluate(text);
    case Kind::cleanUrl:
        return cleanUrl(text);
    case Kind::json:
        return json(text, filter.pretty);
    case Kind::color:
        return color(text);
    }
    return std::nullopt;
}

QString refusal(Kind kind)
{
    switch (kind) {
    // These two kinds have no message of their own: the result is an empty string.
    case Kind::fixLayout:
    case Kind::transform:
        break;
    case Kind::calc:
        return QCoreApplication::translate("TextFilters", "Not an arithmetic expression");
    case Kind::cleanUrl:
        return QCoreApplication::translate("TextFilters", "Not an http or https link");
    case Kind::json:
        return QCoreApplication::translate("TextFilters", "Not a JSON object or array");
    case Kind::color:
        return QCoreApplication::translate("TextFilters", "Not a colour");
    }
    return {};
}

} // namespace TextFilters

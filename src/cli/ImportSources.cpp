// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/ImportSources.h"

#include "base/Lang.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ImportSources {

// The one list that fromName and names walk: a source added to the enumeration must be added here
// too, or it can be neither looked up nor listed. The order here is the order names returns.
const QList<ImportSource>& all()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<ImportSource> sources = {
        ImportSource::copyq, ImportSource::klipper, ImportSource::gpaste,
        ImportSource::clipboardIndicator, ImportSource::kestrova};
    return sources;
}

QString name(ImportSource source)
{
    switch (source) {
    case ImportSource::copyq:
        return u"copyq"_s;
    case ImportSource::klipper:
        return u"klipper"_s;
    case ImportSource::gpaste:
        return u"gpaste"_s;
    case ImportSource::clipboardIndicator:
        return u"clipboard-indicator"_s;
    case ImportSource::kestrova:
        return u"kestrova"_s;
    }
    return {};
}

// Compares against name(), so both directions share one spelling. The match is exact, case
// included: "klipper" is found, "Klipper" gives nothing.
std::optional<ImportSource> fromName(QStringView text)
{
    const auto& sources = all();
    const auto found = std::find_if(sources.begin(), sources.end(),
                                    [&](ImportSource s) { return name(s) == text; });
    return found == sources.end() ? std::nullopt : std::optional(*found);
}

QStringList names()
{
    QStringList list;
    for (ImportSource source : all())
        list.append(name(source));
    return list;
}

QString title(ImportSource source)
{
    switch (source) {
    case ImportSource::copyq:
        return u"CopyQ"_s;
    case ImportSource::klipper:
        return u"Klipper"_s;
    case ImportSource::gpaste:
        return u"GPaste"_s;
    case ImportSource::clipboardIndicator:
        return u"Clipboard Indicator"_s;
    case ImportSource::kestrova:
        // The only title that is a phrase to translate; the others are program names, the same in
        // every language.
        return QCoreApplication::translate("ImportSources", "a Kestrova export");
    }
    return {};
}

} // namespace ImportSources

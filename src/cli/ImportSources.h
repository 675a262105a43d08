// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The histories `kestrova import` reads: other clipboard managers' files,
// and an export of our own.
enum class ImportSource
{
    copyq,
    klipper,
    gpaste,
    clipboardIndicator,
    kestrova,
};

namespace ImportSources {

const QList<ImportSource>& all();
// The name on the command line: "copyq", "klipper", "gpaste",
// "clipboard-indicator", "kestrova".
QString name(ImportSource source);
std::optional<ImportSource> fromName(QStringView name);
QStringList names();
// The name a user knows the program by, for menus and messages.
QString title(ImportSource source);

} // namespace ImportSources

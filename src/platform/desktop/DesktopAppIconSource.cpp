// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/DesktopAppIconSource.h"

#include "platform/desktop/DesktopEntries.h"

#include <QFileInfo>
#include <QIcon>

namespace {

constexpr int iconPixels = 64;

} // namespace

std::optional<QImage> DesktopAppIconSource::icon(const QString& appBundle) const
{
    const auto entry = DesktopEntries::shared().forId(appBundle);
    if (!entry)
        return std::nullopt;
    // A desktop entry names its icon by absolute file path or by theme name, and a path would find
    // nothing in the theme lookup.
    QIcon icon =
        QFileInfo(entry->icon).isAbsolute() ? QIcon(entry->icon) : QIcon::fromTheme(entry->icon);
    // A name the theme lacks gives a null icon, so the generic program icon stands in.
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    const QImage image = icon.pixmap(iconPixels, iconPixels).toImage();
    if (image.isNull())
        return std::nullopt;
    return image;
}

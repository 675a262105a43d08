// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/DataFolder.h"

#include "base/XdgPaths.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A dangling symbolic link counts as something too: exists() follows the link and is false when
// the target is missing, so isSymLink() is asked as well.
bool somethingAt(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

namespace DataFolder {

QString resolve(Settings& settings, const std::optional<QString>& own)
{
    // A relative path is taken from the current directory. Returning here skips the take-over
    // below.
    if (own)
        return QDir::cleanPath(QDir::current().absoluteFilePath(*own));
    const QString support = XdgPaths::dataHome();
    const QString folder = support + u"/Kestrova";
    migrateFromVorbel(support, folder, settings, Settings::olderProduct());
    return folder;
}

void migrateFromVorbel(const QString& support, const QString& to, Settings& own,
                       const Settings& older)
{
    const QString old = support + u"/Vorbel";
    // Tried on each call, as the settings flag is only read further down. A folder already at the
    // new path is left untouched.
    if (!somethingAt(to) && somethingAt(old))
        QDir().rename(old, to); // a failure leaves the older folder where it is

    if (own.flag(SettingsKey::migratedFromVorbel))
        return;
    static constexpr const char* carried[] = {
        SettingsKey::maxItems,   SettingsKey::autoPaste, SettingsKey::hoverOpen,
        SettingsKey::peekOnCopy, SettingsKey::paused,    SettingsKey::dragOpen,
        SettingsKey::ocr,
    };
    const QJsonObject previous = older.all();
    for (const char* key : carried) {
        const QString name = QLatin1StringView(key);
        if (previous.contains(name) && !own.contains(name))
            own.set(name, previous.value(name));
    }
    // Set after the copying: a run cut short before this starts over, and keys already carried are
    // skipped because `own` then contains them.
    own.set(QLatin1StringView(SettingsKey::migratedFromVorbel), true);
}

} // namespace DataFolder

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// settings.json as a user or another tool may have left it.
#include "base/Settings.h"
#include "FuzzInput.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(FuzzInput::bytes(data, size));
    }
    // A fresh object each time: copies share one cache.
    const Settings settings(path);
    for (const char* key : {SettingsKey::paused, SettingsKey::hoverOpen, SettingsKey::ocr,
                            SettingsKey::migratedFromVorbel})
        settings.flag(key);
    settings.maxItems();
    settings.language();
    settings.unreadable();
    settings.all();
    return 0;
}

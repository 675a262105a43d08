// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/SnapshotRequest.h"

#include <QString>
#include <optional>

// The KESTROVA_* variables, read once at start-up by main; nothing else
// reads the environment for them.
struct LaunchOptions
{
    std::optional<QString> language;     // KESTROVA_LANG: decides over the setting
    std::optional<QString> dataDir;      // KESTROVA_DATA_DIR: a data folder of its own
    std::optional<QString> snapshotPath; // KESTROVA_SNAPSHOT: only render the panel there
    SnapshotRequest snapshot;            // KESTROVA_STATE, _SELECT, _TAB, _DROP
    bool autotest = false;               // KESTROVA_AUTOTEST: the self-test run
    std::optional<QString> platform;     // KESTROVA_PLATFORM: "x11" or "wayland"
    bool ownsHotKey = true;              // no other running instance holds the hot key

    static LaunchOptions fromEnvironment();
};

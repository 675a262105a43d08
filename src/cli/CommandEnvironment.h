// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The KESTROVA_* variables a command heeds, read once by a program's main.
struct CommandEnvironment
{
    std::optional<QString> language; // KESTROVA_LANG: decides over the setting
    std::optional<QString> dataDir;  // KESTROVA_DATA_DIR: a data folder of its own

    static CommandEnvironment read();
    static std::optional<QString> variable(const char* name);
};

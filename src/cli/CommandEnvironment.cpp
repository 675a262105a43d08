// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandEnvironment.h"

// Captures two environment variables as optionals: an unset one is absent, while one that is set
// but empty is present as an empty string.
CommandEnvironment CommandEnvironment::read()
{
    return {.language = variable("KESTROVA_LANG"), .dataDir = variable("KESTROVA_DATA_DIR")};
}

std::optional<QString> CommandEnvironment::variable(const char* name)
{
    return qEnvironmentVariableIsSet(name) ? std::optional(qEnvironmentVariable(name))
                                           : std::nullopt;
}

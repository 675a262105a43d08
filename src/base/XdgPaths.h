// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The per-user base folders of the XDG base directory rules, read from the
// environment at every call so tests can point them at temporary folders.
namespace XdgPaths {

QString configHome(); // $XDG_CONFIG_HOME, else ~/.config
QString dataHome();   // $XDG_DATA_HOME, else ~/.local/share

// The folder for this user's locks and sockets: $XDG_RUNTIME_DIR when it is
// a folder of this user's that nobody else may enter, else "kestrova-runtime"
// in $XDG_CACHE_HOME (~/.cache), made so. Never a shared folder such as
// /tmp, where another user could take the names first. Absent when neither
// can be had.
std::optional<QString> runtimeHome();

} // namespace XdgPaths

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The per-user base folders of the XDG base directory rules, read from the
// environment at every call so tests can point them at temporary folders.
namespace XdgPaths {

QString configHome(); // $XDG_CONFIG_HOME, else ~/.config
QString dataHome();   // $XDG_DATA_HOME, else ~/.local/share

} // namespace XdgPaths

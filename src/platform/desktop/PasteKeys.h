// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The keys that paste in a window, by what the window is.
enum class PasteKeys
{
    ctrlV,              // every ordinary application
    ctrlShiftV,         // terminals that bind Ctrl+Shift+V to the clipboard
    shiftInsertPrimary, // terminals whose only default paste is Shift+Insert of PRIMARY
};

// `windowClass` and `instance` are the window's WM_CLASS; `terminalEntry`
// whether its desktop entry is in the TerminalEmulator category.
PasteKeys pasteKeysFor(const QString& windowClass, const QString& instance, bool terminalEntry);

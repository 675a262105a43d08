// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/PasteKeys.h"

namespace {

bool isOneOf(const QString& windowClass, const QString& instance,
             std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (windowClass.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0 ||
            instance.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

PasteKeys pasteKeysFor(const QString& windowClass, const QString& instance, bool terminalEntry)
{
    // xterm and rxvt send Ctrl+Shift+V to the shell as a literal ^V; their
    // default paste is Shift+Insert, which inserts PRIMARY.
    if (isOneOf(windowClass, instance, {"xterm", "uxterm", "urxvt", "rxvt", "rxvt-unicode"}))
        return PasteKeys::shiftInsertPrimary;
    if (terminalEntry ||
        isOneOf(windowClass, instance,
                {"kitty", "alacritty", "konsole", "gnome-terminal", "gnome-terminal-server",
                 "xfce4-terminal", "terminator", "tilix", "st", "st-256color", "wezterm", "foot",
                 "lxterminal", "mate-terminal", "qterminal", "terminology", "sakura", "guake",
                 "yakuake"}))
        return PasteKeys::ctrlShiftV;
    return PasteKeys::ctrlV;
}

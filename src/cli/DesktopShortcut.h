// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Binds Super+Shift+V to `kestrova toggle` in the desktop's own settings,
// for sessions that do not let a program grab the key itself (GNOME, and
// Wayland without a portal). A key already bound to something else is left
// alone and reported.
namespace DesktopShortcut {

struct Outcome
{
    int status = 0; // 0 done (or nothing to do), 1 not done
    QString message;
};

// `desktop` is XDG_CURRENT_DESKTOP.
Outcome bind(const QString& desktop);
Outcome unbind(const QString& desktop);

} // namespace DesktopShortcut

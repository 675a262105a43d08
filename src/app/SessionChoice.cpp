// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SessionChoice.h"

#include "platform/PlatformServices.h"

#include <QCoreApplication>
#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace SessionChoice {

Choice choose(const Facts& facts)
{
    if (facts.forced == u"x11"_s)
        return {Platform::x11, Note::none};
    if (facts.forced == u"wayland"_s)
        return {Platform::wayland, Note::none};
    if (facts.qtPlatformSet || !facts.waylandDisplay)
        return {Platform::asQtPicks, Note::none};
    if (facts.dataControl)
        return {Platform::wayland, Note::none};
    if (facts.x11Display)
        return {Platform::x11, Note::xwayland};
    return {Platform::none, Note::nothing};
}

QString text(Note note, const QString& command)
{
    switch (note) {
    case Note::none:
        return {};
    case Note::xwayland:
        return QCoreApplication::translate(
                   "SessionChoice",
                   "kestrova: this Wayland desktop lets no program watch the clipboard, so "
                   "Kestrova runs through XWayland; Super+Shift+V reaches X11 windows only: bind "
                   "a key to `%1 toggle` in the desktop's settings (`%1 shortcut`).\n")
            .arg(command);
    case Note::nothing:
        return QCoreApplication::translate(
            "SessionChoice",
            "kestrova: this Wayland desktop lets no program watch the clipboard and no "
            "XWayland runs (DISPLAY is not set); Kestrova cannot work here.\n");
    }
    return {};
}

Facts facts(const std::optional<QString>& forced)
{
    Facts found;
    found.waylandDisplay = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    found.x11Display = qEnvironmentVariableIsSet("DISPLAY");
    found.qtPlatformSet = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    found.forced = forced;
    if (found.waylandDisplay && !found.qtPlatformSet && !forced)
        found.dataControl = PlatformServices::waylandClipboardOffered();
    return found;
}

void apply(const Choice& choice)
{
    // On Wayland, windows flagged Qt::BypassWindowManagerHint get a surface
    // without a role, to which the panel adds its layer-shell role; and
    // windows keep the positions given them, where the layer shell puts
    // them, so that events carry true global positions.
    qputenv("QT_WAYLAND_USE_BYPASSWINDOWMANAGERHINT", "1");
    qputenv("QT_WAYLAND_DISABLE_FIXED_POSITIONS", "1");
    // Every window is drawn into shared memory: without this, Qt's first
    // window asks whether OpenGL could draw decorations, and loading the
    // answer (EGL, Mesa, LLVM) costs some 35 MB. The compositors the
    // program runs natively on decorate windows themselves.
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    if (choice.platform == Platform::x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
    else if (choice.platform == Platform::wayland)
        qputenv("QT_QPA_PLATFORM", "wayland");
}

void started()
{
    // Read once, when Qt connected; programs started from here get their own.
    qunsetenv("QT_WAYLAND_DISABLE_FIXED_POSITIONS");
}

} // namespace SessionChoice

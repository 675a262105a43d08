// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// Which display server the agent runs on, decided before Qt picks its
// platform: natively on a Wayland compositor that lets a clipboard manager
// watch the clipboard, else through XWayland, else on X11 as always.
namespace SessionChoice {

enum class Platform
{
    asQtPicks, // an X11 session, or a platform set by hand: nothing to decide
    x11,       // a Wayland session without data-control: XWayland
    wayland,
    none, // nothing usable: say so and stop
};

struct Facts
{
    bool waylandDisplay = false;                  // WAYLAND_DISPLAY is set
    bool dataControl = false;                     // its compositor offers a data-control manager
    bool x11Display = false;                      // DISPLAY is set
    bool qtPlatformSet = false;                   // QT_QPA_PLATFORM is set
    std::optional<QString> forced = std::nullopt; // KESTROVA_PLATFORM: "x11" or "wayland"
};

// What the user is told at start about the choice.
enum class Note
{
    none,
    xwayland, // no data-control: XWayland, hot key for X11 windows only
    nothing,  // no data-control and no XWayland
};

struct Choice
{
    Platform platform = Platform::asQtPicks;
    Note note = Note::none;
};

Choice choose(const Facts& facts);
// The note as one line for the terminal, in the interface language.
QString text(Note note, const QString& command);

// The facts of this process's environment; connects to the Wayland
// compositor once when there is one to ask.
Facts facts(const std::optional<QString>& forced);

// Sets Qt's platform for the choice; call before the application object exists.
void apply(const Choice& choice);
// After the application object exists: undoes what only its start needed.
void started();

} // namespace SessionChoice

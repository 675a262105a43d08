// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// The application in front, as the user sees it.
struct RunningApplication
{
    std::optional<QString> name; // localised display name
    std::optional<QString> id;   // desktop-file id, else the window class
};

class Workspace
{
public:
    virtual ~Workspace() = default;
    virtual std::optional<RunningApplication> frontmostApplication() const = 0;
    // This program's own id, as frontmostApplication() reports it for our windows.
    virtual QString ownId() const = 0;
    // The window that has keyboard focus, to give it back later.
    virtual std::optional<quint64> activeWindow() const = 0;
    virtual void activate(quint64 window) = 0;
};

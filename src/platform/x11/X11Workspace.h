// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Workspace.h"
#include "platform/desktop/PasteKeys.h"
#include "platform/x11/XcbAtoms.h"

#include <xcb/xcb.h>

// The active window of the EWMH window manager, named by its desktop entry.
class X11Workspace final : public Workspace
{
public:
    explicit X11Workspace(xcb_connection_t* connection);

    std::optional<RunningApplication> frontmostApplication() const override;
    QString ownId() const override;
    std::optional<quint64> activeWindow() const override;
    void activate(quint64 window) override;

    // The keys that paste in the active window.
    PasteKeys frontmostPasteKeys() const;

private:
    struct ActiveWindow
    {
        xcb_window_t window = XCB_NONE;
        QString windowClass;
        QString instance;
        bool ours = false;
    };
    std::optional<ActiveWindow> activeWindowInfo() const;

    xcb_connection_t* m_connection;
    mutable XcbAtoms m_atoms;
    xcb_window_t m_root = XCB_NONE;
};

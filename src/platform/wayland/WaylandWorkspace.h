// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Workspace.h"
#include "platform/desktop/PasteKeys.h"

#include <QObject>
#include <QPoint>
#include <cstdint>
#include <map>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_output;
struct zxdg_output_manager_v1;
struct zxdg_output_v1;
struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_handle_v1;
struct zwp_virtual_keyboard_manager_v1;
struct org_kde_kwin_fake_input;
struct org_kde_plasma_window_management;
struct org_kde_plasma_window;
class QSocketNotifier;

// The windows of a Wayland session as the compositor lists them to a taskbar
// (wlroots foreign-toplevel; KDE's window management, offered to programs
// whose desktop entry asks for it), on a connection of this program's own:
// which application is in front, and giving the focus back to a window.
// Where the compositor lists nothing, nothing is in front.
class WaylandWorkspace final : public QObject, public Workspace
{
    Q_OBJECT

public:
    WaylandWorkspace();
    ~WaylandWorkspace() override;

    std::optional<RunningApplication> frontmostApplication() const override;
    QString ownId() const override;
    std::optional<quint64> activeWindow() const override;
    void activate(quint64 window) override;

    // The paste keys of the window in front, as the compositor says now;
    // none when it does not say which window that is: a terminal would read
    // a bare Ctrl+V as a key of its own.
    std::optional<PasteKeys> frontmostPasteKeys();
    // Whether the compositor lists its windows to this program at all.
    bool listsWindows() const { return m_windows || m_kdeWindows; }
    // A point of the screen the window in front is on, where the compositor says.
    std::optional<QPoint> frontWindowAt() const;
    // For the virtual keyboard, which types on the same connection.
    wl_display* display() const { return m_display; }
    wl_seat* seat() const { return m_seat; }
    zwp_virtual_keyboard_manager_v1* keyboards() const { return m_keyboards; }
    org_kde_kwin_fake_input* fakeInput() const { return m_fakeInput; }

private:
    struct Toplevel
    {
        QString appId;
        bool activated = false;
        bool activatedPending = false; // until the compositor's "done"
        wl_output* output = nullptr;   // the one it entered last (wlroots)
        std::optional<QPoint> centre;  // of its frame (KDE)
    };

    void dispatch();
    void watchOutput(wl_output* output);
    void bindWindows();
    const Toplevel* front() const;

    wl_display* m_display = nullptr;
    org_kde_plasma_window_management* m_kdeWindows = nullptr;
    zxdg_output_manager_v1* m_outputPlaces = nullptr;
    // The window list is bound once the outputs are, so that windows are
    // told which output they are on.
    uint32_t m_windowsGlobal = 0;
    uint32_t m_kdeVersion = 0;
    wl_registry* m_registry = nullptr;
    wl_seat* m_seat = nullptr;
    zwlr_foreign_toplevel_manager_v1* m_windows = nullptr;
    zwp_virtual_keyboard_manager_v1* m_keyboards = nullptr;
    org_kde_kwin_fake_input* m_fakeInput = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    // Kept current by the socket notifier as the compositor reports changes.
    std::map<zwlr_foreign_toplevel_handle_v1*, Toplevel> toplevels;
    std::map<org_kde_plasma_window*, Toplevel> kdeWindows;
    // Where each output's top-left corner is in the compositor's space.
    std::map<wl_output*, QPoint> outputs;
    std::map<zxdg_output_v1*, wl_output*> outputPlaces;

    friend struct WaylandWorkspaceBinder;
};

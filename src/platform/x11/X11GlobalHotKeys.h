// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/GlobalHotKeys.h"

#include <QAbstractNativeEventFilter>
#include <QTimer>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

typedef struct _XDisplay Display;

// XGrabKey on the root window, once for every combination of the NumLock
// and CapsLock states, which X counts as modifiers.
class X11GlobalHotKeys final : public GlobalHotKeys, public QAbstractNativeEventFilter
{
public:
    X11GlobalHotKeys(xcb_connection_t* connection, Display* display);
    ~X11GlobalHotKeys() override;

    std::optional<quint64> grab(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 id) override;
    void ungrab(quint64 registration) override;
    void handHeldKeysTo(QWindow* window) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Registration
    {
        quint64 handle;
        quint32 id;
        xcb_keycode_t keycode;
        uint16_t modifiers;
    };

    bool grabbed(xcb_keycode_t keycode, uint16_t modifiers) const;
    void ungrabKey(xcb_keycode_t keycode, uint16_t modifiers);
    void holdKeyboard(xcb_timestamp_t time);
    // Sends the held keys on and from now on each key as it comes.
    void passHeldOn();
    // Sends the held keys on and lets the keyboard go.
    void letGo();
    // Sends one key event that came to the root window on to `to`, or to the
    // window with the focus when `to` is none.
    void passOn(xcb_key_press_event_t key, xcb_window_t to);

    xcb_connection_t* m_connection;
    Display* m_display;
    xcb_window_t m_root = XCB_NONE;
    std::vector<Registration> m_registrations;
    quint64 m_nextHandle = 1;
    // The keyboard held after a press: the keys so far, where they go (none:
    // wherever the focus is) once the answer to the press says so, and
    // whether they are being passed on as they come.
    bool m_holding = false;
    std::vector<xcb_key_press_event_t> m_held;
    std::optional<xcb_window_t> m_heldFor;
    bool m_passing = false;
    QTimer m_holdLimit;
};

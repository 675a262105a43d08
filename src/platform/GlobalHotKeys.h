// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>
#include <QtGlobal>
#include <functional>
#include <optional>

class QWindow;

// System-wide key combinations, whatever window has the keyboard.
class GlobalHotKeys
{
public:
    virtual ~GlobalHotKeys() = default;

    // Grabs `key` (a letter, Qt::Key_A to Qt::Key_Z) with exactly
    // `modifiers`, reported as `id` when pressed. Returns the registration, or
    // nothing when the key cannot be grabbed (another client owns it).
    virtual std::optional<quint64> grab(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                        quint32 id) = 0;
    virtual void ungrab(quint64 registration) = 0;

    // A press takes the whole keyboard, so that keys typed right after it
    // wait for whoever answers the press instead of reaching the window in
    // front. The answer says where they go: to `window`, once it has the
    // focus, with every key after them until the keys are handed on again;
    // or, given no window, where they would have gone, letting the keyboard
    // go. Without an answer the keyboard is let go after a second.
    virtual void handHeldKeysTo(QWindow* window) { (void)window; }

    // The one receiver of every press, called from the event loop while the
    // key event is being handled, with the id of the pressed registration.
    void setPressedHandler(std::function<void(quint32 id)> handler)
    {
        m_pressed = std::move(handler);
    }
    bool hasPressedHandler() const { return bool(m_pressed); }

protected:
    void reportPressed(quint32 id) const
    {
        if (m_pressed)
            m_pressed(id);
    }

private:
    std::function<void(quint32)> m_pressed;
};

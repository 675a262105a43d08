// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/X11GlobalHotKeys.h"

#include <QGuiApplication>
#include <QWindow>
#include <X11/Xlib.h>
#include <algorithm>
#include <cstdlib>

namespace {

// NumLock is Mod2 on every common keymap; CapsLock is Lock.
constexpr uint16_t lockVariants[] = {0, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK,
                                     XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};

uint16_t xModifiers(Qt::KeyboardModifiers modifiers)
{
    uint16_t mask = 0;
    if (modifiers & Qt::ShiftModifier)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & Qt::AltModifier)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & Qt::MetaModifier) // the Super key
        mask |= XCB_MOD_MASK_4;
    return mask;
}

} // namespace

X11GlobalHotKeys::X11GlobalHotKeys(xcb_connection_t* connection, Display* display)
    : m_connection(connection), m_display(display)
{
    if (!m_connection)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    qGuiApp->installNativeEventFilter(this);
    m_holdLimit.setSingleShot(true);
    m_holdLimit.setInterval(1000);
    // A window that never gets the focus (no window manager takes the
    // request) still gets the keys; without an answer they go where they
    // would have gone.
    m_holdLimit.callOnTimeout([this] {
        if (m_heldFor && *m_heldFor != XCB_NONE)
            passHeldOn();
        else
            letGo();
    });
}

X11GlobalHotKeys::~X11GlobalHotKeys()
{
    if (!m_connection)
        return;
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
    while (!m_registrations.empty())
        ungrab(m_registrations.back().handle);
}

std::optional<quint64> X11GlobalHotKeys::grab(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                              quint32 id)
{
    if (!m_connection || !m_display || key < Qt::Key_A || key > Qt::Key_Z)
        return std::nullopt;
    // Letter keysyms are the lower-case ASCII letters.
    const auto keycode =
        xcb_keycode_t(XKeysymToKeycode(m_display, KeySym('a' + (key - Qt::Key_A))));
    if (!keycode)
        return std::nullopt;
    const uint16_t mask = xModifiers(modifiers);
    if (!grabbed(keycode, mask)) {
        bool ok = true;
        for (const uint16_t locks : lockVariants) {
            // The keyboard freezes at the press until holdKeyboard() takes it
            // over: keys typed on at once cannot slip to the window in front
            // between the two grabs.
            xcb_generic_error_t* error = xcb_request_check(
                m_connection, xcb_grab_key_checked(m_connection, 1, m_root, mask | locks, keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_SYNC));
            ok = ok && !error;
            free(error);
        }
        if (!ok) {
            ungrabKey(keycode, mask);
            return std::nullopt;
        }
    }
    const quint64 handle = m_nextHandle++;
    m_registrations.push_back({handle, id, keycode, mask});
    return handle;
}

void X11GlobalHotKeys::ungrab(quint64 registration)
{
    const auto found =
        std::find_if(m_registrations.begin(), m_registrations.end(),
                     [&](const Registration& r) { return r.handle == registration; });
    if (found == m_registrations.end())
        return;
    const Registration gone = *found;
    m_registrations.erase(found);
    // Another registration of the same combination keeps the grab.
    if (!grabbed(gone.keycode, gone.modifiers))
        ungrabKey(gone.keycode, gone.modifiers);
}

bool X11GlobalHotKeys::grabbed(xcb_keycode_t keycode, uint16_t modifiers) const
{
    return std::any_of(m_registrations.begin(), m_registrations.end(), [&](const Registration& r) {
        return r.keycode == keycode && r.modifiers == modifiers;
    });
}

void X11GlobalHotKeys::ungrabKey(xcb_keycode_t keycode, uint16_t modifiers)
{
    for (const uint16_t locks : lockVariants)
        xcb_ungrab_key(m_connection, keycode, m_root, modifiers | locks);
    xcb_flush(m_connection);
}

void X11GlobalHotKeys::holdKeyboard(xcb_timestamp_t time)
{
    // Not owner events: every key comes to the root window, so none reaches
    // a window before the one that answers the press is ready for it.
    xcb_grab_keyboard_reply_t* reply = xcb_grab_keyboard_reply(
        m_connection,
        xcb_grab_keyboard(m_connection, 0, m_root, time, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    m_holding = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
    free(reply);
    // Thawed whatever became of the grab: the keys frozen since the press
    // come now, to this grab.
    xcb_allow_events(m_connection, XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
    m_held.clear();
    m_heldFor.reset();
    m_passing = false;
    if (m_holding)
        m_holdLimit.start();
}

void X11GlobalHotKeys::handHeldKeysTo(QWindow* window)
{
    if (!m_holding)
        return;
    if (!window) {
        m_heldFor = XCB_NONE;
        letGo();
        return;
    }
    // The window gets the keys once it has the focus (and so is ready for
    // them), and every key after them for as long as it holds them: letting
    // the keyboard go while keys are on their way loses some.
    m_heldFor = xcb_window_t(window->winId());
}

void X11GlobalHotKeys::passHeldOn()
{
    m_holdLimit.stop();
    m_passing = true;
    for (const xcb_key_press_event_t& key : std::exchange(m_held, {}))
        passOn(key, *m_heldFor);
}

void X11GlobalHotKeys::letGo()
{
    m_holdLimit.stop();
    if (!std::exchange(m_holding, false))
        return;
    for (const xcb_key_press_event_t& key : std::exchange(m_held, {}))
        passOn(key, m_heldFor.value_or(XCB_NONE));
    xcb_ungrab_keyboard(m_connection, XCB_CURRENT_TIME);
    xcb_flush(m_connection);
}

void X11GlobalHotKeys::passOn(xcb_key_press_event_t key, xcb_window_t to)
{
    const bool toFocus = to == XCB_NONE;
    if (toFocus) {
        xcb_get_input_focus_reply_t* focus =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        to = focus ? focus->focus : XCB_NONE;
        free(focus);
        if (to == XCB_NONE || to == XCB_INPUT_FOCUS_POINTER_ROOT)
            return; // nobody would have had it
    }
    key.response_type &= ~0x80;
    key.event = to;
    key.child = XCB_NONE;
    key.same_screen = 1;
    // No mask for a window of ours: the event goes to the client that made it.
    xcb_send_event(m_connection, 0, to,
                   toFocus ? XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE
                           : XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&key));
    xcb_flush(m_connection);
}

bool X11GlobalHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_FOCUS_IN && m_holding && !m_passing && m_heldFor &&
        reinterpret_cast<const xcb_focus_in_event_t*>(event)->event == *m_heldFor) {
        // After this turn: the window takes the focus and readies itself first.
        QTimer::singleShot(0, &m_holdLimit, [this] {
            if (m_holding && m_heldFor)
                passHeldOn();
        });
        return false;
    }
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    if (key->event != m_root)
        return false;
    // Modifier bits only, without the lock states; pointer buttons do not count.
    const uint16_t mods = key->state & 0xFF & ~(XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK);
    // The newest registration of the combination answers.
    const auto found =
        std::find_if(m_registrations.rbegin(), m_registrations.rend(), [&](const Registration& r) {
            return r.keycode == key->detail && r.modifiers == mods;
        });
    const bool hotKey = type == XCB_KEY_PRESS && found != m_registrations.rend();
    if (m_holding && !hotKey) {
        if (m_passing)
            passOn(*key, *m_heldFor);
        else
            m_held.push_back(*key);
        return true;
    }
    if (!hotKey)
        return false;
    if (m_holding) {
        // The hot key again while its panel holds the keys: it answers as
        // ever (closing the panel), and the keys are let go.
        reportPressed(found->id);
        return true;
    }
    holdKeyboard(key->time);
    reportPressed(found->id);
    return true;
}

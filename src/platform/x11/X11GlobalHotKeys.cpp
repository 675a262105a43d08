#include "platform/x11/X11GlobalHotKeys.h"

#include <QGuiApplication>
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
            xcb_generic_error_t* error = xcb_request_check(
                m_connection, xcb_grab_key_checked(m_connection, 1, m_root, mask | locks, keycode,
                                                   XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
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

bool X11GlobalHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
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
    if (found == m_registrations.rend())
        return false;
    reportPressed(found->id);
    return true;
}

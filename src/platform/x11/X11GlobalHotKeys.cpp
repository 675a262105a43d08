#include "platform/x11/X11GlobalHotKeys.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <cstdlib>

namespace {

constexpr uint16_t superShift = XCB_MOD_MASK_4 | XCB_MOD_MASK_SHIFT;
// NumLock is Mod2 on every common keymap; CapsLock is Lock.
constexpr uint16_t lockVariants[] = {0, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK,
                                     XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};

} // namespace

X11GlobalHotKeys::X11GlobalHotKeys(xcb_connection_t* connection, Display* display)
    : m_connection(connection), m_display(display)
{
    if (m_connection)
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
}

X11GlobalHotKeys::~X11GlobalHotKeys()
{
    ungrab();
}

bool X11GlobalHotKeys::grabSuperShiftV(std::function<void()> pressed)
{
    ungrab();
    if (!m_connection || !m_display)
        return false;
    m_keycode = xcb_keycode_t(XKeysymToKeycode(m_display, XK_v));
    if (!m_keycode)
        return false;
    bool ok = true;
    for (const uint16_t locks : lockVariants) {
        xcb_generic_error_t* error = xcb_request_check(
            m_connection,
            xcb_grab_key_checked(m_connection, 1, m_root, superShift | locks, m_keycode,
                                 XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        ok = ok && !error;
        free(error);
    }
    m_pressed = std::move(pressed);
    qGuiApp->installNativeEventFilter(this);
    return ok;
}

void X11GlobalHotKeys::ungrab()
{
    if (!m_pressed)
        return;
    qGuiApp->removeNativeEventFilter(this);
    for (const uint16_t locks : lockVariants)
        xcb_ungrab_key(m_connection, m_keycode, m_root, superShift | locks);
    xcb_flush(m_connection);
    m_pressed = nullptr;
}

bool X11GlobalHotKeys::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto* key = reinterpret_cast<const xcb_key_press_event_t*>(event);
    const uint16_t mods = key->state & ~(XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK);
    if (key->event != m_root || key->detail != m_keycode || mods != superShift)
        return false;
    // After the event has been handled, as the shell expects.
    QMetaObject::invokeMethod(
        qGuiApp, [pressed = m_pressed] { pressed(); }, Qt::QueuedConnection);
    return true;
}

#pragma once

#include "platform/GlobalHotKeys.h"

#include <QAbstractNativeEventFilter>
#include <xcb/xcb.h>

typedef struct _XDisplay Display;

// XGrabKey on the root window, once for every combination of the NumLock
// and CapsLock states, which X counts as modifiers.
class X11GlobalHotKeys final : public GlobalHotKeys, public QAbstractNativeEventFilter
{
public:
    X11GlobalHotKeys(xcb_connection_t* connection, Display* display);
    ~X11GlobalHotKeys() override;

    bool grabSuperShiftV(std::function<void()> pressed) override;
    void ungrab() override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    xcb_connection_t* m_connection;
    Display* m_display;
    xcb_window_t m_root = XCB_NONE;
    xcb_keycode_t m_keycode = 0;
    std::function<void()> m_pressed;
};

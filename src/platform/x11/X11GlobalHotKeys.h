#pragma once

#include "platform/GlobalHotKeys.h"

#include <QAbstractNativeEventFilter>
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

    xcb_connection_t* m_connection;
    Display* m_display;
    xcb_window_t m_root = XCB_NONE;
    std::vector<Registration> m_registrations;
    quint64 m_nextHandle = 1;
};

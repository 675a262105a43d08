// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/X11ScreenEnvironment.h"

#include "platform/QtScreens.h"

#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <xcb/xfixes.h>
#include <xcb/xinput.h>

// Keeps a cached list of screens, answers pointer queries from the X server, counts drags and
// reports the next pointer motion once. It works on two connections: the one passed in serves
// pointer queries and the XdndSelection notices that arrive through nativeEventFilter(), and a
// second one, opened here, carries raw input into takeMotionEvents() by way of a socket notifier.
// Each extension is optional: without XFixes the drag count stays at 0, and without XInput 2
// waitForPointerMotion() returns false. The destructor takes the filter, the notifier and the
// second connection down in that order.
X11ScreenEnvironment::X11ScreenEnvironment(xcb_connection_t* connection, QObject* parent)
    : QObject(parent), m_connection(connection)
{
    refresh();
    watchQtScreens(this, [this] { refresh(); });

    if (!m_connection)
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    openMotionConnection();
    qGuiApp->installNativeEventFilter(this);
    const xcb_query_extension_reply_t* xfixes =
        xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present)
        return;
    m_xfixesEvent = xfixes->first_event;
    // XFixes wants a client to announce its version before it makes other requests. The reply is
    // waited for and freed unread.
    free(xcb_xfixes_query_version_reply(m_connection, xcb_xfixes_query_version(m_connection, 5, 0),
                                        nullptr));
    const char name[] = "XdndSelection";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
    if (!atom)
        return;
    // Every drag in any application takes ownership of XdndSelection when it starts.
    xcb_xfixes_select_selection_input(m_connection, m_root, atom->atom,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    free(atom);
    xcb_flush(m_connection);
}

X11ScreenEnvironment::~X11ScreenEnvironment()
{
    if (qGuiApp)
        qGuiApp->removeNativeEventFilter(this);
    // The notifier watches the connection's file descriptor, so it has to go before
    // xcb_disconnect() closes that descriptor.
    m_motionNotifier.reset();
    if (m_motion)
        xcb_disconnect(m_motion);
}

void X11ScreenEnvironment::openMotionConnection()
{
    // A connection of its own: Qt's does not hand raw input events on.
    m_motion = xcb_connect(nullptr, nullptr);
    // xcb_connect() returns an object even when it fails, so the error is asked for separately.
    // The failed object stays in m_motion and the destructor releases it.
    if (xcb_connection_has_error(m_motion))
        return;
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(m_motion, &xcb_input_id);
    if (!input || !input->present)
        return;
    // XInput 2 also needs its version announced before events are selected. A missing reply counts
    // as no support, and so does a major version below 2.
    xcb_input_xi_query_version_reply_t* version = xcb_input_xi_query_version_reply(
        m_motion, xcb_input_xi_query_version(m_motion, 2, 2), nullptr);
    const bool raw = version && version->major_version >= 2;
    free(version);
    if (!raw)
        return;
    m_motionRoot = xcb_setup_roots_iterator(xcb_get_setup(m_motion)).data->root;
    m_motionNotifier =
        std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_motion), QSocketNotifier::Read);
    connect(m_motionNotifier.get(), &QSocketNotifier::activated, this,
            &X11ScreenEnvironment::takeMotionEvents);
}

void X11ScreenEnvironment::takeMotionEvents()
{
    bool moved = false;
    // Empties the whole queue: xcb may have read several events from the socket at once, and those
    // already in memory would not make the notifier fire again.
    while (xcb_generic_event_t* event = xcb_poll_for_event(m_motion)) {
        // The high bit only marks events sent by another client, so it is masked off. XInput 2
        // events arrive as generic events, and the sole ones selected on this connection are those
        // of selectRawInput().
        moved = moved || (event->response_type & ~0x80) == XCB_GE_GENERIC;
        free(event);
    }
    if (moved && m_onMotion) {
        // Selection is switched off and m_onMotion emptied before the callback runs, so a callback
        // that calls waitForPointerMotion() again keeps its new registration.
        selectRawInput(false);
        std::exchange(m_onMotion, {})();
    }
}

void X11ScreenEnvironment::refresh()
{
    // Both lists are replaced before m_onChange runs, so a listener that asks for the screens gets
    // the new ones. During construction no listener is set yet.
    QtScreens listed = listQtScreens();
    m_screens = std::move(listed.screens);
    m_scales = std::move(listed.scales);
    if (m_onChange)
        m_onChange();
}

std::optional<ScreenInfo> X11ScreenEnvironment::mainScreen() const
{
    return primaryOf(m_screens);
}

ScreenEnvironment::Pointer X11ScreenEnvironment::pointer() const
{
    if (!m_connection)
        return {};
    xcb_query_pointer_reply_t* reply =
        xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, m_root), nullptr);
    if (!reply)
        return {};
    Pointer result;
    // Device pixels to Qt's logical coordinates, by the ratio of the screen
    // under the pointer: screens of different scale have different ratios.
    result.location = toLogical(QPointF(reply->root_x, reply->root_y), m_scales);
    if (reply->mask & XCB_BUTTON_MASK_1)
        result.buttons |= left;
    // X numbers the middle button 2 and the right one 3. A mask of 0x500 has the bits of buttons 1
    // and 3 and gives left and right.
    if (reply->mask & XCB_BUTTON_MASK_3)
        result.buttons |= right;
    if (reply->mask & XCB_BUTTON_MASK_2)
        result.buttons |= middle;
    free(reply);
    return result;
}

bool X11ScreenEnvironment::waitForPointerMotion(std::function<void()> callback)
{
    if (!m_motionNotifier)
        return false;
    // One callback is held at a time: a second call before any motion replaces the first, which
    // then never runs.
    m_onMotion = std::move(callback);
    selectRawInput(true);
    return true;
}

void X11ScreenEnvironment::selectRawInput(bool on)
{
    // Raw events come from every device, wherever the pointer is and whoever
    // grabbed it; plain motion on the root also covers warps, which move the
    // pointer without a device. Only asked for while somebody waits.
    struct
    {
        // The bits must directly follow the head in memory, since the request is given the head's
        // address and reads on from there. The 1 in the head is the mask's length in 32-bit words.
        xcb_input_event_mask_t head;
        uint32_t bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           on ? uint32_t(XCB_INPUT_XI_EVENT_MASK_RAW_MOTION |
                         XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS | XCB_INPUT_XI_EVENT_MASK_MOTION)
              : 0u};
    xcb_input_xi_select_events(m_motion, m_motionRoot, 1, &mask.head);
    xcb_flush(m_motion);
}

bool X11ScreenEnvironment::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & ~0x80;
    // Extension events are numbered from a base the server assigns; 0 means XFixes was not set up.
    // The event is counted but not consumed, so Qt still gets it.
    if (m_xfixesEvent != 0 && type == m_xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY)
        ++m_dragCount;
    return false;
}

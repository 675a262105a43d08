// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/X11WindowInput.h"

#include <QRegion>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <xcb/shape.h>

// Changes a window's shape, colormap and desktop state with X requests on Qt's connection, and
// asks the server about focus, desktop and compositor. The setters flush so that their requests
// leave at once, while the queries block for a reply and fall back to a fixed answer without one.
// The methods that take a window act only once it has a platform handle.
X11WindowInput::X11WindowInput(xcb_connection_t* connection)
    : m_connection(connection), m_atoms(connection)
{
}

bool X11WindowInput::setInputShape(QWindow* window, const QRegion& shape)
{
    // winId() would create the native window if there were none yet, so the handle is tested
    // first; false tells the caller that no shape was set.
    if (!window || !window->handle())
        return false;
    // The window's bounding shape, set here rather than through Qt's mask:
    // it bounds the pointer input as well, and an input region made empty
    // by setPassesPointerThrough stays empty through it.
    const auto id = xcb_window_t(window->winId());
    // An empty region removes the shape, so the window gets its full rectangle back instead of
    // vanishing.
    if (shape.isEmpty()) {
        xcb_shape_mask(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, XCB_NONE);
    } else {
        // Emptied with its capacity kept. X takes 16-bit positions and sizes, so the region has to
        // fit in that range.
        m_rectangles.clear();
        for (const QRect& r : shape)
            m_rectangles.push_back(
                {int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
        xcb_shape_rectangles(m_connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                             XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, uint32_t(m_rectangles.size()),
                             m_rectangles.data());
    }
    xcb_flush(m_connection);
    return true;
}

// Changes only the input region, so the window stays visible. Zero rectangles and no mask are
// opposites here: the first leaves a region that catches nothing, the second removes the region.
void X11WindowInput::setPassesPointerThrough(QWindow* window, bool through)
{
    if (!window || !window->handle())
        return;
    xcb_connection_t* connection = m_connection;
    const auto id = xcb_window_t(window->winId());
    if (through) {
        // An empty input region: nothing of the window takes the pointer.
        xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT,
                             XCB_CLIP_ORDERING_UNSORTED, id, 0, 0, 0, nullptr);
    } else {
        // Back to the default: the input region follows the visible shape.
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_NONE);
    }
    xcb_flush(connection);
}

void X11WindowInput::useScreenColormap(QWindow* window)
{
    if (!window || !window->handle())
        return;
    xcb_connection_t* connection = m_connection;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const auto id = xcb_window_t(window->winId());
    // A colormap of another visual would be a BadMatch error, so the server is asked for the
    // window's visual first. Without a reply the colormap stays as it is.
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, id), nullptr);
    // Only a window of the root's visual may share the root's colormap.
    if (attributes && attributes->visual == screen->root_visual) {
        const uint32_t colormap = screen->default_colormap;
        xcb_change_window_attributes(connection, id, XCB_CW_COLORMAP, &colormap);
        xcb_flush(connection);
    }
    free(attributes);
}

namespace {

// Asks the window manager to change something about the window: the event names that window but
// goes to the root, where the two substructure masks select the window manager. The fifth data
// word stays 0 from the initialization. Nothing is flushed here, so a caller can queue several
// messages.
void sendToWindowManager(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t type,
                         uint32_t a, uint32_t b, uint32_t c)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = a;
    event.data.data32[1] = b;
    event.data.data32[2] = c;
    event.data.data32[3] = 1; // from an application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

void X11WindowInput::keepOnAllDesktops(QWindow* window)
{
    if (!window || !window->handle())
        return;
    xcb_connection_t* connection = m_connection;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t state = m_atoms("_NET_WM_STATE");
    constexpr uint32_t add = 1;
    // One _NET_WM_STATE message carries at most two states, so the four states take two messages.
    sendToWindowManager(connection, id, state, add, m_atoms("_NET_WM_STATE_STICKY"),
                        m_atoms("_NET_WM_STATE_SKIP_TASKBAR"));
    sendToWindowManager(connection, id, state, add, m_atoms("_NET_WM_STATE_SKIP_PAGER"),
                        m_atoms("_NET_WM_STATE_ABOVE"));
    // 0xFFFFFFFF is the EWMH value for all desktops, which onCurrentDesktop tests for as well.
    sendToWindowManager(connection, id, m_atoms("_NET_WM_DESKTOP"), 0xFFFFFFFF, 0, 0);
    xcb_flush(connection);
}

bool X11WindowInput::compositorRunning() const
{
    xcb_connection_t* connection = m_connection;
    // The compositing manager owns _NET_WM_CM_S<screen>.
    const xcb_atom_t selection = m_atoms("_NET_WM_CM_S0");
    xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
        connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
}

namespace {

// The first 32-bit value of a CARDINAL property, if the window has it.
std::optional<uint32_t> cardinal(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1),
        nullptr);
    std::optional<uint32_t> value;
    // An absent property comes back with format 0, and one of another type without value bytes, so
    // format and length are both tested before the 4 bytes are read.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    free(reply);
    return value;
}

} // namespace

// True also when there is no native window or either property is missing. A window on desktop 2
// while 0 is current gives false.
bool X11WindowInput::onCurrentDesktop(QWindow* window) const
{
    if (!window || !window->handle())
        return true;
    xcb_connection_t* connection = m_connection;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::optional<uint32_t> desktop =
        cardinal(connection, xcb_window_t(window->winId()), m_atoms("_NET_WM_DESKTOP"));
    const std::optional<uint32_t> current =
        cardinal(connection, root, m_atoms("_NET_CURRENT_DESKTOP"));
    // No desktops at all, or a window on every desktop, or on this one.
    return !desktop || !current || *desktop == 0xFFFFFFFF || *desktop == *current;
}

// Compares with the server's focus window, so focus in a child window, or nowhere, gives false.
bool X11WindowInput::holdsKeyboard(QWindow* window) const
{
    if (!window || !window->handle())
        return false;
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
    // Qt gives keyboard focus to the top-level window itself.
    const bool holds = reply && reply->focus == xcb_window_t(window->winId());
    free(reply);
    return holds;
}

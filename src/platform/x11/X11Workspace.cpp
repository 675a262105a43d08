// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/X11Workspace.h"

#include "platform/desktop/DesktopEntries.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Finds the active window through the properties an EWMH window manager keeps, and turns it into
// an application, a choice of paste keys or a window id. frontmostApplication, frontmostPasteKeys
// and activeWindow each start from activeWindowInfo, which asks the server afresh, so two calls in
// a row may see different windows. activate goes the other way and asks for a window to be brought
// forward. xcb replies are allocated with malloc, and this deleter frees them on whichever path a
// method returns.
struct FreeDeleter
{
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

} // namespace

X11Workspace::X11Workspace(xcb_connection_t* connection)
    : m_connection(connection), m_atoms(connection)
{
    // Without a connection m_root stays XCB_NONE; activeWindowInfo and activate test the
    // connection before they send anything.
    if (m_connection) {
        const xcb_setup_t* setup = xcb_get_setup(m_connection);
        m_root = xcb_setup_roots_iterator(setup).data->root;
    }
}

std::optional<X11Workspace::ActiveWindow> X11Workspace::activeWindowInfo() const
{
    if (!m_connection)
        return std::nullopt;
    const xcb_atom_t activeAtom = m_atoms("_NET_ACTIVE_WINDOW");
    XcbReply<xcb_get_property_reply_t> active(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, m_root, activeAtom, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // The property is absent when no window manager sets it and holds XCB_NONE when no window is
    // active; both end as no window.
    if (!active || xcb_get_property_value_length(active.get()) < int(sizeof(xcb_window_t)))
        return std::nullopt;
    ActiveWindow result;
    result.window = *static_cast<xcb_window_t*>(xcb_get_property_value(active.get()));
    if (result.window == XCB_NONE)
        return std::nullopt;

    // The length counts 32-bit units, so at most 1024 bytes are read.
    XcbReply<xcb_get_property_reply_t> wmClass(
        xcb_get_property_reply(m_connection,
                               xcb_get_property(m_connection, 0, result.window, XCB_ATOM_WM_CLASS,
                                                XCB_ATOM_STRING, 0, 256),
                               nullptr));
    if (wmClass) {
        // Two NUL-terminated strings: instance, then class.
        const char* data = static_cast<const char*>(xcb_get_property_value(wmClass.get()));
        const int length = xcb_get_property_value_length(wmClass.get());
        const QByteArray raw(data, length);
        // The bytes term, NUL, Term, NUL split into term, Term and an empty part. value() gives an
        // empty string for a part that is not there, so a property without a class leaves
        // windowClass empty.
        const QList<QByteArray> parts = raw.split('\0');
        if (!parts.isEmpty())
            result.instance = QString::fromLocal8Bit(parts.value(0));
        result.windowClass = QString::fromLocal8Bit(parts.value(1));
    }

    const xcb_atom_t pidAtom = m_atoms("_NET_WM_PID");
    XcbReply<xcb_get_property_reply_t> pid(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, result.window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // Without this property ours stays false and the window counts as another program's.
    if (pid && xcb_get_property_value_length(pid.get()) >= int(sizeof(uint32_t)))
        result.ours =
            *static_cast<uint32_t*>(xcb_get_property_value(pid.get())) == uint32_t(getpid());
    if (result.ours) {
        // The window manager may still name our panel after it was hidden with
        // nothing else to focus, or name a window of an earlier, killed
        // instance whose id the server gave to a window of ours: our window
        // is in front only while it holds the keyboard focus.
        XcbReply<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        if (!focus || focus->focus != result.window)
            return std::nullopt;
    }
    return result;
}

std::optional<RunningApplication> X11Workspace::frontmostApplication() const
{
    const auto window = activeWindowInfo();
    if (!window)
        return std::nullopt;
    if (window->ours)
        return RunningApplication{QStringLiteral("Kestrova"), ownId()};
    if (const auto entry =
            DesktopEntries::shared().forWindowClass(window->windowClass, window->instance))
        return RunningApplication{entry->name, entry->id};
    // No desktop entry matches, so the window class serves as both name and id. Without a class
    // the result is an empty application, which still differs from nullopt, the answer for no
    // active window.
    RunningApplication app;
    if (!window->windowClass.isEmpty()) {
        app.name = window->windowClass;
        app.id = window->windowClass;
    }
    return app;
}

QString X11Workspace::ownId() const
{
    return QStringLiteral("kestrova");
}

PasteKeys X11Workspace::frontmostPasteKeys() const
{
    const auto window = activeWindowInfo();
    if (!window || window->ours)
        return PasteKeys::ctrlV;
    const auto entry =
        DesktopEntries::shared().forWindowClass(window->windowClass, window->instance);
    // A window without a desktop entry goes in as no terminal, with its class and instance still
    // to judge by.
    return pasteKeysFor(window->windowClass, window->instance, entry && entry->terminal);
}

std::optional<quint64> X11Workspace::activeWindow() const
{
    const auto window = activeWindowInfo();
    if (!window)
        return std::nullopt;
    return window->window;
}

void X11Workspace::activate(quint64 window)
{
    if (!m_connection)
        return;
    // As a pager asks (source 2), which window managers honour without
    // focus-stealing prevention.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    // X window ids have 32 bits, so an id that came from activeWindow loses nothing in this cast.
    event.window = xcb_window_t(window);
    event.type = m_atoms("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(m_connection, 0, m_root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // The request is only sent here; the window manager acts on it later, if at all.
    xcb_flush(m_connection);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A clipboard owner that misbehaves, written on bare xcb so nothing answers
// for it behind its back. Prints "ready" once it owns CLIPBOARD.
//   x11_owner silent        never answers a request
//   x11_owner incr-forever  offers text and sends it in 1 MB parts without end
//   x11_owner incr-close    offers text, sends one part and exits mid-transfer
//   x11_owner incr-stale    as incr-forever, and once another program owns
//                           CLIPBOARD keeps writing parts unasked, as fast as
//                           it can, for 3 s
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Claims the clipboard with an unmapped 1x1 window, then plays the chosen misbehaviour in one
// endless event loop. A text request starts an incremental transfer: an INCR marker goes into the
// asker's property, and each time the asker deletes that property the loop writes the next part.
// The variables requestor and property remember a single transfer, so a later text request
// replaces the earlier one. Answers and refusals alike go out through notify.
xcb_atom_t intern(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Time, selection and target are copied from the request so the asker can match the answer to it;
// a property of None means refusal.
void notify(xcb_connection_t* c, const xcb_selection_request_event_t& request, xcb_atom_t property)
{
    xcb_selection_notify_event_t event{};
    event.response_type = XCB_SELECTION_NOTIFY;
    event.time = request.time;
    event.requestor = request.requestor;
    event.selection = request.selection;
    event.target = request.target;
    event.property = property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode != "silent" && mode != "incr-forever" && mode != "incr-close" && mode != "incr-stale")
        return 2;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 1;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t clipboard = intern(c, "CLIPBOARD");
    const xcb_atom_t targets = intern(c, "TARGETS");
    const xcb_atom_t utf8 = intern(c, "UTF8_STRING");
    const xcb_atom_t incr = intern(c, "INCR");
    xcb_set_selection_owner(c, window, clipboard, XCB_CURRENT_TIME);
    // xcb buffers requests, so the claim is pushed out before "ready" is printed; otherwise a
    // waiting test could go ahead while the claim was still in this process.
    xcb_flush(c);
    std::puts("ready");
    std::fflush(stdout);

    const std::vector<char> part(1024 * 1024, 'a');
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;
    int partsSent = 0;
    using Clock = std::chrono::steady_clock;
    Clock::time_point writeStaleUntil; // set once the selection is lost
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                return 1;
            // Until it is set, the deadline is the clock's epoch, so this is false and the poll
            // below sleeps until the server sends something. While it is true the poll returns at
            // once, and a stale part is written when no event is waiting.
            const bool writingStale = Clock::now() < writeStaleUntil;
            pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
            if (poll(&fd, 1, writingStale ? 0 : -1) == 0 && writingStale) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, utf8, 8, 5,
                                    "stale");
                xcb_flush(c);
            }
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_SELECTION_CLEAR && mode == "incr-stale" && requestor != XCB_NONE)
            writeStaleUntil = Clock::now() + std::chrono::seconds(3);
        if (type == XCB_SELECTION_REQUEST && mode != "silent") {
            const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            // Old clients may leave the property as None; by convention the target's name then
            // serves as the property.
            const xcb_atom_t into = request.property ? request.property : request.target;
            if (request.target == targets) {
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, into,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                notify(c, request, into);
            } else if (request.target == utf8) {
                requestor = request.requestor;
                property = into;
                const uint32_t values[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
                // Property changes must be watched before the INCR marker is written, or the asker
                // could delete it unnoticed and the transfer would never start.
                xcb_change_window_attributes(c, requestor, XCB_CW_EVENT_MASK, values);
                const uint32_t atLeast = 1024 * 1024;
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, incr, 32, 1,
                                    &atLeast);
                notify(c, request, property);
            } else {
                notify(c, request, XCB_ATOM_NONE);
            }
            xcb_flush(c);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
            // Our own writes raise this event too, with the new-value state; reacting to those
            // would overwrite a part before it was read.
            if (change->window == requestor && change->atom == property &&
                change->state == XCB_PROPERTY_DELETE) {
                // Deleting the INCR marker sends part one and makes partsSent 1. The next deletion
                // means part one was read, and the program leaves without the empty part that
                // would end the transfer.
                if (mode == "incr-close" && partsSent == 1)
                    return 0; // gone in the middle of the transfer
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, requestor, property, utf8, 8,
                                    uint32_t(part.size()), part.data());
                xcb_flush(c);
                ++partsSent;
            }
        }
        std::free(event);
    }
}

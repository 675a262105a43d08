// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Clipboard peers that misbehave, or behave plainly, for the Wayland tests,
// all through data-control:
//   wl_owner silent      owns text, never writes a byte and never closes
//                        what it is asked on
//   wl_owner dies        owns text, writes a little, drops its connection and
//                        exits mid-transfer
//   wl_owner plain N     owns text of N bytes and writes it as many programs
//                        do: one blocking loop that stops at the first error
//   wl_owner types N     owns text offered among N types of 1,000 characters
//   wl_owner hoard N     asks N times for the text on the clipboard and
//                        never reads any of it
// An owner prints "owning" once it has asked for the selection; the hoarder
// prints "hoarding" once its requests are sent.
#include "wlr-data-control-unstable-v1-client.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

wl_seat* seat = nullptr;
zwlr_data_control_manager_v1* manager = nullptr;
std::string mode;
long count = 0;
wl_display* display = nullptr;
std::vector<int> held; // write ends kept open, never written to
zwlr_data_control_offer_v1* current = nullptr;

void onGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0)
        manager = static_cast<zwlr_data_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
}
void onGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

void writePlainly(int fd, const std::string& text)
{
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0)
            break;
        written += size_t(n);
    }
    ::close(fd);
}

void onSend(void*, zwlr_data_control_source_v1*, const char*, int32_t fd)
{
    if (mode == "silent") {
        held.push_back(fd);
    } else if (mode == "dies") {
        const char part[] = "half of a cl";
        [[maybe_unused]] const ssize_t written = ::write(fd, part, sizeof part - 1);
        // The connection ends before the pipe. In the other order the reader
        // sees the pipe end while the sender still looks alive, just as after a
        // whole text, and nothing can tell the two apart.
        wl_display_disconnect(display);
        _exit(0);
    } else if (mode == "plain") {
        writePlainly(fd, std::string(size_t(count), 'p'));
    } else {
        writePlainly(fd, "offered among many types");
    }
}
void onCancelled(void*, zwlr_data_control_source_v1*) {}
const zwlr_data_control_source_v1_listener sourceListener = {onSend, onCancelled};

void onOfferType(void*, zwlr_data_control_offer_v1*, const char*) {}
const zwlr_data_control_offer_v1_listener offerListener = {onOfferType};
void onDataOffer(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    zwlr_data_control_offer_v1_add_listener(offer, &offerListener, nullptr);
}
void onSelection(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* offer)
{
    current = offer;
}
void onFinished(void*, zwlr_data_control_device_v1*) {}
void onPrimary(void*, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1*) {}
const zwlr_data_control_device_v1_listener deviceListener = {onDataOffer, onSelection, onFinished,
                                                             onPrimary};

void own(zwlr_data_control_device_v1* device)
{
    zwlr_data_control_source_v1* source = zwlr_data_control_manager_v1_create_data_source(manager);
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, nullptr);
    if (mode == "types") {
        for (long i = 0; i < count; ++i) {
            std::string type = "application/x-many-" + std::to_string(i) + '-';
            type.resize(1000, 't');
            zwlr_data_control_source_v1_offer(source, type.c_str());
            // Out a few at a time, as they fit: the connection's buffer is small.
            while (i % 3 == 2 && wl_display_flush(display) < 0 && errno == EAGAIN) {
                pollfd out = {wl_display_get_fd(display), POLLOUT, 0};
                ::poll(&out, 1, -1);
            }
        }
    }
    zwlr_data_control_source_v1_offer(source, "text/plain;charset=utf-8");
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_flush(display);
    // Said before any event is read: the one that dies may be asked for the
    // data, and gone, within the first round trip.
    std::puts("owning");
    std::fflush(stdout);
}

bool hoard(zwlr_data_control_device_v1* device)
{
    // One descriptor kept per request: more than the usual soft limit.
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    zwlr_data_control_device_v1_add_listener(device, &deviceListener, nullptr);
    wl_display_roundtrip(display);
    if (!current)
        return false;
    for (long i = 0; i < count; ++i) {
        int fds[2];
        if (::pipe(fds) != 0)
            return false;
        zwlr_data_control_offer_v1_receive(current, "text/plain;charset=utf-8", fds[1]);
        ::close(fds[1]);
        held.push_back(fds[0]);
        if (i % 64 == 63)
            wl_display_roundtrip(display);
    }
    wl_display_roundtrip(display);
    std::puts("hoarding");
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    mode = argc >= 2 ? argv[1] : "";
    count = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    const bool counted = mode == "plain" || mode == "types" || mode == "hoard";
    if ((mode != "silent" && mode != "dies" && !counted) || argc != (counted ? 3 : 2)) {
        std::fputs("usage: wl_owner silent|dies|plain N|types N|hoard N\n", stderr);
        return 2;
    }
    display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!seat || !manager)
        return 1;
    zwlr_data_control_device_v1* device =
        zwlr_data_control_manager_v1_get_data_device(manager, seat);
    if (mode == "hoard") {
        if (!hoard(device))
            return 1;
    } else {
        own(device);
    }
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}

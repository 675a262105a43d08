// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A clipboard owner that misbehaves, for the Wayland tests: it takes the
// clipboard through data-control offering text, then
//   wl_owner silent   never writes a byte and never closes what it is asked on
//   wl_owner dies     writes a little, drops its connection and exits
//                     mid-transfer
// It prints "owning" once it has asked the compositor for the selection.
#include "wlr-data-control-unstable-v1-client.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>

namespace {

wl_seat* seat = nullptr;
zwlr_data_control_manager_v1* manager = nullptr;
bool dies = false;
wl_display* display = nullptr;
std::vector<int> held; // the silent owner keeps every write end open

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

void onSend(void*, zwlr_data_control_source_v1*, const char*, int32_t fd)
{
    if (!dies) {
        held.push_back(fd);
        return;
    }
    const char part[] = "half of a cl";
    [[maybe_unused]] const ssize_t written = ::write(fd, part, sizeof part - 1);
    // The connection ends before the pipe. In the other order the reader
    // sees the pipe end while the sender still looks alive, just as after a
    // whole text, and nothing can tell the two apart.
    wl_display_disconnect(display);
    _exit(0);
}
void onCancelled(void*, zwlr_data_control_source_v1*) {}
const zwlr_data_control_source_v1_listener sourceListener = {onSend, onCancelled};

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2 || (std::strcmp(argv[1], "silent") != 0 && std::strcmp(argv[1], "dies") != 0)) {
        std::fputs("usage: wl_owner silent|dies\n", stderr);
        return 2;
    }
    dies = std::strcmp(argv[1], "dies") == 0;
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
    zwlr_data_control_source_v1* source = zwlr_data_control_manager_v1_create_data_source(manager);
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, nullptr);
    zwlr_data_control_source_v1_offer(source, "text/plain;charset=utf-8");
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_flush(display);
    // Said before any event is read: the one that dies may be asked for the
    // data, and gone, within the first round trip.
    std::puts("owning");
    std::fflush(stdout);
    while (wl_display_dispatch(display) >= 0) {
    }
    return 0;
}

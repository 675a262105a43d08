// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A pointer for the Wayland tests, moved and pressed from standard input,
// one command a line, on a 1920 x 1080 output:
//   move X Y   press   release
// It prints "ready" once the compositor made it, and "done" after each
// command the compositor has taken.
#include "wlr-virtual-pointer-unstable-v1-client.h"

#include <cstdio>
#include <cstring>
#include <linux/input-event-codes.h>
#include <string>
#include <time.h>
#include <wayland-client.h>

namespace {

zwlr_virtual_pointer_manager_v1* manager = nullptr;

void onGlobal(void*, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}
void onGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

uint32_t now()
{
    timespec time{};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return uint32_t(time.tv_sec * 1000 + time.tv_nsec / 1000000);
}

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return 1;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, nullptr);
    wl_display_roundtrip(display);
    if (!manager)
        return 1;
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(manager, nullptr);
    wl_display_roundtrip(display);
    std::puts("ready");
    std::fflush(stdout);

    char line[128];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned x = 0;
        unsigned y = 0;
        if (std::sscanf(line, "move %u %u", &x, &y) == 2)
            zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, 1920, 1080);
        else if (std::strncmp(line, "press", 5) == 0)
            zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_PRESSED);
        else if (std::strncmp(line, "release", 7) == 0)
            zwlr_virtual_pointer_v1_button(pointer, now(), BTN_LEFT,
                                           WL_POINTER_BUTTON_STATE_RELEASED);
        else
            return 2;
        zwlr_virtual_pointer_v1_frame(pointer);
        if (wl_display_roundtrip(display) < 0)
            return 1;
        std::puts("done");
        std::fflush(stdout);
    }
    return 0;
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ClipboardTargets.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// The Wayland clipboard through the compositor's data-control protocol (the
// standard ext one, else the wlroots one KDE Plasma and sway speak), on a
// connection and thread of its own, so an application that never answers
// costs one skipped copy, never a frozen program. Each change is read as far
// as `Plan` asks, within the limits of `SelectionReading` as on X11; a newer
// change abandons the one being read. Content put on the clipboard is served
// from the thread until another application takes the clipboard.
class DataControl final : private SelectionReading
{
public:
    // Offered beside our own content, so that reading it back is known as ours.
    static const QString ownType;

    DataControl(Plan plan, Delivery deliver);
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // Whether the compositor in WAYLAND_DISPLAY offers a data-control manager.
    static bool offered();

    // Connects to the compositor in WAYLAND_DISPLAY and starts watching;
    // false when it cannot be reached or offers no data-control manager.
    bool start();
    // Makes `content` (MIME types and their bytes) the clipboard; from any thread.
    void publish(SelectionContent content);

    // The Wayland objects, owned by the thread once it runs.
    struct Connection;

private:
    void run();

    Plan m_plan;
    Delivery m_deliver;
    std::unique_ptr<Connection> m_wl;
    std::thread m_thread;
};

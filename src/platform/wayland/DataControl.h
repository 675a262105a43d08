// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ClipboardTargets.h"
#include "platform/PipeWriter.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

// The Wayland clipboard through the compositor's data-control protocol (the
// standard ext one, else the wlroots one KDE Plasma and sway speak), on a
// connection and thread of its own, so an application that never answers
// costs one skipped copy, never a frozen program. Each change is read as far
// as `Plan` asks, within the limits of `SelectionReading` as on X11; a newer
// change abandons the one being read. Content put on the clipboard is served
// by a PipeWriter until another application takes the clipboard. When the
// compositor drops the connection, it is made again, with pauses that grow.
class DataControl final : private SelectionReading
{
public:
    // Offered beside our own content, so that reading it back is known as ours.
    static const QString ownType;

    // Called on the thread when recording stops (false) and when it works
    // again (true); once per outage, not at every try to reconnect.
    using StateChange = std::function<void(bool recording)>;
    static constexpr std::chrono::milliseconds firstReconnectPause{500};
    static constexpr std::chrono::milliseconds lastReconnectPause{8000};

    DataControl(Plan plan, Delivery deliver, StateChange stateChanged = {});
    ~DataControl();
    DataControl(const DataControl&) = delete;
    DataControl& operator=(const DataControl&) = delete;

    // Whether the compositor in WAYLAND_DISPLAY offers a data-control manager.
    static bool offered();

    // Connects to the compositor in WAYLAND_DISPLAY and starts watching;
    // false when it cannot be reached or offers no data-control manager.
    bool start();
    // Makes `content` (MIME types and their bytes) the clipboard; from any
    // thread. Lost while not connected().
    void publish(SelectionContent content);
    // Whether the compositor is connected now; from any thread.
    bool connected() const { return m_connected; }
    // Called on the thread each time another program is sent what was
    // published; set before start().
    void setOnServed(std::function<void()> served) { m_shared.served = std::move(served); }

    // The Wayland objects of one connection, owned by the thread once it runs.
    struct Connection;
    // What outlives a connection, shared with the callers' threads.
    struct Shared
    {
        std::mutex lock;
        std::optional<SelectionContent> toPublish;
        bool stop = false;
        int wake = -1; // an eventfd: something to publish, or stop
        PipeWriter writer;
        std::function<void()> served;

        bool stopping();
        void wakeUp() const;
    };

private:
    void run();
    // Reads every change on `wl` until the connection ends or stop is asked.
    void watch(Connection& wl);

    Plan m_plan;
    Delivery m_deliver;
    StateChange m_stateChanged;
    Shared m_shared;
    std::atomic<bool> m_connected = false;
    std::unique_ptr<Connection> m_wl;
    std::thread m_thread;
};

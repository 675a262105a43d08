// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ClipboardTargets.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// Reads the CLIPBOARD selection on its own X connection and thread each time
// its owner changes (XFixes; polled every 0.35 s where the server lacks it),
// so an owner that never answers costs one skipped copy, never a frozen
// program, within the limits of `SelectionReading`. A newer change abandons
// the one being read.
class SelectionReader final : private SelectionReading
{
public:
    SelectionReader(Plan plan, Delivery deliver);
    ~SelectionReader();
    SelectionReader(const SelectionReader&) = delete;
    SelectionReader& operator=(const SelectionReader&) = delete;

    // Connects to the display in DISPLAY and starts reading; false when the
    // display cannot be reached.
    bool start();
    // Whether the server reports owner changes, so nothing is polled.
    bool eventDriven() const;

private:
    struct Connection;
    void run();

    Plan m_plan;
    Delivery m_deliver;
    std::unique_ptr<Connection> m_x;
    std::thread m_thread;
};

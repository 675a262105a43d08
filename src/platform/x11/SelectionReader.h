// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

// What an owner of the CLIPBOARD selection offered: the names of its targets
// and the data of those that were fetched (empty when the owner refused one).
struct SelectionContent
{
    quint32 owner = 0; // the owner's window
    QStringList targets;
    QHash<QString, QByteArray> data;
};

// Reads the CLIPBOARD selection on its own X connection and thread each time
// its owner changes (XFixes; polled every 0.35 s where the server lacks it),
// so an owner that never answers costs one skipped copy, never a frozen
// program. Each answer of the owner gets `answerTimeout`; a change whose
// owner is silent longer, sends more than `byteLimit` or takes longer than
// `changeTimeout` in all is dropped. A newer change abandons the one being read.
class SelectionReader final
{
public:
    // The next target to fetch, given what has been read so far; empty: done.
    using Plan = std::function<QString(const SelectionContent&)>;
    // Gets every change read in full, on the reader's thread.
    using Delivery = std::function<void(SelectionContent)>;

    static constexpr std::chrono::milliseconds answerTimeout{1000};
    static constexpr std::chrono::milliseconds changeTimeout{5000};
    static constexpr qsizetype byteLimit = 128 * 1024 * 1024;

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

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// The main thread inside an event loop of Qt's own that cannot be avoided
// (a drag runs one until the drop). Work that must not run in the middle of
// what started it waits until the loop has ended. Main thread only.
namespace OwnLoop {

// Held while such a loop runs.
class Running
{
public:
    Running();
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
};

// Runs `work` now, or once the loop running now has ended.
void afterwards(std::function<void()> work);

} // namespace OwnLoop

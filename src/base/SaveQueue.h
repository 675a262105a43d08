// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// One worker thread for the whole program that writes files in the order the
// writes were handed over: the main thread never waits for the disk, a later
// write never lands before an earlier one, and whoever reads a file back can
// first wait for the writes still in flight.
namespace SaveQueue {

void post(std::function<void()> write);
// Returns once every write posted before the call has finished.
void waitForAll();

} // namespace SaveQueue

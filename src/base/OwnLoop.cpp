// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/OwnLoop.h"

#include <utility>
#include <vector>

namespace OwnLoop {

namespace {

int depth = 0;
std::vector<std::function<void()>> waiting;

} // namespace

Running::Running()
{
    ++depth;
}

Running::~Running()
{
    if (--depth > 0)
        return;
    // Work may add work: each runs once, in order.
    for (auto pending = std::exchange(waiting, {}); const auto& work : pending)
        work();
}

void afterwards(std::function<void()> work)
{
    if (depth == 0)
        work();
    else
        waiting.push_back(std::move(work));
}

} // namespace OwnLoop

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/SaveRetry.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;

constexpr auto firstPause = 2s;
constexpr auto longestPause = 5min;

} // namespace

SaveRetry::SaveRetry(Clock& clock, std::function<void()> save,
                     std::function<void(const QString& problem)> problemChanged)
    : m_clock(clock), m_save(std::move(save)), m_problemChanged(std::move(problemChanged))
{
}

void SaveRetry::finished(const QString& failure)
{
    if (failure.isEmpty()) {
        // Success drops the pending retry and the grown pause, so the next failure starts at two
        // seconds again.
        m_retry.reset();
        m_pause = 0ms;
        if (!m_problem.isEmpty()) {
            m_problem.clear();
            m_problemChanged(m_problem);
        }
        return;
    }
    // Successive failures wait 2, 4, 8 and so on up to 256 seconds, then 300 each time.
    m_pause = m_pause == 0ms ? std::chrono::milliseconds(firstPause)
                             : std::min<std::chrono::milliseconds>(m_pause * 2, longestPause);
    // Replaces any earlier retry, so at most one is held.
    m_retry = m_clock.after(m_pause, [this] { m_save(); });
    // A repeated identical reason is not reported again.
    if (failure != m_problem) {
        m_problem = failure;
        m_problemChanged(m_problem);
    }
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/SelectionTimeGuard.h"
#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic on 32-bit millisecond times that wrap around to zero. One table asks
// whether a request's time lies too far past the server's clock, the other whether two steps bring
// a clock that ran ahead back to the present. Both include values on either side of the wrap,
// where a plain comparison would give the wrong answer.
struct TimeCase
{
    const char* name;
    quint32 request;
    quint32 server;
    qint64 elapsedMs;
    bool future;
};

class RequestTime : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(RequestTime, IsFromTheFutureOnlyPastTheServersClock)
{
    const TimeCase& c = GetParam();
    EXPECT_EQ(SelectionTimeGuard::fromTheFuture(c.request, c.server, c.elapsedMs), c.future);
}

// The elapsed time is added to the server's last known time: 840,000 + 70,000 = 910,000, so
// 900,000 is already past. A small lead is let through as well: 5,000 lies 9,096 ms after
// 0xFFFF'F000 when counted across the wrap.
INSTANTIATE_TEST_SUITE_P(
    Times, RequestTime,
    ::testing::Values(TimeCase{"TheTimeOfAnEarlierEvent", 836'000, 840'000, 0, false},
                      TimeCase{"AMomentAhead", 840'050, 840'000, 0, false},
                      TimeCase{"AheadOfTheLastEventButNotOfNow", 900'000, 840'000, 70'000, false},
                      // As a GTK file manager stamped a drag request on a fresh server.
                      TimeCase{"DaysAhead", 0x6b239027, 840'000, 0, true},
                      TimeCase{"CurrentTime", 0, 840'000, 0, false},
                      TimeCase{"AcrossTheWrap", 5'000, 0xFFFF'F000, 0, false},
                      TimeCase{"AheadAcrossTheWrap", 0x7000'0000, 0xFFFF'0000, 0, true}),
    CaseName());

struct ClockCase
{
    const char* name;
    quint32 ahead;
    quint32 now;
};

class QtClock : public ::testing::TestWithParam<ClockCase>
{
};

// Qt's clock takes a time only when it lies ahead of it (within half the cycle).
TEST_P(QtClock, IsPutBackByTheTwoSteps)
{
    const ClockCase& c = GetParam();
    quint32 clock = c.ahead;
    // One step cannot do it: going back from 870,000 to 840,000 means going forward by 2^32 -
    // 30,000, more than half the cycle. Split in two, each stride can stay below half.
    const auto [first, second] = SelectionTimeGuard::clockSteps(c.ahead, c.now);
    for (const quint32 step : {first, second}) {
        // The unsigned difference wraps and its sign then tells ahead from behind. A step that is
        // not ahead is ignored, as the real clock would do, and the final check then fails.
        if (qint32(step - clock) > 0)
            clock = step;
    }
    EXPECT_EQ(clock, c.now);
}

INSTANTIATE_TEST_SUITE_P(Clocks, QtClock,
                         ::testing::Values(ClockCase{"DaysAhead", 0x6b239027, 840'000},
                                           ClockCase{"SecondsAhead", 870'000, 840'000},
                                           ClockCase{"AheadAcrossTheWrap", 3'000, 0xFFFF'0000},
                                           ClockCase{"NowAcrossTheWrap", 0x7000'0000, 500}),
                         CaseName());

} // namespace

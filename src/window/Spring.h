// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A damped spring that carries a value from 0 towards 1, given by how long
// one undamped oscillation takes (`response`, seconds) and its damping
// fraction (1 settles without overshoot, less overshoots).
struct Spring
{
    double response;
    double damping;

    // Progress at `seconds` after the start: 0 at the start, settling at 1.
    double value(double seconds) const;
    // Time after which the value stays within `tolerance` of 1.
    double settlingTime(double tolerance) const;
};

namespace Springs {
inline constexpr Spring open{0.46, 0.74};
inline constexpr Spring close{0.3, 0.92};
inline constexpr Spring peek{0.36, 0.66};
} // namespace Springs

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/Spring.h"

#include <cmath>
#include <numbers>

// Works out the spring's position directly from the elapsed time, so late or skipped frames cause
// no drift, and estimates when the motion can stop.
double Spring::value(double seconds) const
{
    if (seconds <= 0)
        return 0;
    const double omega = 2 * std::numbers::pi / response;
    const double zeta = damping;
    if (zeta >= 1) {
        // Critically damped.
        return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    }
    const double damped = omega * std::sqrt(1 - zeta * zeta);
    return 1 -
           std::exp(-zeta * omega * seconds) *
               (std::cos(damped * seconds) + zeta * omega / damped * std::sin(damped * seconds));
}

double Spring::settlingTime(double tolerance) const
{
    // With response 0.46, damping 0.74 and tolerance 0.5 / 255, this is ln(510) / (0.74 * 13.66),
    // about 0.62 s.
    const double omega = 2 * std::numbers::pi / response;
    // The envelope e^(-zeta omega t) falls below the tolerance.
    return std::log(1.0 / tolerance) / (std::min(damping, 1.0) * omega);
}

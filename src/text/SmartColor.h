// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// A colour copied as text: hexadecimal, rgb()/rgba() or hsl()/hsla().
// Channels are sRGB, each from 0 to 1.
struct SmartColor
{
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static std::optional<SmartColor> parse(QStringView text);

    QString hex() const; // "#FF8000", "#FF800080" when translucent
    QString rgb() const; // "rgb(255, 128, 0)", "rgba(255, 128, 0, 0.5)"
    QString hsl() const; // "hsl(30, 100%, 50%)", "hsla(30, 100%, 50%, 0.5)"
    // An alpha for display: two decimals at most, no trailing zeros ("0.5", "1").
    static QString fmt(double x);

    friend bool operator==(const SmartColor&, const SmartColor&) = default;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <functional>
#include <optional>

// One display as the panel placement sees it, in Qt's global coordinates
// (origin top left, y downwards).
struct ScreenInfo
{
    QRectF frame;
    QRectF visibleFrame; // without the top panel and docks
    double topInset = 0; // above 0: the screen has a (virtual) notch
    friend bool operator==(const ScreenInfo&, const ScreenInfo&) = default;
};

// Screens and the pointer, polled by the panel controller while it matters.
class ScreenEnvironment
{
public:
    enum Button
    {
        left = 1,
        right = 2,
        middle = 4
    };

    virtual ~ScreenEnvironment() = default;
    // In the platform's order; the primary screen is first.
    virtual QList<ScreenInfo> screens() const = 0;
    virtual std::optional<ScreenInfo> mainScreen() const = 0;
    struct Pointer
    {
        QPointF location;
        int buttons = 0; // Button flags
    };
    // One query for both: on X11 each is a round trip to the server.
    virtual Pointer pointer() const = 0;
    // Moves whenever any application starts a drag.
    virtual qint64 dragChangeCount() const = 0;
    // Calls `callback` once, on the main thread, at the next pointer motion or
    // button press anywhere; false where that cannot be reported and the
    // pointer must be polled.
    virtual bool waitForPointerMotion(std::function<void()> callback)
    {
        (void)callback;
        return false;
    }
    // Where the user works, for a platform that sees the pointer only over
    // this program's own windows: the screen of the window in front, else
    // the one the pointer was last seen on.
    virtual std::optional<ScreenInfo> screenInUse() const { return std::nullopt; }
    // Called after displays were added, removed or rearranged.
    virtual void setOnScreensChanged(std::function<void()> callback) = 0;
    // Where the pointer opens the hidden panel (top centre of a screen). A
    // platform that sees the pointer only over this program's own windows
    // puts a window there.
    virtual void watchZones(const QList<QRectF>& zones) { (void)zones; }
};

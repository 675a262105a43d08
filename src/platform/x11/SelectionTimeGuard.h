// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <optional>

// Qt takes the time in every selection request as the X server's clock and
// never lets its clock go back. A GTK file manager stamps its drag-and-drop
// requests with the time of day in seconds, days ahead of the server's
// milliseconds: Qt must follow it for that drop to work, but is then left
// claiming the clipboard at a time the server refuses. This guard notes such
// requests and, asked before the next claim, puts Qt's clock back on the
// server's, through the setter Qt's X11 back-end offers, with no turn of the
// event loop: a nested loop would run other work (the command socket among
// it) in the middle of whatever asked for the claim.
class SelectionTimeGuard final : public QAbstractNativeEventFilter
{
public:
    SelectionTimeGuard();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Whether a request from the future has moved Qt's clock ahead.
    bool qtClockAhead() const { return m_ahead.has_value(); }
    // Sets Qt's clock to the server's again, at once.
    void putQtClockBack();

    // Whether `requestTime` lies past the server's clock, known to have read
    // `serverTime` `elapsedMs` ago; X times are milliseconds that wrap.
    static bool fromTheFuture(quint32 requestTime, quint32 serverTime, qint64 elapsedMs);
    // The two times that take a clock that only moves forward, and now
    // reads `ahead`, back to `now`: one half a cycle on, then `now`.
    static std::pair<quint32, quint32> clockSteps(quint32 ahead, quint32 now);

private:
    void tellQt(quint32 time);

    std::optional<quint32> m_serverTime; // from the last event the server stamped
    QElapsedTimer m_since;
    std::optional<quint32> m_ahead; // the latest time from the future Qt took
};

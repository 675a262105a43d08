// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <optional>

// How long a condition of the pointer has held, seen tick after tick: the
// pointer resting on the notch before a hover opens the panel, or away from
// a hover-opened panel before it closes.
class Dwell
{
public:
    // True at the first tick more than `limitMs` after `holds` became true,
    // and then it starts over; `holds` false starts it over at once.
    bool heldLongerThan(bool holds, const QDateTime& now, qint64 limitMs)
    {
        if (!holds) {
            m_since.reset();
            return false;
        }
        if (!m_since) {
            m_since = now;
            return false;
        }
        if (m_since->msecsTo(now) <= limitMs)
            return false;
        m_since.reset();
        return true;
    }
    void reset() { m_since.reset(); }
    bool running() const { return m_since.has_value(); }

private:
    std::optional<QDateTime> m_since;
};

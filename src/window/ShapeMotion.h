// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/NotchShape.h"
#include "window/Spring.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <optional>

// The notch shape on its way between states along the state's spring. The
// window follows it with its mask and the root view with its painting, so
// both see the same frame.
class ShapeMotion final : public QObject
{
    Q_OBJECT

public:
    explicit ShapeMotion(const NotchModel& model);

    NotchShape shape() const;
    NotchState state() const { return m_state; }
    NotchState previousState() const { return m_previous; }
    // Spring progress of the last change: 0 when it happened, settling at 1.
    double progress() const;
    double secondsSinceChange() const;
    bool moving() const { return m_frames.isActive(); }
    // Frames no faster than a screen of `hertz` shows them.
    void paceTo(double hertz);

Q_SIGNALS:
    // A new frame to draw: after a change of state and on every animation tick.
    void frame();

private:
    void followModel();
    void tick();

    const NotchModel& m_model;
    NotchState m_state;
    NotchState m_previous;
    NotchShape m_from;
    NotchShape m_to;
    std::optional<Spring> m_spring;
    double m_settling = 0; // seconds until the spring's motion is done
    QElapsedTimer m_clock;
    QTimer m_frames;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/ShapeMotion.h"

#include <algorithm>
#include <cmath>

namespace {

// Long enough for the open content's own 0.12 s fade as well.
constexpr double shortestMotion = 0.12;
// What fades in or out does so in this many steps.
constexpr double opacitySteps = 255;

Spring springTo(NotchState state)
{
    switch (state) {
    case NotchState::open:
        return Springs::open;
    case NotchState::peek:
        return Springs::peek;
    case NotchState::closed:
        break;
    }
    return Springs::close;
}

} // namespace

ShapeMotion::ShapeMotion(const NotchModel& model)
    : m_model(model), m_state(model.state()), m_previous(model.state()),
      m_from(NotchShape::of(model.state(), model.notchSize())), m_to(m_from)
{
    m_clock.start();
    m_frames.setTimerType(Qt::PreciseTimer); // a coarse timer may fire early
    paceTo(60);
    connect(&m_frames, &QTimer::timeout, this, &ShapeMotion::tick);
    connect(&model, &NotchModel::stateChanged, this, &ShapeMotion::followModel);
    connect(&model, &NotchModel::notchSizeChanged, this, &ShapeMotion::followModel);
}

void ShapeMotion::followModel()
{
    const NotchShape target = NotchShape::of(m_model.state(), m_model.notchSize());
    if (target == m_to && m_model.state() == m_state)
        return;
    m_from = shape();
    m_to = target;
    if (m_model.state() != m_state) {
        m_previous = m_state;
        m_state = m_model.state();
    }
    m_spring = m_model.stateAnimated() ? std::optional(springTo(m_state)) : std::nullopt;
    if (m_spring) {
        // Done once nothing would move by half a pixel or one step of
        // opacity: the spring's last wobbles draw the same frame again.
        const double distance =
            std::max({std::abs(m_to.size.width() - m_from.size.width()),
                      std::abs(m_to.size.height() - m_from.size.height()), opacitySteps});
        m_settling = std::max(m_spring->settlingTime(0.5 / distance), shortestMotion);
    }
    m_clock.start();
    if (m_spring)
        m_frames.start();
    Q_EMIT frame();
}

void ShapeMotion::paceTo(double hertz)
{
    if (hertz > 0)
        m_frames.setInterval(int(std::ceil(1000 / hertz)));
}

double ShapeMotion::secondsSinceChange() const
{
    return double(m_clock.elapsed()) / 1000.0;
}

double ShapeMotion::progress() const
{
    return m_spring ? m_spring->value(secondsSinceChange()) : 1.0;
}

NotchShape ShapeMotion::shape() const
{
    return m_spring ? NotchShape::between(m_from, m_to, progress()) : m_to;
}

void ShapeMotion::tick()
{
    if (!m_spring || secondsSinceChange() > m_settling) {
        m_spring.reset();
        m_frames.stop();
    }
    Q_EMIT frame();
}

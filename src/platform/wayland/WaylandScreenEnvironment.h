// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ScreenEnvironment.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class TriggerStrip;

// Screens from Qt; the pointer as this program's own windows see it, for a
// Wayland compositor tells no program where the pointer is elsewhere. Each
// watched zone gets a transparent strip above every window, so hovering
// there or dragging something onto it is seen; nothing is polled.
class WaylandScreenEnvironment final : public QObject, public ScreenEnvironment
{
    Q_OBJECT

public:
    // `frontWindowAt`: a point of the screen that the window in front is
    // on, when the compositor tells.
    explicit WaylandScreenEnvironment(std::function<std::optional<QPoint>()> frontWindowAt);
    ~WaylandScreenEnvironment() override;

    QList<ScreenInfo> screens() const override { return m_screens; }
    std::optional<ScreenInfo> mainScreen() const override;
    std::optional<ScreenInfo> screenInUse() const override;
    Pointer pointer() const override { return m_pointer; }
    qint64 dragChangeCount() const override { return m_drags; }
    bool waitForPointerMotion(std::function<void()> callback) override;
    void setOnScreensChanged(std::function<void()> callback) override
    {
        m_onChange = std::move(callback);
    }
    void watchZones(const QList<QRectF>& zones) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void pointerMoved();

    QList<ScreenInfo> m_screens;
    Pointer m_pointer;
    std::optional<QPointF> m_pointerLastSeen;
    std::function<std::optional<QPoint>()> m_frontWindowAt;
    qint64 m_drags = 0;
    std::function<void()> m_onMotion;
    std::function<void()> m_onChange;
    QList<QRectF> m_zones;
    std::vector<std::unique_ptr<TriggerStrip>> m_strips;
};

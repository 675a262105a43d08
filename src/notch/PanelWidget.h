// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/PanelWindow.h"
#include "notch/ShapeMotion.h"

#include <QWidget>
#include <memory>
#include <optional>

class NotchController;
class Workspace;

// The one frameless, always-on-top panel window. It hosts the view tree,
// keeps everything outside the notch shape clear (a shape mask, and a
// translucent window where a compositor blends one), and watches every key
// and click while the panel is open.
class PanelWidget final : public QWidget, public PanelWindow
{
    Q_OBJECT

public:
    explicit PanelWidget(Workspace& workspace);

    // Connects the window to its controller once both exist.
    void attach(NotchController& controller);
    // The root view, which paints the shape and everything in it.
    void setContent(QWidget* content);
    const ShapeMotion& motion() const { return *m_motion; }
    // Whether a compositor blends the window, so that a shadow can show.
    bool composited() const { return m_composited; }

    void setFrame(const QRectF& frame) override;
    double opacity() const override { return m_opacity; }
    void setOpacity(double opacity) override;
    void setIgnoresMouse(bool ignores) override;
    void setFocusable(bool allow) override;
    bool isActive() const override;
    void activate() override;
    void deactivate() override;
    void raiseWindow() override;

    // The shape as currently drawn, in window coordinates.
    QRectF shapeRect() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void followModel();
    void updateMask();
    bool handleKey(QKeyEvent* event);

    Workspace& m_workspace;
    NotchController* m_controller = nullptr;
    std::unique_ptr<ShapeMotion> m_motion;
    QWidget* m_content = nullptr;
    double m_opacity = 0;
    bool m_ignoresMouse = true;
    bool m_composited = false;
    bool m_monitoring = false;
    std::optional<quint64> m_previousFocus;
};

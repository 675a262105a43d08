#pragma once

#include "notch/NotchShape.h"
#include "notch/PanelWindow.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <optional>

class NotchController;
class Workspace;

// The one frameless, always-on-top panel window. It draws the black notch
// shape at its top centre and nothing else; outside the shape it is clear
// (a shape mask where no compositor blends the transparent parts).
class PanelWidget final : public QWidget, public PanelWindow
{
    Q_OBJECT

public:
    explicit PanelWidget(Workspace& workspace);

    // Connects the window to its controller once both exist.
    void attach(NotchController& controller);

    void setFrame(const QRectF& frame) override;
    double opacity() const override { return m_opacity; }
    void setOpacity(double opacity) override;
    void setIgnoresMouse(bool ignores) override;
    void setAllowKey(bool allow) override;
    bool isKey() const override;
    void makeKey() override;
    void resignKey() override;
    void orderFront() override;

    // The shape as currently drawn, in window coordinates.
    QRectF shapeRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void followModel();
    void animationFrame();
    NotchShape currentShape() const;
    void updateMask();
    const QImage& shadowImage(const NotchShape& shape);
    static void boxBlur(QImage& image, int radius);

    Workspace& m_workspace;
    NotchController* m_controller = nullptr;
    double m_opacity = 0;
    bool m_ignoresMouse = true;
    bool m_composited = false;
    QImage m_shadow; // the blurred shape of the size in m_shadowFor
    QSize m_shadowFor;
    std::optional<quint64> m_previousFocus;
    // The shape animates from `m_from` to `m_to` along the state's spring.
    NotchShape m_from;
    NotchShape m_to;
    std::optional<Spring> m_spring;
    QElapsedTimer m_springClock;
    QTimer m_frames;
};

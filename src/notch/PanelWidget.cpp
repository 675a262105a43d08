#include "notch/PanelWidget.h"

#include "notch/NotchController.h"
#include "platform/WindowInput.h"
#include "platform/Workspace.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

PanelWidget::PanelWidget(Workspace& workspace) : m_workspace(workspace)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                   Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Kestrova"));
    setFocusPolicy(Qt::StrongFocus);
    m_frames.setInterval(16);
    connect(&m_frames, &QTimer::timeout, this, &PanelWidget::animationFrame);
}

void PanelWidget::attach(NotchController& controller)
{
    m_controller = &controller;
    m_from = m_to = NotchShape::of(controller.model().state(), controller.model().notchSize());
    connect(&controller.model(), &NotchModel::changed, this, &PanelWidget::followModel);
}

void PanelWidget::followModel()
{
    const NotchModel& model = m_controller->model();
    const NotchShape target = NotchShape::of(model.state(), model.notchSize());
    if (target == m_to)
        return;
    m_from = currentShape();
    m_to = target;
    m_spring = model.stateAnimation();
    m_springClock.start();
    if (m_spring)
        m_frames.start();
    updateMask();
    update();
}

NotchShape PanelWidget::currentShape() const
{
    if (!m_spring)
        return m_to;
    const double seconds = double(m_springClock.elapsed()) / 1000.0;
    return NotchShape::between(m_from, m_to, m_spring->value(seconds));
}

void PanelWidget::animationFrame()
{
    if (!m_spring || double(m_springClock.elapsed()) / 1000.0 > m_spring->settlingTime()) {
        m_spring.reset();
        m_frames.stop();
    }
    updateMask();
    update();
}

QRectF PanelWidget::shapeRect() const
{
    const QSizeF size = currentShape().size;
    return QRectF((width() - size.width()) / 2, 0, size.width(), size.height());
}

void PanelWidget::updateMask()
{
    // The mask keeps everything outside the shape clear with or without a
    // compositor, and lets clicks beside the shape reach the windows below.
    const QPainterPath path = currentShape().path(shapeRect());
    setMask(QRegion(path.toFillPolygon().toPolygon()));
    setPassesPointerThrough(windowHandle(), m_ignoresMouse);
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(currentShape().path(shapeRect()), Qt::black);
}

void PanelWidget::setFrame(const QRectF& frame)
{
    setGeometry(frame.toRect());
}

void PanelWidget::setOpacity(double opacity)
{
    m_opacity = opacity;
    // Without a compositor, opacity does nothing: a hidden panel is unmapped,
    // so it neither shows nor catches a click.
    if (opacity <= 0.01) {
        hide();
        return;
    }
    setWindowOpacity(opacity);
    if (!isVisible()) {
        updateMask();
        show();
        setPassesPointerThrough(windowHandle(), m_ignoresMouse);
        keepOnAllDesktops(windowHandle());
    }
}

void PanelWidget::setIgnoresMouse(bool ignores)
{
    m_ignoresMouse = ignores;
    setPassesPointerThrough(windowHandle(), ignores);
}

void PanelWidget::setAllowKey(bool allow)
{
    if (windowHandle())
        windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, !allow);
    else
        setWindowFlag(Qt::WindowDoesNotAcceptFocus, !allow);
}

bool PanelWidget::isKey() const
{
    return isActiveWindow();
}

void PanelWidget::makeKey()
{
    if (!isActiveWindow())
        m_previousFocus = m_workspace.activeWindow();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void PanelWidget::resignKey()
{
    if (m_previousFocus)
        m_workspace.activate(*m_previousFocus);
    m_previousFocus.reset();
}

void PanelWidget::orderFront()
{
    if (isVisible())
        raise();
}

void PanelWidget::keyPressEvent(QKeyEvent* event)
{
    if (!m_controller)
        return;
    const KeyPress press{physicalKeyFromX11(event->nativeScanCode()),
                         event->modifiers().testFlag(Qt::ControlModifier),
                         event->modifiers().testFlag(Qt::AltModifier)};
    if (!m_controller->handleKey(press))
        QWidget::keyPressEvent(event); // typing: the search field's, once it exists
}

void PanelWidget::mousePressEvent(QMouseEvent* event)
{
    if (m_controller)
        m_controller->noteInteraction();
    QWidget::mousePressEvent(event);
}

bool PanelWidget::event(QEvent* event)
{
    if (m_controller) {
        if (event->type() == QEvent::WindowActivate)
            m_controller->windowDidBecomeKey();
        else if (event->type() == QEvent::WindowDeactivate)
            m_controller->windowDidResignKey();
    }
    return QWidget::event(event);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/PanelWidget.h"

#include "notch/NotchController.h"
#include "platform/WindowInput.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

PanelWidget::PanelWidget(Workspace& workspace) : m_workspace(workspace)
{
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                   Qt::WindowDoesNotAcceptFocus);
    m_composited = compositorRunning();
    if (m_composited) {
        setAttribute(Qt::WA_TranslucentBackground);
    } else {
        // Nothing can blend: an opaque window of the screen's visual, black
        // under the shape's antialiased edge, cut out by the mask.
        QPalette black = palette();
        black.setColor(QPalette::Window, Qt::black);
        setPalette(black);
        setAutoFillBackground(true);
    }
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Kestrova"));
    setFocusPolicy(Qt::StrongFocus);
}

void PanelWidget::attach(NotchController& controller)
{
    m_controller = &controller;
    m_motion = std::make_unique<ShapeMotion>(controller.model());
    connect(m_motion.get(), &ShapeMotion::frame, this, &PanelWidget::updateMask);
    connect(&controller.model(), &NotchModel::changed, this, &PanelWidget::followModel);
}

void PanelWidget::setContent(QWidget* content)
{
    m_content = content;
    content->setParent(this);
    content->setGeometry(rect());
    content->show();
}

void PanelWidget::resizeEvent(QResizeEvent* event)
{
    if (m_content)
        m_content->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void PanelWidget::followModel()
{
    // The key monitor sees every key and click before any view does, so a
    // focused search field never swallows a command.
    const bool open = m_controller->takesKeys();
    if (open == m_monitoring)
        return;
    m_monitoring = open;
    if (open)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool PanelWidget::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || !m_controller)
        return false;
    if (type == QEvent::MouseButtonPress) {
        m_controller->noteInteraction();
        return false;
    }
    return handleKey(static_cast<QKeyEvent*>(event));
}

bool PanelWidget::handleKey(QKeyEvent* event)
{
    const KeyPress press{physicalKeyFromX11(event->nativeScanCode()),
                         event->modifiers().testFlag(Qt::ControlModifier),
                         event->modifiers().testFlag(Qt::AltModifier)};
    return m_controller->handleKey(press);
}

void PanelWidget::keyPressEvent(QKeyEvent* event)
{
    // Reached only while the monitor is off (the panel not open).
    if (!m_controller || m_monitoring || !handleKey(event))
        QWidget::keyPressEvent(event);
}

QRectF PanelWidget::shapeRect() const
{
    const QSizeF size = m_motion ? m_motion->shape().size : QSizeF();
    return QRectF((width() - size.width()) / 2, 0, size.width(), size.height());
}

void PanelWidget::updateMask()
{
    // The mask keeps everything outside the shape clear with or without a
    // compositor, and lets clicks beside the shape reach the windows below.
    // Only a compositor can blend the shadow, so only then is it inside.
    const NotchShape shape = m_motion->shape();
    QRegion region(shape.path(shapeRect()).toFillPolygon().toPolygon());
    if (shape.shadow > 0 && m_composited) {
        const double blur = NotchShape::shadowBlur;
        region +=
            shapeRect().adjusted(-blur, 0, blur, blur + NotchShape::shadowOffset).toAlignedRect();
    }
    setMask(region);
    // A new visible shape gives a window its pointer input back under Qt's
    // xcb back-end, so the input region is set again after every mask.
    setPassesPointerThrough(windowHandle(), m_ignoresMouse);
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
        if (m_motion)
            updateMask();
        show();
        if (!m_composited)
            useScreenColormap(windowHandle());
        setPassesPointerThrough(windowHandle(), m_ignoresMouse);
        keepOnAllDesktops(windowHandle());
    }
}

void PanelWidget::setIgnoresMouse(bool ignores)
{
    m_ignoresMouse = ignores;
    setPassesPointerThrough(windowHandle(), ignores);
}

void PanelWidget::setFocusable(bool allow)
{
    if (windowHandle())
        windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, !allow);
    else
        setWindowFlag(Qt::WindowDoesNotAcceptFocus, !allow);
}

bool PanelWidget::isActive() const
{
    return isActiveWindow();
}

void PanelWidget::activate()
{
    if (!isActiveWindow())
        m_previousFocus = m_workspace.activeWindow();
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void PanelWidget::deactivate()
{
    if (m_previousFocus)
        m_workspace.activate(*m_previousFocus);
    m_previousFocus.reset();
}

void PanelWidget::raiseWindow()
{
    if (isVisible())
        raise();
}

bool PanelWidget::event(QEvent* event)
{
    if (m_controller) {
        if (event->type() == QEvent::WindowActivate)
            m_controller->windowActivated();
        else if (event->type() == QEvent::WindowDeactivate)
            m_controller->windowDidResignKey();
    }
    return QWidget::event(event);
}

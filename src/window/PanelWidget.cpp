// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/PanelWidget.h"

#include "notch/NotchController.h"
#include "platform/WindowInput.h"
#include "platform/Workspace.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>

PanelWidget::PanelWidget(Workspace& workspace, WindowInput& input, const NotchModel& model)
    : m_workspace(workspace), m_input(input), m_motion(std::make_unique<ShapeMotion>(model))
{
    connect(m_motion.get(), &ShapeMotion::frame, this, &PanelWidget::updateMask);
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool |
                   Qt::WindowDoesNotAcceptFocus | m_input.placedWindowFlags());
    m_composited = m_input.compositorRunning();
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

void PanelWidget::watchInput(bool watch)
{
    // Watching the whole application sees every key and click before any
    // view does, so a focused search field never swallows a command.
    if (watch == m_watching)
        return;
    m_watching = watch;
    if (watch)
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
    if (!widget || widget->window() != this)
        return false;
    if (type == QEvent::MouseButtonPress) {
        Q_EMIT clicked();
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const KeyPress press{panelKey(Qt::Key(key->key()), key->nativeScanCode()),
                         key->modifiers().testFlag(Qt::ControlModifier),
                         key->modifiers().testFlag(Qt::AltModifier)};
    bool taken = false;
    Q_EMIT keyPressed(press, &taken);
    return taken;
}

QRectF PanelWidget::shapeRect() const
{
    const QSizeF size = m_motion->shape().size;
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
    // Near the end of a motion most frames round to the same region.
    if (region == m_maskRegion && isVisible())
        return;
    m_maskRegion = region;
    if (!m_input.setInputShape(windowHandle(), region))
        setMask(region);
    // A new visible shape gives a window its pointer input back under Qt's
    // xcb back-end, so the input region is set again after every mask.
    m_input.setPassesPointerThrough(windowHandle(), m_ignoresMouse);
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
        watchInput(false);
        m_placing = false;
        if (windowHandle())
            m_input.unplace(windowHandle());
        hide();
        return;
    }
    if (isVisible() || m_placing)
        return;
    updateMask();
    watchInput(true);
    winId(); // placing needs the platform window
    m_placing = true;
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    m_input.placeOnTop(windowHandle(), screen, [this] {
        m_placing = false;
        show();
        if (!m_composited)
            m_input.useScreenColormap(windowHandle());
        m_input.setPassesPointerThrough(windowHandle(), m_ignoresMouse);
        m_input.keepOnAllDesktops(windowHandle());
    });
}

void PanelWidget::setIgnoresMouse(bool ignores)
{
    m_ignoresMouse = ignores;
    m_input.setPassesPointerThrough(windowHandle(), ignores);
}

void PanelWidget::setFocusable(bool allow)
{
    m_input.setKeyboard(windowHandle(),
                        allow ? WindowInput::Keyboard::onClick : WindowInput::Keyboard::none);
    // The widget's flags change without re-creating the window (which would
    // hide it); they are the ones a re-created window starts from.
    overrideWindowFlags(windowFlags().setFlag(Qt::WindowDoesNotAcceptFocus, !allow));
    if (windowHandle())
        windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus, !allow);
}

bool PanelWidget::isActive() const
{
    return isActiveWindow();
}

void PanelWidget::activate()
{
    if (!isActiveWindow())
        m_previousFocus = m_workspace.activeWindow();
    m_input.setKeyboard(windowHandle(), WindowInput::Keyboard::now);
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
    if (event->type() == QEvent::WindowActivate)
        Q_EMIT activated();
    else if (event->type() == QEvent::WindowDeactivate)
        Q_EMIT deactivated();
    return QWidget::event(event);
}

void connectPanel(PanelWidget& window, NotchController& controller)
{
    QObject::connect(&window, &PanelWidget::keyPressed, &controller,
                     [&controller](const KeyPress& press, bool* taken) {
                         *taken = controller.handleKey(press);
                     });
    QObject::connect(&window, &PanelWidget::clicked, &controller,
                     &NotchController::noteInteraction);
    QObject::connect(&window, &PanelWidget::activated, &controller,
                     &NotchController::windowActivated);
    QObject::connect(&window, &PanelWidget::deactivated, &controller,
                     &NotchController::windowDeactivated);
}

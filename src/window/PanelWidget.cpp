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
#include <QTimer>
#include <QWindow>

namespace {

// Held with another key, never typed on their own.
bool isModifierKey(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

} // namespace

PanelWidget::PanelWidget(Workspace& workspace, WindowInput& input, const NotchModel& model)
    : m_workspace(workspace), m_input(input), m_model(model),
      m_motion(std::make_unique<ShapeMotion>(model))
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
    m_keyboardWatch = new QTimer(this);
    m_keyboardWatch->setInterval(5);
    connect(m_keyboardWatch, &QTimer::timeout, this, &PanelWidget::checkKeyboardBack);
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
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!isModifierKey(Qt::Key(key->key()))) {
        bool kept = false;
        Q_EMIT keyStroke(
            {key->nativeScanCode(), key->nativeVirtualKey(), modifiers.testFlag(Qt::ShiftModifier),
             modifiers.testFlag(Qt::ControlModifier), modifiers.testFlag(Qt::AltModifier)},
            &kept);
        if (kept)
            return true;
    }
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
    // Shaped once the platform window exists: a mask given to Qt before
    // would come back whenever Qt applies its own.
    if (!windowHandle() || !windowHandle()->handle())
        return;
    const NotchShape shape = m_motion->shape();
    const bool withShadow = shape.shadow > 0 && m_composited;
    // Whole pixels decide the region: near the end of a motion, and between
    // most frames of a slow one, nothing changes.
    const MaskKey key{shapeRect().toRect(), qRound(shape.top), qRound(shape.bottom), withShadow};
    if (key == m_maskKey && isVisible())
        return;
    m_maskKey = key;
    QRegion region(shape.path(shapeRect()).toFillPolygon().toPolygon());
    if (withShadow) {
        const double blur = NotchShape::shadowBlur;
        region +=
            shapeRect().adjusted(-blur, 0, blur, blur + NotchShape::shadowOffset).toAlignedRect();
    }
    if (m_input.setInputShape(windowHandle(), region))
        return;
    setMask(region);
    // A new visible shape gives a window its pointer input back under Qt's
    // xcb back-end, so the input region is set again after every mask.
    m_input.setPassesPointerThrough(windowHandle(), m_ignoresMouse);
}

void PanelWidget::setFrame(const QRectF& frame)
{
    m_frame = frame;
    if (!m_peekSized)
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
    place();
}

void PanelWidget::place()
{
    // Where every frame hands the compositor a buffer of the whole window,
    // a peek (which takes no input) has a window of its own size: the
    // buffer Qt copies for each of its frames is a twentieth of the panel's.
    winId(); // placing and the window's shape need the platform window
    if (m_input.framesCostTheWholeWindow()) {
        m_peekSized = m_ignoresMouse;
        setGeometry(m_peekSized ? peekFrame() : m_frame.toRect());
        // A hidden widget passes its geometry on at the show; the
        // compositor is told the size before.
        windowHandle()->setGeometry(geometry());
    }
    updateMask();
    watchInput(true);
    m_placing = true;
    QScreen* screen = QGuiApplication::screenAt(geometry().center());
    if (screen)
        m_motion->paceTo(screen->refreshRate());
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
    // A peek that opens grows into the whole window, placed anew.
    if (!ignores && m_peekSized && (isVisible() || m_placing)) {
        m_input.unplace(windowHandle());
        m_placing = false;
        hide();
        place();
    }
}

QRect PanelWidget::peekFrame() const
{
    // Room for the spring's overshoot beside and below the peek's shape.
    constexpr double overshoot = 24;
    const QSizeF size = NotchShape::of(NotchState::peek, m_model.notchSize()).size +
                        QSizeF(2 * overshoot, overshoot);
    return QRectF(m_frame.center().x() - size.width() / 2, m_frame.top(), size.width(),
                  size.height())
        .toAlignedRect();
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
    // Qt reports a lost focus late (0.1 s on X11): the window manager's
    // answer says whether the window in front is still this one.
    const auto active = m_workspace.activeWindow();
    if (active && (!windowHandle() || *active != quint64(winId())))
        m_previousFocus = active;
    m_input.setKeyboard(windowHandle(), WindowInput::Keyboard::now);
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void PanelWidget::deactivate(std::function<void()> keyboardBack)
{
    const bool held = windowHandle() && m_input.holdsKeyboard(windowHandle());
    if (m_previousFocus)
        m_workspace.activate(*m_previousFocus);
    m_previousFocus.reset();
    // A call without one (the hide) keeps the one still waiting.
    if (keyboardBack)
        m_keyboardBack = std::move(keyboardBack);
    if (!held) {
        keyboardIsBack();
        return;
    }
    if (!m_keyboardWatch->isActive()) {
        m_keyboardWatchSince.start();
        m_keyboardWatch->start();
    }
}

void PanelWidget::checkKeyboardBack()
{
    // A window manager that gives no window the focus leaves it here until
    // the panel is hidden.
    constexpr qint64 limitMs = 400;
    if (!m_input.holdsKeyboard(windowHandle()) || m_keyboardWatchSince.elapsed() >= limitMs)
        keyboardIsBack();
}

void PanelWidget::keyboardIsBack()
{
    m_keyboardWatch->stop();
    if (const auto back = std::exchange(m_keyboardBack, {}))
        back();
}

void PanelWidget::raiseWindow()
{
    if (isVisible())
        raise();
}

bool PanelWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        Q_EMIT activated();
    } else if (event->type() == QEvent::WindowDeactivate) {
        if (m_keyboardWatch->isActive())
            checkKeyboardBack();
        Q_EMIT deactivated();
    }
    return QWidget::event(event);
}

void connectPanel(PanelWidget& window, NotchController& controller)
{
    QObject::connect(&window, &PanelWidget::keyPressed, &controller,
                     [&controller](const KeyPress& press, bool* taken) {
                         *taken = controller.handleKey(press);
                     });
    QObject::connect(
        &window, &PanelWidget::keyStroke, &controller,
        [&controller](const KeyStroke& key, bool* kept) { *kept = controller.keepTypedKey(key); });
    QObject::connect(&window, &PanelWidget::clicked, &controller,
                     &NotchController::noteInteraction);
    QObject::connect(&window, &PanelWidget::activated, &controller,
                     &NotchController::windowActivated);
    QObject::connect(&window, &PanelWidget::deactivated, &controller,
                     &NotchController::windowDeactivated);
}

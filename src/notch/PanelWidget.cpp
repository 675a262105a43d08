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
    m_composited = compositorRunning();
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
    // Only a compositor can blend the shadow, so only then is it inside.
    const NotchShape shape = currentShape();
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

const QImage& PanelWidget::shadowImage(const NotchShape& shape)
{
    // Blurred once per shape size: a few box blurs of the filled shape.
    const QSize key = shape.size.toSize();
    if (m_shadowFor == key && !m_shadow.isNull())
        return m_shadow;
    const int pad = int(NotchShape::shadowBlur);
    QImage image(key + QSize(2 * pad, 2 * pad), QImage::Format_Alpha8);
    image.fill(0);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(shape.path(QRectF(QPointF(pad, pad), shape.size)), Qt::black);
    }
    for (int pass = 0; pass < 3; ++pass)
        boxBlur(image, pad / 3);
    m_shadow = image;
    m_shadowFor = key;
    return m_shadow;
}

void PanelWidget::boxBlur(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int w = image.width();
    const int h = image.height();
    std::vector<uchar> line(size_t(std::max(w, h)));
    const auto blurLine = [&](uchar* first, int count, qsizetype stride) {
        for (int i = 0; i < count; ++i)
            line[size_t(i)] = first[i * stride];
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += line[size_t(std::clamp(i, 0, count - 1))];
        for (int i = 0; i < count; ++i) {
            first[i * stride] = uchar(sum / (2 * radius + 1));
            sum += line[size_t(std::min(i + radius + 1, count - 1))] -
                   line[size_t(std::max(i - radius, 0))];
        }
    };
    for (int y = 0; y < h; ++y)
        blurLine(image.scanLine(y), w, 1);
    for (int x = 0; x < w; ++x)
        blurLine(image.bits() + x, h, image.bytesPerLine());
}

void PanelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const NotchShape shape = currentShape();
    const QRectF rect = shapeRect();
    if (shape.shadow > 0 && m_composited) {
        painter.setOpacity(shape.shadow);
        const double pad = NotchShape::shadowBlur;
        painter.drawImage(rect.topLeft() + QPointF(-pad, NotchShape::shadowOffset - pad),
                          shadowImage(shape));
        painter.setOpacity(1);
    }
    painter.fillPath(shape.path(rect), Qt::black);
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

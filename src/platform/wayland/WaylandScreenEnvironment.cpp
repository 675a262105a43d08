// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/WaylandScreenEnvironment.h"

#include "platform/QtScreens.h"
#include "platform/wayland/LayerShell.h"

#include <QDropEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

namespace {

// Where the pointer is when it is over none of this program's windows.
constexpr QPointF nowhere(-1e6, -1e6);

} // namespace

// A transparent window over one zone, above every window, that never takes
// the keyboard: the pointer over it, or a drag onto it, reaches this program.
class TriggerStrip final : public QRasterWindow
{
public:
    explicit TriggerStrip(const QRectF& zone)
    {
        QSurfaceFormat format;
        format.setAlphaBufferSize(8);
        setFormat(format);
        setFlags(Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
        // The compositor centres it at the top; the geometry tells Qt where
        // that is, so events carry true global positions.
        setGeometry(zone.toAlignedRect());
        m_surface = LayerShell::place(*this,
                                      {QGuiApplication::screenAt(zone.center().toPoint()), size(),
                                       WindowInput::Keyboard::none, "kestrova-trigger"},
                                      [this] { show(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(QPoint(), size()), Qt::transparent);
    }

private:
    std::unique_ptr<LayerSurface> m_surface;
};

WaylandScreenEnvironment::WaylandScreenEnvironment(
    std::function<std::optional<QPoint>()> frontWindowAt)
    : m_frontWindowAt(std::move(frontWindowAt))
{
    m_pointer.location = nowhere;
    refresh();
    watchQtScreens(this, [this] { refresh(); });
    qApp->installEventFilter(this);
}

WaylandScreenEnvironment::~WaylandScreenEnvironment()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

void WaylandScreenEnvironment::refresh()
{
    m_screens = listQtScreens().screens;
    if (m_onChange)
        m_onChange();
}

std::optional<ScreenInfo> WaylandScreenEnvironment::mainScreen() const
{
    return primaryOf(m_screens);
}

std::optional<ScreenInfo> WaylandScreenEnvironment::screenInUse() const
{
    std::optional<QPointF> at;
    if (const auto front = m_frontWindowAt ? m_frontWindowAt() : std::nullopt)
        at = QPointF(*front);
    else
        at = m_pointerLastSeen;
    if (!at)
        return std::nullopt;
    // Half-open: an output's top-left corner is on the right edge of the one
    // to its left.
    for (const ScreenInfo& screen : m_screens) {
        const QRectF& frame = screen.frame;
        if (at->x() >= frame.left() && at->x() < frame.right() && at->y() >= frame.top() &&
            at->y() < frame.bottom())
            return screen;
    }
    return std::nullopt;
}

bool WaylandScreenEnvironment::waitForPointerMotion(std::function<void()> callback)
{
    m_onMotion = std::move(callback);
    return true;
}

void WaylandScreenEnvironment::watchZones(const QList<QRectF>& zones)
{
    if (zones == m_zones && m_strips.size() == size_t(zones.size()))
        return;
    m_zones = zones;
    m_strips.clear();
    if (!LayerShell::available())
        return;
    for (const QRectF& zone : zones)
        m_strips.push_back(std::make_unique<TriggerStrip>(zone));
}

bool WaylandScreenEnvironment::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWindowType())
        return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
    case QEvent::Enter:
        m_pointer.location = static_cast<QEnterEvent*>(event)->globalPosition();
        m_pointerLastSeen = m_pointer.location;
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        m_pointer.location = mouse->globalPosition();
        m_pointerLastSeen = m_pointer.location;
        const Qt::MouseButtons down = mouse->buttons();
        m_pointer.buttons = (down & Qt::LeftButton ? left : 0) |
                            (down & Qt::RightButton ? right : 0) |
                            (down & Qt::MiddleButton ? middle : 0);
        break;
    }
    case QEvent::Leave:
    case QEvent::DragLeave:
    case QEvent::Drop:
        m_pointer = {nowhere, 0};
        break;
    case QEvent::DragEnter:
        ++m_drags;
        [[fallthrough]];
    case QEvent::DragMove:
        // A drag holds a button down, though the compositor tells only
        // where it goes.
        m_pointer = {window->mapToGlobal(static_cast<QDropEvent*>(event)->position()), left};
        break;
    default:
        return false;
    }
    if (m_onMotion)
        std::exchange(m_onMotion, {})();
    return false;
}

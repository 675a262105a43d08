#include "views/NotchRoot.h"

#include "history/ClipStore.h"
#include "notch/NotchModel.h"
#include "notch/ShapeMotion.h"
#include "views/OpenContent.h"
#include "views/PeekContent.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double openExitSeconds = 0.12;

double easeOut(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

} // namespace

NotchRoot::NotchRoot(NotchModel& model, ClipStore& store, ShelfStore& shelf, NotchActions actions,
                     Options options, QWidget* parent)
    : QWidget(parent), m_model(model), m_store(store), m_options(options),
      m_open(new OpenContent(model, store, shelf, std::move(actions), this)),
      m_state(model.state()), m_peekShown(model.peekItem())
{
    // The panel is dark whatever the desktop's scheme.
    QPalette dark = palette();
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);
    m_open->setVisible(m_state == NotchState::open);
    connect(&model, &NotchModel::changed, this, &NotchRoot::followModel);
    if (m_options.motion)
        connect(m_options.motion, &ShapeMotion::frame, this, &NotchRoot::followMotion);
}

QRect NotchRoot::openFrame() const
{
    const QSizeF open = NotchModel::openSize;
    return QRectF((width() - open.width()) / 2 + openInset, 0, open.width() - 2 * openInset,
                  open.height())
        .toRect();
}

void NotchRoot::resizeEvent(QResizeEvent* event)
{
    m_open->setGeometry(openFrame());
    QWidget::resizeEvent(event);
}

NotchShape NotchRoot::shape() const
{
    return m_options.motion ? m_options.motion->shape()
                            : NotchShape::of(m_model.state(), m_model.notchSize());
}

QRectF NotchRoot::shapeRect(const NotchShape& shape) const
{
    return QRectF((width() - shape.size.width()) / 2, 0, shape.size.width(), shape.size.height());
}

void NotchRoot::followModel()
{
    const NotchState state = m_model.state();
    if (m_model.peekItem())
        m_peekShown = m_model.peekItem();
    if (state != m_state) {
        const bool opening = state == NotchState::open;
        const bool closing = m_state == NotchState::open;
        m_state = state;
        if ((opening || closing) && m_options.motion) {
            // The content moves as one picture while it comes or goes; its
            // widgets take over once it is in place.
            m_open->setGeometry(openFrame());
            m_openPicture = m_open->grab();
            m_open->hide();
        } else {
            m_open->setVisible(state == NotchState::open);
        }
    }
    update();
}

void NotchRoot::followMotion()
{
    if (!m_options.motion->moving() && !m_openPicture.isNull()) {
        m_openPicture = QPixmap();
        m_open->setVisible(m_state == NotchState::open);
    }
    update();
}

void NotchRoot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const NotchShape current = shape();
    const QRectF rect = shapeRect(current);
    if (m_options.drawsShadow)
        m_shadow.paint(painter, current, rect);
    const QPainterPath outline = current.path(rect);
    painter.fillPath(outline, Qt::black);
    painter.setClipPath(outline);
    paintOpenTransition(painter);
    paintPeek(painter, rect);
}

void NotchRoot::paintOpenTransition(QPainter& painter)
{
    if (m_openPicture.isNull() || !m_options.motion)
        return;
    const QRectF frame = openFrame();
    painter.save();
    if (m_state == NotchState::open) {
        // In from 18 higher, growing from 0.86 about its top edge, fading in.
        const double p = m_options.motion->progress();
        const double scale = 0.86 + 0.14 * p;
        painter.setOpacity(std::clamp(p, 0.0, 1.0));
        painter.translate(frame.center().x(), frame.top() - 18 * (1 - p));
        painter.scale(scale, scale);
        painter.translate(-frame.center().x(), -frame.top());
    } else {
        painter.setOpacity(1 - easeOut(m_options.motion->secondsSinceChange() / openExitSeconds));
    }
    painter.drawPixmap(frame.topLeft(), m_openPicture);
    painter.restore();
}

void NotchRoot::paintPeek(QPainter& painter, const QRectF& shapeRect)
{
    const bool peeking = m_model.state() == NotchState::peek && m_model.peekItem();
    double presence = peeking ? 1 : 0;
    if (m_options.motion && m_options.motion->moving()) {
        const double p = std::clamp(m_options.motion->progress(), 0.0, 1.0);
        if (peeking && m_options.motion->previousState() != NotchState::peek)
            presence = p;
        else if (!peeking && m_options.motion->previousState() == NotchState::peek)
            presence = 1 - p;
    }
    if (presence <= 0 || !m_peekShown)
        return;
    const PeekContent peek(*m_peekShown, m_store, m_model.notchSize(), NotchModel::peekWing);
    const QSizeF size = peek.size();
    // Centred in the shape; the row is wider than the space between the
    // insets and reaches a few points into each.
    const QRectF row(shapeRect.center().x() - size.width() / 2, shapeRect.top(), size.width(),
                     size.height());
    painter.save();
    if (presence < 1) {
        const double scale = 0.7 + 0.3 * presence;
        painter.setOpacity(presence);
        painter.translate(row.center());
        painter.scale(scale, scale);
        painter.translate(-row.center());
    }
    peek.paint(painter, row);
    painter.restore();
}

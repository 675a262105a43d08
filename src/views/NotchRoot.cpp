// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/NotchRoot.h"

#include "history/ClipStore.h"
#include "notch/NotchModel.h"
#include "notch/SmartCache.h"
#include "views/OpenContent.h"
#include "views/PeekContent.h"
#include "window/ShapeMotion.h"

#include <QGraphicsEffect>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr double openExitSeconds = 0.12;
// A fade is drawn in this many steps.
constexpr double opacitySteps = 255;

double easeOut(double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return 1 - (1 - t) * (1 - t);
}

} // namespace

// Draws the open content moved, scaled and faded while it comes or goes.
// Its widgets stay in place and keep the focus, so typing during the
// entrance reaches the search field.
class MotionEffect final : public QGraphicsEffect
{
public:
    MotionEffect(std::function<void(QPainter&)> move, QObject* parent)
        : QGraphicsEffect(parent), m_move(std::move(move))
    {
    }
    void setMoving(bool moving)
    {
        m_moving = moving;
        update();
    }

protected:
    void draw(QPainter* painter) override
    {
        if (!m_moving) {
            drawSource(painter);
            return;
        }
        QPoint offset;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset, NoPad);
        painter->save();
        m_move(*painter);
        painter->drawPixmap(offset, picture);
        painter->restore();
    }

private:
    std::function<void(QPainter&)> m_move;
    bool m_moving = false;
};

NotchRoot::NotchRoot(ViewContext context, Options options, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)), m_options(std::move(options)),
      m_state(m_context.model.state()), m_peekShown(m_context.model.peekItem())
{
    const NotchModel& model = m_context.model;
    // The peek may show a wrong-layout suggestion once the dictionaries open.
    connect(&m_context.smart, &SmartCache::layoutChecksReady, this, [this] { update(); });
    // The panel is dark whatever the desktop's scheme.
    QPalette dark = palette();
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Window, Qt::black);
    setPalette(dark);
    // With nothing to blend it paints every pixel itself, so the window
    // beneath is never painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, !m_options.drawsShadow);
    if (m_state == NotchState::open)
        openContent().show();
    connect(&model, &NotchModel::stateChanged, this, &NotchRoot::followModel);
    connect(&model, &NotchModel::peekItemChanged, this, &NotchRoot::followModel);
    connect(&model, &NotchModel::notchSizeChanged, this, &NotchRoot::followModel);
    connect(&model, &NotchModel::languageChanged, this, &NotchRoot::followModel);
    // The hot key asks for the search field before the panel is open.
    connect(&model, &NotchModel::searchFocusRequested, this, [this] {
        if (!m_open)
            openContent().focusSearch();
    });
    if (m_options.motion)
        connect(m_options.motion, &ShapeMotion::frame, this, &NotchRoot::followMotion);
}

OpenContent& NotchRoot::openContent()
{
    if (m_open)
        return *m_open;
    // Built when first needed: its widgets, fonts and icons would otherwise
    // cost every start, and the memory of a panel that may never open.
    m_open = new OpenContent(m_context, m_options.showMenu, this);
    m_open->setGeometry(openFrame());
    m_open->hide();
    if (m_options.motion) {
        m_openMotion =
            new MotionEffect([this](QPainter& painter) { moveOpenContent(painter); }, m_open);
        m_open->setGraphicsEffect(m_openMotion);
    }
    return *m_open;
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
    if (m_open)
        m_open->setGeometry(openFrame());
    QWidget::resizeEvent(event);
}

NotchShape NotchRoot::shape() const
{
    return m_options.motion ? m_options.motion->shape()
                            : NotchShape::of(m_context.model.state(), m_context.model.notchSize());
}

QRectF NotchRoot::shapeRect(const NotchShape& shape) const
{
    return QRectF((width() - shape.size.width()) / 2, 0, shape.size.width(), shape.size.height());
}

void NotchRoot::followModel()
{
    if (m_context.model.peekItem())
        m_peekShown = m_context.model.peekItem();
    const NotchState state = m_context.model.state();
    if (state != m_state) {
        const bool leavingOpen = m_state == NotchState::open;
        m_state = state;
        // Leaving, the content stays up while it fades out.
        if (state == NotchState::open)
            openContent().show();
        else if (m_open && (!leavingOpen || !m_options.motion))
            m_open->hide();
    }
    update();
}

void NotchRoot::followMotion()
{
    const bool moving = m_options.motion->moving();
    if (m_open) {
        if (!moving && m_state != NotchState::open)
            m_open->hide();
        m_openMotion->setMoving(moving);
    }
    // Only what the shape and its shadow cover now or covered before: the
    // rest of the window stays clear, and a window without a mask (always
    // blended) repaints no more than one with one.
    const double blur = m_options.drawsShadow ? NotchShape::shadowBlur : 0;
    const double drop = m_options.drawsShadow ? NotchShape::shadowOffset : 0;
    const QRect covered = shapeRect(shape())
                              .adjusted(-blur, 0, blur, blur + drop)
                              .toAlignedRect()
                              .adjusted(-1, 0, 1, 1);
    // With nothing to blend, the shape is black on black and the window's
    // mask gives it its outline: a frame that only reshapes it, the peek row
    // as it was, has no new pixel to paint.
    const int presence = qRound(peekPresence() * opacitySteps);
    const bool onlyReshaped =
        !m_options.drawsShadow && presence == m_paintedPresence && !(m_open && m_open->isVisible());
    if (!onlyReshaped)
        update(covered.united(m_covered));
    m_paintedPresence = presence;
    m_covered = covered;
}

void NotchRoot::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!m_options.drawsShadow)
        painter.fillRect(event->rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);
    const NotchShape current = shape();
    const QRectF rect = shapeRect(current);
    if (m_options.drawsShadow)
        m_shadow.paint(painter, current, rect);
    const QPainterPath outline = current.path(rect);
    painter.fillPath(outline, Qt::black);
    painter.setClipPath(outline);
    paintPeek(painter, rect);
}

void NotchRoot::moveOpenContent(QPainter& painter) const
{
    // In the content's own coordinates; clipped to the shape as it is now.
    const QPointF origin = m_open->pos();
    painter.setClipPath(shape().path(shapeRect(shape())).translated(-origin));
    const QRectF frame(QPointF(0, 0), m_open->size());
    if (m_state == NotchState::open) {
        // In from 18 higher, growing from 0.86 about its top edge, fading in.
        const double p = m_options.motion->progress();
        const double scale = 0.86 + 0.14 * p;
        painter.setOpacity(std::clamp(p, 0.0, 1.0));
        painter.translate(frame.center().x(), -18 * (1 - p));
        painter.scale(scale, scale);
        painter.translate(-frame.center().x(), 0);
    } else {
        painter.setOpacity(1 - easeOut(m_options.motion->secondsSinceChange() / openExitSeconds));
    }
}

double NotchRoot::peekPresence() const
{
    if (!m_peekShown)
        return 0;
    const bool peeking = m_context.model.state() == NotchState::peek && m_context.model.peekItem();
    double presence = peeking ? 1 : 0;
    if (m_options.motion && m_options.motion->moving()) {
        const double p = std::clamp(m_options.motion->progress(), 0.0, 1.0);
        if (peeking && m_options.motion->previousState() != NotchState::peek)
            presence = p;
        else if (!peeking && m_options.motion->previousState() == NotchState::peek)
            presence = 1 - p;
    }
    return presence;
}

void NotchRoot::paintPeek(QPainter& painter, const QRectF& shapeRect)
{
    const double presence = peekPresence();
    if (presence <= 0)
        return;
    const QPixmap& picture = peekPicture(painter.device()->devicePixelRatioF());
    const QSizeF size = picture.deviceIndependentSize();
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
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    }
    painter.drawPixmap(row.topLeft(), picture);
    painter.restore();
}

const QPixmap& NotchRoot::peekPicture(double ratio)
{
    if (!m_peekPicture.isNull() && m_peekPictureItem == m_peekShown &&
        m_peekPictureNotch == m_context.model.notchSize() &&
        m_peekPicture.devicePixelRatio() == ratio)
        return m_peekPicture;
    const PeekContent peek(*m_peekShown, m_context, m_context.model.notchSize(),
                           NotchModel::peekWing);
    const QSizeF size = peek.size();
    m_peekPicture = QPixmap((size * ratio).toSize());
    m_peekPicture.setDevicePixelRatio(ratio);
    m_peekPicture.fill(Qt::transparent);
    QPainter painter(&m_peekPicture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    peek.paint(painter, QRectF(QPointF(0, 0), size));
    m_peekPictureItem = m_peekShown;
    m_peekPictureNotch = m_context.model.notchSize();
    return m_peekPicture;
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/OpenContent.h"

#include "notch/NotchModel.h"
#include "shelf/ShelfStore.h"
#include "views/Colors.h"
#include "views/DropOverlay.h"
#include "views/HintBar.h"
#include "views/HistoryBody.h"
#include "views/SearchRow.h"
#include "views/ShelfView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>

namespace {

constexpr double bottomMargin = 6;

// Black over a body that clears away: the body fades in from the panel's
// black. An opacity effect on the body would nest inside the effect that
// moves the whole open content, and Qt cannot paint nested effects.
class Curtain final : public QWidget
{
public:
    explicit Curtain(QWidget* over) : QWidget(over->parentWidget())
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(over->geometry());
        raise();
        show();
    }
    void setOpacity(double opacity)
    {
        m_opacity = opacity;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), Colors::black(m_opacity));
    }

private:
    double m_opacity = 1;
};

} // namespace

OpenContent::OpenContent(const ViewContext& context, TabBar::ShowMenu showMenu, QWidget* parent)
    : QWidget(parent), m_context(context), m_tabBar(new TabBar(context, std::move(showMenu), this)),
      m_history(new HistoryBody(context, this)), m_shelfView(new ShelfView(context, this)),
      m_dropOverlay(new DropOverlay(this))
{
    const NotchModel& model = context.model;
    m_history->setVisible(m_context.model.tab() == NotchTab::history);
    m_shelfView->setVisible(m_context.model.tab() == NotchTab::shelf);
    // Snapshots only show the overlay; they take no drops.
    setAcceptDrops(!context.staticRender);
    connect(&model, &NotchModel::tabChanged, this, &OpenContent::followModel);
    connect(&model, &NotchModel::notchSizeChanged, this, &OpenContent::followModel);
    connect(&model, &NotchModel::dropTargetedChanged, this, &OpenContent::followModel);
    connect(&model, &NotchModel::languageChanged, this, &OpenContent::followModel);
    connect(&model, &NotchModel::searchFocusRequested, this, &OpenContent::focusSearch);
    followModel();
}

double OpenContent::bodyBottom() const
{
    return height() - bottomMargin - HintBar::height - 1;
}

void OpenContent::followModel()
{
    const bool shelf = m_context.model.tab() == NotchTab::shelf;
    if (m_tab != m_context.model.tab()) {
        m_tab = m_context.model.tab();
        m_history->setVisible(!shelf);
        m_shelfView->setVisible(shelf);
        fadeIn(shelf ? static_cast<QWidget*>(m_shelfView) : m_history);
    }
    if (m_context.model.notchSize().height() != m_notchHeight)
        layoutChildren();
    m_dropOverlay->setNotchHeight(m_context.model.notchSize().height());
    m_dropOverlay->setTargeted(m_context.model.dropTargeted(), !m_context.staticRender);
    update();
}

void OpenContent::fadeIn(QWidget* body)
{
    // The tab switch eases out over 0.18 s; a picture shows the tab at rest.
    if (m_context.staticRender || !isVisible())
        return;
    auto* curtain = new Curtain(body);
    m_dropOverlay->raise(); // a drop in progress stays on top
    auto* fade = new QVariantAnimation(curtain);
    fade->setDuration(180);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    fade->setEasingCurve(QEasingCurve::OutQuad);
    connect(fade, &QVariantAnimation::valueChanged, curtain,
            [curtain](const QVariant& value) { curtain->setOpacity(value.toDouble()); });
    connect(fade, &QVariantAnimation::finished, curtain, &QObject::deleteLater);
    fade->start();
}

void OpenContent::focusSearch()
{
    m_history->search().takeFocus();
}

void OpenContent::showEvent(QShowEvent* event)
{
    // Typing goes to the search field as soon as the panel opens: at once,
    // for keys typed right after the hot key that wait to be passed on, and
    // again after this turn, once the whole tree is shown.
    m_history->search().takeFocus();
    QTimer::singleShot(0, this, [this] { m_history->search().takeFocus(); });
    QWidget::showEvent(event);
}

void OpenContent::resizeEvent(QResizeEvent*)
{
    layoutChildren();
    m_dropOverlay->setGeometry(rect());
}

bool OpenContent::acceptable(const QDropEvent& event) const
{
    // A tile dragged about inside its own shelf is not a drop onto it.
    if (event.source() == m_shelfView)
        return false;
    const QStringList formats = event.mimeData()->formats();
    return std::any_of(formats.cbegin(), formats.cend(), [](const QString& format) {
        return ShelfStore::dropTypes().contains(format);
    });
}

void OpenContent::dragEnterEvent(QDragEnterEvent* event)
{
    if (!acceptable(*event))
        return event->ignore();
    event->acceptProposedAction();
    m_context.model.setDropTargeted(true);
}

void OpenContent::dragMoveEvent(QDragMoveEvent* event)
{
    if (acceptable(*event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void OpenContent::dragLeaveEvent(QDragLeaveEvent*)
{
    m_context.model.setDropTargeted(false);
}

void OpenContent::dropEvent(QDropEvent* event)
{
    m_context.model.setDropTargeted(false);
    if (!acceptable(*event))
        return event->ignore();
    // Accepted at once; the shelf loads what came in the background.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    m_context.actions.drop(*event->mimeData());
}

void OpenContent::layoutChildren()
{
    m_notchHeight = m_context.model.notchSize().height();
    m_tabBar->setGeometry(QRectF(0, 0, width(), m_notchHeight).toRect());
    const QRect body = QRectF(0, m_notchHeight, width(), bodyBottom() - m_notchHeight).toRect();
    m_history->setGeometry(body);
    m_shelfView->setGeometry(body);
}

void OpenContent::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const double divider = bodyBottom();
    painter.fillRect(QRectF(0, divider, width(), 1), Colors::white(0.08));
    HintBar::paint(painter, QRectF(0, divider + 1, width(), HintBar::height),
                   m_context.model.tab());
}

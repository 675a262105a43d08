// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ShelfView.h"

#include "notch/NotchModel.h"
#include "shelf/ShelfStore.h"
#include "views/Colors.h"
#include "views/EntryGestures.h"
#include "views/Fonts.h"
#include "views/Icons.h"
#include "views/ShelfText.h"
#include "views/ShelfTile.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shows the shelf as a scrolling grid of tiles above a bar with the item count and a clear button,
// or a drop hint when it is empty. Items come from the store and the selection from the model,
// whose signals lead back here to scroll and repaint. `tileRect` applies the scroll offset once
// for painting, hit testing and revealing, so the three agree. Hovering selects, a press arms a
// drag that a later move starts, and changes to the shelf itself are left to the context's
// actions.
constexpr double gridSide = 14;
constexpr double gridTop = 10;
constexpr double gap = 10;
constexpr double barSide = 18;
constexpr double buttonHeight = 24;
constexpr double buttonInset = 10;
constexpr double buttonGlyph = 12;
constexpr double buttonGlyphGap = 4;

QFont buttonFont()
{
    return Fonts::system(11, QFont::Medium);
}

QString clearTitle()
{
    //: a button: take everything off the shelf
    return QCoreApplication::translate("ShelfView", "Clear");
}

} // namespace

ShelfView::ShelfView(const ViewContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    const NotchModel& model = context.model;
    // Without tracking, moves arrive only while a button is held, and hovering would select
    // nothing.
    setMouseTracking(true);
    connect(&model, &NotchModel::shelfSelectedChanged, this, [this](int index) {
        // A selection moved by the keys may leave the visible rows.
        if (index != m_revealed) {
            // `mouseMoveEvent` stores the hovered index here before it tells the model, so the
            // check above fails for a hover and the grid stays still.
            m_revealed = index;
            reveal(index);
        }
        update();
    });
    connect(&model, &NotchModel::languageChanged, this, qOverload<>(&QWidget::update));
    connect(&context.shelf, &ShelfStore::itemsChanged, this, [this] {
        // Drops lines of items that may be gone. The list may also have become shorter, so the old
        // offset is clamped again before the repaint.
        m_captions.clear();
        scrollTo(m_scroll);
        update();
    });
}

QRectF ShelfView::gridArea() const
{
    return {0, 0, double(width()), height() - barHeight};
}

double ShelfView::contentHeight() const
{
    const auto count = m_context.shelf.items().size();
    // Rounds up: with 4 columns, 9 items would give (9 + 3) / 4 = 3 rows, and a height of 10 + 3 *
    // 114 = 352. The last row keeps its gap below it.
    const auto rows = (count + NotchModel::shelfColumns - 1) / NotchModel::shelfColumns;
    return gridTop + double(rows) * (ShelfTile::height + gap);
}

void ShelfView::scrollTo(double offset)
{
    // The lower bound of 0 keeps the clamp's limits in order when the content is shorter than the
    // grid. Offsets are set through here, and callers repaint themselves.
    const double most = std::max(0.0, contentHeight() - gridArea().height());
    m_scroll = std::clamp(offset, 0.0, most);
}

void ShelfView::reveal(int index)
{
    // No selection, or an index past the end, leaves the scroll alone.
    if (index < 0 || index >= int(m_context.shelf.items().size()))
        return;
    // The rectangle already has the scroll taken off, so the correction is added to it. A tile at
    // -50 with a scroll of 200 gives 200 - 50 - 10 = 140, which puts its top at 10.
    const QRectF tile = tileRect(index);
    const double bottom = gridArea().bottom() - gap;
    if (tile.top() < gridTop)
        scrollTo(m_scroll + tile.top() - gridTop);
    else if (tile.bottom() > bottom)
        scrollTo(m_scroll + tile.bottom() - bottom);
}

void ShelfView::resizeEvent(QResizeEvent*)
{
    // A taller view allows less scrolling, so the old offset may now be too large.
    scrollTo(m_scroll);
}

QRectF ShelfView::tileRect(int index) const
{
    constexpr int columns = NotchModel::shelfColumns;
    const double gridWidth = columns * ShelfTile::width + (columns - 1) * gap;
    // Centres the columns: 4 of them would take 430, so in a width of 500 the first would start at
    // 14 + (472 - 430) / 2 = 35.
    const double left = gridSide + (width() - 2 * gridSide - gridWidth) / 2;
    const int row = index / columns;
    const int column = index % columns;
    return {left + column * (ShelfTile::width + gap),
            gridTop + row * (ShelfTile::height + gap) - m_scroll, ShelfTile::width,
            ShelfTile::height};
}

QRectF ShelfView::clearButton() const
{
    // Measured on each call because the title's width changes with the language.
    const double title = QFontMetricsF(buttonFont()).horizontalAdvance(clearTitle());
    const double buttonWidth = 2 * buttonInset + buttonGlyph + buttonGlyphGap + title;
    const double midY = height() - barHeight / 2;
    return {width() - barSide - buttonWidth, midY - buttonHeight / 2, buttonWidth, buttonHeight};
}

std::optional<int> ShelfView::tileAt(QPointF position) const
{
    // A scrolled tile can reach under the bar, and without this test a click on the bar would find
    // it.
    if (!gridArea().contains(position))
        return std::nullopt;
    const int count = int(m_context.shelf.items().size());
    for (int i = 0; i < count; ++i) {
        QPainterPath shape;
        // The same radius as the painted background, so a point outside the rounded corner misses
        // the tile.
        shape.addRoundedRect(tileRect(i), 12, 12);
        if (shape.contains(position))
            return i;
    }
    return std::nullopt;
}

// Wraps each distinct text once, as wrapping on every frame would be slow. The reference holds
// only until the cache next changes, so use it at once. A changed language gives a new text and
// thus a new entry.
const QStringList& ShelfView::caption(const QString& text)
{
    auto found = m_captions.constFind(text);
    if (found == m_captions.constEnd())
        found = m_captions.insert(text, ShelfTile::captionLines(text));
    return *found;
}

void ShelfView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // No bar is drawn here, and `mousePressEvent` likewise returns early on an empty shelf, so the
    // undrawn clear button cannot be pressed.
    if (m_context.shelf.items().isEmpty()) {
        paintEmpty(painter);
        return;
    }
    paintGrid(painter);
    paintBar(painter);
}

void ShelfView::paintEmpty(QPainter& painter) const
{
    const QRectF outline = QRectF(rect()).adjusted(14, 8, -14, -10);
    QPen dashed(Colors::white(0.18), 1.5);
    dashed.setDashPattern({7 / 1.5, 6 / 1.5}); // in pen widths
    painter.setPen(dashed);
    painter.setBrush(Qt::NoBrush);
    // Moved in by half the pen's width of 1.5, so that the stroke stays within the outline.
    painter.drawRoundedRect(outline.adjusted(0.75, 0.75, -0.75, -0.75), 16, 16);

    const QFont title = Fonts::system(14, QFont::Medium);
    const QFont note = Fonts::system(11.5);
    const double glyph = 34;
    const double titleHeight = QFontMetricsF(title).height();
    const double noteHeight = 2 * QFontMetricsF(note).height();
    const double spacing = 10;
    // Starts half the block's total height above the centre; `y` then walks down past the glyph
    // and the title. The note counts as two lines because its text holds a line break.
    double y = outline.center().y() - (glyph + titleHeight + noteHeight + 2 * spacing) / 2;
    Icons::draw(painter, u"tray.and.arrow.down"_s,
                QRectF(outline.left(), y, outline.width(), glyph), glyph, Colors::white(0.35));
    y += glyph + spacing;
    painter.setFont(title);
    painter.setPen(Colors::white(0.75));
    painter.drawText(QRectF(outline.left(), y, outline.width(), titleHeight), Qt::AlignCenter,
                     tr("Drop files, images, links or text here"));
    y += titleHeight + spacing;
    painter.setFont(note);
    painter.setPen(Colors::white(0.4));
    // No AirDrop here, so the second line promises only what the shelf does.
    painter.drawText(QRectF(outline.left(), y, outline.width(), noteHeight), Qt::AlignCenter,
                     tr("The shelf opens by itself when you drag something to the notch.\n"
                        "Later, drag things out into any app."));
}

void ShelfView::paintGrid(QPainter& painter)
{
    const QRectF area = gridArea();
    painter.save();
    // Keeps a partly scrolled tile from painting into the bar.
    painter.setClipRect(area);
    const QList<ShelfItem>& items = m_context.shelf.items();
    const int selected = m_context.model.shelfSelected();
    for (int i = 0; i < int(items.size()); ++i) {
        const QRectF tile = tileRect(i);
        if (tile.bottom() < area.top() || tile.top() > area.bottom())
            continue;
        // Asked once per tile and frame, so the caption and the fading agree. Tiles out of sight
        // were skipped above and cost no check.
        const bool exists = items[i].exists();
        ShelfTile::paint(painter, tile, items[i], m_context.shelf, i == selected, exists,
                         caption(ShelfTile::captionText(items[i], exists)));
    }
    // The index belongs to the model and not to the list, so it is checked before use, as in
    // `mousePressEvent`.
    if (selected >= 0 && selected < int(items.size()))
        ShelfTile::paintRemoveButton(painter, tileRect(selected));
    painter.restore();
}

void ShelfView::paintBar(QPainter& painter) const
{
    const double midY = height() - barHeight / 2;
    const QFont countFont = Fonts::system(11);
    painter.setFont(countFont);
    painter.setPen(Colors::white(0.45));
    painter.drawText(QRectF(barSide, midY - barHeight / 2, width() / 2.0, barHeight),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     ShelfText::count(m_context.shelf.items().size()));

    const QRectF button = clearButton();
    QPainterPath capsule;
    capsule.addRoundedRect(button, button.height() / 2, button.height() / 2);
    painter.fillPath(capsule, Colors::white(0.09));
    const QColor color = Colors::white(0.8);
    Icons::draw(
        painter, u"trash"_s,
        QRectF(button.left() + buttonInset, midY - buttonGlyph / 2, buttonGlyph, buttonGlyph),
        buttonGlyph, color);
    painter.setFont(buttonFont());
    painter.setPen(color);
    painter.drawText(button.adjusted(buttonInset + buttonGlyph + buttonGlyphGap, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, clearTitle());
}

void ShelfView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (m_pressedAt && EntryGestures::startsDrag(*event, *m_pressedAt)) {
        // Looks up the tile where the press began, since the pointer may have left it before the
        // move counted as a drag.
        const auto pressed = tileAt(*m_pressedAt);
        // Cleared before the drag begins, so one press starts at most one drag.
        m_pressedAt.reset();
        if (pressed)
            startDrag(*pressed);
        return;
    }
    // Entering a tile selects it; leaving it changes nothing. A tile under the
    // pointer is not scrolled: the grid would move beneath it.
    const auto hovered = tileAt(at);
    // Moves within the same tile are ignored. With the pointer resting on tile 2 and the keys gone
    // on to 5, a small nudge leaves 5 selected.
    if (hovered && hovered != m_hovered) {
        m_revealed = *hovered;
        m_context.model.setShelfSelected(*hovered);
    }
    m_hovered = hovered;
}

void ShelfView::leaveEvent(QEvent*)
{
    // Coming back to the same tile then counts as entering it and selects it again.
    m_hovered.reset();
}

void ShelfView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    const QList<ShelfItem>& items = m_context.shelf.items();
    if (items.isEmpty())
        return;
    const int selected = m_context.model.shelfSelected();
    // Tested before the tiles because the button overlaps its own tile, where the press would
    // otherwise select. The grid test rules out a button scrolled under the bar.
    if (selected >= 0 && selected < int(items.size()) &&
        ShelfTile::removeButton(tileRect(selected)).contains(at) && gridArea().contains(at)) {
        // Passes a copy, since `items` refers to the store's own list, which a removal changes.
        m_context.actions.shelfRemove(ShelfItem(items[selected]));
        return;
    }
    if (clearButton().contains(at)) {
        m_context.actions.shelfClear();
        return;
    }
    if (const auto index = tileAt(at)) {
        m_context.model.setShelfSelected(*index);
        m_pressedAt = at;
    }
}

void ShelfView::mouseReleaseEvent(QMouseEvent*)
{
    m_pressedAt.reset();
}

void ShelfView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Qt sends the second press of a double click here instead of to `mousePressEvent`, so it arms
    // no drag.
    if (const auto index = tileAt(event->position())) {
        m_context.model.setShelfSelected(*index);
        m_context.actions.shelfOpen(ShelfItem(m_context.shelf.items()[*index]));
    }
}

void ShelfView::wheelEvent(QWheelEvent* event)
{
    if (m_context.staticRender)
        return;
    const QPoint pixels = event->pixelDelta();
    // Pixel deltas from a touchpad are used as they are; otherwise one wheel notch of 120 becomes
    // 48 pixels. Turning down gives a negative delta, which raises the offset.
    const double delta = !pixels.isNull() ? pixels.y() : event->angleDelta().y() / 120.0 * 48;
    scrollTo(m_scroll - delta);
    update();
}

void ShelfView::contextMenuEvent(QContextMenuEvent* event)
{
    const auto index = tileAt(event->pos());
    if (!index)
        return;
    // Copied, and captured by value below, so the choices keep their item even if the list changes
    // while the menu is open.
    const ShelfItem item = m_context.shelf.items()[*index];
    QList<EntryGestures::Choice> choices{
        //: a shelf item's context menu, a verb
        {tr("Paste"), [this, item] { m_context.actions.shelfPick(item, true); }},
        {tr("Copy"), [this, item] { m_context.actions.shelfPick(item, false); }}};
    if (item.url())
        //: a shelf item's context menu: open the file or link
        choices.append({tr("Open"), [this, item] { m_context.actions.shelfOpen(item); }});
    if (item.kind == ShelfItem::Kind::file)
        choices.append(
            {tr("Show in File Manager"), [this, item] { m_context.actions.shelfReveal(item); }});
    EntryGestures::showMenu(
        this, event->globalPos(), choices,
        {tr("Remove from Shelf"), [this, item] { m_context.actions.shelfRemove(item); }});
}

// `index` comes straight from `tileAt`, so it is not checked again here.
void ShelfView::startDrag(int index)
{
    EntryGestures::dragOut(this, m_context.shelf.provider(m_context.shelf.items()[index]),
                           m_context.actions.dragEnded);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/TextView.h"

#include "views/Colors.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

// Shows long read-only text with formats, selection and copying, and lays out only as much as has
// been scrolled to. Paragraphs are laid out from the top down: painting, scrolling and hit testing
// first call layOutTo() for the depth they need, then use the finished part. Only the last
// paragraph may be incomplete, so the tops of the earlier ones stay fixed. Selection ends are
// positions in the whole text, and each paragraph's start converts them to its own layout. A new
// text or width discards the paragraphs.
TextView::TextView(const QFont& font, const QColor& color, QWidget* parent)
    : QWidget(parent), m_font(font), m_color(color)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Copy and select all need keyboard focus, which a click in the text gives.
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
}

void TextView::setText(const QString& text, const QList<QTextLayout::FormatRange>& formats)
{
    m_text = text;
    m_formats = formats;
    // No layout happens here; the next paint builds what is visible.
    m_paragraphs.clear();
    m_scroll = 0;
    m_anchor = m_cursor = 0;
    update();
}

QString TextView::selectedText() const
{
    // The cursor may stand before the anchor after a backward drag. The pair refers to the two
    // members, so temporaries must not be passed here.
    const auto [from, to] = std::minmax(m_anchor, m_cursor);
    return m_text.mid(from, to - from);
}

QSize TextView::sizeHint() const
{
    return {200, int(std::ceil(3 * QFontMetricsF(m_font).lineSpacing()))};
}

void TextView::layOut(Paragraph& paragraph, int lineLimit)
{
    QTextLayout& layout = paragraph.layout;
    // A limit of zero marks a paragraph not yet set up. Later calls keep its text, font and
    // formats and redo just the lines.
    if (paragraph.lineLimit == 0) {
        const qsizetype end = paragraph.start + paragraph.length;
        // A carriage return before the newline is hidden from the layout but still counted in the
        // length, so positions stay true to the text. In "ab\r\ncd" the first paragraph has length
        // 3, shows "ab", and the next starts at 4.
        const bool crlf = paragraph.length > 0 && m_text.at(end - 1) == u'\r';
        layout.setText(m_text.mid(paragraph.start, paragraph.length - (crlf ? 1 : 0)));
        layout.setFont(m_font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTabStopDistance(4 * QFontMetricsF(m_font).horizontalAdvance(u' '));
        layout.setTextOption(option);
        QList<QTextLayout::FormatRange> own;
        for (const QTextLayout::FormatRange& range : m_formats) {
            // Cuts each format to this paragraph and shifts it to the paragraph's start: a range
            // from 10 to 30 in a paragraph from 25 to 40 becomes 5 characters at 0.
            const qsizetype from = std::max<qsizetype>(range.start, paragraph.start);
            const qsizetype to = std::min<qsizetype>(range.start + range.length, end);
            if (from < to)
                own.append({int(from - paragraph.start), int(to - from), range.format});
        }
        layout.setFormats(own);
    }
    paragraph.lineLimit = lineLimit;
    paragraph.complete = false;
    double y = 0;
    int lines = 0;
    layout.beginLayout();
    while (lines < lineLimit) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) {
            paragraph.complete = true;
            break;
        }
        line.setLeadingIncluded(true);
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines;
    }
    layout.endLayout();
    if (lines > 0) {
        const QTextLine last = layout.lineAt(lines - 1);
        // The line limit may be reached exactly at the end of the text, before createLine() could
        // report that nothing is left.
        paragraph.complete |= last.textStart() + last.textLength() >= layout.text().size();
    }
    paragraph.height = lines > 0 ? y : QFontMetricsF(m_font).lineSpacing();
}

double TextView::laidOutBottom() const
{
    return m_paragraphs.empty() ? 0 : m_paragraphs.back().top + m_paragraphs.back().height;
}

bool TextView::allLaidOut() const
{
    if (m_paragraphs.empty())
        return m_text.isEmpty();
    const Paragraph& last = m_paragraphs.back();
    return last.complete && last.start + last.length >= m_text.size();
}

void TextView::layOutTo(double bottom)
{
    // Before the widget has a width, lines cannot be broken sensibly.
    if (width() <= 0)
        return;
    const double lineSpacing = QFontMetricsF(m_font).lineSpacing();
    while (laidOutBottom() < bottom && !allLaidOut()) {
        // Enough lines for the missing height, and at least 8 to avoid tiny steps: 600 pixels at a
        // spacing of 15 give 42.
        const int needed = std::max(8, int((bottom - laidOutBottom()) / lineSpacing) + 2);
        if (!m_paragraphs.empty() && !m_paragraphs.back().complete) {
            Paragraph& last = m_paragraphs.back();
            // Twice the lines each time, so a long paragraph scrolled
            // through is laid out a bounded number of times.
            layOut(last, std::max(2 * last.lineLimit, last.lineLimit + needed));
            continue;
        }
        // Skips the newline itself. Text ending in one gets a last empty paragraph: "a\n" yields
        // starts 0 and 2.
        const qsizetype start =
            m_paragraphs.empty() ? 0 : m_paragraphs.back().start + m_paragraphs.back().length + 1;
        qsizetype end = m_text.indexOf(u'\n', start);
        if (end < 0)
            end = m_text.size();
        // Taken before the new paragraph is added, because laidOutBottom() reads the last one.
        const double top = laidOutBottom();
        Paragraph& paragraph = m_paragraphs.emplace_back();
        paragraph.start = start;
        paragraph.length = end - start;
        paragraph.top = top;
        layOut(paragraph, needed);
    }
}

void TextView::scrollTo(double y)
{
    // Layout comes before clamping, since the height is known only as far as it has been laid out.
    // Asking for 500 in a view of 200 with text ending at 600 gives 400.
    layOutTo(y + height());
    const double bottom = laidOutBottom() - height();
    m_scroll = std::clamp(y, 0.0, std::max(0.0, bottom));
    update();
}

// Maps a widget point to a position in the whole text. Points above the text give 0; points below
// it fall to the last line of the last paragraph.
qsizetype TextView::positionAt(QPointF point)
{
    const double y = point.y() + m_scroll;
    if (y < 0)
        return 0;
    layOutTo(y + 1);
    for (const Paragraph& paragraph : m_paragraphs) {
        if (y >= paragraph.top + paragraph.height && &paragraph != &m_paragraphs.back())
            continue;
        const QTextLayout& layout = paragraph.layout;
        if (layout.lineCount() == 0)
            return paragraph.start;
        QTextLine line = layout.lineAt(layout.lineCount() - 1);
        for (int i = 0; i < layout.lineCount(); ++i) {
            if (y - paragraph.top < layout.lineAt(i).rect().bottom()) {
                line = layout.lineAt(i);
                break;
            }
        }
        return paragraph.start + line.xToCursor(point.x());
    }
    return 0;
}

void TextView::paintEvent(QPaintEvent*)
{
    layOutTo(m_scroll + height());
    QPainter painter(this);
    painter.setPen(m_color);
    const auto [from, to] = std::minmax(m_anchor, m_cursor);
    QTextCharFormat selected;
    selected.setBackground(Colors::white(0.3));
    selected.setForeground(Qt::white);
    for (const Paragraph& paragraph : m_paragraphs) {
        if (paragraph.top + paragraph.height < m_scroll)
            continue;
        if (paragraph.top > m_scroll + height())
            break;
        QList<QTextLayout::FormatRange> selection;
        // The part of the selection inside this paragraph, made relative to it; an empty overlap
        // adds nothing.
        const qsizetype start = std::max(from, paragraph.start);
        const qsizetype end = std::min(to, paragraph.start + paragraph.length);
        if (start < end)
            selection.append({int(start - paragraph.start), int(end - start), selected});
        paragraph.layout.draw(&painter, QPointF(0, paragraph.top - m_scroll), selection);
    }
}

void TextView::resizeEvent(QResizeEvent* event)
{
    // Lines break at the width: lay out again, lazily, at the new one.
    if (event->oldSize().width() != width())
        m_paragraphs.clear();
    scrollTo(m_scroll);
}

void TextView::wheelEvent(QWheelEvent* event)
{
    const double lineSpacing = QFontMetricsF(m_font).lineSpacing();
    // Without pixel data, one wheel notch of 120 units moves three lines.
    const double delta = !event->pixelDelta().isNull()
                             ? event->pixelDelta().y()
                             : event->angleDelta().y() / 120.0 * 3 * lineSpacing;
    scrollTo(m_scroll - delta);
    event->accept();
}

void TextView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_cursor = positionAt(event->position());
    // With Shift the anchor stays, so the press extends the selection; without it both ends meet
    // and the selection is cleared.
    if (!event->modifiers().testFlag(Qt::ShiftModifier))
        m_anchor = m_cursor;
    update();
}

void TextView::mouseMoveEvent(QMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton))
        return;
    // Dragging past an edge scrolls the text along.
    const double y = event->position().y();
    // Scrolls by the overshoot, 12 pixels for a pointer 12 below the edge. The position is read
    // afterwards, at the new offset.
    if (y < 0 || y > height())
        scrollTo(m_scroll + (y < 0 ? y : y - height()));
    m_cursor = positionAt(event->position());
    update();
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const qsizetype at = positionAt(event->position());
    // A word is a run of letters and digits. In "ab cd12" a double click at 4 selects from 3 to 7;
    // between two other characters both ends stay put and nothing is selected.
    const auto inWord = [this](qsizetype i) {
        return i >= 0 && i < m_text.size() && m_text.at(i).isLetterOrNumber();
    };
    m_anchor = at;
    while (inWord(m_anchor - 1))
        --m_anchor;
    m_cursor = at;
    while (inWord(m_cursor))
        ++m_cursor;
    update();
}

void TextView::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        // An empty selection leaves the clipboard as it is.
        if (m_anchor != m_cursor)
            QGuiApplication::clipboard()->setText(selectedText());
    } else if (event == QKeySequence::SelectAll) {
        m_anchor = 0;
        m_cursor = m_text.size();
        update();
    } else {
        // The base class ignores unhandled keys, which lets them go on to the parent widget.
        QWidget::keyPressEvent(event);
    }
}

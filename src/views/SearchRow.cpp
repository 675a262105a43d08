// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/SearchRow.h"

#include "notch/NotchModel.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Lays a frameless line edit over a painted rounded background and keeps its text equal to the
// model's query. Typing goes out through `textEdited`, a query changed elsewhere comes back
// through `followModel`, and both sides compare first so that an echo stops there. `paintEvent`
// adds the magnifier, the count last given to `setMatches` and, in a static render, the
// placeholder in place of the hidden field. `resizeEvent` uses the same metrics, so the field
// starts clear of the glyph.
constexpr double inset = 12;
constexpr double glyph = 14;
constexpr double spacing = 8;

} // namespace

// Keeps a reference to `context`, which must therefore outlive the row.
SearchRow::SearchRow(const ViewContext& context, QWidget* parent)
    : QWidget(parent), m_context(context), m_field(new QLineEdit(this))
{
    const NotchModel& model = context.model;
    m_field->setFrame(false);
    m_field->setFont(Fonts::system(14));
    QPalette palette = m_field->palette();
    // A transparent base lets the background from `paintEvent` show through the field.
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Colors::white(0.92));
    palette.setColor(QPalette::PlaceholderText, Colors::white(0.35));
    palette.setColor(QPalette::Highlight, Colors::white(0.3));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    m_field->setPalette(palette);
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    m_field->setPlaceholderText(placeholder());
    m_field->setText(model.query());
    m_field->setVisible(!context.staticRender);
    // `textEdited` fires for the user's edits but not for `setText`, so `followModel` does not
    // trigger this.
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != m_context.model.query())
            m_context.model.setQuery(text);
    });
    connect(&model, &NotchModel::queryChanged, this, &SearchRow::followModel);
    connect(&model, &NotchModel::languageChanged, this, &SearchRow::followModel);
}

QString SearchRow::placeholder() const
{
    return tr("Search history");
}

void SearchRow::followModel()
{
    // `setText` moves the cursor to the end, so without this check typing in mid-text would lose
    // its place.
    if (m_field->text() != m_context.model.query())
        m_field->setText(m_context.model.query());
    m_field->setPlaceholderText(placeholder()); // the language may have changed
}

void SearchRow::setMatches(int count)
{
    m_matches = count;
    update();
}

void SearchRow::takeFocus()
{
    m_field->setFocus(Qt::OtherFocusReason);
}

void SearchRow::resizeEvent(QResizeEvent*)
{
    const double left = inset + glyph + spacing;
    const double countWidth = 40;
    // At a width of 400 the field starts at 34 and is 314 wide, which leaves 40 for the count
    // before the right inset.
    m_field->setGeometry(QRectF(left, 0, width() - left - inset - countWidth, height()).toRect());
}

void SearchRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), 10, 10);
    painter.fillPath(background, Colors::white(0.08));
    const double midY = height() / 2.0;
    Icons::draw(painter, u"magnifyingglass"_s, QRectF(inset, midY - glyph / 2, glyph, glyph), glyph,
                Colors::white(0.5));
    if (m_context.staticRender) {
        const QFont font = Fonts::system(14);
        painter.setFont(font);
        painter.setPen(Colors::white(0.35));
        painter.drawText(QRectF(inset + glyph + spacing, 0, width(), height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, placeholder());
    }
    if (!m_context.model.query().isEmpty()) {
        painter.setFont(Fonts::system(11));
        painter.setPen(Colors::white(0.4));
        painter.drawText(QRectF(0, 0, width() - inset, height()),
                         Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::number(m_matches));
    }
}

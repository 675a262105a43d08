// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTextLayout>
#include <QWidget>
#include <deque>

// Long read-only text that wraps, scrolls by the wheel (no bars) and can be
// selected with the mouse and copied with Ctrl+C. Only the lines in sight
// are laid out: a preview of 20,000 characters in one paragraph costs what
// its first screen costs, not what the whole text does.
class TextView final : public QWidget
{
    Q_OBJECT

public:
    TextView(const QFont& font, const QColor& color, QWidget* parent = nullptr);

    // `formats` are ranges of `text` with their own look (colours of code).
    void setText(const QString& text, const QList<QTextLayout::FormatRange>& formats = {});
    const QString& text() const { return m_text; }
    const QList<QTextLayout::FormatRange>& formats() const { return m_formats; }
    QString selectedText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // One line of the text (up to a newline), laid out up to `lineLimit`
    // lines; laid out again with twice the lines when more come into sight.
    struct Paragraph
    {
        qsizetype start = 0;
        qsizetype length = 0;
        double top = 0;
        double height = 0;
        int lineLimit = 0;
        bool complete = false;
        QTextLayout layout;
    };

    void layOutTo(double bottom);
    void layOut(Paragraph& paragraph, int lineLimit);
    double laidOutBottom() const;
    bool allLaidOut() const;
    void scrollTo(double y);
    // The text position under a point of the widget.
    qsizetype positionAt(QPointF point);

    QFont m_font;
    QColor m_color;
    QString m_text;
    QList<QTextLayout::FormatRange> m_formats;
    std::deque<Paragraph> m_paragraphs;
    double m_scroll = 0;
    qsizetype m_anchor = 0;
    qsizetype m_cursor = 0;
};

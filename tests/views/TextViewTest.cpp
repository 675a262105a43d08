// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/TextView.h"
#include "views/Fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A view of 300 x 100 over a text, shown so that it lays itself out.
class View : public testing::Test
{
protected:
    TextView& show(const QString& text, const QList<QTextLayout::FormatRange>& formats = {})
    {
        m_view.setText(text, formats);
        m_view.resize(300, 100);
        m_view.show();
        m_view.grab(); // paints, and so lays out what is in sight
        return m_view;
    }
    double lineHeight() const { return QFontMetricsF(Fonts::system(12.5)).lineSpacing(); }
    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&m_view, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, to, m_view.mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&m_view, &move);
        QTest::mouseRelease(&m_view, Qt::LeftButton, {}, to);
    }
    void scrollDown(int steps)
    {
        const QPoint at(10, 10);
        QWheelEvent wheel(at, m_view.mapToGlobal(at), {}, QPoint(0, -120 * steps), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&m_view, &wheel);
    }

    TextView m_view{Fonts::system(12.5), Qt::white};
};

TEST_F(View, DraggingSelectsAndCtrlCCopiesTheSelection)
{
    show(u"alpha beta\ngamma delta"_s);
    const int secondLine = int(lineHeight() * 1.5);
    drag({1, 4}, {299, secondLine});
    EXPECT_EQ(m_view.selectedText(), u"alpha beta\ngamma delta"_s);
    QTest::keyClick(&m_view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"alpha beta\ngamma delta"_s);

    QTest::mouseDClick(&m_view, Qt::LeftButton, {}, {2, secondLine});
    EXPECT_EQ(m_view.selectedText(), u"gamma"_s);
}

// One paragraph far taller than the view, as a long clip is.
TEST_F(View, WheelScrollsToTheEndAndStopsThere)
{
    QStringList words;
    for (int i = 0; i < 3000; ++i)
        words << u"w%1"_s.arg(i, 4, 10, QChar(u'0'));
    show(words.join(u' '));
    scrollDown(100000);
    // The top line of the view is now among the last lines of the text.
    drag({1, 2}, {40, 2});
    const QString top = m_view.selectedText().trimmed();
    ASSERT_FALSE(top.isEmpty());
    const qsizetype at = m_view.text().indexOf(top);
    EXPECT_GT(at, 0);
    // Seven lines of some 45 characters fill the view.
    EXPECT_LT(m_view.text().size() - at, 600) << top.toStdString();
}

// Colours given for a range of the whole text land on that range, whatever
// line it is on.
TEST_F(View, FormatsColourTheirOwnCharactersOnLaterLines)
{
    QTextCharFormat red;
    red.setForeground(Qt::red);
    show(u"plain first line\nplain then RED"_s, {{27, 3, red}});
    const QImage image = m_view.grab().toImage();
    const auto redIn = [&](int top, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 80;
            }
        return count;
    };
    EXPECT_EQ(redIn(0, int(lineHeight())), 0);
    EXPECT_GT(redIn(int(lineHeight()), int(2 * lineHeight())), 10);
}

} // namespace

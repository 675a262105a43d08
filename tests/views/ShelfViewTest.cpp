// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ShelfView.h"
#include "CaseName.h"
#include "ViewFixture.h"
#include "notch/NotchModel.h"
#include "views/OpenContent.h"
#include "views/ShelfTile.h"

#include <QMimeData>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Sends mouse and drag events to the shelf's grid and to the open panel, then checks the model's
// selection and drop flag and the actions the views called. Calls takes the place of the real
// actions and only records, so a remove or clear request does not itself alter the shelf. The grid
// tests share a filled, visible view built by ShelfViewTest; the drop tests build a model and an
// OpenContent of their own.
ShelfItem textItem(const QString& text)
{
    ShelfItem item;
    item.kind = ShelfItem::Kind::text;
    item.text = text;
    return item;
}

// What the views asked of the action record.
struct Calls
{
    QStringList log;
    int drops = 0;
    QStringList dropped;

    // The lambdas capture `this`, so the Calls object must stay where it is and outlive whatever
    // holds the returned actions. Actions not replaced here stay as inert() made them.
    NotchActions actions()
    {
        NotchActions a = NotchActions::inert();
        a.shelfOpen = [this](const ShelfItem& item) { log.append(u"open "_s + item.name()); };
        a.shelfRemove = [this](const ShelfItem& item) { log.append(u"remove "_s + item.name()); };
        a.shelfClear = [this] { log.append(u"clear"_s); };
        // The mime data is only borrowed for the call, so its format names are copied out for
        // checking later.
        a.drop = [this](const QMimeData& data) {
            ++drops;
            dropped = data.formats();
        };
        return a;
    }
};

class ShelfViewTest : public ViewFixture
{
protected:
    // Runs after the members below are built, so the items reach a shelf the view has already been
    // given. Text "0" is added last and is the newest, which makes index and text agree: tile 3
    // holds "3".
    ShelfViewTest()
    {
        // Seven texts "0" (newest) to "6": a full first row and one tile below.
        for (int i = 6; i >= 0; --i)
            m_shelf.add({textItem(QString::number(i))});
        m_view.resize(692, 356);
        m_view.show();
    }
    QPoint centre(int index) const { return m_view.tileRect(index).center().toPoint(); }

    // Declaration order matters: the context is built from the model and the calls, and the view
    // from the context. Destruction runs the other way, so the view goes first.
    NotchModel m_model{m_store};
    Calls m_calls;
    const ViewContext m_context = context(m_model, m_calls.actions());
    ShelfView m_view{m_context};
};

// Six tiles make a row: index 6 returns to the left edge of index 0 and lies below index 5.
TEST_F(ShelfViewTest, SevenItemsFillOneRowAndStartTheNext)
{
    EXPECT_EQ(m_view.tileRect(6).left(), m_view.tileRect(0).left());
    EXPECT_GT(m_view.tileRect(6).top(), m_view.tileRect(5).bottom());
    EXPECT_DOUBLE_EQ(m_view.tileRect(1).left() - m_view.tileRect(0).right(), 10);
}

TEST_F(ShelfViewTest, HoverAndClickSelectDoubleClickOpens)
{
    QTest::mouseMove(&m_view, centre(3));
    EXPECT_EQ(m_model.shelfSelected(), 3);
    QTest::mouseClick(&m_view, Qt::LeftButton, {}, centre(6));
    EXPECT_EQ(m_model.shelfSelected(), 6);
    QTest::mouseDClick(&m_view, Qt::LeftButton, {}, centre(2));
    EXPECT_EQ(m_model.shelfSelected(), 2);
    // Comparing the whole log also shows that the hover and the single click opened nothing and
    // the double click opened just once.
    EXPECT_EQ(m_calls.log, QStringList{u"open 2"_s});
}

TEST_F(ShelfViewTest, OnlyTheSelectedTileHasARemoveButton)
{
    m_model.setShelfSelected(4);
    // Where tile 1's button would be: a click there selects tile 1, removes nothing.
    const QPoint elsewhere =
        ShelfTile::removeButton(m_view.tileRect(1)).center().toPoint() + QPoint(-6, 8);
    QTest::mouseClick(&m_view, Qt::LeftButton, {}, elsewhere);
    EXPECT_TRUE(m_calls.log.isEmpty());
    // The click above moved the selection to tile 1, so tile 4 must be selected again before its
    // button can be hit.
    m_model.setShelfSelected(4);
    QTest::mouseClick(&m_view, Qt::LeftButton, {},
                      ShelfTile::removeButton(m_view.tileRect(4)).center().toPoint());
    EXPECT_EQ(m_calls.log, QStringList{u"remove 4"_s});
}

TEST_F(ShelfViewTest, KeyboardSelectionIsScrolledIntoViewHoverIsNot)
{
    // Makes 40 items, the last index being 39. Newer items go in front, so index and text no
    // longer agree here: index 0 holds "39" and index 39 holds "6".
    for (int i = 7; i < 40; ++i)
        m_shelf.add({textItem(QString::number(i))});
    // The part of the view above the bar; a tile counts as in sight only if it lies wholly inside.
    const QRectF grid(0, 0, m_view.width(), m_view.height() - ShelfView::barHeight);
    m_model.setShelfSelected(39);
    EXPECT_TRUE(grid.contains(m_view.tileRect(39))) << m_view.tileRect(39).top();
    m_model.setShelfSelected(0);
    EXPECT_TRUE(grid.contains(m_view.tileRect(0))) << m_view.tileRect(0).top();

    // A tile cut by the bar: hovering selects it where it is.
    int cut = 0;
    // Stops at the first tile whose bottom edge passes the grid's, with the view scrolled to the
    // top by the selection of 0.
    while (m_view.tileRect(cut).bottom() <= grid.bottom())
        ++cut;
    const QRectF before = m_view.tileRect(cut);
    // Aims just below the tile's top edge, because its centre may already be behind the bar.
    QTest::mouseMove(&m_view, QPoint(int(before.center().x()), int(before.top()) + 4));
    EXPECT_EQ(m_model.shelfSelected(), cut);
    EXPECT_EQ(m_view.tileRect(cut), before);
}

TEST_F(ShelfViewTest, ClearEmptiesWithoutAsking)
{
    QTest::mouseClick(&m_view, Qt::LeftButton, {}, m_view.clearButton().center().toPoint());
    EXPECT_EQ(m_calls.log, QStringList{u"clear"_s});
}

struct DropCase
{
    const char* name;
    QString format;
    QByteArray data;
    bool taken;
};

// ViewFixture is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class OpenContentDrop : public ViewFixture, public testing::WithParamInterface<DropCase>
{
};

TEST_P(OpenContentDrop, TakesWhatTheShelfAcceptsOnEitherTab)
{
    const DropCase& c = GetParam();
    NotchModel model(m_store);
    Calls calls;
    const ViewContext view = context(model, calls.actions());
    OpenContent content(view, {});
    content.resize(692, 440);
    QMimeData data;
    data.setData(c.format, c.data);
    const QPoint at(300, 200);

    // Events are sent straight to the widget, without a real drag. They keep a pointer to `data`,
    // which therefore has to outlive them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&content, &enter);
    EXPECT_EQ(enter.isAccepted(), c.taken);
    EXPECT_EQ(model.dropTargeted(), c.taken);

    // Sent even when the enter was refused, so the drop handler must turn down an unknown format
    // by itself.
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&content, &drop);
    EXPECT_EQ(drop.isAccepted(), c.taken);
    // The flag must be down after a drop whether or not it was taken.
    EXPECT_FALSE(model.dropTargeted());
    EXPECT_EQ(calls.drops, c.taken ? 1 : 0);
    EXPECT_EQ(calls.dropped, c.taken ? QStringList{c.format} : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Drops, OpenContentDrop,
    testing::Values(DropCase{"Files", u"text/uri-list"_s, "file:///tmp/a.txt\r\n", true},
                    DropCase{"Text", u"text/plain"_s, "hello", true},
                    DropCase{"Picture", u"image/png"_s, "\x89PNG", true},
                    DropCase{"Unknown", u"application/x-something"_s, "?", false}),
    CaseName());

TEST_F(ViewFixture, LeavingWithTheDragClearsTheTarget)
{
    NotchModel model(m_store);
    Calls calls;
    const ViewContext view = context(model, calls.actions());
    OpenContent content(view, {});
    QMimeData data;
    data.setText(u"hello"_s);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&content, &enter);
    // Without the flag raised first, the check after the leave event would pass without proving
    // anything.
    ASSERT_TRUE(model.dropTargeted());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&content, &leave);
    EXPECT_FALSE(model.dropTargeted());
    EXPECT_EQ(calls.drops, 0);
}

} // namespace

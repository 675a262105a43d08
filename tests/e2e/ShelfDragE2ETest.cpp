// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HelperProcess.h"
#include "Program.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// Drives the running program with pointer and key input through both directions of drag and drop:
// material from a helper window onto the shelf, and shelf tiles onto a helper window. Both tests
// start the program on a temporary home folder and wait for a copy to make the panel show and go
// away again before they start the helper and move the pointer. A drop on the shelf is judged by
// the helper's "dropped" line and by what shelf.json then holds; a tile dragged out is judged by
// the lines the helper prints about what it received.
QByteArray savedShelf(const QTemporaryDir& home)
{
    QFile shelf(home.path() + u"/own/shelf/shelf.json"_s);
    return shelf.open(QIODevice::ReadOnly) ? shelf.readAll() : QByteArray();
}

// Waits until the program runs in full: a copy makes it peek.
bool waitUntilRunning()
{
    // A copy made before the program listens is missed, so the outer wait copies again after each
    // second without a panel, for up to 20 s. The last wait lets the peek go away; otherwise a
    // later check of panelShown could pass on this peek instead of on the drag or hot key under
    // test.
    return QTest::qWaitFor(
               [] {
                   run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, "warm up");
                   return QTest::qWaitFor(panelShown, 1000);
               },
               20000) &&
           QTest::qWaitFor([] { return !panelShown(); }, 5000);
}

struct DragInCase
{
    const char* name;
    const char* kind;
    QString value;   // relative to the test's folder for files
    QByteArray kept; // what shelf.json then holds
};

class ShelfDragIn : public testing::TestWithParam<DragInCase>
{
};

TEST_P(ShelfDragIn, ToTheTopCentreOpensTheShelfAndTheDropLands)
{
    const DragInCase& c = GetParam();
    QTemporaryDir home;
    QDir().mkpath(home.path() + u"/own"_s);
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(home.path() + u"/blue.png"_s));
    QFile note(home.path() + u"/dragged note.txt"_s);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    // Text goes to the helper as it stands, while files and pictures need their full path:
    // "blue.png" becomes the home folder's path, a slash and "blue.png".
    const QString value =
        QString::fromLatin1(c.kind) == u"text"_s ? c.value : home.path() + u'/' + c.value;

    Program program(home, true);
    ASSERT_TRUE(waitUntilRunning());
    HelperProcess source({u"dragsource"_s, u"100"_s, u"600"_s, u"300"_s, u"200"_s,
                          QString::fromLatin1(c.kind), value});
    // The press below must land on the helper's window, so the window has to be up first.
    ASSERT_TRUE(source.waitForLine("ready"));

    const QPoint top = QGuiApplication::primaryScreen()->geometry().center();
    // The middle of the helper's window: 100 + 300 / 2 across and 600 + 200 / 2 down.
    const QPoint start(250, 700);
    const QPoint notch(top.x(), 12);
    const QPoint inside(top.x(), 200);
    ASSERT_TRUE(
        xdotool(QStringList{u"mousemove"_s} + at(start) + QStringList{u"mousedown"_s, u"1"_s}));
    glide(start, notch, 12);
    // A failure here does not end the test, so the button is still released further down.
    EXPECT_TRUE(QTest::qWaitFor(panelShown, 3000));
    QTest::qWait(400); // the panel settles under the pointer
    glide(notch, inside, 6);
    QTest::qWait(300);
    ASSERT_TRUE(xdotool({u"mouseup"_s, u"1"_s}));
    EXPECT_TRUE(source.waitForLine("dropped", 5000));
    // The save may come after the drop has ended, hence the polling. Until shelf.json exists
    // savedShelf gives empty bytes, which do not contain the wanted text, so the wait goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return savedShelf(home).contains(c.kept); }, 5000))
        << savedShelf(home).toStdString();
}

// The picture is looked for as "Image 20", not under its source's name blue.png. The text is
// matched with its JSON key and no space after the colon, so it depends on shelf.json being
// written compactly.
INSTANTIATE_TEST_SUITE_P(
    Shelf, ShelfDragIn,
    testing::Values(DragInCase{"File", "file", u"dragged note.txt"_s, "dragged note.txt"},
                    DragInCase{"Picture", "image", u"blue.png"_s, "Image 20"},
                    DragInCase{"Text", "text", u"words from elsewhere"_s,
                               "\"text\":\"words from elsewhere\""}),
    [](const testing::TestParamInfo<DragInCase>& param) { return std::string(param.param.name); });

TEST(ShelfDragOut, TilesGiveTheFileThePictureTheLinkAndTheText)
{
    QTemporaryDir home;
    const QString shelf = home.path() + u"/own/shelf"_s;
    QDir().mkpath(shelf);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(shelf + u"/red.png"_s));
    // The drop target reports the number of PNG bytes it got, which must equal the size of the
    // file on disk.
    const qint64 pictureBytes = QFileInfo(shelf + u"/red.png"_s).size();
    QFile note(home.path() + u"/kept.txt"_s);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    QFile file(shelf + u"/shelf.json"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"file","path":")" +
               home.path().toUtf8() +
               R"(/kept.txt","owned":false,"date":"2026-12-16T10:00:04Z"},)"
               R"({"id":"00000000-0000-4000-8000-000000000002","kind":"file","path":")" +
               shelf.toUtf8() +
               R"(/red.png","owned":true,"date":"2026-12-16T10:00:03Z"},)"
               R"({"id":"00000000-0000-4000-8000-000000000003","kind":"link",)"
               R"("text":"https://example.com/page","owned":false,"date":"2026-12-16T10:00:02Z"},)"
               R"({"id":"00000000-0000-4000-8000-000000000004","kind":"text",)"
               R"("text":"kept words","owned":false,"date":"2026-12-16T10:00:01Z"}])");
    // Closing flushes the entries to disk before the program starts and reads them.
    file.close();

    Program program(home, true);
    ASSERT_TRUE(waitUntilRunning());
    HelperProcess target({u"droptarget"_s, u"100"_s, u"600"_s, u"400"_s, u"300"_s});
    ASSERT_TRUE(target.waitForLine("ready"));

    const QByteArray kept = "file://" + home.path().toUtf8() + "/kept.txt";
    // Row n belongs to tile n, so the order must follow the entries written above. A row with two
    // lines wants both from the same drop.
    const QList<QList<QByteArray>> expected = {
        {"url: " + kept, "gnome: copy"},
        {"url: file://" + shelf.toUtf8() + "/red.png", "png: " + QByteArray::number(pictureBytes)},
        {"url: https://example.com/page"},
        {"text: kept words"},
    };
    const int contentLeft = QGuiApplication::primaryScreen()->geometry().center().x() - 346;
    for (int tile = 0; tile < int(expected.size()); ++tile) {
        // Opened from the tray's hot key on the history tab; Tab goes to the shelf.
        ASSERT_TRUE(QTest::qWaitFor(
            [] {
                xdotool({u"key"_s, u"super+shift+v"_s});
                return QTest::qWaitFor(panelShown, 1500);
            },
            20000));
        QTest::qWait(400);
        xdotool({u"key"_s, u"Tab"_s});
        QTest::qWait(400); // until the panel has settled where the tiles are
        // Tiles repeat every 110 pixels and 50 is half a tile's width. On a screen 1280 wide the
        // centre is 639 and contentLeft 293, so tile 0 is grabbed at x = 364 and tile 3 at x =
        // 694.
        const QPoint from(contentLeft + 21 + 110 * tile + 50, 24 + 10 + 40);
        ASSERT_TRUE(
            xdotool(QStringList{u"mousemove"_s} + at(from) + QStringList{u"mousedown"_s, u"1"_s}));
        // The middle of the drop target's window: 100 + 400 / 2 across and 600 + 300 / 2 down.
        glide(from, {300, 750});
        QTest::qWait(300);
        ASSERT_TRUE(xdotool({u"mouseup"_s, u"1"_s}));
        for (const QByteArray& line : expected[tile])
            EXPECT_TRUE(target.waitForLine(line, 5000)) << line.toStdString();
        // The next round waits for a shown panel; one still open from this round would satisfy
        // that wait at once.
        xdotool({u"key"_s, u"Escape"_s});
        QTest::qWait(500);
    }
}

} // namespace

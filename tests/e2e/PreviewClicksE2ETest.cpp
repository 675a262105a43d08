// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "HelperProcess.h"
#include "Program.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// The clips are stored newest first, and each test searches for one of them. Call this before
// Program starts, since it fills the folder that KESTROVA_DATA_DIR names. ASSERT_TRUE needs a void
// function and returns only from this one.
void writeHistory(const QTemporaryDir& home)
{
    QDir().mkpath(home.path() + u"/own"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"text","text":"2+2",)"
                  R"("date":"2026-12-16T10:00:03Z","pinned":false,"hash":"t:1"},)"
                  R"({"id":"00000000-0000-4000-8000-000000000002","kind":"text","text":"#ff8800",)"
                  R"("date":"2026-12-16T10:00:02Z","pinned":false,"hash":"t:2"},)"
                  R"({"id":"00000000-0000-4000-8000-000000000003","kind":"text",)"
                  R"("text":"Selectable preview words copied here",)"
                  R"("date":"2026-12-16T10:00:01Z","pinned":false,"hash":"t:3"}])");
}

// Where tesseract reads a word starting with `prefix` in the preview pane
// (right of the screen's centre, below the search row), in screen points.
std::optional<QRect> findInPreview(const QString& prefix)
{
    QTemporaryDir dir;
    const QString png = dir.path() + u"/screen.png"_s;
    // Grabbing the whole screen means no window offset has to be added to the boxes before the
    // pointer is sent to them.
    QGuiApplication::primaryScreen()->grabWindow(0).save(png);
    QProcess tesseract;
    tesseract.start(u"tesseract"_s, {png, u"-"_s, u"-l"_s, u"eng"_s, u"tsv"_s});
    tesseract.waitForFinished(60000);
    const int centre = QGuiApplication::primaryScreen()->geometry().center().x();
    // Columns: level page block paragraph line word left top width height confidence text.
    for (const QByteArray& line : tesseract.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // The size check comes first because the output's last, empty line has no field 11. Rows
        // for pages, blocks and lines carry no word and fail the prefix.
        if (fields.size() < 12 || !QString::fromUtf8(fields[11]).startsWith(prefix))
            continue;
        const QRect box(fields[6].toInt(), fields[7].toInt(), fields[8].toInt(), fields[9].toInt());
        // The typed query and the list row can show the same word, so only a box right of the
        // centre and below the search row counts.
        if (box.left() > centre && box.top() > 80)
            return box;
    }
    return std::nullopt;
}

// The same once the preview shows it: under load the panel may still be
// following the search when it is first looked at.
std::optional<QRect> waitInPreview(const QString& prefix)
{
    // The lambda fills this on each try, with a new screenshot and reading. After a timeout it is
    // still empty, which is why the result of the wait can be dropped.
    std::optional<QRect> found;
    (void)QTest::qWaitFor([&] { return bool(found = findInPreview(prefix)); }, 8000);
    return found;
}

bool click(QPoint at)
{
    return xdotool(
        {u"mousemove"_s, QString::number(at.x()), QString::number(at.y()), u"click"_s, u"1"_s});
}

// Asks through a separate process, so this is what another program would be given. It is empty
// when xclip prints nothing.
QString clipboardText()
{
    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-o"_s});
    xclip.waitForFinished(5000);
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

struct ClickCase
{
    const char* name;
    QString query;
    // Typed into the search to bring up one of the three clips; "ff8800" finds "#ff8800".
    QString word;
    // Only the start of a word, as tesseract splits at spaces: "rgb(" finds the box that reads
    // "rgb(255,".
    QByteArray pasted;
};

class PreviewClick : public testing::TestWithParam<ClickCase>
{
};

// The panel opened over a focused text field, the clip found by a search.
TEST_P(PreviewClick, PastesIntoTheFocusedWindow)
{
    const ClickCase& c = GetParam();
    QTemporaryDir home;
    writeHistory(home);
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    HelperProcess window({u"window"_s});
    ASSERT_TRUE(window.waitForLine("ready"));
    // The test window is ready before the panel opens, so there is a focused field for the paste
    // to return to.
    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(xdotool({u"type"_s, u"--delay"_s, u"40"_s, c.query}));
    QTest::qWait(600); // until the panel has settled and the preview follows the search
    const auto word = waitInPreview(c.word);
    ASSERT_TRUE(word) << c.word.toStdString() << " is not on the screen";
    ASSERT_TRUE(click(word->center()));
    EXPECT_TRUE(window.waitForLine(c.pasted));
}

// Both pasted texts differ from the stored clip, so pasting the clip itself would fail: 2+2 gives
// 4, and ff, 88, 00 give 255, 136, 0.
INSTANTIATE_TEST_SUITE_P(Preview, PreviewClick,
                         testing::Values(ClickCase{"PasteResult", u"2+2"_s, u"Result"_s, "4"},
                                         ClickCase{"ColourRow", u"ff8800"_s, u"rgb("_s,
                                                   "rgb(255, 136, 0)"}),
                         CaseName());

// Drags from "Selectable" to "copied" and leaves out the clip's last word, "here", so copying the
// whole clip would not pass.
TEST(PreviewText, IsSelectedWithTheMouseAndCopiedWithoutClosingThePanel)
{
    QTemporaryDir home;
    writeHistory(home);
    Program program(home, true);
    ASSERT_TRUE(waitUntilRecording());
    ASSERT_TRUE(openPanel());
    ASSERT_TRUE(xdotool({u"type"_s, u"--delay"_s, u"40"_s, u"Selectable"_s}));
    QTest::qWait(600);
    const auto first = waitInPreview(u"Selectable"_s);
    const auto last = waitInPreview(u"copied"_s);
    ASSERT_TRUE(first && last);
    // One pixel inside the outer edges of the two words, so the drag covers both in full.
    const QPoint from(first->left() + 1, first->center().y());
    const QPoint to(last->right() - 1, last->center().y());
    // The button stays down between the separate xdotool calls until the mouseup below.
    ASSERT_TRUE(xdotool({u"mousemove"_s, QString::number(from.x()), QString::number(from.y()),
                         u"mousedown"_s, u"1"_s}));
    for (int step = 1; step <= 6; ++step) {
        QTest::qWait(50);
        // Multiplying before dividing keeps rounding from adding up: over 120 points the stops are
        // 20, 40 and so on, and step 6 lands exactly on `to`.
        const QPoint p = from + (to - from) * step / 6;
        xdotool({u"mousemove"_s, QString::number(p.x()), QString::number(p.y())});
    }
    ASSERT_TRUE(xdotool({u"mouseup"_s, u"1"_s}));
    ASSERT_TRUE(xdotool({u"key"_s, u"ctrl+c"_s}));
    EXPECT_TRUE(
        QTest::qWaitFor([] { return clipboardText() == u"Selectable preview words copied"; }, 5000))
        << clipboardText().toStdString();
    // Checked after the text has arrived, so a panel that closes on copying would be noticed.
    EXPECT_TRUE(panelShown());
}

} // namespace

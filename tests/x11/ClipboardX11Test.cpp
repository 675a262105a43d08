// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FakeClock.h"
#include "HelperProcess.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "platform/PlatformServices.h"
#include "platform/null/NullAppIconSource.h"
#include "platform/x11/X11Workspace.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Runs the clipboard code against the real X server: another client takes the clipboard, the
// pasteboard's change count moves, the watcher is polled and the store is inspected. Some tests go
// the other way and have the watcher write, then look at what an outside client sees. The fixture
// gives each test its own store in a temporary directory, and pollAfterChange() must come after
// the copy, since it does the one check that hands the copy to the store. The last, parameterized
// test repeats one scenario with owners that break the protocol.
class X11Clipboard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so nothing runs against another Qt
        // platform's clipboard.
        ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_s);
        m_services = PlatformServices::create();
        m_store =
            std::make_unique<ClipStore>(m_dir.path() + u"/data", m_settings, m_clock, m_icons);
        m_watcher = std::make_unique<ClipboardWatcher>(m_store.get()[0], *m_services.pasteboard,
                                                       *m_services.workspace, m_clock);
    }

    // Waits until the clipboard reports a change, then polls once.
    bool pollAfterChange()
    {
        // The baseline is the count the watcher last handled, not the pasteboard's current one. A
        // change already reported before this call therefore ends the wait at once; with the
        // current count as baseline it would be missed and the wait would time out.
        const qint64 before = m_watcher->lastChange();
        if (!QTest::qWaitFor([&] { return m_services.pasteboard->changeCount() != before; }, 5000))
            return false;
        m_watcher->check();
        return true;
    }

    static bool xclip(const QString& type, const QByteArray& bytes)
    {
        QProcess process;
        process.start(QStringLiteral("xclip"),
                      {u"-selection"_s, u"clipboard"_s, u"-t"_s, type, u"-i"_s});
        process.write(bytes);
        // xclip reads its input to the end before it takes the clipboard, so without this it would
        // never finish. It then leaves a background process serving the data, which is why the
        // copy outlives the exit awaited below.
        process.closeWriteChannel();
        return process.waitForFinished(5000) && process.exitCode() == 0;
    }

    // Members are destroyed in reverse order: the watcher goes before the store and services it
    // was built on, and the directory goes last. m_settings needs m_dir's path, so it has to
    // follow it.
    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + u"/settings.json"};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    PlatformServices m_services;
    std::unique_ptr<ClipStore> m_store;
    std::unique_ptr<ClipboardWatcher> m_watcher;
};

TEST_F(X11Clipboard, RecordsTextCopiedByAnotherClient)
{
    ASSERT_TRUE(xclip(u"UTF8_STRING"_s, "Привет from xclip"));
    ASSERT_TRUE(pollAfterChange());
    ASSERT_EQ(m_store->items().size(), 1);
    EXPECT_EQ(m_store->items().first().text, u"Привет from xclip"_s);
}

TEST_F(X11Clipboard, RecordsAPngImage)
{
    // Unequal sides, so that swapped width and height would show.
    QImage image(31, 17, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    ASSERT_TRUE(xclip(u"image/png"_s, png));
    ASSERT_TRUE(pollAfterChange());
    // Decoded on a thread of its own, then recorded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_store->items().isEmpty(); }, 5000));
    ASSERT_EQ(m_store->items().size(), 1);
    EXPECT_EQ(m_store->items().first().kind, ClipKind::image);
    EXPECT_EQ(m_store->items().first().imageSize, (PixelSize{31, 17}));
}

TEST_F(X11Clipboard, RecordsFileListsInBothForms)
{
    // The paths arrive percent-encoded with CRLF line ends: a%20b.txt must come out as "a b.txt",
    // with no empty entry after the last line end.
    ASSERT_TRUE(xclip(u"text/uri-list"_s, "file:///tmp/a%20b.txt\r\nfile:///etc/hosts\r\n"));
    ASSERT_TRUE(pollAfterChange());
    ASSERT_EQ(m_store->items().size(), 1);
    EXPECT_EQ(m_store->items().first().kind, ClipKind::files);
    EXPECT_EQ(m_store->items().first().text, u"/tmp/a b.txt\n/etc/hosts"_s);

    // The first line here is the operation, not a file, and must not reach the recorded text.
    ASSERT_TRUE(xclip(u"x-special/gnome-copied-files"_s, "copy\nfile:///usr/share\nfile:///tmp"));
    ASSERT_TRUE(pollAfterChange());
    ASSERT_EQ(m_store->items().size(), 2);
    // The newest entry comes first.
    EXPECT_EQ(m_store->items().first().text, u"/usr/share\n/tmp"_s);
}

TEST_F(X11Clipboard, ConcealedCopyIsNotRecorded)
{
    HelperProcess manager(
        {u"offer"_s, u"text/plain;charset=utf-8=hunter2"_s, u"x-kde-passwordManagerHint=secret"_s});
    ASSERT_TRUE(manager.waitForLine("ready"));
    // Waiting for the change first gives the empty store below its meaning: the copy was noticed
    // and left out, not merely late.
    ASSERT_TRUE(pollAfterChange());
    EXPECT_TRUE(m_services.pasteboard->types().contains(u"org.nspasteboard.ConcealedType"_s));
    EXPECT_TRUE(m_store->items().isEmpty());
}

// Each ownership change is a change for every other clipboard tool, which
// may read the clipboard empty in between: an entry is published once.
TEST_F(X11Clipboard, WritingBackAnImageTakesTheClipboardOnce)
{
    QImage image(12, 9, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    ClipItem entry;
    entry.id = QUuid::createUuid();
    entry.kind = ClipKind::image;
    entry.imageName = ClipStore::hash(png).left(24) + u".png"_s;
    entry.hash = u"i:"_s + ClipStore::hash(png);
    const ClipItem stored = *m_store->addImage(entry, png);

    // The observer has to be watching before the write, or it could miss the change it is to
    // count.
    HelperProcess observer({u"watch"_s});
    ASSERT_TRUE(observer.waitForLine("ready"));
    m_watcher->write(stored); // clear, PNG, TIFF
    EXPECT_EQ(m_watcher->lastChange(), m_services.pasteboard->changeCount());
    // countLines() always waits the full 1500 ms, so a late second change would be counted too.
    EXPECT_EQ(observer.countLines("changed", 1500), 1);
    const QStringList types = m_services.pasteboard->types();
    EXPECT_TRUE(types.contains(u"image/png"_s) && types.contains(u"image/tiff"_s))
        << types.join(u' ').toStdString();
}

TEST_F(X11Clipboard, WrittenTextIsPastedIntoTheFocusedWindow)
{
    HelperProcess window({u"window"_s});
    ASSERT_TRUE(window.waitForLine("ready"));

    // The window in front is named by the desktop entry of its class.
    const auto front = m_services.workspace->frontmostApplication();
    ASSERT_TRUE(front);
    EXPECT_EQ(front->name, u"Test Window"_s);
    EXPECT_EQ(front->id, u"x11_helper"_s);

    m_watcher->writeText(u"pasted by XTest"_s);
    EXPECT_EQ(m_watcher->lastChange(), m_services.pasteboard->changeCount());
    ASSERT_TRUE(m_services.keys->canPaste());
    m_services.keys->pressPaste();
    // This process owns the clipboard now, so the window gets the text only while the event loop
    // here runs to answer its request; a blocking wait would stop the paste.
    EXPECT_TRUE(window.waitForLine("pasted by XTest"));
}

TEST_F(X11Clipboard, ALargeTextArrivesInPartsAndIsRecordedWhole)
{
    // 196608 repeats of 16 bytes plus "end" make 3145731 bytes. The text is all ASCII, so its
    // length in characters can be compared with the byte count below.
    const QByteArray text = QByteArray("0123456789abcdef").repeated(3 * 1024 * 1024 / 16) + "end";
    ASSERT_TRUE(xclip(u"UTF8_STRING"_s, text));
    ASSERT_TRUE(pollAfterChange());
    ASSERT_EQ(m_store->items().size(), 1);
    EXPECT_EQ(m_store->items().first().text->size(), text.size());
    EXPECT_TRUE(m_store->items().first().text->endsWith(u"end"_s));
}

// Owners that never answer, never finish, vanish halfway or go on writing
// after losing the clipboard cost one skipped copy: the event loop keeps
// running meanwhile and the next copy is read.
class MisbehavingOwner : public X11Clipboard, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(MisbehavingOwner, IsSkippedWithoutStallingAndTheNextCopyIsRead)
{
    QProcess owner;
    owner.start(QStringLiteral(X11_OWNER), {QString::fromLatin1(GetParam())});
    ASSERT_TRUE(owner.waitForReadyRead(5000));
    ASSERT_EQ(owner.readLine().trimmed(), "ready");

    // A skipped copy must leave this count alone, or pollAfterChange() below would return for it
    // instead of for the next copy.
    const qint64 before = m_services.pasteboard->changeCount();
    QElapsedTimer sinceLastTurn;
    sinceLastTurn.start();
    qint64 longestPause = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout,
                     [&] { longestPause = std::max(longestPause, sinceLastTurn.restart()); });
    turns.start(10);
    // Past the wait for an answer, and long enough for a stream that never
    // ends to reach the size limit.
    QTest::qWait(2500);
    turns.stop();
    EXPECT_LT(longestPause, 250);
    EXPECT_EQ(m_services.pasteboard->changeCount(), before);

    ASSERT_TRUE(xclip(u"UTF8_STRING"_s, "the next copy"));
    ASSERT_TRUE(pollAfterChange());
    // Exactly one entry: nothing partial from the misbehaving owner was kept.
    ASSERT_EQ(m_store->items().size(), 1);
    EXPECT_EQ(m_store->items().first().text, u"the next copy"_s);
    owner.kill();
    owner.waitForFinished(2000);
}

INSTANTIATE_TEST_SUITE_P(Owners, MisbehavingOwner,
                         ::testing::Values("silent", "incr-forever", "incr-close", "incr-stale"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                             // gtest allows no dashes in test names, so "incr-close" becomes
                             // "incrclose".
                             return QString::fromLatin1(row.param).remove(u'-').toStdString();
                         });

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a full disk does to each file the program writes: the old file stays
// as it was, the data stays in memory, the user is told once, and the save
// goes through once there is room again.
#include "CaseName.h"
#include "FakeClock.h"
#include "FakePlatform.h"
#include "SmallDisk.h"
#include "base/AtomicFile.h"
#include "base/SaveQueue.h"
#include "base/Settings.h"
#include "history/ClipStore.h"
#include "history/HistoryDatabase.h"
#include "platform/null/NullAppIconSource.h"
#include "shelf/ShelfStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QSignalSpy>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A file that cannot be opened reads as empty, so it never equals the non-empty bytes a test
// expects.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives each test a small file system of its own, which it can fill and empty without touching the
// real disk.
class FullDisk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Skipping in SetUp() also keeps the test body from running, so nothing is tried without
        // the small disk.
        if (!m_disk.mounted())
            GTEST_SKIP() << "no right to mount a small file system here";
    }

    ClipItem text(const QString& content)
    {
        ClipItem item = ClipItem::ofText(content);
        item.date = m_clock.now();
        return item;
    }

    // The texts another reader of the store's database finds, newest first.
    static QStringList savedTexts(const ClipStore& store)
    {
        // Reads through a connection of its own, so entries the store holds only in memory do not
        // show up. A failed load counts as no entries.
        HistoryDatabase::Failure failure;
        const auto database = HistoryDatabase::open(store.dir() + u"/history.sqlite"_s, &failure);
        QStringList texts;
        for (const ClipItem& item : database->loadAll().value_or(QList<ClipItem>()))
            texts.append(item.text.value_or(QString()));
        return texts;
    }

    // Lets the outcome of a save on the save queue reach the store.
    static void settle()
    {
        // The order matters: the queue must finish first, so that the results it posts are there
        // when the events are processed.
        SaveQueue::waitForAll();
        QCoreApplication::processEvents();
    }

    // Comes first because the settings file lies on it: the disk is there before m_settings is
    // built and goes after it.
    SmallDisk m_disk{256};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    Settings m_settings{m_disk.path() + u"/settings.json"_s};
};

TEST_F(FullDisk, History)
{
    ClipStore store(m_disk.path() + u"/data"_s, m_settings, m_clock, m_icons);
    QSignalSpy told(&store, &ClipStore::saveProblemChanged);
    store.add(text(u"first"_s));
    store.saveNow();
    settle();
    ASSERT_EQ(savedTexts(store), QStringList{u"first"_s});

    // Filled only after one good save, so that there is an older state to keep.
    m_disk.fill();
    // Larger than the room the database's journal already holds.
    const QString second = u"second "_s.repeated(2500);
    // Seven characters repeated 2500 times make 17,500.
    store.add(text(second));
    store.saveNow();
    settle();
    // A second failing save, to show that the same problem is not announced again.
    store.add(text(u"third"_s));
    store.saveNow();
    settle();
    EXPECT_EQ(savedTexts(store), QStringList{u"first"_s});
    // The system's own reason, in its words.
    EXPECT_EQ(store.saveProblem(), QString::fromLocal8Bit(std::strerror(ENOSPC)));
    EXPECT_EQ(told.count(), 1) << "told once, not once per attempt";
    EXPECT_EQ(store.items().size(), 3);

    m_disk.makeRoom();
    m_clock.advance(5min); // the retry
    // The retry saves through the queue as well, so its outcome has to be waited for.
    settle();
    EXPECT_TRUE(store.saveProblem().isEmpty());
    // The second signal tells that the problem is gone.
    EXPECT_EQ(told.count(), 2);
    // Both entries that failed to save arrive, though the test never asked for another save.
    EXPECT_EQ(savedTexts(store), (QStringList{u"third"_s, second, u"first"_s}));
}

TEST_F(FullDisk, Picture)
{
    ClipStore store(m_disk.path() + u"/data"_s, m_settings, m_clock, m_icons);
    QImage noise(200, 200, QImage::Format_RGB32);
    // Uneven colours keep the PNG from shrinking much. Each channel is kept within 0 to 255: the
    // pixel at (1, 1) gets red 112648 % 256 = 8, green 1 and blue 0.
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 256, (x * y) % 256, (x ^ y) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    noise.save(&buffer, "PNG");
    ClipItem picture;
    picture.id = QUuid::createUuid();
    picture.kind = ClipKind::image;
    picture.date = m_clock.now();
    picture.hash = u"i:"_s + ClipStore::hash(png);
    // Skips the two characters of "i:" and names the file after the next 24 of the hash.
    picture.imageName = picture.hash.mid(2, 24) + u".png"_s;

    m_disk.fill();
    // A picture's failure is known from the return value at once, with no settle() as for the
    // history's saves.
    EXPECT_FALSE(store.addImage(picture, png));
    EXPECT_TRUE(store.items().isEmpty()) << "no entry without its picture";
    EXPECT_TRUE(QDir(store.imagesDir()).isEmpty());

    m_disk.makeRoom();
    const auto added = store.addImage(picture, png);
    ASSERT_TRUE(added);
    EXPECT_EQ(readFile(*store.imageURL(*added)), png);
}

TEST_F(FullDisk, Shelf)
{
    FakePasteboard pasteboard;
    ShelfStore shelf(m_disk.path() + u"/data"_s, pasteboard, m_clock);
    QSignalSpy told(&shelf, &ShelfStore::saveProblemChanged);
    ShelfItem note;
    note.kind = ShelfItem::Kind::text;
    note.text = u"first"_s;
    shelf.add({note});
    const QByteArray before = readFile(shelf.dir() + u"/shelf.json"_s);
    // Makes sure the bytes kept for comparison are a real save and not the empty result of a
    // failed read.
    ASSERT_TRUE(before.contains("first"));

    m_disk.fill();
    // The same variable is added again, so it needs a new id to be a second item.
    note.id = QUuid::createUuid();
    note.text = u"second"_s;
    shelf.add({note});
    EXPECT_EQ(readFile(shelf.dir() + u"/shelf.json"_s), before);
    EXPECT_FALSE(shelf.saveProblem().isEmpty());
    EXPECT_EQ(told.count(), 1);
    EXPECT_EQ(shelf.items().size(), 2);

    m_disk.makeRoom();
    // Time alone brings the retry; nothing is added to the shelf in between.
    m_clock.advance(5min);
    EXPECT_TRUE(shelf.saveProblem().isEmpty());
    EXPECT_EQ(shelf.items().size(), 2);
    EXPECT_TRUE(readFile(shelf.dir() + u"/shelf.json"_s).contains("second"));
}

TEST_F(FullDisk, Settings)
{
    ASSERT_TRUE(m_settings.set(u"paused"_s, false));
    const QByteArray before = readFile(m_settings.filePath());
    m_disk.fill();
    EXPECT_FALSE(m_settings.set(u"paused"_s, true));
    EXPECT_EQ(readFile(m_settings.filePath()), before);
    // A new Settings object reads the file afresh, so this checks what is on the disk and not what
    // m_settings remembers.
    EXPECT_FALSE(Settings(m_settings.filePath()).flag(SettingsKey::paused));
}

// Whatever way the bytes fail to reach the disk, the file stays as it was.
struct FailedWriteCase
{
    const char* name;
    // Writes the new content to the device it is given and returns whether that worked.
    std::function<bool(QIODevice&)> write;
    bool fillDisk;
};

class FailedWrite : public FullDisk, public ::testing::WithParamInterface<FailedWriteCase>
{
};

TEST_P(FailedWrite, LeavesTheOldFile)
{
    const QString path = m_disk.path() + u"/file.json"_s;
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("old")).isEmpty());
    if (GetParam().fillDisk)
        m_disk.fill();
    // The returned text is the error, and an empty one means success.
    EXPECT_FALSE(writeFileAtomically(path, GetParam().write).isEmpty());
    EXPECT_EQ(readFile(path), "old");
    // Hidden files are listed too, so a leftover under a dotted name would be noticed. The filler
    // is what fills the disk.
    EXPECT_EQ(QDir(m_disk.path()).entryList(QDir::Files | QDir::Hidden),
              GetParam().fillDisk ? QStringList({u"file.json"_s, u"filler"_s})
                                  : QStringList({u"file.json"_s}))
        << "no temporary file left";
}

// The cases fail at different points: after the writer has reported success, during its write, and
// by its own refusal while there is still room.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrite,
    ::testing::Values(
        // Buffered bytes that fail only when they go out.
        FailedWriteCase{"FullAtTheLastFlush",
                        [](QIODevice& file) { return file.write(QByteArray(1000, 'n')) == 1000; },
                        true},
        FailedWriteCase{
            "FullHalfWay",
            [](QIODevice& file) { return file.write(QByteArray(1024 * 1024, 'n')) == 1024 * 1024; },
            true},
        FailedWriteCase{"WriterRefuses",
                        [](QIODevice& file) {
                            // Some bytes are already written when the writer gives up, and they
                            // must not reach the old file.
                            file.write("partial");
                            return false;
                        },
                        false}),
    CaseName());

} // namespace

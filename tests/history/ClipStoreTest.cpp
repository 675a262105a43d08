// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipStore.h"
#include "CaseName.h"
#include "FakeClock.h"
#include "ScopedLanguage.h"
#include "base/SaveQueue.h"
#include "history/HistoryDatabase.h"
#include "history/HistoryFile.h"
#include "history/TextSearch.h"
#include "platform/AppIconSource.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <sqlite3.h>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Changes the database behind the store's back, as another program could.
void sqlite3Exec(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Drives a ClipStore in a temporary folder with a hand-moved clock and a counting icon source, so
// that delayed saves and icon lookups can be checked exactly. Tests add items built by the
// fixture, advance the clock to let a pending save run, and then look at the list, the files or a
// second store opened on the same folder. That second store shows what really reached the disk.
// Writes happen on the SaveQueue thread, so a test that reads history.json directly must first
// make sure they have finished.
class CountingIcons final : public AppIconSource
{
public:
    std::optional<QImage> icon(const QString& appBundle) const override
    {
        // Counted before the lookup, so requests for applications that are not installed count
        // too.
        ++requests;
        if (!installed.contains(appBundle))
            return std::nullopt;
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    }
    QStringList installed;
    // Mutable because icon() is const and still has to count.
    mutable int requests = 0;
};

class ClipStoreTest : public ::testing::Test
{
protected:
    QString dataDir() const { return m_dir.path() + u"/data"; }
    QString historyPath() const { return dataDir() + u"/history.json"; }
    QString databasePath() const { return dataDir() + u"/history.sqlite"; }

    // The entries as another reader of the database finds them.
    QList<ClipItem> saved() const
    {
        HistoryDatabase::Failure failure;
        const auto database = HistoryDatabase::open(databasePath(), &failure);
        if (!database)
            return {};
        return database->loadAll().value_or(QList<ClipItem>());
    }
    // The entries as a view reads them, one at a time.
    static QList<ClipItem> shown(const ClipStore& store)
    {
        QList<ClipItem> items;
        const HistoryRows rows = store.entries();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (const auto item = rows.item(i))
                items.append(*item);
        }
        return items;
    }
    // The entries the store's search finds for `query`, newest first.
    static QList<QUuid> found(const ClipStore& store, const QString& query)
    {
        const auto matches = store.matching(TextSearch(query));
        QList<QUuid> ids;
        for (const QUuid& id : store.order()) {
            if (matches && matches->contains(id))
                ids.append(id);
        }
        return ids;
    }
    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Stores share the fixture's settings, clock and icons. A test may open a second one while the
    // first is alive, or reset the first and reopen to imitate a restart.
    std::unique_ptr<ClipStore> openStore()
    {
        return std::make_unique<ClipStore>(dataDir(), m_settings, m_clock, m_icons);
    }

    // The bundle is the lower-cased name, "Firefox" giving "firefox", which is the form
    // CountingIcons::installed is compared with. Without an app both fields stay unset.
    ClipItem text(const QString& content, std::optional<QString> app = std::nullopt)
    {
        ClipItem item = ClipItem::ofText(content);
        item.date = m_clock.now();
        item.app = app;
        if (app)
            item.appBundle = app->toLower();
        return item;
    }

    // Name and hash both come from the bytes: 24 digits of the digest for the file, the whole
    // digest after "i:" for the hash. The id is new on each call, so two items for one picture can
    // be matched by hash but not by id.
    ClipItem image(const QByteArray& png)
    {
        ClipItem item;
        item.id = QUuid::createUuid();
        item.kind = ClipKind::image;
        const QString digest = ClipStore::hash(png);
        item.imageName = digest.left(24) + u".png";
        item.imageSize = PixelSize{4, 4};
        item.date = m_clock.now();
        item.hash = u"i:"_s + digest;
        return item;
    }

    // Tests call this twice with one colour and rely on getting equal bytes, and with them equal
    // hashes. The 4×4 size must agree with the imageSize set in image().
    static QByteArray png(QColor colour)
    {
        QImage picture(4, 4, QImage::Format_ARGB32);
        picture.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }

    // Declared first because the settings path below is built from it. It is also destroyed last,
    // after the members that use the folder.
    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + u"/settings.json"};
    FakeClock m_clock;
    CountingIcons m_icons;
};

// Empty input has a digest of its own and does not give an empty string.
TEST_F(ClipStoreTest, HashIsLowerCaseSha256Hex)
{
    EXPECT_EQ(ClipStore::hash(""),
              u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s);
    EXPECT_EQ(ClipStore::hash("abc"),
              u"ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_s);
}

// A text's digest, taken a piece at a time, is the digest of its whole UTF-8:
// the same hash whether a copy was recorded before or after the change.
TEST_F(ClipStoreTest, TextHashIsTheHashOfItsUtf8)
{
    // The emoji takes two UTF-16 units, number 65536 and 65537 of the string, so a cut after 65536
    // units separates its halves. Encoding each half alone would give other bytes than toUtf8() of
    // the whole.
    const QString pairAcrossPieces = QString(65535, u'x') + u"😀"_s + QString(70000, u'ё');
    // Here unit 65536 is a high half whose partner never comes. Holding it back for the next piece
    // must still end in the bytes toUtf8() makes of it.
    const QString loneHalfAtAPieceEnd = QString(65535, u'x') + QChar(0xD83D) + u"tail"_s;
    for (const QString& text : {QString(), u"abc"_s, u"Привет, мир 📌"_s, pairAcrossPieces,
                                loneHalfAtAPieceEnd, QString(300000, u'\u0301')})
        EXPECT_EQ(ClipStore::hashText(text), ClipStore::hash(text.toUtf8())) << text.size();
}

TEST_F(ClipStoreTest, RepeatedCopyMovesTheEntryToTheFront)
{
    auto store = openStore();
    const ClipItem first = store->add(text(u"hello"_s, u"Terminal"_s));
    store->add(text(u"other"_s));
    m_clock.advance(5s);

    // add() returns the stored entry, not the argument: the id is that of the first copy, while
    // date and application come from the new one.
    const ClipItem again = store->add(text(u"hello"_s, u"Firefox"_s));
    ASSERT_EQ(store->items().size(), 2);
    EXPECT_EQ(store->items().first().id, first.id);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.date, m_clock.now());
    EXPECT_EQ(again.app, u"Firefox"_s);
    EXPECT_EQ(again.appBundle, u"firefox"_s);

    // Copied while the front application had no name: the source stays.
    const ClipItem noApp = store->add(text(u"hello"_s));
    EXPECT_EQ(noApp.app, u"Firefox"_s);
}

TEST_F(ClipStoreTest, RecopiedPinnedEntryStaysPinnedWithItsText)
{
    auto store = openStore();
    const ClipItem picture = *store->addImage(image(png(Qt::blue)), png(Qt::blue));
    store->togglePin(picture.id);
    store->setOCR(picture.id, u"recognised"_s);
    store->add(text(u"newer"_s));

    // This second item has a new id, no pin and no recognised text. Whatever the result has of
    // these must therefore come from the stored entry, found by the equal hash.
    const ClipItem again = *store->addImage(image(png(Qt::blue)), png(Qt::blue));
    EXPECT_EQ(store->items().first().id, picture.id);
    EXPECT_TRUE(again.pinned);
    EXPECT_EQ(again.ocrText, u"recognised"_s);
}

TEST_F(ClipStoreTest, TrimRemovesOldestUnpinnedWithItsImage)
{
    m_settings.set(u"maxItems"_s, 100);
    auto store = openStore();
    // The pinned entries are the oldest of all; they neither count nor go.
    for (int i = 0; i < 20; ++i)
        store->togglePin(store->add(text(u"pinned "_s + QString::number(i))).id);
    const ClipItem oldest = *store->addImage(image(png(Qt::green)), png(Qt::green));
    const QString oldestFile = *store->imageURL(oldest);
    ASSERT_TRUE(QFile::exists(oldestFile));
    for (int i = 1; i < 100; ++i)
        store->add(text(QString::number(i)));
    ASSERT_EQ(store->items().size(), 120);

    store->add(text(u"one more"_s));
    const ClipRecords items = store->items();
    const auto unpinned =
        std::count_if(items.cbegin(), items.cend(), [](const ClipItem& i) { return !i.pinned; });
    EXPECT_EQ(unpinned, 100);
    EXPECT_EQ(store->items().size(), 120);
    EXPECT_FALSE(QFile::exists(oldestFile));
}

TEST_F(ClipStoreTest, LoweringTheLimitTrimsAtOnceAndSaves)
{
    auto store = openStore();
    for (int i = 0; i < 300; ++i)
        store->add(text(QString::number(i)));
    // Lets the save for the 300 additions run first, so the smaller list found on disk below must
    // come from a save that setMaxItems() asked for.
    m_clock.advance(1s);
    store->setMaxItems(100);
    EXPECT_EQ(store->items().size(), 100);
    // The newest is in front: of 299 down to 0 the first hundred stay, ending with 200.
    EXPECT_EQ(store->items().last().text, u"200"_s);
    EXPECT_EQ(m_settings.maxItems(), 100);
    m_clock.advance(400ms);
    EXPECT_EQ(openStore()->items().size(), 100);
}

TEST_F(ClipStoreTest, StoredLimitBelowOneMeans500AndAllPinnedNeverTrims)
{
    m_settings.set(u"maxItems"_s, -5);
    auto store = openStore();
    EXPECT_EQ(store->maxItems(), 500);

    store->setMaxItems(100);
    // Each text is pinned before the next arrives, so at most one entry is unpinned at a time and
    // the limit of 100 is never reached, though 150 are stored.
    for (int i = 0; i < 150; ++i)
        store->togglePin(store->add(text(QString::number(i))).id);
    EXPECT_EQ(store->items().size(), 150);
}

TEST_F(ClipStoreTest, ClearKeepsOnlyPinnedWhenAsked)
{
    auto store = openStore();
    const ClipItem picture = *store->addImage(image(png(Qt::red)), png(Qt::red));
    const ClipItem pinned = store->add(text(u"keep"_s));
    store->togglePin(pinned.id);
    store->add(text(u"go"_s));

    // Keeping the pinned entries still removes the picture's file, as the picture is not pinned.
    store->clear(true);
    ASSERT_EQ(store->items().size(), 1);
    EXPECT_EQ(store->items().first().id, pinned.id);
    EXPECT_TRUE(QDir(store->imagesDir()).isEmpty());

    store->clear(false);
    EXPECT_TRUE(store->items().isEmpty());
    Q_UNUSED(picture);
}

TEST_F(ClipStoreTest, TogglePinAndDeleteByIdAndUnknownIds)
{
    auto store = openStore();
    const ClipItem a = store->add(text(u"a"_s));
    store->add(text(u"b"_s));
    QSignalSpy changed(store.get(), &ClipStore::itemsChanged);

    store->togglePin(a.id);
    EXPECT_TRUE(store->items()[1].pinned); // pinning does not move the entry
    const QUuid unknown = QUuid::createUuid();
    store->togglePin(unknown);
    store->deleteItem(unknown);
    store->bump(unknown);
    EXPECT_FALSE(store->setOCR(unknown, u"x"_s));
    // The one signal is from pinning a. The four calls with an unknown id change nothing and must
    // not announce a change.
    EXPECT_EQ(changed.count(), 1);

    store->deleteItem(a.id);
    ASSERT_EQ(store->items().size(), 1);
    EXPECT_EQ(store->items().first().text, u"b"_s);
}

TEST_F(ClipStoreTest, BurstOfChangesIsWrittenOnce400msAfterTheLast)
{
    auto store = openStore();
    for (int i = 0; i < 10; ++i) {
        store->add(text(QString::number(i)));
        m_clock.advance(30ms);
    }
    EXPECT_EQ(m_clock.pendingTasks(), 1);
    m_clock.advance(369ms); // 399 ms after the last change
    SaveQueue::waitForAll();
    EXPECT_TRUE(saved().isEmpty());
    m_clock.advance(1ms);
    EXPECT_EQ(openStore()->items().size(), 10); // waits for the write in flight
    EXPECT_EQ(m_clock.pendingTasks(), 0);
}

TEST_F(ClipStoreTest, SaveNowWritesAtOnceAndCancelsThePendingSave)
{
    auto store = openStore();
    store->add(text(u"last words"_s));
    m_clock.advance(100ms);
    store->saveNow();
    // A save left waiting would write the list a second time.
    EXPECT_EQ(m_clock.pendingTasks(), 0);
    ASSERT_EQ(openStore()->items().size(), 1);
    EXPECT_EQ(openStore()->items().first().text, u"last words"_s);
}

TEST_F(ClipStoreTest, ClosingRightAfterAChangeLeavesItOnDisk)
{
    auto store = openStore();
    store->add(text(u"older"_s));
    // Puts a list with one entry on disk. If closing did not save, the reopened store would find
    // this older list and the size check would fail.
    store->saveNow();
    store->add(text(u"just copied"_s));
    // The clock has not moved, so the delayed save cannot have run and the write has to come from
    // closing the store.
    store.reset(); // quitting before the delayed save

    const auto reopened = openStore();
    ASSERT_EQ(reopened->items().size(), 2);
    EXPECT_EQ(reopened->items().first().text, u"just copied"_s);
}

// Saves are written on another thread; holding that thread shows the main
// thread does not wait for them and that they land in the order made.
TEST_F(ClipStoreTest, SavesLandInOrderWithoutHoldingTheMainThread)
{
    auto store = openStore();
    std::mutex mutex;
    std::condition_variable released;
    bool held = true;
    SaveQueue::post([&] {
        std::unique_lock lock(mutex);
        released.wait(lock, [&] { return !held; });
    });
    store->add(text(u"first"_s));
    m_clock.advance(400ms);
    store->add(text(u"second"_s));
    m_clock.advance(400ms);
    EXPECT_TRUE(saved().isEmpty());
    {
        const std::lock_guard lock(mutex);
        held = false;
    }
    released.notify_all();
    SaveQueue::waitForAll();

    const QList<ClipItem> written = saved();
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written.first().text, u"second"_s);
}

// A hand-edited file may hold one content twice: the frontmost is the one a
// copy of it finds, and the other takes over when the frontmost goes.
TEST_F(ClipStoreTest, DuplicateHashesInTheFileResolveFrontFirst)
{
    // Equal content gives equal hashes, so the two are told apart by id.
    ClipItem front = text(u"twice"_s);
    ClipItem back = text(u"twice"_s);
    const ClipItem between = text(u"between"_s);
    QDir().mkpath(dataDir());
    {
        QFile file(historyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(HistoryFile::encode(QList<ClipItem>{front, between, back, text(u"last"_s)}));
    }
    auto store = openStore();
    store->add(text(u"newest"_s));

    // The list was newest, front, between, back, last. Moving front gives front, newest, between,
    // back, last, which is why between is at 2 and back at 3.
    EXPECT_EQ(store->add(text(u"twice"_s)).id, front.id);
    QList<QUuid> order;
    for (const ClipItem& item : store->items())
        order.append(item.id);
    ASSERT_EQ(order.size(), 5);
    EXPECT_EQ(order[0], front.id);
    EXPECT_EQ(order[2], between.id);
    EXPECT_EQ(order[3], back.id);

    store->deleteItem(front.id);
    // The hash has to lead to back now. It is moved, not added, so the four entries left after the
    // deletion stay four.
    EXPECT_EQ(store->add(text(u"twice"_s)).id, back.id);
    EXPECT_EQ(store->items().size(), 4);
    store->deleteItem(back.id);
    // With both holders of the hash gone the text is new again: three entries are left, and a
    // fourth is made with its own id.
    EXPECT_NE(store->add(text(u"twice"_s)).id, back.id);
    EXPECT_EQ(store->items().size(), 4);
}

TEST_F(ClipStoreTest, FilesArePrivateToTheUser)
{
    auto store = openStore();
    const ClipItem picture = *store->addImage(image(png(Qt::red)), png(Qt::red));
    store->saveNow();
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const QString& path : QStringList{databasePath(), databasePath() + u"-wal"_s,
                                           *store->imageURL(picture), dataDir()}) {
        EXPECT_FALSE(QFile::permissions(path) & others) << path.toStdString();
        EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner) << path.toStdString();
    }
}

// KESTROVA_DATA_DIR may name a folder the program does not own, even $HOME.
// (Modes are compared for owner, group and others: 0x7077 in Qt's flags.)
TEST_F(ClipStoreTest, AnExistingDataFolderKeepsItsMode)
{
    const auto shared = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                        QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                        QFileDevice::ExeOther;
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QDir().mkpath(dataDir());
    // Set explicitly, because the mode mkpath() gives depends on the user's umask.
    ASSERT_TRUE(QFile::setPermissions(dataDir(), shared));
    auto store = openStore();
    const ClipItem picture = *store->addImage(image(png(Qt::red)), png(Qt::red));
    EXPECT_EQ(QFile::permissions(dataDir()) & 0x7077, shared);
    // The images folder is made by the store and is private even inside a folder that others may
    // read.
    EXPECT_EQ(QFile::permissions(QFileInfo(*store->imageURL(picture)).path()) & 0x7077, owner);

    // Every folder made on the way is private, not only the last.
    const QString deep = m_dir.path() + u"/new/a/data"_s;
    // Creating the store is enough to make all three folders, with nothing added or saved.
    ClipStore made(deep, m_settings, m_clock, m_icons);
    for (const QString& folder :
         QStringList{m_dir.path() + u"/new"_s, m_dir.path() + u"/new/a"_s, deep})
        EXPECT_EQ(QFile::permissions(folder) & 0x7077, owner) << folder.toStdString();
}

TEST_F(ClipStoreTest, AnUnreadableHistoryFileIsKeptAside)
{
    QDir().mkpath(dataDir());
    const QByteArray broken =
        R"([{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"text","pinned":false,"hash":"t:1"}])";
    {
        QFile file(historyPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(broken);
    }
    auto store = openStore();
    EXPECT_TRUE(store->items().isEmpty());
    store->add(text(u"new"_s));
    store->saveNow();

    const QStringList kept = QDir(dataDir()).entryList({u"history.json.unreadable-*"_s});
    ASSERT_EQ(kept.size(), 1);
    QFile old(dataDir() + u'/' + kept.first());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), broken);
    EXPECT_EQ(openStore()->items().size(), 1);
}

// A kill between writing a picture and saving the list leaves a picture no
// entry names, or a temporary file of the picture write.
TEST_F(ClipStoreTest, PicturesNoEntryNamesGoAtTheFirstTrimAfterLoading)
{
    QString kept;
    {
        auto store = openStore();
        kept = *store->addImage(image(png(Qt::red)), png(Qt::red))->imageName;
        store->saveNow();
    }
    const QDir images(dataDir() + u"/images");
    // One stray has the form of a finished picture, 24 hex digits and .png; the other is the kept
    // name with a suffix.
    for (const QString& stray :
         QStringList{u"0123456789abcdef01234567.png"_s, kept + u".aB3dE9"_s}) {
        QFile file(images.filePath(stray));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half");
    }
    auto store = openStore();
    EXPECT_EQ(images.entryList(QDir::Files).size(), 3) << "loading touches no file";
    // Adding an entry runs the trim, which is when the strays go. The picture named by the loaded
    // entry stays.
    store->add(text(u"next"_s));
    EXPECT_EQ(images.entryList(QDir::Files), QStringList{kept});
}

// A data folder may be pointed at a folder that already holds an "images"
// folder of the user's: only the program's own unnamed pictures ever go.
struct ForeignImagesCase
{
    const char* name;
    std::optional<QByteArray> history; // absent: no history.json
    // Whether the one file that looks like the program's own leftover is expected to be removed.
    bool ownLeftoverGoes;
};

// The parameter comes through WithParamInterface because ClipStoreTest already derives from the
// test base, which TestWithParam would bring in a second time.
class ForeignImages : public ClipStoreTest, public ::testing::WithParamInterface<ForeignImagesCase>
{
};

TEST_P(ForeignImages, AreNeverSwept)
{
    const QString images = dataDir() + u"/images"_s;
    QDir().mkpath(images + u"/trip"_s);
    QTemporaryDir outside;
    // An ASSERT in here leaves just the lambda, not the test, and needs it to return void.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(outside.path() + u"/precious.png"_s, "mine");
    write(images + u"/holiday.jpg"_s, "jpeg");
    write(images + u"/notes.txt"_s, "notes");
    // The name fits, but it lies in a subfolder, which the sweep must not enter. The next name
    // differs only in its capital letters.
    write(images + u"/trip/0123456789abcdef01234567.png"_s, "inner");
    write(images + u"/ABCDEF0123456789abcdef01.png"_s, "capitals");
    // A fitting name on a symbolic link: neither the link nor the file it points to may be
    // touched.
    ASSERT_TRUE(QFile::link(outside.path() + u"/precious.png"_s,
                            images + u"/fedcba9876543210fedcba98.png"_s));
    // A regular file directly in the folder with a fitting name, the one candidate for removal.
    write(images + u"/0123456789abcdef01234567.png"_s, png(Qt::red));
    if (GetParam().history)
        write(historyPath(), *GetParam().history);

    auto store = openStore();
    store->add(text(u"new"_s));
    store->saveNow();
    QStringList expected = {u"ABCDEF0123456789abcdef01.png"_s, u"fedcba9876543210fedcba98.png"_s,
                            u"holiday.jpg"_s, u"notes.txt"_s, u"trip"_s};
    if (!GetParam().ownLeftoverGoes)
        expected.append(u"0123456789abcdef01234567.png"_s);
    expected.sort();
    EXPECT_EQ(QDir(images).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot,
                                     QDir::Name),
              expected);
    EXPECT_TRUE(QFile::exists(images + u"/trip/0123456789abcdef01234567.png"_s));
    QFile precious(outside.path() + u"/precious.png"_s);
    ASSERT_TRUE(precious.open(QIODevice::ReadOnly));
    EXPECT_EQ(precious.readAll(), "mine");
}

// Only a history that was read can show that no entry names a picture. An absent file or the
// cut-off "[{" shows nothing, so the leftover stays; "[]" is read as an empty list, and it goes.
INSTANTIATE_TEST_SUITE_P(Cases, ForeignImages,
                         ::testing::Values(ForeignImagesCase{"NoHistory", std::nullopt, false},
                                           ForeignImagesCase{"UnreadableHistory", "[{", false},
                                           ForeignImagesCase{"GoodHistory", "[]", true}),
                         CaseName());

TEST_F(ClipStoreTest, MissingImageIsAskedForAgainEveryTime)
{
    auto store = openStore();
    const ClipItem picture = *store->addImage(image(png(Qt::red)), png(Qt::red));
    const QString file = *store->imageURL(picture);
    const QByteArray bytes = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    ASSERT_TRUE(QFile::remove(file));
    // The failure must not be remembered: once the same bytes are back under the same name, the
    // next call has to decode them.
    EXPECT_FALSE(store->image(picture));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const auto decoded = store->image(picture);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), QSize(4, 4));
    store->deleteItem(picture.id);
    EXPECT_TRUE(store->items().isEmpty());
}

TEST_F(ClipStoreTest, ImageNamesNeverLeaveTheImagesFolder)
{
    QDir().mkpath(dataDir());
    const QString outside = m_dir.path() + u"/precious.txt";
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QFile file(historyPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // From data/images the two steps up lead to the fixture's folder, so this name points at
    // precious.txt there.
    file.write(
        R"([{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"image","imageName":"../../precious.txt","date":"2024-05-01T09:30:15Z","pinned":false,"hash":"i:1"}])");
    // Closing writes out the buffered bytes before the store reads the file.
    file.close();

    auto store = openStore();
    ASSERT_EQ(store->items().size(), 1);
    // The entry is loaded all the same, but it gets no path. Clearing, which deletes pictures of
    // removed entries, then has nothing to delete outside.
    EXPECT_FALSE(store->imageURL(store->items().first()));
    store->clear(false);
    EXPECT_TRUE(QFile::exists(outside));
}

TEST_F(ClipStoreTest, AppIconsAreLookedUpOncePerInstalledApplication)
{
    m_icons.installed = {u"firefox"_s};
    auto store = openStore();
    const ClipItem fromFirefox = store->add(text(u"a"_s, u"Firefox"_s));
    const ClipItem fromGone = store->add(text(u"b"_s, u"Gone"_s));

    EXPECT_TRUE(store->appIcon(fromFirefox));
    EXPECT_TRUE(store->appIcon(fromFirefox));
    // The second call is answered from the icon found by the first.
    EXPECT_EQ(m_icons.requests, 1);
    EXPECT_FALSE(store->appIcon(fromGone));
    EXPECT_FALSE(store->appIcon(fromGone));
    // One request for Firefox and two for the missing application: 1 + 2 = 3. An application
    // installed later can thus still get its icon.
    EXPECT_EQ(m_icons.requests, 3); // not found is not remembered
    EXPECT_FALSE(store->appIcon(text(u"c"_s)));
}

// Every kind of change, read back by a new store from the database alone.
struct ReopenCase
{
    const char* name;
    std::function<void(ClipStore&, const QList<ClipItem>& added)> change;
};

class ChangesSurviveAReopen : public ClipStoreTest, public ::testing::WithParamInterface<ReopenCase>
{
};

TEST_P(ChangesSurviveAReopen, InOrderWithEveryField)
{
    QList<ClipItem> added;
    {
        auto store = openStore();
        ClipItem picture = image(png(Qt::red));
        picture.app = u"GIMP"_s;
        picture.appBundle = u"gimp"_s;
        added.append(*store->addImage(picture, png(Qt::red)));
        added.append(store->add(text(u"Привет, world\n\tsecond line"_s, u"Editor"_s)));
        ClipItem files = ClipItem::ofFiles({u"/home/me/a b.txt"_s, u"/home/me/c"_s});
        files.date = m_clock.now();
        added.append(store->add(files));
        store->saveNow();
        m_clock.advance(5s);
        GetParam().change(*store, added);
        // A store closing before its delayed save still writes the change.
        const ClipRecords items = store->items();
        const QList<ClipItem> before(items.begin(), items.end());
        EXPECT_EQ(shown(*store), before);
        store.reset();
        const QList<ClipItem> after = saved();
        ASSERT_EQ(after.size(), before.size());
        for (qsizetype i = 0; i < before.size(); ++i)
            EXPECT_EQ(after[i], before[i]) << "entry " << i;
    }
    SaveQueue::waitForAll();
}

// The same change made by a later start, which holds none of the entries
// until it is asked for them, shows and saves what a store holding them
// all in memory shows.
TEST_P(ChangesSurviveAReopen, TheSameByALaterStart)
{
    const ClipItem picture = image(png(Qt::red));
    const ClipItem words = text(u"Привет, world\n\tsecond line"_s, u"Editor"_s);
    ClipItem files = ClipItem::ofFiles({u"/home/me/a b.txt"_s, u"/home/me/c"_s});
    files.date = m_clock.now();
    const auto fill = [&](ClipStore& store) {
        return QList<ClipItem>{*store.addImage(picture, png(Qt::red)), store.add(words),
                               store.add(files)};
    };
    const QString laterDir = m_dir.path() + u"/later"_s;
    fill(*std::make_unique<ClipStore>(laterDir, m_settings, m_clock, m_icons));
    SaveQueue::waitForAll();

    auto store = openStore();
    const QList<ClipItem> added = fill(*store);
    store->saveNow();
    m_clock.advance(5s);
    GetParam().change(*store, added);
    const QList<ClipItem> expected = shown(*store);
    {
        ClipStore later(laterDir, m_settings, m_clock, m_icons);
        GetParam().change(later, added);
        EXPECT_EQ(shown(later), expected) << "before its save";
    }
    SaveQueue::waitForAll();
    EXPECT_EQ(shown(ClipStore(laterDir, m_settings, m_clock, m_icons)), expected) << "saved";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangesSurviveAReopen,
    ::testing::Values(
        ReopenCase{"Nothing", [](ClipStore&, const QList<ClipItem>&) {}},
        ReopenCase{"CopiedAgainFromAnotherApp",
                   [](ClipStore& store, const QList<ClipItem>& added) {
                       ClipItem again = ClipItem::ofText(*added[1].text);
                       again.app = u"Terminal"_s;
                       again.appBundle = u"xterm"_s;
                       store.add(again);
                   }},
        ReopenCase{"Bumped",
                   [](ClipStore& store, const QList<ClipItem>& added) { store.bump(added[0].id); }},
        ReopenCase{"PinnedThenUnpinnedAnother",
                   [](ClipStore& store, const QList<ClipItem>& added) {
                       store.togglePin(added[0].id);
                       store.togglePin(added[2].id);
                       store.togglePin(added[2].id);
                   }},
        ReopenCase{"RecognisedTwice",
                   [](ClipStore& store, const QList<ClipItem>& added) {
                       store.setOCR(added[0].id, QString());
                       store.setOCR(added[0].id, u"INVOICE 42"_s);
                   }},
        ReopenCase{"Deleted", [](ClipStore& store,
                                 const QList<ClipItem>& added) { store.deleteItem(added[1].id); }},
        ReopenCase{"ClearedKeepingPinned",
                   [](ClipStore& store, const QList<ClipItem>& added) {
                       store.togglePin(added[1].id);
                       store.clear(true);
                   }},
        ReopenCase{"TrimmedByALowerLimit",
                   [](ClipStore& store, const QList<ClipItem>& added) {
                       store.togglePin(added[0].id);
                       store.setMaxItems(1);
                   }},
        ReopenCase{"AddedAfterTrimming",
                   [](ClipStore& store, const QList<ClipItem>& added) {
                       store.setMaxItems(2);
                       ClipItem newest = ClipItem::ofText(u"newest"_s);
                       // The same in every store that takes this change.
                       newest.id = QUuid::fromString(u"6f1c2b9e-0000-4000-8000-000000000001"_s);
                       newest.date = added[0].date.addSecs(60);
                       store.add(newest);
                   }}),
    CaseName());

TEST_F(ClipStoreTest, AHistoryFileIsImportedOnceAndRenamedAside)
{
    ClipItem pinned = text(u"pinned one"_s, u"Editor"_s);
    pinned.pinned = true;
    ClipItem picture = image(png(Qt::blue));
    picture.ocrText = u"TOTAL 12.50"_s;
    const QList<ClipItem> older{text(u"newest"_s), pinned, picture, text(u"oldest"_s)};
    const QByteArray file = HistoryFile::encode(older);
    writeFile(historyPath(), file);

    {
        const auto store = openStore();
        const ClipRecords items = store->items();
        EXPECT_EQ(QList<ClipItem>(items.begin(), items.end()), older);
    }
    EXPECT_EQ(saved(), older);
    EXPECT_FALSE(QFile::exists(historyPath()));
    QFile aside(historyPath() + u".imported"_s);
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    EXPECT_EQ(aside.readAll(), file);

    // A history file that turns up later (an older version ran) is not merged in.
    writeFile(historyPath(), HistoryFile::encode({text(u"from the older version"_s)}));
    EXPECT_EQ(saved(), older);
    EXPECT_EQ(openStore()->items().size(), older.size());
}

// Another program reading the database (after a crash, the first reader
// rebuilds the journal's index and holds it meanwhile) is waited for:
// a busy database is never taken for a damaged one.
TEST_F(ClipStoreTest, ADatabaseHeldByAnotherConnectionIsWaitedFor)
{
    {
        auto store = openStore();
        store->add(text(u"kept"_s));
    }
    SaveQueue::waitForAll();
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    std::thread other([&] {
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(databasePath()).constData(), &db);
        sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
                     nullptr);
        {
            const std::lock_guard lock(mutex);
            holding = true;
        }
        changed.notify_all();
        std::this_thread::sleep_for(300ms);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return holding; });
    }
    auto store = openStore();
    other.join();
    ASSERT_EQ(store->items().size(), 1);
    EXPECT_TRUE(QDir(dataDir()).entryList({u"*.unreadable-*"_s}).isEmpty());
}

// The index holds the beginning of a very long text; the rest is searched
// in memory, before and after a reopen.
TEST_F(ClipStoreTest, AVeryLongTextIsFoundByItsEnd)
{
    const QString longText =
        u"x"_s.repeated(HistoryDatabase::indexedLength) + u" Needle at the end"_s;
    {
        auto store = openStore();
        store->add(text(longText));
        store->add(text(u"short needle"_s));
    }
    SaveQueue::waitForAll();
    auto store = openStore();
    EXPECT_EQ(found(*store, u"NEEDLE AT"_s), QList<QUuid>{store->items()[1].id})
        << "the long text is the older entry";
    EXPECT_EQ(found(*store, u"needle"_s).size(), 2);
    EXPECT_TRUE(found(*store, u"haystack"_s).isEmpty());
}

struct MatchingCase
{
    const char* name;
    const char* query;
};

class Matching : public ClipStoreTest, public ::testing::WithParamInterface<MatchingCase>
{
};

// Whichever way the database answers (its index for a query few entries
// hold, a read of every row for a short or a common one), it finds what a
// search of each entry's texts in memory finds.
TEST_P(Matching, FindsWhatASearchOfEveryTextFinds)
{
    {
        auto store = openStore();
        for (int i = 0; i < 40; ++i)
            store->add(text(u"Invoice %1 paid"_s.arg(i), u"Mail"_s));
        store->add(text(u"Straße 12, Köln"_s, u"Firefox"_s));
        store->add(text(u"Съешь ещё этих БУЛОК"_s, u"Kate"_s));
        store->add(text(u"a*b?c[d] glob characters"_s));
        ClipItem picture = image(png(Qt::blue));
        store->add(picture);
        store->setOCR(picture.id, u"TOTAL DUE 42"_s);
    }
    SaveQueue::waitForAll();
    const auto store = openStore();
    const TextSearch search(QString::fromUtf8(GetParam().query));
    QList<QUuid> expected;
    for (const ClipItem& item : store->items()) {
        const auto holds = [&](const std::optional<QString>& field) {
            return field && search.foundIn(*field);
        };
        if (holds(item.text) || holds(item.app) || holds(item.ocrText))
            expected.append(item.id);
    }
    EXPECT_EQ(found(*store, QString::fromUtf8(GetParam().query)), expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Matching,
                         ::testing::Values(MatchingCase{"RareInTheIndex", "köln"},
                                           MatchingCase{"FoldedToRussianCapitals", "булок"},
                                           MatchingCase{"HeldByMostEntries", "invoice"},
                                           MatchingCase{"AnApplication", "mail"},
                                           MatchingCase{"ARareApplication", "firefox"},
                                           MatchingCase{"RecognisedText", "total due"},
                                           MatchingCase{"GlobCharactersStandForThemselves", "b?c["},
                                           MatchingCase{"TwoCharacters", "эт"},
                                           MatchingCase{"HeldByNone", "nowhere"}),
                         CaseName());

struct DamagedDatabaseCase
{
    const char* name;
    std::function<void(const QString& path)> damage;
};

class DamagedDatabase : public ClipStoreTest,
                        public ::testing::WithParamInterface<DamagedDatabaseCase>
{
};

TEST_P(DamagedDatabase, IsKeptAsideAndANewOneStarted)
{
    {
        auto store = openStore();
        store->add(text(u"before the damage"_s));
    }
    SaveQueue::waitForAll();
    GetParam().damage(databasePath());
    QFile damaged(databasePath());
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    const QByteArray bytes = damaged.readAll();
    damaged.close();

    auto store = openStore();
    EXPECT_TRUE(store->items().isEmpty());
    store->add(text(u"after"_s));
    store->saveNow();
    ASSERT_EQ(saved().size(), 1);
    const QStringList kept = QDir(dataDir()).entryList({u"history.sqlite.unreadable-*"_s});
    ASSERT_EQ(kept.size(), 1) << kept.join(u' ').toStdString();
    QFile old(dataDir() + u'/' + kept.first());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDatabase,
    ::testing::Values(DamagedDatabaseCase{"NotADatabase",
                                          [](const QString& path) {
                                              QFile::remove(path + u"-wal"_s);
                                              QFile file(path);
                                              file.open(QIODevice::WriteOnly);
                                              file.write(QByteArray(8192, 'x'));
                                          }},
                      DamagedDatabaseCase{"FromALaterVersion",
                                          [](const QString& path) {
                                              sqlite3Exec(path, "PRAGMA user_version = 99");
                                          }},
                      DamagedDatabaseCase{"AnEntryOfAnUnknownKind",
                                          [](const QString& path) {
                                              sqlite3Exec(path, "UPDATE entry SET kind = 'sound'");
                                          }}),
    CaseName());

} // namespace

namespace {

const QString token = u"ghp_16C7e42F292c6912E7710c838347Ae178B4a"_s;

// The first file under `dir` (the database, its journal, the settings
// beside it) whose bytes hold `needle`; empty when none does.
std::string fileHolding(const QString& dir, const QString& needle)
{
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle.toUtf8()))
            return file.fileName().toStdString();
    }
    return {};
}

} // namespace

TEST_F(ClipStoreTest, ASecretStaysInMemoryAndOutOfEveryFile)
{
    auto store = openStore();
    ClipItem secret = text(token);
    secret.secret = SecretKind::githubToken;
    store->add(text(u"ordinary"_s));
    store->add(secret);
    store->saveNow();

    ASSERT_EQ(shown(*store).size(), 2);
    EXPECT_EQ(shown(*store).first().text, token); // `print` reads it whole
    const ScopedLanguage english("en");
    EXPECT_EQ(shown(*store).first().title(), u"GitHub token · ••••••8B4a"_s);
    EXPECT_EQ(saved().size(), 1);
    EXPECT_EQ(store->items().size(), 1); // an export leaves it out too
    // Copied again: still one entry, still nowhere on disk.
    store->add(secret);
    EXPECT_EQ(store->count(), 2);
    store->saveNow();
    EXPECT_EQ(fileHolding(m_dir.path(), token), "");
    // Deleted, it is announced like a forgotten one: the clipboard may hold it.
    QSignalSpy gone(store.get(), &ClipStore::secretsForgotten);
    ClipItem other = text(u"Xk#9mP!2qR$wLz"_s);
    other.secret = SecretKind::password;
    store->add(other);
    store->deleteItem(other.id);
    ASSERT_EQ(gone.size(), 1);

    store.reset();
    EXPECT_EQ(fileHolding(m_dir.path(), token), "");
    EXPECT_EQ(openStore()->count(), 1);
}

TEST_F(ClipStoreTest, ASecretIsForgottenOnTimeUnlessPinned)
{
    m_settings.set(QLatin1StringView(SettingsKey::forgetSecretsAfter), 30);
    auto store = openStore();
    QSignalSpy forgotten(store.get(), &ClipStore::secretsForgotten);
    ClipItem first = text(token);
    first.secret = SecretKind::githubToken;
    ClipItem pinned = text(u"Xk#9mP!2qR$wLz"_s);
    pinned.secret = SecretKind::password;
    store->add(first);
    store->add(pinned);
    store->togglePin(pinned.id);

    m_clock.advance(29s);
    EXPECT_EQ(store->count(), 2);
    m_clock.advance(2s);
    ASSERT_EQ(store->order(), QList<QUuid>{pinned.id});
    ASSERT_EQ(forgotten.size(), 1);
    EXPECT_EQ(forgotten.first().first().value<QList<ClipRecord>>().first()->id, first.id);

    // Unpinned, its time starts then.
    m_clock.advance(60s);
    store->togglePin(pinned.id);
    m_clock.advance(29s);
    EXPECT_EQ(store->count(), 1);
    m_clock.advance(2s);
    EXPECT_EQ(store->count(), 0);

    // "When Kestrova quits": no timer at all.
    m_settings.set(QLatin1StringView(SettingsKey::forgetSecretsAfter), 0);
    store->add(first);
    m_clock.advance(3600s);
    EXPECT_EQ(store->count(), 1);
    store->forgetSecrets();
    EXPECT_EQ(store->count(), 0);
}

TEST_F(ClipStoreTest, ASecretIsFoundByItsKindNeverByItsText)
{
    auto store = openStore();
    ClipItem secret = text(token);
    secret.secret = SecretKind::githubToken;
    store->add(secret);
    const ScopedLanguage english("en");
    EXPECT_EQ(found(*store, u"token"_s), QList<QUuid>{secret.id});
    EXPECT_TRUE(found(*store, u"16C7e42"_s).isEmpty());
    store->saveNow();
    EXPECT_TRUE(found(*store, u"ghp_"_s).isEmpty());
}

TEST_F(ClipStoreTest, SecretsStoredBeforeAreTakenOffTheDiskOnce)
{
    m_settings.set(QLatin1StringView(SettingsKey::secrets), u"record"_s);
    {
        auto store = openStore();
        store->add(text(u"ordinary"_s));
        const QByteArray bytes = png(Qt::blue);
        const auto picture = store->addImage(image(bytes), bytes);
        ASSERT_TRUE(picture);
        store->setOCR(picture->id, u"a screenshot of "_s + token);
        store->add(text(token));
        store->saveNow();
    }
    ASSERT_NE(fileHolding(dataDir(), token), "") << "the fixture holds the token on disk";

    m_settings.set(QLatin1StringView(SettingsKey::secrets), u"protect"_s);
    {
        auto store = openStore();
        ASSERT_EQ(store->count(), 3);
        const ClipRecord front = store->record(store->order().first());
        ASSERT_TRUE(front && front->secret);
        EXPECT_EQ(*front->secret, SecretKind::githubToken);
        store->saveNow();
        EXPECT_EQ(saved().size(), 2); // "ordinary", and the picture without its text
        EXPECT_EQ(fileHolding(dataDir(), token), "");
    }
    EXPECT_EQ(m_settings.all().value(u"secretsSwept"_s).toArray(), QJsonArray{dataDir()});
    // The picture went with the store that found it.
    EXPECT_EQ(openStore()->count(), 1);
}

TEST_F(ClipStoreTest, APictureWhoseTextHoldsASecretKeepsNoTextAndGoesOnTime)
{
    auto store = openStore();
    const QByteArray bytes = png(Qt::red);
    const auto picture = store->addImage(image(bytes), bytes);
    ASSERT_TRUE(picture);
    const auto updated = store->setOCR(picture->id, u"token: "_s + token);
    ASSERT_TRUE(updated);
    // Not kept, and recognised again after a crash, which finds it again.
    EXPECT_FALSE(updated->ocrText);
    store->saveNow();
    EXPECT_EQ(fileHolding(dataDir(), token), "");
    const QString file = *store->imageURL(*picture);
    EXPECT_TRUE(QFile::exists(file));

    store->togglePin(picture->id);
    m_clock.advance(121s);
    EXPECT_EQ(store->count(), 1);
    store->togglePin(picture->id);
    m_clock.advance(119s);
    EXPECT_EQ(store->count(), 1);
    m_clock.advance(2s);
    EXPECT_EQ(store->count(), 0);
    EXPECT_FALSE(QFile::exists(file));
}

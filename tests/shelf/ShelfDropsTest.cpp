// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "FakeClock.h"
#include "FakePlatform.h"
#include "ScopedLanguage.h"
#include "shelf/ShelfStore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Drops files, text, links and pictures on a ShelfStore and checks which entries and files are
// left. The store hands its loads to a runner given by the test, so DropsTest can hold them back,
// run them in reverse and then wait for the main thread to add the results. Derived fixtures feed
// tables of strings, picture encodings and special files through the same path. The last tests
// destroy the store while a load or its result is still under way.
QByteArray pngBytes(QColor colour)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Creates the folders on the way. A failed open marks the test as failed but returns from this
// helper alone, so the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Holds the loads of a drop so the test decides when, and in which order, they run.
class DropsTest : public ::testing::Test
{
protected:
    // The runner only stores the job, so accept returns before any loading has been done.
    DropsTest()
        : m_store(m_data.path(), m_pasteboard, m_clock,
                  [this](std::function<void()> job) { m_jobs.push_back(std::move(job)); })
    {
    }

    // Runs the held loads last-first, then lets the main thread add the results.
    void finishLoadsInReverse()
    {
        // The spy has to exist before the jobs run, or a signal raised while they do would be
        // missed.
        QSignalSpy added(&m_store, &ShelfStore::itemsChanged);
        while (!m_jobs.empty()) {
            // The job is taken off the list before it is called, so a job that adds another one
            // does not disturb the loop.
            auto job = std::move(m_jobs.back());
            m_jobs.pop_back();
            job();
        }
        // wait() sees only signals that arrive while it waits; the count covers one that came
        // during the jobs. Refused drops pass through here too, so the signal has to come even
        // when no entry is added.
        ASSERT_TRUE(added.wait(2000) || added.count() > 0);
    }

    // Takes ownership of data. Because it is deleted before the held loads run, a load has to live
    // on what accept took out of it.
    void drop(QMimeData* data)
    {
        m_store.accept(*data);
        delete data; // the drop event's data is gone once accept returns
        finishLoadsInReverse();
    }

    // The caller owns the result; drop() deletes it.
    static QMimeData* urls(const QList<QUrl>& list)
    {
        auto* data = new QMimeData;
        data->setUrls(list);
        return data;
    }
    static QMimeData* text(const QString& string)
    {
        auto* data = new QMimeData;
        data->setText(string);
        return data;
    }

    QTemporaryDir m_data;
    // Ordinary files must live outside every temporary folder of the shelf's
    // rule; the build folder may itself be under /tmp.
    static QString ordinaryFolder()
    {
        // Compared as plain prefixes, so a folder such as /tmpfiles is passed over as well. That
        // is harmless here, as it just moves the choice on to the next candidate.
        const QStringList temporary = {u"/tmp"_s, u"/private/tmp"_s, u"/var/folders"_s,
                                       u"/private/var/folders"_s, QDir::tempPath()};
        for (const QString& candidate : {QDir::currentPath(), u"/var/tmp"_s, QDir::homePath()}) {
            if (std::none_of(temporary.cbegin(), temporary.cend(),
                             [&](const QString& t) { return candidate.startsWith(t); }))
                return candidate;
        }
        // Reached when none of the three candidates is outside the temporary folders, for instance
        // when the build and home folders are under /tmp and the temporary path is /var/tmp.
        return QDir::currentPath();
    }
    // The X's are replaced to give a unique name, and the folder is removed again with the
    // fixture.
    QTemporaryDir m_ordinary{ordinaryFolder() + u"/kestrova-shelf-test-XXXXXX"_s};
    FakePasteboard m_pasteboard;
    FakeClock m_clock;
    std::vector<std::function<void()>> m_jobs;
    // Declared last on purpose: it is built from the members above and its runner fills m_jobs, so
    // they must exist before it and outlive it.
    ShelfStore m_store;
};

TEST_F(DropsTest, ThreeFilesLandInDropOrderWhateverFinishesFirst)
{
    QList<QUrl> files;
    for (const char16_t* name : {u"A.txt", u"B.txt", u"C.txt"}) {
        const QString path = m_ordinary.path() + u'/' + QString::fromUtf16(name);
        writeFile(path, "x");
        files.append(QUrl::fromLocalFile(path));
    }
    m_store.add({});
    drop(urls(files));
    // The loads ran as C, B, A, so the order below has to come from the drop and not from which
    // load ended first.
    ASSERT_EQ(m_store.items().size(), 3);
    EXPECT_EQ(m_store.items()[0].name(), u"A.txt"_s);
    EXPECT_EQ(m_store.items()[1].name(), u"B.txt"_s);
    EXPECT_EQ(m_store.items()[2].name(), u"C.txt"_s);
    // Ordinary files are referenced where they are.
    EXPECT_FALSE(m_store.items()[0].owned);
    EXPECT_EQ(m_store.items()[0].path, m_ordinary.path() + u"/A.txt"_s);
    // Removing an entry that is merely a reference must leave the user's file on disk.
    m_store.remove(m_store.items()[0].id);
    EXPECT_TRUE(QFile::exists(m_ordinary.path() + u"/A.txt"_s));
}

TEST_F(DropsTest, TemporaryFilesAreCopiedUnderAFreeName)
{
    QTemporaryDir temporary; // under the temporary folder
    const QString source = temporary.path() + u"/note.txt"_s;
    writeFile(source, "dragged");
    // Takes the name in the shelf's folder, so the copy has to move on to "note 2.txt" instead of
    // overwriting this file.
    writeFile(m_store.dir() + u"/note.txt"_s, "already here");

    // No folder named sub exists, so the path leads to the file only after its dots have been
    // resolved as text.
    drop(urls({QUrl::fromLocalFile(temporary.path() + u"/./sub/../note.txt"_s)}));
    ASSERT_EQ(m_store.items().size(), 1);
    const ShelfItem& copied = m_store.items().first();
    EXPECT_TRUE(copied.owned);
    EXPECT_EQ(copied.path, m_store.dir() + u"/note 2.txt"_s);
    QFile copy(*copied.path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "dragged");
    QFile kept(m_store.dir() + u"/note.txt"_s);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "already here");
}

TEST_F(DropsTest, PicturesBecomePngFilesOfTheirOwn)
{
    // The names checked below begin with a translated word, so the language is fixed.
    ScopedLanguage lang(QByteArray("en"));
    for (const QColor colour : {QColor(Qt::red), QColor(Qt::blue)}) {
        auto* data = new QMimeData;
        data->setData(u"image/png"_s, pngBytes(colour));
        // Both pictures are accepted before either is loaded, so their loads meet in one run and
        // compete for the same name.
        m_store.accept(*data);
        delete data;
    }
    finishLoadsInReverse();
    // The helper may return at the first change of the list; this lets a second result that is
    // still queued come in.
    QCoreApplication::processEvents();
    ASSERT_EQ(m_store.items().size(), 2);
    QStringList names;
    for (const ShelfItem& item : m_store.items()) {
        EXPECT_TRUE(item.owned);
        EXPECT_TRUE(item.name().startsWith(u"Image "));
        EXPECT_TRUE(item.name().endsWith(u".png"));
        names.append(item.name());
        // A file that cannot be decoded gives a null image, so this checks the content and not
        // just the name.
        EXPECT_FALSE(QImage(*item.path).isNull());
    }
    EXPECT_NE(names[0], names[1]); // same second: the second gets " 2"
}

struct StringCase
{
    const char* name;
    QString dropped;
    // Absent when the string must leave no entry at all.
    std::optional<ShelfItem::Kind> kind;
    QString text;
};

// DropsTest is already a gtest Test, so the parameter comes from the bare interface; TestWithParam
// would bring in a second Test base.
class DroppedString : public DropsTest, public ::testing::WithParamInterface<StringCase>
{
};

TEST_P(DroppedString, FollowsTheStringRule)
{
    const StringCase& c = GetParam();
    m_store.add({});
    drop(text(c.dropped));
    if (!c.kind) {
        EXPECT_TRUE(m_store.items().isEmpty());
        return;
    }
    ASSERT_EQ(m_store.items().size(), 1);
    EXPECT_EQ(m_store.items().first().kind, *c.kind);
    EXPECT_EQ(m_store.items().first().text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DroppedString,
    ::testing::Values(StringCase{"Blanks", u"  \n \t"_s, std::nullopt, {}},
                      StringCase{"LinkTrimmed", u" https://example.com/a "_s, ShelfItem::Kind::link,
                                 u"https://example.com/a"_s},
                      StringCase{"BlankInsideIsText", u" https://example.com/a b "_s,
                                 ShelfItem::Kind::text, u" https://example.com/a b "_s},
                      StringCase{"FtpIsText", u"ftp://example.com/file"_s, ShelfItem::Kind::text,
                                 u"ftp://example.com/file"_s},
                      StringCase{"HttpLookalikeIsText", u"httpx://example.com/"_s,
                                 ShelfItem::Kind::text, u"httpx://example.com/"_s},
                      StringCase{"PlainText", u"remember the milk\n"_s, ShelfItem::Kind::text,
                                 u"remember the milk\n"_s}),
    CaseName());

// Pictures offered in one encoding only, as some applications drag them.
struct PictureCase
{
    const char* name;
    const char* type;
    const char* format; // QImageWriter's name of the encoding
};

class DroppedPicture : public DropsTest, public ::testing::WithParamInterface<PictureCase>
{
};

TEST_P(DroppedPicture, IsAcceptedAndKeptAsPng)
{
    const QString type = QString::fromLatin1(GetParam().type);
    // Being able to decode a type is not enough; it must also be among those the shelf announces.
    EXPECT_TRUE(ShelfStore::dropTypes().contains(type));
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt needs a plugin to write the format, and WebP and TIFF come with its separate image
    // formats module. Where that is not installed the test fails here, before the shelf is
    // involved.
    ASSERT_TRUE(image.save(&buffer, GetParam().format));
    auto* data = new QMimeData;
    data->setData(type, bytes);
    m_store.add({});
    drop(data);
    ASSERT_EQ(m_store.items().size(), 1);
    EXPECT_TRUE(m_store.items().first().owned);
    // An unreadable file would give a size of 0 x 0, so this also shows that the kept picture can
    // be decoded.
    EXPECT_EQ(QImage(*m_store.items().first().path, "PNG").size(), QSize(8, 6));
}

INSTANTIATE_TEST_SUITE_P(Cases, DroppedPicture,
                         ::testing::Values(PictureCase{"Jpeg", "image/jpeg", "JPEG"},
                                           PictureCase{"Webp", "image/webp", "WEBP"},
                                           PictureCase{"Bmp", "image/bmp", "BMP"},
                                           PictureCase{"Tiff", "image/tiff", "TIFF"}),
                         CaseName());

// Dropped things that are not plain files or folders, or too large to copy.
// None may block a load: each would hold a copy thread forever or for long.
struct SpecialDropCase
{
    const char* name;
    // Makes the dropped path inside a temporary folder; returns it.
    std::function<QString(const QString& temporary)> make;
    // The entry the drop leaves: absent when refused.
    std::optional<bool> owned;
    // Names inside the kept copy of a folder.
    QStringList copied;
};

class SpecialDrop : public DropsTest, public ::testing::WithParamInterface<SpecialDropCase>
{
};

TEST_P(SpecialDrop, NeverBlocksAndKeepsOnlyFiles)
{
    QTemporaryDir temporary;
    const QString path = GetParam().make(temporary.path());
    drop(urls({QUrl::fromLocalFile(path)}));
    if (!GetParam().owned) {
        EXPECT_TRUE(m_store.items().isEmpty());
        return;
    }
    ASSERT_EQ(m_store.items().size(), 1);
    const ShelfItem item = m_store.items().first();
    EXPECT_EQ(item.owned, *GetParam().owned);
    // An owned entry points at the shelf's copy, any other at the dropped path itself; the two
    // must never be mixed, or removing an entry could hit the wrong file.
    EXPECT_EQ(item.path == path, !*GetParam().owned);
    if (!GetParam().copied.isEmpty()) {
        // QDir::System makes the listing include pipes and sockets. Without it a pipe that was
        // copied by mistake would not show up and the check would pass.
        EXPECT_EQ(
            QDir(*item.path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            GetParam().copied);
    }
}

// Opening a pipe to read waits until someone opens it to write, and nobody does so here. A load
// that tried would hang.
QString makeFifo(const QString& path)
{
    ::mkfifo(QFile::encodeName(path).constData(), 0600);
    return path;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpecialDrop,
    ::testing::Values(
        SpecialDropCase{"Pipe",
                        [](const QString& folder) { return makeFifo(folder + u"/pipe"_s); },
                        std::nullopt,
                        {}},
        SpecialDropCase{"Socket",
                        [](const QString& folder) {
                            const QString path = folder + u"/socket"_s;
                            // bind creates the entry in the folder and close leaves it there, so
                            // the socket is still on disk when it is dropped.
                            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                            sockaddr_un address = {};
                            address.sun_family = AF_UNIX;
                            // The structure starts zeroed and the last byte is not written, so the
                            // path ends in a NUL whatever its length.
                            std::strncpy(address.sun_path, QFile::encodeName(path).constData(),
                                         sizeof address.sun_path - 1);
                            ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
                            ::close(fd);
                            return path;
                        },
                        std::nullopt,
                        {}},
        SpecialDropCase{"Device", [](const QString&) { return u"/dev/null"_s; }, std::nullopt, {}},
        // Sparse: three gigabytes of nothing on disk.
        SpecialDropCase{"OverTheCopyLimit",
                        [](const QString& folder) {
                            // A temporary file would normally be copied. One over the limit is
                            // kept as a reference to where it lies, hence the false below.
                            QFile huge(folder + u"/huge.bin"_s);
                            if (huge.open(QIODevice::WriteOnly))
                                huge.resize(qint64(3) * 1024 * 1024 * 1024);
                            return huge.fileName();
                        },
                        false,
                        {}},
        SpecialDropCase{"FolderWithAPipe",
                        [](const QString& folder) {
                            // The folder as a whole is accepted and copied. The pipe inside is
                            // left out without spoiling the rest, so note.txt alone is expected in
                            // the copy.
                            QDir().mkpath(folder + u"/folder"_s);
                            QFile file(folder + u"/folder/note.txt"_s);
                            if (file.open(QIODevice::WriteOnly))
                                file.write("note");
                            makeFifo(folder + u"/folder/pipe"_s);
                            return folder + u"/folder"_s;
                        },
                        true,
                        {u"note.txt"_s}}),
    CaseName());

// Dragged addresses of other schemes are kept, as text that opens nothing.
TEST_F(DropsTest, OnlyWebAddressesBecomeLinks)
{
    // Both addresses come in one drop, so the kind is decided for each address and not for the
    // drop as a whole.
    drop(urls({QUrl(u"smb://server/share"_s), QUrl(u"https://example.com/"_s)}));
    ASSERT_EQ(m_store.items().size(), 2);
    EXPECT_EQ(m_store.items()[0].kind, ShelfItem::Kind::text);
    EXPECT_EQ(m_store.items()[0].text, u"smb://server/share"_s);
    EXPECT_EQ(m_store.items()[1].kind, ShelfItem::Kind::link);
}

TEST_F(DropsTest, ABrowserLinkDragBecomesALink)
{
    EXPECT_TRUE(ShelfStore::dropTypes().contains(u"text/x-moz-url"_s));
    // This type carries UTF-16 text with the address on the first line and the page title on the
    // second. The size is doubled below because QString counts 16-bit units and QByteArray counts
    // bytes.
    const QString offered = u"https://example.com/a?b=1\nExample page"_s;
    auto* data = new QMimeData;
    data->setData(u"text/x-moz-url"_s,
                  QByteArray(reinterpret_cast<const char*>(offered.utf16()), offered.size() * 2));
    m_store.add({});
    drop(data);
    ASSERT_EQ(m_store.items().size(), 1);
    EXPECT_EQ(m_store.items().first().kind, ShelfItem::Kind::link);
    EXPECT_EQ(m_store.items().first().text, u"https://example.com/a?b=1"_s);
}

TEST_F(DropsTest, SameTextAgainMovesTheEntryUp)
{
    drop(text(u"one"_s));
    const QUuid first = m_store.items().first().id;
    drop(text(u"two"_s));
    drop(text(u"one"_s));
    // Three drops leave two entries: the repeated text brings back the first entry with its old id
    // instead of making a new one.
    ASSERT_EQ(m_store.items().size(), 2);
    EXPECT_EQ(m_store.items().first().id, first);
}

TEST_F(DropsTest, ItemsGoingOut)
{
    const QString path = m_ordinary.path() + u"/gone.txt"_s;
    writeFile(path, "x");
    ShelfItem file;
    file.kind = ShelfItem::Kind::file;
    file.path = path;
    // The caller owns what provider returns, here through the unique_ptr.
    std::unique_ptr<QMimeData> present(m_store.provider(file));
    EXPECT_EQ(present->urls(), QList<QUrl>{QUrl::fromLocalFile(path)});
    QFile::remove(path);
    // Asked again after the file was deleted: the same item now offers no formats, so a drag
    // cannot hand out an address that leads nowhere.
    std::unique_ptr<QMimeData> missing(m_store.provider(file));
    EXPECT_TRUE(missing->formats().isEmpty());

    ShelfItem badLink;
    badLink.kind = ShelfItem::Kind::link;
    // The space in the host makes this an invalid address. It is copied as plain text, with no URL
    // beside it.
    badLink.text = u"http://exa mple"_s;
    m_store.copy(badLink);
    EXPECT_EQ(m_pasteboard.content().string, u"http://exa mple"_s);
    EXPECT_TRUE(m_pasteboard.content().urls.isEmpty());
}

// Quitting while a dropped file is still being copied: the load must finish
// without touching the store that is gone, and take its copy away with it.
TEST(ShelfDropLifetime, ALoadOutlivingTheStoreRemovesItsCopyQuietly)
{
    QTemporaryDir data;
    QTemporaryDir temporary; // under the temporary folder, so the file is copied
    // A large file, so the store usually goes while the copy runs; either way
    // the copy must not stay behind.
    const QString slow = temporary.path() + u"/slow.txt"_s;
    {
        QFile sparse(slow);
        ASSERT_TRUE(sparse.open(QIODevice::WriteOnly));
        // Setting the length gives a 64 MiB file without writing its contents, which keeps the
        // setup quick while the copy still takes time.
        ASSERT_TRUE(sparse.resize(qint64(64) * 1024 * 1024));
    }
    FakePasteboard pasteboard;
    FakeClock clock;
    // The threads are kept so that they can be joined; destroying one that is still joinable would
    // end the program.
    std::vector<std::thread> loads;
    // Held by pointer so that it can be destroyed in the middle of the test. The runner starts a
    // thread for each load, so accept returns while the copy goes on.
    auto store = std::make_unique<ShelfStore>(
        data.path(), pasteboard, clock,
        [&](std::function<void()> job) { loads.emplace_back(std::move(job)); });
    // Noted now, as the store can no longer be asked for its folder once it is gone.
    const QString copy = store->dir() + u"/slow.txt"_s;

    QMimeData drop;
    drop.setUrls({QUrl::fromLocalFile(slow)});
    store->accept(drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copy); }, 5000)); // copying has begun
    store.reset();

    // The load has to be over before the folder is looked at, or the copy could still be
    // appearing. The main loop then gets its turn, for anything the load has queued there.
    for (std::thread& load : loads)
        load.join();
    QCoreApplication::processEvents();
    EXPECT_FALSE(QFile::exists(copy));
    // The late result must not write the shelf's list either.
    EXPECT_FALSE(QFile::exists(data.path() + u"/shelf/shelf.json"_s));
}

// The store goes between the end of the loads and the main thread's turn.
TEST(ShelfDropLifetime, ResultsQueuedForAStoreThatIsGoneAreCleanedUp)
{
    QTemporaryDir data;
    FakePasteboard pasteboard;
    FakeClock clock;
    // This runner calls the job inside accept, so loading is finished when accept returns and the
    // main thread's part is what remains.
    auto store = std::make_unique<ShelfStore>(data.path(), pasteboard, clock,
                                              [](std::function<void()> job) { job(); });
    QMimeData drop;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    drop.setImageData(picture);
    // The picture is offered twice, as image data and as PNG bytes, and must still end up as a
    // single file.
    drop.setData(u"image/png"_s, pngBytes(Qt::green));
    store->accept(drop); // loaded at once; the result waits for the main loop
    const QString dir = store->dir();
    // Shows that the file was there before the store went; without this the empty folder at the
    // end would prove nothing.
    EXPECT_EQ(QDir(dir).entryList({u"*.png"_s}).size(), 1);
    store.reset();
    // Runs the queued result with its store gone. It must not reach into the store, and by the end
    // of it the file has to be deleted.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QDir(dir).entryList({u"*.png"_s}).isEmpty());
}

} // namespace

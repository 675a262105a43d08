// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shelf/ShelfStore.h"
#include "CaseName.h"
#include "FakeClock.h"
#include "FakePlatform.h"
#include "shelf/ShelfFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the shelf against a real temporary folder: what is loaded from and saved to
// shelf/shelf.json, which files on disk may be deleted, and what items give as name, address and
// icon. The fixture owns the folder with a fake pasteboard and a fake clock, and every store it
// opens within one test works on that same folder, so opening another stands in for a restart.
// Tests build items and files with the small helpers, act through the store, then often read the
// folder directly to see the effect on disk. Rule tables drive the parameterised tests, one row
// per case.
ShelfItem entry(ShelfItem::Kind kind, std::optional<QString> path, std::optional<QString> text,
                bool owned = false)
{
    ShelfItem item;
    item.kind = kind;
    item.path = std::move(path);
    item.text = std::move(text);
    item.owned = owned;
    return item;
}

// Makes missing parent folders first, so tests can write into the shelf folder before any store
// has made it. An existing file is replaced. The ASSERT leaves only this helper when opening
// fails; the calling test goes on, with the failure recorded.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A missing file and an empty one both give an empty array, so tests that care about the
// difference ask QFile::exists or compare with known bytes.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ShelfStoreTest : public ::testing::Test
{
protected:
    // Each call loads afresh from what is on disk at that moment. The store is handed the
    // fixture's pasteboard and clock, and as a local of the test body it is gone before they are.
    std::unique_ptr<ShelfStore> open()
    {
        return std::make_unique<ShelfStore>(m_dir.path(), m_pasteboard, m_clock);
    }
    QString shelfDir() const { return m_dir.path() + u"/shelf"; }
    QString shelfFile() const { return shelfDir() + u"/shelf.json"; }

    // Declared first and so destroyed last: the folder is removed only after the fakes are gone.
    // Every test gets a new fixture and with it an empty folder.
    QTemporaryDir m_dir;
    FakePasteboard m_pasteboard;
    FakeClock m_clock;
};

TEST_F(ShelfStoreTest, FirstStartMakesTheFolderAndNoFile)
{
    auto store = open();
    EXPECT_TRUE(QFileInfo(shelfDir()).isDir());
    EXPECT_TRUE(store->items().isEmpty());
    // Opening alone writes no index. The leftovers test relies on this too: it opens a store to
    // get the folder made, and its case without shelf.json must still find none.
    EXPECT_FALSE(QFile::exists(shelfFile()));
}

// Compares the exact bytes, so a change to key order, upper-case ids, escaped slashes or the date
// form fails here even if decoding would still accept it. An absent path or text is left out of
// the object, not written as null.
TEST_F(ShelfStoreTest, FileFormatRoundTrip)
{
    ShelfItem file = entry(ShelfItem::Kind::file, u"/home/u/a b.pdf"_s, {});
    file.id = QUuid::fromString(u"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6"_s);
    file.date = QDateTime(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC);
    ShelfItem link = entry(ShelfItem::Kind::link, {}, u"https://example.com/x"_s);
    link.id = QUuid::fromString(u"00000000-0000-4000-8000-000000000001"_s);
    // Half a second later than the first item, yet both are written as 09:30:00Z. That is why only
    // the first item is compared whole after decoding, while the second is compared by its date
    // alone.
    link.date = file.date.addMSecs(500);
    const QByteArray bytes = ShelfFile::encode({file, link});
    EXPECT_EQ(
        bytes,
        R"([{"id":"0D1E2F3A-4B5C-6D7E-8F90-A1B2C3D4E5F6","kind":"file","path":"\/home\/u\/a b.pdf","owned":false,"date":"2024-05-01T09:30:00Z"},)"
        R"({"id":"00000000-0000-4000-8000-000000000001","kind":"link","text":"https:\/\/example.com\/x","owned":false,"date":"2024-05-01T09:30:00Z"}])");
    const auto back = ShelfFile::decode(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first(), file);
    EXPECT_EQ(back->at(1).date, file.date); // fractions are dropped
}

// An index that must be refused as a whole: an unknown kind, a missing field, a date with
// fractions, which the encoder itself does not write, or a top level that is not an array.
struct UnreadableCase
{
    const char* name;
    QByteArray json;
};

// ShelfStoreTest already brings in ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base. The other parameterised fixtures
// built on ShelfStoreTest do the same.
class ShelfUnreadable : public ShelfStoreTest, public ::testing::WithParamInterface<UnreadableCase>
{
};

TEST_P(ShelfUnreadable, StartsEmptyAndKeepsTheFile)
{
    writeFile(shelfFile(), GetParam().json);
    auto store = open();
    EXPECT_TRUE(store->items().isEmpty());
    // The first change has to write a new index where the unreadable one lies. By then the old
    // bytes must have moved to a shelf.json.unreadable-* name, or this save would destroy the
    // user's only copy.
    store->add({entry(ShelfItem::Kind::text, {}, u"new"_s)});
    EXPECT_EQ(ShelfFile::decode(readFile(shelfFile()))->size(), 1);
    const QStringList kept = QDir(shelfDir()).entryList({u"shelf.json.unreadable-*"_s});
    // Exactly one copy, holding the original bytes unchanged, so that nothing is lost by starting
    // empty.
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(readFile(shelfDir() + u'/' + kept.first()), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfUnreadable,
    ::testing::Values(
        UnreadableCase{
            "BadKind",
            R"([{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"video","owned":false,"date":"2024-05-01T09:30:00Z"}])"},
        UnreadableCase{
            "MissingOwned",
            R"([{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"text","date":"2024-05-01T09:30:00Z"}])"},
        UnreadableCase{
            "FractionalDate",
            R"([{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"text","owned":false,"date":"2024-05-01T09:30:00.5Z"}])"},
        UnreadableCase{"NotAnArray", R"({"id":1})"}),
    CaseName());

TEST_F(ShelfStoreTest, EmptyArrayAndBareFileEntryLoad)
{
    // A null path loads like an absent one, and a date with an offset such as +03:00 is accepted
    // as well as one ending in Z. With no path to work on, name, address, existence and icon must
    // all come back empty instead of failing.
    writeFile(
        shelfFile(),
        R"([{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"file","owned":false,"date":"2024-05-01T09:30:00+03:00","path":null}])");
    auto store = open();
    ASSERT_EQ(store->items().size(), 1);
    const ShelfItem& bare = store->items().first();
    EXPECT_EQ(bare.name(), QString());
    EXPECT_FALSE(bare.url());
    EXPECT_FALSE(bare.exists());
    EXPECT_FALSE(store->icon(bare));

    writeFile(shelfFile(), "[]");
    EXPECT_TRUE(open()->items().isEmpty());
}

TEST_F(ShelfStoreTest, AddMergesDuplicatesAndKeepsOrder)
{
    auto store = open();
    store->add({entry(ShelfItem::Kind::link, {}, u"https://a.org"_s)});
    const ShelfItem link = store->items().first();
    // Items go to the front one by one, so the last of a batch ends up first: adding A then B over
    // the link gives B, A, link.
    store->add(
        {entry(ShelfItem::Kind::text, {}, u"A"_s), entry(ShelfItem::Kind::text, {}, u"B"_s)});
    EXPECT_EQ(store->items()[0].text, u"B"_s);
    EXPECT_EQ(store->items()[1].text, u"A"_s);

    // The repeated link is not added a second time: the count stays at 3, and the entry moves from
    // last place to first, keeping its id and taking a date no older than before. Code that holds
    // an id therefore still finds the entry.
    store->add({entry(ShelfItem::Kind::link, {}, u"https://a.org"_s)});
    ASSERT_EQ(store->items().size(), 3);
    EXPECT_EQ(store->items().first().id, link.id);
    EXPECT_GE(store->items().first().date, link.date);
    // The same text as a link is another entry.
    store->add({entry(ShelfItem::Kind::text, {}, u"https://a.org"_s)});
    EXPECT_EQ(store->items().size(), 4);
    EXPECT_EQ(ShelfFile::decode(readFile(shelfFile()))->size(), 4);
}

TEST_F(ShelfStoreTest, RemoveAndClearDeleteOnlyOwnedFiles)
{
    auto store = open();
    const QString owned = shelfDir() + u"/mine.txt";
    const QString referenced = m_dir.path() + u"/theirs.txt";
    writeFile(owned, "x");
    writeFile(referenced, "y");
    // The second item lands in front of the first, so the referenced file is at index 0 and the
    // owned one at index 1, which the removal below depends on.
    store->add({entry(ShelfItem::Kind::file, owned, {}, true),
                entry(ShelfItem::Kind::file, referenced, {}, false)});

    // An id that is not on the shelf is ignored, and no other entry goes in its place.
    store->remove(QUuid::createUuid());
    EXPECT_EQ(store->items().size(), 2);
    store->remove(store->items()[1].id); // the owned one
    EXPECT_FALSE(QFile::exists(owned));
    store->clear();
    EXPECT_TRUE(QFile::exists(referenced));
    EXPECT_TRUE(store->items().isEmpty());
    // Clearing leaves an index with an empty array, not a missing file, so the next start has a
    // good file to load.
    EXPECT_EQ(readFile(shelfFile()), "[]");
}

// An owned entry whose path is not inside this store's shelf folder: `clear`
// and `remove` must leave what it names alone.
struct OutsideCase
{
    const char* name;
    // Builds the entry's path from the data folder and a folder outside it.
    std::function<QString(const QString& data, const QString& outside)> path;
};

class ShelfOwnedOutside : public ShelfStoreTest, public ::testing::WithParamInterface<OutsideCase>
{
};

// The owned flag alone does not permit deletion, since it is read from a file; where the path
// really leads decides. The entry itself still leaves the shelf.
TEST_P(ShelfOwnedOutside, IsNeverDeleted)
{
    QTemporaryDir outside;
    writeFile(outside.path() + u"/keep/precious.txt"_s, "mine");
    // Some rows put symbolic links into the shelf folder while building their path, so it must
    // exist before the path is asked for.
    QDir().mkpath(shelfDir());
    const QString path = GetParam().path(m_dir.path(), outside.path());
    // The path is built once, and the second round opens a new store on the folder the first one
    // left. The first round goes through remove, the second through clear, as both can delete
    // files.
    for (const bool clearing : {false, true}) {
        auto store = open();
        store->add({entry(ShelfItem::Kind::file, path, {}, true)});
        clearing ? store->clear() : store->remove(store->items().first().id);
        EXPECT_TRUE(store->items().isEmpty());
        EXPECT_EQ(readFile(outside.path() + u"/keep/precious.txt"_s), "mine");
        // For the rows that name the shelf folder itself, deleting that path would take the index
        // and everything beside it.
        EXPECT_TRUE(QFileInfo(shelfFile()).isFile());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfOwnedOutside,
    ::testing::Values(OutsideCase{"AnotherFolder",
                                  [](const QString&, const QString& outside) -> QString {
                                      return outside + u"/keep"_s;
                                  }},
                      OutsideCase{"DotDotOutOfTheShelf",
                                  [](const QString& data, const QString& outside) -> QString {
                                      const QString shelf = data + u"/shelf"_s;
                                      // With data in /tmp/a and the outside folder at /tmp/b this
                                      // gives /tmp/a/shelf/../../b/keep. It starts with the
                                      // shelf's path as text but resolves to /tmp/b/keep, so
                                      // comparing prefixes is not enough.
                                      return shelf + u'/' +
                                             QDir(shelf).relativeFilePath(outside + u"/keep"_s);
                                  }},
                      OutsideCase{"ThroughALinkedFolder",
                                  [](const QString& data, const QString& outside) -> QString {
                                      // The path built from this link has no dots and lies below
                                      // the shelf as text; only resolving the link shows that it
                                      // ends outside.
                                      QFile::link(outside, data + u"/shelf/away"_s);
                                      return data + u"/shelf/away/keep"_s;
                                  }},
                      OutsideCase{"TheShelfFolderItself",
                                  [](const QString& data, const QString& outside) -> QString {
                                      // The link gives a recursive delete of the shelf folder a
                                      // way out to the precious file, should it follow links.
                                      QFile::link(outside + u"/keep"_s,
                                                  data + u"/shelf/inside.txt"_s);
                                      return data + u"/shelf"_s;
                                  }},
                      OutsideCase{"TheShelfFolderWithADot",
                                  [](const QString& data, const QString&) -> QString {
                                      // Here even the shelf's path with a slash after it is a
                                      // prefix, yet the path names the folder itself and not
                                      // something in it.
                                      return data + u"/shelf/."_s;
                                  }}),
    CaseName());

TEST_F(ShelfStoreTest, ACopiedDataFolderDeletesOnlyItsOwnFiles)
{
    // The copy's shelf.json still names the original folder's files as owned.
    auto original = open();
    writeFile(shelfDir() + u"/photo.png"_s, "png");
    original->add({entry(ShelfItem::Kind::file, shelfDir() + u"/photo.png"_s, {}, true)});
    QTemporaryDir copy;
    // Copies the index byte for byte, so its one entry points into the first folder although a
    // file of the same name lies in the copy.
    writeFile(copy.path() + u"/shelf/shelf.json"_s, readFile(shelfFile()));
    writeFile(copy.path() + u"/shelf/photo.png"_s, "png");

    ShelfStore copied(copy.path(), m_pasteboard, m_clock);
    ASSERT_EQ(copied.items().size(), 1);
    copied.clear();
    EXPECT_TRUE(QFile::exists(shelfDir() + u"/photo.png"_s));

    // A link to the original is the copy's own file: the link goes, not its target.
    QFile::link(shelfDir() + u"/photo.png"_s, copy.path() + u"/shelf/linked.png"_s);
    copied.add({entry(ShelfItem::Kind::file, copy.path() + u"/shelf/linked.png"_s, {}, true)});
    copied.clear();
    // Asks about the link itself. QFile::exists follows links, so it would also say no if the
    // target had been deleted and the link left dangling.
    EXPECT_FALSE(QFileInfo(copy.path() + u"/shelf/linked.png"_s).isSymLink());
    EXPECT_TRUE(QFile::exists(shelfDir() + u"/photo.png"_s));
}

// What a kill in the middle of drops leaves in the shelf folder next to the
// entries' own files, and what the next start makes of it.
struct LeftoverCase
{
    const char* name;
    // shelf.json, written from the shelf folder's path; absent: no file.
    std::function<std::optional<QByteArray>(const QString& shelf)> json;
    QStringList remaining; // top-level names in the shelf folder afterwards
    qsizetype entries;
    // Whether the program made the shelf folder; else it was there before
    // (a data folder pointed at a home or shared folder).
    bool madeHere = true;
};

class ShelfLeftovers : public ShelfStoreTest, public ::testing::WithParamInterface<LeftoverCase>
{
};

TEST_P(ShelfLeftovers, GoAfterAGoodLoadOnly)
{
    // The store is dropped at once; it is opened only so that the program makes the folder and
    // leaves its marker there. Otherwise writeFile below makes the folder, and the store later
    // finds one that is already present.
    if (GetParam().madeHere)
        open();
    const QString shelf = shelfDir();
    writeFile(shelf + u"/kept.png"_s, "png");
    writeFile(shelf + u"/moved.png"_s, "png");
    writeFile(shelf + u"/referenced.txt"_s, "ref");
    writeFile(shelf + u"/opened folder/inner.txt"_s, "inner");
    writeFile(shelf + u"/shelf.json.unreadable-20240501T093000Z"_s, "old");
    writeFile(shelf + u"/cut short.bin"_s, "half");
    writeFile(shelf + u"/cut folder/part.txt"_s, "part");
    writeFile(shelf + u"/.hidden.part"_s, "part");
    writeFile(shelf + u"/shelf.json.a1B2c3"_s, "[{");
    writeFile(shelf + u"/Image 2024-05-01 09.30.00.png"_s, "cut");
    writeFile(shelf + u"/Картинка 2024-05-01 09.30.00 2.png"_s, "cut");
    QTemporaryDir outside;
    writeFile(outside.path() + u"/precious.txt"_s, "mine");
    ASSERT_TRUE(QFile::link(outside.path(), shelf + u"/away"_s));
    const std::optional<QByteArray> json = GetParam().json(shelf);
    if (json)
        writeFile(shelfFile(), *json);

    // Loading and cleaning up are separate steps. The count in between is the 12 names made above,
    // plus shelf.json if written, plus the marker if the program made the folder: 14 for GoodFile,
    // 13 for the folder made elsewhere.
    auto store = open();
    EXPECT_EQ(QDir(shelf)
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                  .size(),
              12 + int(json.has_value()) + int(GetParam().madeHere))
        << "loading touches no file";
    store->removeLeftovers();
    EXPECT_EQ(store->items().size(), GetParam().entries);
    QStringList remaining = QDir(shelf).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                  QDir::NoDotAndDotDot);
    // The marker is already covered by the count above, so the expected lists need not name it.
    remaining.removeAll(u".kestrova-shelf"_s);
    remaining.sort();
    QStringList expected = GetParam().remaining;
    expected.sort();
    EXPECT_EQ(remaining.join(u" | "_s).toStdString(), expected.join(u" | "_s).toStdString());
    EXPECT_EQ(readFile(outside.path() + u"/precious.txt"_s), "mine");
    if (json) {
        // Cleaning up does not rewrite the index, so an entry with an old folder's path keeps that
        // path in the file.
        EXPECT_EQ(readFile(shelfFile()), *json);
    }
    // The listing shows top-level names only, so a folder could survive with its contents gone.
    // This looks inside.
    if (expected.contains(u"opened folder"_s)) {
        EXPECT_EQ(readFile(shelf + u"/opened folder/inner.txt"_s), "inner");
    }
}

// Every name the test puts in the shelf folder, with or without shelf.json.
QStringList everything(bool withIndex)
{
    QStringList names = {u"kept.png"_s,
                         u"moved.png"_s,
                         u"referenced.txt"_s,
                         u"opened folder"_s,
                         u"shelf.json.unreadable-20240501T093000Z"_s,
                         u"cut short.bin"_s,
                         u"cut folder"_s,
                         u".hidden.part"_s,
                         u"shelf.json.a1B2c3"_s,
                         u"away"_s,
                         u"Image 2024-05-01 09.30.00.png"_s,
                         u"Картинка 2024-05-01 09.30.00 2.png"_s};
    if (withIndex)
        names.append(u"shelf.json"_s);
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfLeftovers,
    ::testing::Values(
        LeftoverCase{"GoodFile",
                     [](const QString& shelf) -> std::optional<QByteArray> {
                         // Of 12 names, 5 stay and 7 go. The moved file is matched by its name
                         // although the entry's folder is another one; a referenced file is kept
                         // like an owned one, and one inside a folder keeps that folder. The text
                         // item reading "cut short.bin" names no file, so it protects nothing.
                         return ShelfFile::encode({
                             entry(ShelfItem::Kind::file, shelf + u"/kept.png"_s, {}, true),
                             // Named by the folder the data lived in before it was moved.
                             entry(ShelfItem::Kind::file, u"/old/data/shelf/moved.png"_s, {}, true),
                             entry(ShelfItem::Kind::file, shelf + u"/referenced.txt"_s, {}),
                             entry(ShelfItem::Kind::file, shelf + u"/opened folder/inner.txt"_s,
                                   {}),
                             entry(ShelfItem::Kind::text, {}, u"cut short.bin"_s),
                         });
                     },
                     {u"kept.png"_s, u"moved.png"_s, u"referenced.txt"_s, u"opened folder"_s,
                      u"shelf.json"_s, u"shelf.json.unreadable-20240501T093000Z"_s},
                     5},
        // Everything the program did not name itself stays: the user's own files.
        LeftoverCase{"GoodFileInAFolderMadeElsewhere",
                     [](const QString& shelf) -> std::optional<QByteArray> {
                         // Only three names go: the index's half-written temporary and the two
                         // dated pictures, whose names follow the program's own pattern. The 13
                         // entries become 10, though just one file is named by the index.
                         return ShelfFile::encode(
                             {entry(ShelfItem::Kind::file, shelf + u"/kept.png"_s, {}, true)});
                     },
                     {u"kept.png"_s, u"moved.png"_s, u"referenced.txt"_s, u"opened folder"_s,
                      u"shelf.json"_s, u"shelf.json.unreadable-20240501T093000Z"_s,
                      u"cut short.bin"_s, u"cut folder"_s, u".hidden.part"_s, u"away"_s},
                     1,
                     false},
        // Nothing names a file yet, so nothing is known to be the program's.
        LeftoverCase{"NoFile", [](const QString&) -> std::optional<QByteArray> { return {}; },
                     everything(false), 0},
        // Until the unreadable file is set aside, its entries' files may be anywhere here.
        LeftoverCase{"UnreadableFile",
                     [](const QString& shelf) -> std::optional<QByteArray> {
                         // The bad id makes the whole index unreadable, so the file it names must
                         // stay although nothing is on the shelf. The index also stays in place,
                         // as setting it aside waits for the first save.
                         return R"([{"id":"not an id","kind":"file","path":")" + shelf.toUtf8() +
                                R"(/cut short.bin","owned":true}])";
                     },
                     everything(true), 0}),
    CaseName());

TEST_F(ShelfStoreTest, ADanglingLinkIsAMissingFile)
{
    const QString link = m_dir.path() + u"/gone.txt"_s;
    ASSERT_TRUE(QFile::link(m_dir.path() + u"/nothing-here"_s, link));
    const ShelfItem dangling = entry(ShelfItem::Kind::file, link, {});
    // The link is there but its target is not, and the target is what counts. Once that is
    // written, the same item exists again, so the answer comes from the disk at each call and is
    // not remembered.
    EXPECT_FALSE(dangling.exists());
    EXPECT_FALSE(open()->icon(dangling));
    writeFile(m_dir.path() + u"/nothing-here"_s, "back");
    EXPECT_TRUE(dangling.exists());
}

struct NameCase
{
    const char* name;
    ShelfItem item;
    QString shown;
};

class ShelfItemName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(ShelfItemName, Shows)
{
    EXPECT_EQ(GetParam().item.name(), GetParam().shown);
}

// A link shows its host without path or query, but falls back to the whole text when it cannot be
// parsed, here because of the space in the host. A host with the Cyrillic letter U+0430 appears in
// its xn-- form, so it cannot pass for the Latin spelling. Text shows its first line that is not
// empty, cut from 100 characters to 60 with no ellipsis; U+2029 counts as a line break too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShelfItemName,
    ::testing::Values(
        NameCase{"FileName", entry(ShelfItem::Kind::file, u"/a/b/report.pdf"_s, {}),
                 u"report.pdf"_s},
        NameCase{"LinkHost", entry(ShelfItem::Kind::link, {}, u"https://www.example.com/a?b=1"_s),
                 u"www.example.com"_s},
        NameCase{"UnparsableLink", entry(ShelfItem::Kind::link, {}, u"http://exa mple"_s),
                 u"http://exa mple"_s},
        NameCase{"LookAlikeHost", entry(ShelfItem::Kind::link, {}, u"https://\u0430pple.org/"_s),
                 u"xn--pple-43d.org"_s},
        NameCase{"TextFirstLine", entry(ShelfItem::Kind::text, {}, u"\n\r\nHello there\nnext"_s),
                 u"Hello there"_s},
        NameCase{"TextCutTo60", entry(ShelfItem::Kind::text, {}, QString(100, u'w')),
                 QString(60, u'w')},
        NameCase{"TextOnlyNewlines", entry(ShelfItem::Kind::text, {}, u"\n\u2029"_s), QString()}),
    CaseName());

// Links of other schemes, as shelf files of earlier versions may hold them,
// show as text and never open.
TEST(ShelfItem, OnlyWebLinksOpen)
{
    const struct
    {
        QString link;
        bool opens;
    } cases[] = {
        {u"https://example.com/a"_s, true},
        {u"http://example.com"_s, true},
        {u"javascript:alert(document.cookie)"_s, false},
        {u"file:///etc/passwd"_s, false},
        {u"smb://server/share"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(entry(ShelfItem::Kind::link, {}, c.link).url().has_value(), c.opens)
            << c.link.toStdString();
}

TEST_F(ShelfStoreTest, IconsAreThumbnailsForPictures)
{
    auto store = open();
    // Twice as wide as high, so the expected size shows that the longer side is fitted to
    // thumbnailPixels and the proportions are kept. The upper-case suffix must not stop the file
    // from counting as a picture.
    QImage big(800, 400, QImage::Format_RGB32);
    big.fill(Qt::red);
    const QString picture = m_dir.path() + u"/PHOTO.PNG"_s;
    ASSERT_TRUE(big.save(picture, "PNG"));
    const auto thumb = store->icon(entry(ShelfItem::Kind::file, picture, {}));
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->size(), QSize(ShelfStore::thumbnailPixels, ShelfStore::thumbnailPixels / 2));

    const QString pdf = m_dir.path() + u"/doc.pdf"_s;
    // Just a header, with no page to draw: a file that is not a picture still gets some icon,
    // while a text item gets none.
    writeFile(pdf, "%PDF-1.4");
    const auto icon = store->icon(entry(ShelfItem::Kind::file, pdf, {}));
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->isNull());
    EXPECT_FALSE(store->icon(entry(ShelfItem::Kind::text, {}, u"x"_s)));
}

} // namespace

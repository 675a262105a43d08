// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/HistoryFile.h"

#include "CaseName.h"
#include <QBuffer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Pins down the JSON form in which the history is saved and what the reader accepts. Sample
// entries go through encode, are compared byte for byte or read back with decode, and go through
// writeRecords, whose output must equal that of encode. The reading tests set tolerated variations
// against faults that make decode give up the whole list. The sample entries share this
// whole-second date, because the saved form has no fractions of a second and a round trip could
// not otherwise compare equal.
const QDateTime may1 = QDateTime(QDate(2024, 5, 1), QTime(9, 30, 15), Qt::UTC);

ClipItem fullImageItem()
{
    ClipItem item;
    item.id = QUuid::fromString(u"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6"_s);
    item.kind = ClipKind::image;
    item.imageName = u"0123456789abcdef01234567.png"_s;
    item.imageSize = PixelSize{1920.0, 1080.0};
    item.date = may1;
    item.pinned = true;
    item.app = u"Firefox"_s;
    item.appBundle = u"firefox"_s;
    item.hash = u"i:"_s + QString(64, u'a');
    // Present but empty, which is not the same as unset: it is written as "ocrText":"" while an
    // unset optional leaves no member at all.
    item.ocrText = QString();
    return item;
}

ClipItem filesItem()
{
    // The image fields, app and ocrText stay unset, so the expected output shows that they are
    // left out, while pinned is written even when false.
    ClipItem item;
    item.id = QUuid::fromString(u"00000000-0000-4000-8000-000000000001"_s);
    item.kind = ClipKind::files;
    item.text = u"/home/u/a.txt\n/home/u/b"_s;
    item.date = may1;
    item.hash = u"f:"_s + QString(64, u'b');
    return item;
}

TEST(HistoryFile, WritesTheExactCompactForm)
{
    // Every detail here is part of the format: the order of the members, the upper-case id without
    // braces, slashes written as \/, whole sizes without a decimal point (1920, not 1920.0) and
    // dates in UTC ending in Z. In these raw strings \n is the two-character JSON escape, not a
    // line break.
    const QByteArray expected =
        R"([{"id":"0D1E2F3A-4B5C-6D7E-8F90-A1B2C3D4E5F6","kind":"image",)"
        R"("imageName":"0123456789abcdef01234567.png","imageSize":[1920,1080],)"
        R"("date":"2024-05-01T09:30:15Z","pinned":true,"app":"Firefox","appBundle":"firefox",)"
        R"("hash":"i:aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa","ocrText":""},)"
        R"({"id":"00000000-0000-4000-8000-000000000001","kind":"files",)"
        R"("text":"\/home\/u\/a.txt\n\/home\/u\/b","date":"2024-05-01T09:30:15Z","pinned":false,)"
        R"("hash":"f:bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"}])";
    EXPECT_EQ(HistoryFile::encode({fullImageItem(), filesItem()}), expected);
    EXPECT_EQ(HistoryFile::encode({}), "[]");
}

// Wraps a copy of each entry in a shared pointer to const, the form writeRecords takes, so that
// one list can feed both ways of writing.
ClipRecords recordsOf(const QList<ClipItem>& items)
{
    QList<ClipRecord> records;
    for (const ClipItem& item : items)
        records.append(std::make_shared<const ClipItem>(item));
    return ClipRecords(records);
}

ClipItem textItem(const QString& text)
{
    ClipItem item = filesItem();
    item.kind = ClipKind::text;
    item.text = text;
    return item;
}

struct WrittenCase {
    const char* name;
    QList<ClipItem> items;
};

class WrittenInPieces : public ::testing::TestWithParam<WrittenCase>
{
};

// Writing to the file a piece at a time gives the very bytes of encode().
TEST_P(WrittenInPieces, AreTheBytesOfTheWholeEncoding)
{
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ASSERT_TRUE(HistoryFile::writeRecords(file, recordsOf(GetParam().items)));
    EXPECT_EQ(file.data(), HistoryFile::encode(GetParam().items));
}

// Texts longer than one piece (65,536 units), with a surrogate pair or an
// escape where a piece ends.
QString pairAcrossPieces()
{
    // The 65,535 letters fill indexes 0 to 65534, so the emoji's first half is the last unit of
    // the first piece and its second half would open the next. Converting the halves separately
    // would spoil the character.
    return QString(65535, u'x') + u"😀"_s + QString(70000, u'y');
}

// In EscapesAtPieceEnds the backslash sits at index 65535, the quotes fill 65536 to 131070, the
// line break is at 131071 and the control character at 131072, so escapes fall on both sides of
// the piece ends. LoneHalfAtTheEnd is exactly 65,536 units long: its unpaired half closes a full
// piece and nothing follows to complete it. In Megabytes the two million slashes alone take four
// million bytes, since each is written as \/.
INSTANTIATE_TEST_SUITE_P(
    HistoryFile, WrittenInPieces,
    ::testing::Values(WrittenCase{"Empty", {}},
                      WrittenCase{"SmallEntries", {fullImageItem(), filesItem()}},
                      WrittenCase{"PairAcrossPieces", {textItem(pairAcrossPieces())}},
                      WrittenCase{"EscapesAtPieceEnds",
                                  {textItem(QString(65535, u'a') + u"\\"_s +
                                            QString(65535, u'"') + u"\n\u0001"_s)}},
                      WrittenCase{"LoneHalfAtTheEnd",
                                  {textItem(QString(65535, u'z') + QChar(0xD83D))}},
                      // Several megabytes: spilled to the file many times over.
                      WrittenCase{"Megabytes",
                                  {textItem(QString(3 * 1000 * 1000, u'\u0416')), filesItem(),
                                   textItem(QString(2 * 1000 * 1000, u'/'))}}),
    CaseName());

TEST(HistoryFile, WritingToAFullDeviceFails)
{
    QBuffer file;
    // A buffer opened for reading refuses every write, which is how the failing device is
    // imitated.
    file.open(QIODevice::ReadOnly);
    EXPECT_FALSE(HistoryFile::writeRecords(file, recordsOf({filesItem()})));
}

TEST(HistoryFile, RoundTripKeepsEveryField)
{
    ClipItem text;
    text.id = QUuid::createUuid();
    // Covers what escaping or trimming could damage: outer spaces, Cyrillic, quotes, a slash, a
    // character outside the basic plane, a tab and a control character.
    text.text = u"  Привет, \"мир\" / 📌\ttab\u0001  "_s;
    text.date = may1;
    text.hash = u"t:"_s + QString(64, u'c');
    const QList<ClipItem> items{fullImageItem(), filesItem(), text};
    EXPECT_EQ(HistoryFile::decode(HistoryFile::encode(items)), items);
}

TEST(HistoryFile, FractionalSecondsAreLostOnSaving)
{
    ClipItem item = filesItem();
    // 09:30:15.400 comes back as 09:30:15, so the entry read back no longer equals the one saved.
    item.date = may1.addMSecs(400);
    const auto back = HistoryFile::decode(HistoryFile::encode({item}));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first().date, may1);
    EXPECT_NE(back->first(), item);
}

struct ReadCase
{
    const char* name;
    QByteArray json;
};

// 12:30:15 at +03:00 is 09:30:15 UTC, the same moment as may1.
const QByteArray validEntry =
    R"({"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"text","text":"/a/b","date":"2024-05-01T12:30:15+03:00","pinned":false,"hash":"t:1","app":null,"extra":{"x":1}})";

TEST(HistoryFile, ReaderIsLenientWhereTheFormatAllows)
{
    // Lower-case id, plain slash, numeric offset, null optional, unknown member.
    const auto items = HistoryFile::decode("[" + validEntry + "]");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 1);
    const ClipItem& item = items->first();
    EXPECT_EQ(item.id, QUuid::fromString(u"0D1E2F3A-4B5C-6D7E-8F90-A1B2C3D4E5F6"_s));
    EXPECT_EQ(item.text, u"/a/b"_s);
    EXPECT_EQ(item.date, may1);
    // A null member reads the same as a missing one.
    EXPECT_FALSE(item.app);

    // An image entry without imageName is still accepted, a size may have a fraction, and \/ is
    // read as a plain slash.
    const auto escaped = HistoryFile::decode(
        R"([{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"image","imageSize":[1920.5,1080],"date":"2024-05-01T09:30:15Z","pinned":false,"hash":"i:1","text":"\/x"}])");
    ASSERT_TRUE(escaped);
    EXPECT_EQ(escaped->first().imageSize, (PixelSize{1920.5, 1080}));
    EXPECT_EQ(escaped->first().text, u"/x"_s);
}

class HistoryFileUnreadable : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(HistoryFileUnreadable, YieldsNoListAtAll)
{
    // A good entry beside the bad one: all or nothing.
    QByteArray json = GetParam().json;
    // Cases without the word GOOD, such as NotAnArray, pass through unchanged.
    json.replace("GOOD", validEntry);
    EXPECT_FALSE(HistoryFile::decode(json));
}

// Builds an entry by joining adjacent string literals. Kind, date and hash are already valid, so a
// case supplies only the id, pinned and whatever it wants to get wrong. Cases about the kind or
// the date spell out the whole entry instead.
#define ENTRY(...)                                                                                 \
    "{\"kind\":\"text\",\"date\":\"2024-05-01T09:30:15Z\",\"hash\":\"t:1\"," __VA_ARGS__ "}"
// Each bad entry has a single fault, so a failure points at one check. The id in braces matters
// because QUuid itself would parse it, and the 0 for pinned because a loose conversion would take
// it as false. A fractional date is refused, although the writer merely drops the fraction.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryFileUnreadable,
    ::testing::Values(
        ReadCase{"NotJson", "[GOOD,"}, ReadCase{"NotAnArray", "{\"a\":1}"},
        ReadCase{"ElementNotObject", "[GOOD,3]"},
        ReadCase{"MissingPinned",
                 "[GOOD," ENTRY("\"id\":\"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6\"") "]"},
        ReadCase{
            "MissingDate",
            R"([GOOD,{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"text","pinned":false,"hash":"t:1"}])"},
        ReadCase{"BadId",
                 "[GOOD," ENTRY(
                     "\"id\":\"{0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6}\",\"pinned\":false") "]"},
        ReadCase{
            "BadKind",
            R"([GOOD,{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"video","date":"2024-05-01T09:30:15Z","pinned":false,"hash":"t:1"}])"},
        ReadCase{
            "FractionalDate",
            R"([GOOD,{"id":"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6","kind":"text","date":"2024-05-01T09:30:15.250Z","pinned":false,"hash":"t:1"}])"},
        ReadCase{
            "PinnedAsNumber",
            "[GOOD," ENTRY("\"id\":\"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6\",\"pinned\":0") "]"},
        ReadCase{
            "TextAsNumber",
            "[GOOD," ENTRY(
                "\"id\":\"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6\",\"pinned\":false,\"text\":5") "]"},
        ReadCase{"ImageSizeOneNumber",
                 "[GOOD," ENTRY("\"id\":\"0d1e2f3a-4b5c-6d7e-8f90-a1b2c3d4e5f6\",\"pinned\":false,"
                                "\"imageSize\":[5]") "]"}),
    CaseName());
#undef ENTRY

} // namespace

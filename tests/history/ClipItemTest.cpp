// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipItem.h"
#include "ScopedLanguage.h"

#include "CaseName.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks what a ClipItem works out from its own fields: the title in two languages, the first line
// of recognised text, the file paths and equality. The small builders set the kind and one content
// field and leave the rest at the defaults. Table rows feed such items to the parameterised tests,
// which compare each result with the value written out in the row.
ClipItem textItem(const QString& text)
{
    ClipItem item;
    item.kind = ClipKind::text;
    item.text = text;
    return item;
}

ClipItem filesItem(const QString& text)
{
    ClipItem item;
    item.kind = ClipKind::files;
    item.text = text;
    return item;
}

ClipItem imageItem(std::optional<PixelSize> size)
{
    ClipItem item;
    item.kind = ClipKind::image;
    item.imageSize = size;
    return item;
}

struct TitleCase
{
    const char* name;
    ClipItem item;
    QString english;
    QString russian;
};

class ClipTitle : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(ClipTitle, InBothLanguages)
{
    const TitleCase& c = GetParam();
    {
        ScopedLanguage lang(QByteArray("en"));
        EXPECT_EQ(c.item.title(), c.english);
    }
    // The English ScopedLanguage has ended with its block, so the two language settings never
    // overlap.
    ScopedLanguage lang(QByteArray("ru"));
    EXPECT_EQ(c.item.title(), c.russian);
}

// 450 + 1 + 549 = 1000 characters. A cut at 400 falls inside the first line, so neither the break
// mark nor a "b" may show in the title.
const QString longText = QString(450, u'a') + u'\n' + QString(549, u'b');

// Blank lines vanish and the others are trimmed before joining: the no-break and ideographic
// spaces go, while U+2028, U+0085 and U+000B split lines as \n does. Sizes are cut, not rounded:
// 1080.9 gives 1080.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipTitle,
    ::testing::Values(
        TitleCase{"LinesJoined", textItem(u"  first line\n\n\tsecond\r\nthird  "_s),
                  u"first line ⏎ second ⏎ third"_s, u"first line ⏎ second ⏎ third"_s},
        TitleCase{"OnlyWhiteSpace", textItem(u"   \n \r\n\u2029 \t"_s), QString(), QString()},
        TitleCase{"UnicodeSpacesAndSeparators", textItem(u"\u00A0a\u2028b\u3000\u0085c\u000Bd"_s),
                  u"a ⏎ b ⏎ c ⏎ d"_s, u"a ⏎ b ⏎ c ⏎ d"_s},
        TitleCase{"OnlyFirst400Characters", textItem(longText), QString(400, u'a'),
                  QString(400, u'a')},
        TitleCase{"AbsentText", ClipItem{}, QString(), QString()},
        TitleCase{"ImageWithSize", imageItem(PixelSize{1920.0, 1080.0}), u"Image 1920×1080"_s,
                  u"Картинка 1920×1080"_s},
        TitleCase{"ImageFractionDropped", imageItem(PixelSize{1920.5, 1080.9}),
                  u"Image 1920×1080"_s, u"Картинка 1920×1080"_s},
        TitleCase{"ImageWithoutSize", imageItem(std::nullopt), u"Image"_s, u"Картинка"_s},
        TitleCase{"OneFile", filesItem(u"/Users/a/Desktop/report.pdf"_s), u"report.pdf"_s,
                  u"report.pdf"_s},
        TitleCase{"TwoFiles", filesItem(u"/x/a.txt\n/y/b"_s), u"2 files: a.txt, b"_s,
                  u"2 файл(а): a.txt, b"_s},
        TitleCase{"FolderWithTrailingSlash", filesItem(u"/home/u/Projects/"_s), u"Projects"_s,
                  u"Projects"_s},
        TitleCase{"NoFiles", filesItem(QString()), u"0 files: "_s, u"0 файл(а): "_s}),
    CaseName());

struct OcrLineCase
{
    const char* name;
    std::optional<QString> ocrText;
    std::optional<QString> line;
};

class ClipOcrLine : public ::testing::TestWithParam<OcrLineCase>
{
};

TEST_P(ClipOcrLine, FirstRecognisedLine)
{
    ClipItem item = imageItem(std::nullopt);
    item.ocrText = GetParam().ocrText;
    EXPECT_EQ(item.ocrLine(), GetParam().line);
}

// Empty pieces are skipped, but the first piece with characters decides: "   \nx" trims to nothing
// and gives no line instead of moving on to "x".
INSTANTIATE_TEST_SUITE_P(
    Cases, ClipOcrLine,
    ::testing::Values(OcrLineCase{"NotRecognised", std::nullopt, std::nullopt},
                      OcrLineCase{"Empty", u""_s, std::nullopt},
                      OcrLineCase{"LeadingBlankLines", u"\n\n  Hello world  \nsecond"_s,
                                  u"Hello world"_s},
                      OcrLineCase{"FirstPieceTrimsToNothing", u"   \nx"_s, std::nullopt},
                      OcrLineCase{"TabIsNotALineBreak", u"a\tb\nc"_s, u"a\tb"_s},
                      OcrLineCase{"CutTo120", QString(200, u'z'), QString(120, u'z')}),
    CaseName());

TEST(ClipItem, PathsOnlyForFiles)
{
    // The empty pieces between and after the breaks are dropped, which leaves two paths. The text
    // item below has the same shape, so there the kind alone decides.
    EXPECT_EQ(filesItem(u"/a\n\n/b\n"_s).paths(), (QStringList{u"/a"_s, u"/b"_s}));
    EXPECT_TRUE(textItem(u"/a\n/b"_s).paths().isEmpty());
}

TEST(ClipItem, EqualityComparesEveryField)
{
    ClipItem a = imageItem(PixelSize{1.0, 2.0});
    a.id = QUuid::createUuid();
    a.date = QDateTime(QDate(2024, 5, 1), QTime(9, 30), Qt::UTC);
    ClipItem b = a;
    EXPECT_EQ(a, b);
    // The comparison is exact: a difference of 0.000001 in one side already counts.
    b.imageSize = PixelSize{1.0, 2.000001};
    EXPECT_NE(a, b);
    b = a;
    b.date = a.date.addMSecs(1);
    EXPECT_NE(a, b);
    b = a;
    b.ocrText = QString();
    EXPECT_NE(a, b); // recognised-empty differs from not recognised
}

} // namespace

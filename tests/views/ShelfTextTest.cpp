// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ShelfText.h"
#include "CaseName.h"
#include "ScopedLanguage.h"
#include "views/Fonts.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks two kinds of shelf text: the item count, worded in Russian, Ukrainian and English, and a
// caption fitted into a width and a number of lines. One count case carries the expected string
// for each language, and its test switches language in a loop. The caption cases don't fix the
// exact line breaks; they check line count, width, the ellipsis and that both ends of the text
// survive.
struct CountCase
{
    const char* name;
    qsizetype n;
    QString russian;
    QString ukrainian;
    QString english;
};

class ShelfCount : public testing::TestWithParam<CountCase>
{
};

TEST_P(ShelfCount, TakesTheFormGrammarWants)
{
    const CountCase& c = GetParam();
    const std::pair<const char*, QString> languages[] = {
        {"ru", c.russian}, {"uk", c.ukrainian}, {"en", c.english}};
    for (const auto& [language, expected] : languages) {
        // Lives for one pass of the loop, so each language is in force just while its own string
        // is compared.
        const ScopedLanguage lang{QByteArray(language)};
        EXPECT_EQ(ShelfText::count(c.n), expected) << language;
    }
}

// Russian and Ukrainian choose the form by the last digits: 21 goes with 1 and 104 with 4, but 11,
// 111 and 112 go with 5, since the teens are an exception. English has a singular for 1 alone, so
// 0 and 21 are plural.
INSTANTIATE_TEST_SUITE_P(
    Counts, ShelfCount,
    testing::Values(
        CountCase{"One", 1, u"1 вещь на полке"_s, u"1 річ на полиці"_s, u"1 item on the shelf"_s},
        CountCase{"Two", 2, u"2 вещи на полке"_s, u"2 речі на полиці"_s, u"2 items on the shelf"_s},
        CountCase{"Five", 5, u"5 вещей на полке"_s, u"5 речей на полиці"_s,
                  u"5 items on the shelf"_s},
        CountCase{"Eleven", 11, u"11 вещей на полке"_s, u"11 речей на полиці"_s,
                  u"11 items on the shelf"_s},
        CountCase{"TwentyOne", 21, u"21 вещь на полке"_s, u"21 річ на полиці"_s,
                  u"21 items on the shelf"_s},
        CountCase{"TwentyTwo", 22, u"22 вещи на полке"_s, u"22 речі на полиці"_s,
                  u"22 items on the shelf"_s},
        CountCase{"HundredFour", 104, u"104 вещи на полке"_s, u"104 речі на полиці"_s,
                  u"104 items on the shelf"_s},
        CountCase{"HundredEleven", 111, u"111 вещей на полке"_s, u"111 речей на полиці"_s,
                  u"111 items on the shelf"_s},
        CountCase{"HundredTwelve", 112, u"112 вещей на полке"_s, u"112 речей на полиці"_s,
                  u"112 items on the shelf"_s},
        CountCase{"Zero", 0, u"0 вещей на полке"_s, u"0 речей на полиці"_s,
                  u"0 items on the shelf"_s}),
    CaseName());

struct CaptionCase
{
    const char* name;
    QString text;
    // True when the text can't fit whole and must carry an ellipsis.
    bool shortened;
};

class ShelfCaption : public testing::TestWithParam<CaptionCase>
{
};

TEST_P(ShelfCaption, FitsTwoLinesKeepingBothEnds)
{
    const CaptionCase& c = GetParam();
    const QFont font = Fonts::system(10.5, QFont::Medium);
    const QStringList lines = ShelfText::caption(c.text, font, 90, 2);
    // Fatal, because with an empty list the width loop below would pass without measuring
    // anything.
    ASSERT_GE(lines.size(), 1);
    ASSERT_LE(lines.size(), 2);
    for (const QString& line : lines)
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(line), 90.5) << line.toStdString();
    // Nothing is put between the lines, so a space lost at a break is missing here; the checks
    // below don't depend on it.
    const QString joined = lines.join(QString());
    EXPECT_EQ(joined.contains(u'…'), c.shortened) << joined.toStdString();
    // The start and the extension stay in sight.
    EXPECT_TRUE(joined.startsWith(c.text.left(4))) << joined.toStdString();
    // Four characters take in .txt, .pdf and .png with their dot; for the .tar.gz name they are
    // "r.gz".
    EXPECT_TRUE(joined.endsWith(c.text.right(4))) << joined.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Captions, ShelfCaption,
    testing::Values(
        CaptionCase{"Short", u"notes.txt"_s, false},
        CaptionCase{"TwoWords", u"Quarterly report.pdf"_s, false},
        CaptionCase{"LongName",
                    u"Screenshot of the quarterly planning meeting with everyone 2026-12-16.png"_s,
                    true},
        CaptionCase{"OneLongWord", u"averyveryveryveryverylongfilenamewithoutanyspaces.tar.gz"_s,
                    true}),
    CaseName());

} // namespace

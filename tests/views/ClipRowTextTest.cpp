// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ClipRowText.h"
#include "NotchFixture.h"
#include "ScopedLanguage.h"
#include "notch/SmartCache.h"
#include "views/ClipRow.h"

using namespace Qt::StringLiterals;

namespace {

// Compares ClipRowText's title, meta and age with exact strings, against a fixed clock and in
// English, Russian and Ukrainian. clip() dates its items 300 seconds before this moment, and the
// same moment is handed to meta(), so rows read 5 minutes old whenever the tests run. RowText
// checks both lines of a row together, while RowAge calls age() directly for the other units.
const QDateTime now = QDateTime(QDate(2026, 12, 16), QTime(12, 0), Qt::UTC);

ClipItem clip(ClipKind kind, std::optional<QString> text, std::optional<QString> app = {},
              std::optional<QString> ocrText = {})
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.kind = kind;
    item.text = std::move(text);
    item.app = std::move(app);
    item.ocrText = std::move(ocrText);
    item.date = now.addSecs(-300);
    // Taken from the fresh id, so clips with equal text still have different hashes.
    item.hash = u"h:"_s + item.id.toString();
    return item;
}

struct RowCase
{
    // Becomes the test's name suffix, so it must be unique in the suite and a valid test name:
    // letters, digits and underscores.
    const char* name;
    const char* language;
    ClipItem item;
    QString title;
    QString meta;
};

class RowText : public testing::TestWithParam<RowCase>
{
};

TEST_P(RowText, TitleAndMetaLines)
{
    const RowCase& c = GetParam();
    // Has to outlive both calls below: the title's quotation marks and the meta line's wording
    // change with the language.
    ScopedLanguage language(QByteArray(c.language));
    EXPECT_EQ(ClipRowText::title(c.item, SmartCache::shared()), c.title);
    EXPECT_EQ(ClipRowText::meta(c.item, now), c.meta);
}

// The link title drops scheme, query and fragment, leaving example.com/a/b. The look-alike host
// starts with Cyrillic U+0430, hence its xn-- form. Of the image text "Invoice 42\nTotal" just the
// first line is quoted.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowText,
    testing::Values(
        RowCase{"PlainWithApp", "en", clip(ClipKind::text, u"hello there"_s, u"Firefox"_s),
                u"hello there"_s, u"Firefox · 5 min. ago"_s},
        RowCase{"NoAppHasOnlyTheAge", "en", clip(ClipKind::text, u"hello"_s), u"hello"_s,
                u"5 min. ago"_s},
        RowCase{"LinkShowsHostAndPath", "en",
                clip(ClipKind::text, u"https://example.com/a/b?utm_source=x#top"_s),
                u"example.com/a/b"_s, u"5 min. ago"_s},
        RowCase{"LookAlikeLinkShowsThePunycodeHost", "en",
                clip(ClipKind::text, u"https://\u0430pple.com/signin"_s),
                u"xn--pple-43d.com/signin"_s, u"5 min. ago"_s},
        RowCase{"ArithmeticShowsTheResult", "en", clip(ClipKind::text, u"2*21"_s), u"2*21 = 42"_s,
                u"5 min. ago"_s},
        RowCase{"ImageWithTextQuotesItsLine", "en",
                clip(ClipKind::image, std::nullopt, u"Screenshot"_s, u"Invoice 42\nTotal"_s),
                u"“Invoice 42”"_s, u"image with text · Screenshot · 5 min. ago"_s},
        RowCase{"ImageWithTextInRussian", "ru",
                clip(ClipKind::image, std::nullopt, {}, u"Счёт 42"_s), u"«Счёт 42»"_s,
                u"картинка с текстом · 5 мин. назад"_s},
        RowCase{"ImageWithTextInUkrainian", "uk",
                clip(ClipKind::image, std::nullopt, {}, u"Рахунок 42"_s), u"«Рахунок 42»"_s,
                u"зображення з текстом · 5 хв тому"_s}),
    [](const testing::TestParamInfo<RowCase>& param) { return std::string(param.param.name); });

TEST(RowAge, LargestUnitThatFits)
{
    ScopedLanguage language("en");
    EXPECT_EQ(ClipRowText::age(now.addSecs(-20), now), u"20 sec. ago"_s);
    EXPECT_EQ(ClipRowText::age(now.addSecs(-2 * 3600 - 5), now), u"2 hr. ago"_s);
    EXPECT_EQ(ClipRowText::age(now.addDays(-3), now), u"3 days ago"_s);
    // 15 days are two whole weeks and a day; the remainder is dropped, as 400 days give one year.
    EXPECT_EQ(ClipRowText::age(now.addDays(-15), now), u"2 wk. ago"_s);
    EXPECT_EQ(ClipRowText::age(now.addDays(-400), now), u"1 yr. ago"_s);
    // A date from the future (a clock set back) reads as now, not as a future phrase.
    EXPECT_EQ(ClipRowText::age(now.addSecs(60), now), u"0 sec. ago"_s);
}

} // namespace

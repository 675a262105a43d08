// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/TextTransform.h"
#include "CaseName.h"
#include "ScopedLanguage.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using T = TextTransform;

// Checks which text transforms are offered for a text, what each one produces, and how Cyrillic is
// spelled in Latin letters. This helper walks allCases() and keeps the transforms that available()
// accepts, so the offer table tests both the selection and its order. The apply and
// transliteration tables then call the conversions directly, whether or not they would be offered.
// The last test covers titles, which follow the interface language, and ids.
QList<TextTransform> offered(const QString& text)
{
    QList<TextTransform> out;
    for (const TextTransform t : TextTransforms::allCases()) {
        if (TextTransforms::available(t, text))
            out.append(t);
    }
    return out;
}

struct OfferCase
{
    const char* name;
    QString text;
    QList<TextTransform> offered;
};

class TransformOffer : public ::testing::TestWithParam<OfferCase>
{
};

TEST_P(TransformOffer, InChipOrder)
{
    // List equality is sensitive to order, so rearranging the transforms fails these cases too.
    EXPECT_EQ(offered(GetParam().text), GetParam().offered);
}

// A transform that would change nothing is left out: "hello" gets no lower case, and "Привет, мир"
// no sentence case because it already has it. Digits alone get an empty list. Greek has letter
// case but no keyboard layout to swap with.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformOffer,
    ::testing::Values(OfferCase{"RussianGreeting",
                                u"Привет, мир"_s,
                                {T::layout, T::translit, T::upper, T::lower}},
                      OfferCase{"Digits", u"12345"_s, {}},
                      OfferCase{"LowerEnglish", u"hello"_s, {T::layout, T::upper, T::sentence}},
                      OfferCase{"DoubleSpace", u"1  2"_s, {T::oneLine}},
                      OfferCase{"CrLf", u"1\r\n2"_s, {T::oneLine}},
                      OfferCase{"GreekHasNoLayout", u"αβγ"_s, {T::upper, T::sentence}}),
    CaseName());

struct ApplyCase
{
    const char* name;
    TextTransform transform;
    QString text;
    QString result;
};

class TransformApply : public ::testing::TestWithParam<ApplyCase>
{
};

TEST_P(TransformApply, Transforms)
{
    EXPECT_EQ(TextTransforms::apply(GetParam().transform, GetParam().text), GetParam().result);
}

// Upper case may lengthen the text: the six letters of straße become seven. In sentence case the
// pending capital skips over digits until a letter comes, hence 1St. One Line trims both ends and
// folds any run of white space into one space, including the no-break space and the line separator
// U+2028.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformApply,
    ::testing::Values(ApplyCase{"LayoutFlips", T::layout, u"ghbdtn"_s, u"привет"_s},
                      ApplyCase{"UpperFullMapping", T::upper, u"straße"_s, u"STRASSE"_s},
                      ApplyCase{"UpperTurkishIIsPlain", T::upper, u"istanbul"_s, u"ISTANBUL"_s},
                      ApplyCase{"LowerCyrillic", T::lower, u"ПРИВЕТ"_s, u"привет"_s},
                      ApplyCase{"Sentence", T::sentence, u"WHAT? yes! no.\nok"_s,
                                u"What? Yes! No.\nOk"_s},
                      ApplyCase{"SentenceFlagWaitsForALetter", T::sentence, u"hello. 1st place"_s,
                                u"Hello. 1St place"_s},
                      ApplyCase{"SentenceEmpty", T::sentence, u""_s, u""_s},
                      ApplyCase{"OneLineDoubleSpace", T::oneLine, u"a  b"_s, u"a b"_s},
                      ApplyCase{"OneLineMixedSpace", T::oneLine, u"  a\n\tb  "_s, u"a b"_s},
                      ApplyCase{"OneLineNoBreakSpace", T::oneLine, u"a\u00A0\u2028b"_s, u"a b"_s}),
    CaseName());

struct TranslitCase
{
    const char* name;
    QString text;
    QString latin;
};

class TranslitConvert : public ::testing::TestWithParam<TranslitCase>
{
};

TEST_P(TranslitConvert, LetterByLetter)
{
    EXPECT_EQ(Translit::convert(GetParam().text), GetParam().latin);
}

// Each letter is converted without looking at its neighbours, so Ж gives Zh even inside an
// all-capital word. Hard and soft signs vanish, which can leave an empty result. Letters outside
// the table, such as Ukrainian ї, pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, TranslitConvert,
    ::testing::Values(TranslitCase{"Pike", u"Щука и ёж"_s, u"Shchuka i yozh"_s},
                      TranslitCase{"HardSignDropped", u"Объём"_s, u"Obyom"_s},
                      TranslitCase{"UpperCaseEachAlone", u"ЖУК"_s, u"ZhUK"_s},
                      TranslitCase{"CapitalSoftSign", u"Ь"_s, u""_s},
                      TranslitCase{"UkrainianUnchanged", u"ї і"_s, u"ї і"_s},
                      TranslitCase{"LatinKept", u"Яндекс 2"_s, u"Yandeks 2"_s}),
    CaseName());

TEST(TextTransform, TitlesAndIds)
{
    ScopedLanguage lang(QByteArray("en"));
    EXPECT_EQ(TextTransforms::title(T::oneLine), u"One Line"_s);
    EXPECT_EQ(TextTransforms::id(T::oneLine), u"oneLine"_s);
    // Overrides the English set above for the rest of the test. Locals are destroyed in reverse
    // order, so the two overrides unwind one inside the other.
    ScopedLanguage russian(QByteArray("ru"));
    EXPECT_EQ(TextTransforms::title(T::layout), u"Раскладка"_s);
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/NotchModel.h"
#include "CaseName.h"
#include "FakeClock.h"
#include "ScopedLanguage.h"
#include "history/ClipStore.h"
#include "history/TextSearch.h"
#include "platform/null/NullAppIconSource.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/ustring.h>

using namespace Qt::StringLiterals;

namespace {

// A history, newest first, from rows of (text, app, ocrText, pinned).
class VisibleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_settings.set(u"maxItems"_s, 5000);
        // Added oldest first, so the list reads in the order given here.
        const struct
        {
            ClipKind kind;
            const char16_t* text;
            const char16_t* app;
            const char16_t* ocr;
            bool pinned;
        } rows[] = {
            {ClipKind::text, u"привет мир", u"Terminal", nullptr, false},
            {ClipKind::text, u"café au lait", u"Firefox", nullptr, false},
            {ClipKind::image, nullptr, u"Preview", nullptr, false},
            {ClipKind::image, nullptr, u"Shotwell", u"Invoice 42\nTotal", false},
            {ClipKind::text, u"old but pinned", u"Editor", nullptr, true},
            {ClipKind::text, u"line one\nline two", u"Editor", nullptr, false},
            {ClipKind::files, u"/home/u/report.pdf\n/home/u/notes", u"Files", nullptr, false},
        };
        for (auto it = std::rbegin(rows); it != std::rend(rows); ++it) {
            ClipItem item;
            item.id = QUuid::createUuid();
            item.kind = it->kind;
            if (it->text)
                item.text = QString::fromUtf16(it->text);
            if (it->ocr)
                item.ocrText = QString::fromUtf16(it->ocr);
            item.app = QString::fromUtf16(it->app);
            item.hash = item.id.toString();
            item.date = m_clock.now();
            const ClipItem added = m_store.add(item);
            if (it->pinned)
                m_store.togglePin(added.id);
        }
        // Searched in the database's index from here on.
        m_store.saveNow();
        QCoreApplication::processEvents();
    }

    QStringList visibleLabels(const QString& query)
    {
        m_model.setQuery(query);
        QStringList labels;
        const HistoryRows rows = m_model.visible();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const ClipRecord item = rows.at(i);
            labels.append(item->text.value_or(item->app.value_or(QString())));
        }
        return labels;
    }

    // The order of these members matters. The folder comes first because the paths are built from
    // it, and the store needs the settings, clock and icons before it. Destruction runs backwards,
    // so the folder is removed after the store and model are gone.
    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + u"/settings.json"};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    ClipStore m_store{m_dir.path() + u"/data", m_settings, m_clock, m_icons};
    NotchModel m_model{m_store};
};

// Blanks alone count as no query. The pinned entry leads although four rows were added after it;
// the rest run from newest to oldest.
TEST_F(VisibleTest, EmptyOrBlankQueryListsEverythingPinnedFirst)
{
    const QStringList all = {u"old but pinned"_s,
                             u"привет мир"_s,
                             u"café au lait"_s,
                             u"Preview"_s,
                             u"Shotwell"_s,
                             u"line one\nline two"_s,
                             u"/home/u/report.pdf\n/home/u/notes"_s};
    EXPECT_EQ(visibleLabels(QString()), all);
    EXPECT_EQ(visibleLabels(u"  \t "_s), all);
}

struct QueryCase
{
    const char* name;
    QString query;
    // Compared in order, so a row checks the sorting as well as the matches.
    QStringList found;
};

class VisibleQuery : public VisibleTest, public ::testing::WithParamInterface<QueryCase>
{
};

TEST_P(VisibleQuery, Finds)
{
    // Titles such as "2 files" are searched too and depend on the interface language, so it is
    // fixed for the test.
    ScopedLanguage lang(QByteArray("en"));
    EXPECT_EQ(visibleLabels(GetParam().query), GetParam().found);
}

// An entry can match through several texts. The query "i" finds all seven: "привет мир" has no
// such letter but comes from Terminal, and "café au lait" is found through itself or Firefox.
// Blanks around " CAFÉ " are dropped, while the line break inside "one\nline" counts: a space in
// its place finds nothing, but the ⏎ shown in the title does.
INSTANTIATE_TEST_SUITE_P(
    Cases, VisibleQuery,
    ::testing::Values(
        QueryCase{"CyrillicIgnoresCase", u"ПРИВ"_s, {u"привет мир"_s}},
        QueryCase{"AccentsCount", u"cafe"_s, {}},
        QueryCase{"AccentedFound", u" CAFÉ "_s, {u"café au lait"_s}},
        QueryCase{"LineBreakKept", u"one\nline"_s, {u"line one\nline two"_s}},
        QueryCase{"LineBreakMustMatch", u"one line"_s, {}},
        QueryCase{"TitleSeparator", u"one ⏎ line"_s, {u"line one\nline two"_s}},
        QueryCase{"ByAppName", u"prev"_s, {u"Preview"_s}},
        QueryCase{"ByRecognisedText", u"invoice"_s, {u"Shotwell"_s}},
        QueryCase{"ImagesByTitle", u"image"_s, {u"Preview"_s, u"Shotwell"_s}},
        QueryCase{"FilesByPath", u"REPORT.pdf"_s, {u"/home/u/report.pdf\n/home/u/notes"_s}},
        QueryCase{"FilesByTitle", u"2 files"_s, {u"/home/u/report.pdf\n/home/u/notes"_s}},
        QueryCase{"PinnedFirstAmongMatches",
                  u"i"_s,
                  {u"old but pinned"_s, u"привет мир"_s, u"café au lait"_s, u"Preview"_s,
                   u"Shotwell"_s, u"line one\nline two"_s,
                   u"/home/u/report.pdf\n/home/u/notes"_s}}),
    CaseName());

// Neither picture holds this word in its text or application name, so the match has to come from
// the translated title.
TEST_F(VisibleTest, RussianTitlesAreSearchedInRussian)
{
    ScopedLanguage lang(QByteArray("ru"));
    EXPECT_EQ(visibleLabels(u"картинка"_s), (QStringList{u"Preview"_s, u"Shotwell"_s}));
}

TEST_F(VisibleTest, FullCaseFoldingMatchesSharpS)
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.text = u"Hauptstraße 5"_s;
    item.hash = u"x"_s;
    m_store.add(item);
    EXPECT_EQ(visibleLabels(u"STRASSE"_s), (QStringList{u"Hauptstraße 5"_s}));
}

TEST_F(VisibleTest, ListFollowsTheHistoryUnderTheSameQuery)
{
    EXPECT_EQ(visibleLabels(u"total"_s), QStringList{u"Shotwell"_s});
    const ClipRecords items = m_store.items();
    const ClipItem preview = *std::find_if(
        items.begin(), items.end(), [](const ClipItem& item) { return item.app == u"Preview"; });
    m_store.setOCR(preview.id, u"Grand TOTAL 12"_s);
    EXPECT_EQ(m_model.visible().size(), 2);
    m_store.togglePin(preview.id);
    EXPECT_EQ(visibleLabels(u"total"_s), (QStringList{u"Preview"_s, u"Shotwell"_s}));
    m_store.deleteItem(preview.id);
    EXPECT_EQ(visibleLabels(u"total"_s), QStringList{u"Shotwell"_s});
}

// The rule the search must give: ICU's full case folding of both texts, then
// a plain substring test. No normalisation: a precomposed letter and its
// decomposed form are different texts.
bool foundByTheRule(const QString& text, const QString& query)
{
    const auto fold = [](const QString& s) {
        // Full folding can make one UTF-16 unit into three, as with ﬃ becoming "ffi". The extra
        // unit leaves room for the terminator and keeps the buffer from being empty for an empty
        // text.
        std::vector<UChar> out(size_t(s.size()) * 3 + 1);
        UErrorCode status = U_ZERO_ERROR;
        const int32_t n = u_strFoldCase(out.data(), int32_t(out.size()),
                                        reinterpret_cast<const UChar*>(s.utf16()),
                                        int32_t(s.size()), U_FOLD_CASE_DEFAULT, &status);
        // The length comes from ICU, so the terminator and the unused tail stay out of the result.
        return QString(reinterpret_cast<const QChar*>(out.data()), n);
    };
    return fold(text).contains(fold(query));
}

struct FoldingCase
{
    const char* name;
    QString text;
    QString query;
    bool found;
};

class SearchFolding : public ::testing::TestWithParam<FoldingCase>
{
};

TEST_P(SearchFolding, AgreesWithFullFoldingThenSubstring)
{
    const FoldingCase& c = GetParam();
    ASSERT_EQ(foundByTheRule(c.text, c.query), c.found) << "the table itself";
    const TextSearch search(c.query);
    EXPECT_EQ(search.foundIn(c.text), c.found);
    EXPECT_EQ(search.foundInFolded(TextSearch::fold(c.text)), c.found);

    QTemporaryDir dir;
    FakeClock clock;
    NullAppIconSource icons;
    ClipStore store(dir.path(), Settings(dir.path() + u"/s.json"), clock, icons);
    ClipItem item;
    item.id = QUuid::createUuid();
    item.text = c.text;
    item.hash = u"t"_s;
    store.add(item);
    NotchModel model(store);
    model.setQuery(c.query);
    EXPECT_EQ(model.visible().size(), c.found ? 1 : 0) << "before it is saved";
    // Then in the database's index, with a second entry that holds nothing.
    ClipItem other = ClipItem::ofText(u"0"_s);
    other.date = clock.now();
    store.add(other);
    store.saveNow();
    QCoreApplication::processEvents();
    model.setQuery(QString());
    model.setQuery(c.query);
    EXPECT_EQ(model.visible().size(), c.found ? 1 : 0) << "once it is saved";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SearchFolding,
    ::testing::Values(
        FoldingCase{"SharpSFoundBySs", u"Hauptstraße"_s, u"STRASSE"_s, true},
        FoldingCase{"SsFoundBySharpS", u"HAUPTSTRASSE"_s, u"straße"_s, true},
        FoldingCase{"CapitalSharpS", u"GROẞ"_s, u"gross"_s, true},
        FoldingCase{"HalfOfSharpS", u"Fuß"_s, u"fus"_s, true},
        FoldingCase{"DottedCapitalIKeepsItsDot", u"İstanbul"_s, u"istanbul"_s, false},
        FoldingCase{"DottedCapitalIWithTheDot", u"İSTANBUL"_s, u"i\u0307stanbul"_s, true},
        FoldingCase{"RestAfterDottedI", u"İstanbul"_s, u"STANBUL"_s, true},
        FoldingCase{"DotlessIIsNotI", u"kapı"_s, u"KAPI"_s, false},
        FoldingCase{"DecomposedIsNotPrecomposed", u"cafe\u0301"_s, u"café"_s, false},
        FoldingCase{"DecomposedFoundDecomposed", u"cafe\u0301"_s, u"CAFE\u0301"_s, true},
        FoldingCase{"BareLetterBeforeAMark", u"cafe\u0301"_s, u"caf"_s, true},
        FoldingCase{"Emoji", u"deploy 🚀 DONE"_s, u"🚀 done"_s, true},
        FoldingCase{"OtherEmoji", u"deploy 🚀 done"_s, u"🚁"_s, false},
        FoldingCase{"YoIsNotYe", u"ёлка"_s, u"елка"_s, false},
        FoldingCase{"YeIsNotYo", u"елка"_s, u"ЁЛКА"_s, false},
        FoldingCase{"CapitalYo", u"ЁЛКА"_s, u"ёлка"_s, true},
        FoldingCase{"FinalSigma", u"ΟΔΟΣ"_s, u"οδος"_s, true},
        FoldingCase{"KelvinSign", u"300 \u212A"_s, u"300 k"_s, true},
        FoldingCase{"LigatureUnfolds", u"the ﬃce"_s, u"FFI"_s, true},
        FoldingCase{"NothingInAnEmptyText", QString(), u"a"_s, false},
        FoldingCase{"QuotesInTheQuery", u"say \"hi\" now"_s, u"\"HI\""_s, true},
        FoldingCase{"OperatorsAreText", u"a OR b"_s, u"or b"_s, true},
        FoldingCase{"OperatorsFindNothingElse", u"alpha beta"_s, u"alpha OR beta"_s, false},
        FoldingCase{"TwoCharacters", u"Ёж"_s, u"ёЖ"_s, true},
        FoldingCase{"OneCharacter", u"x"_s, u"X"_s, true}),
    CaseName());

TEST_F(VisibleTest, ChangedQueryResetsTheSelection)
{
    QSignalSpy queries(&m_model, &NotchModel::queryChanged);
    QSignalSpy selections(&m_model, &NotchModel::selectedChanged);
    // The selection is already 0, so this first change of query resets nothing and gives no
    // selection signal.
    m_model.setQuery(u"a"_s);
    m_model.setSelected(3);
    m_model.setQuery(u"a"_s);
    EXPECT_EQ(m_model.selected(), 3); // the same text again
    m_model.setQuery(u"ab"_s);
    EXPECT_EQ(m_model.selected(), 0);
    // Only real changes notify: "a", "ab"; 3, then back to 0.
    EXPECT_EQ(queries.count(), 2);
    EXPECT_EQ(selections.count(), 2);

    // The model never clamps by itself.
    m_model.setSelected(99);
    // Only seven entries exist. Whoever reads the selection has to check it against the list
    // before using it as an index.
    EXPECT_EQ(m_model.selected(), 99);
}

// The open shape of 720 by 440 is smaller than the 810 by 500 panel window of the controller
// tests. The six shelf columns are what Up and Down step by on the shelf.
TEST(NotchModel, InitialValues)
{
    QTemporaryDir dir;
    FakeClock clock;
    NullAppIconSource icons;
    ClipStore store(dir.path(), Settings(dir.path() + u"/s.json"), clock, icons);
    NotchModel model(store);
    EXPECT_EQ(model.state(), NotchState::closed);
    EXPECT_EQ(model.tab(), NotchTab::history);
    EXPECT_EQ(model.notchSize(), QSizeF(190, 32));
    EXPECT_EQ(NotchModel::openSize, QSizeF(720, 440));
    EXPECT_EQ(NotchModel::peekWing, 130);
    EXPECT_EQ(NotchModel::shelfColumns, 6);
    EXPECT_FALSE(model.peekItem());
    EXPECT_FALSE(model.dropTargeted());
}

} // namespace

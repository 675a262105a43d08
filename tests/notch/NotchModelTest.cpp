#include "notch/NotchModel.h"
#include "CaseName.h"
#include "FakeClock.h"
#include "ScopedEnv.h"
#include "history/ClipStore.h"
#include "platform/null/NullAppIconSource.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    }

    QStringList visibleLabels(const QString& query)
    {
        m_model.setQuery(query);
        QStringList labels;
        for (const ClipItem& item : m_model.visible())
            labels.append(item.text.value_or(item.app.value_or(QString())));
        return labels;
    }

    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + u"/settings.json"};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    ClipStore m_store{m_dir.path() + u"/data", m_settings, m_clock, m_icons};
    NotchModel m_model{m_store};
};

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
    QStringList found;
};

class VisibleQuery : public VisibleTest, public ::testing::WithParamInterface<QueryCase>
{
};

TEST_P(VisibleQuery, Finds)
{
    ScopedEnv lang("KESTROVA_LANG", QByteArray("en"));
    EXPECT_EQ(visibleLabels(GetParam().query), GetParam().found);
}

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

TEST_F(VisibleTest, RussianTitlesAreSearchedInRussian)
{
    ScopedEnv lang("KESTROVA_LANG", QByteArray("ru"));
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

TEST_F(VisibleTest, ChangedQueryResetsTheSelection)
{
    QSignalSpy changed(&m_model, &NotchModel::changed);
    m_model.setQuery(u"a"_s);
    m_model.setSelected(3);
    m_model.setQuery(u"a"_s);
    EXPECT_EQ(m_model.selected(), 3); // the same text again
    m_model.setQuery(u"ab"_s);
    EXPECT_EQ(m_model.selected(), 0);
    EXPECT_EQ(changed.count(), 4); // every assignment notifies, even an unchanged one

    // The model never clamps by itself.
    m_model.setSelected(99);
    EXPECT_EQ(m_model.selected(), 99);
}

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

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/HistoryIntake.h"
#include "FakeClock.h"
#include "history/ClipStore.h"
#include "platform/null/NullAppIconSource.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ImportedEntry textEntry(const QString& text, bool pinned = false)
{
    ImportedEntry entry;
    entry.text = text;
    entry.pinned = pinned;
    return entry;
}

QByteArray png(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// A 4 x 4 PNG whose header says 30,000 x 30,000: decoding it would ask for
// gigabytes.
QByteArray pictureBomb()
{
    QByteArray bytes = png(4, 4);
    qToBigEndian<quint32>(30000, bytes.data() + 16);
    qToBigEndian<quint32>(30000, bytes.data() + 20);
    return bytes;
}

ImportedEntry pictureEntry(const QByteArray& bytes)
{
    ImportedEntry entry;
    entry.kind = ClipKind::image;
    entry.picture = bytes;
    return entry;
}

class HistoryIntakeTest : public ::testing::Test
{
protected:
    std::unique_ptr<ClipStore> openStore()
    {
        return std::make_unique<ClipStore>(m_dir.path() + u"/data"_s, m_settings, m_clock, m_icons);
    }
    HistoryIntake::Counts import(ClipStore& store, const QList<ImportedEntry>& entries)
    {
        ImportedHistory history;
        history.entries = entries;
        return HistoryIntake::take(store,
                                   HistoryIntake::prepare(history, store.secretRule(), m_undated));
    }
    static QStringList texts(const ClipStore& store)
    {
        QStringList list;
        for (const QUuid& id : store.order())
            list.append(store.record(id)->text.value_or(u"(picture)"_s));
        return list;
    }

    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + u"/settings.json"};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    QDateTime m_undated = QDateTime(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
};

// The imported entries come behind the history's own, in their order; one
// already there stays where it is and takes the source's pin.
TEST_F(HistoryIntakeTest, EntriesComeBehindTheHistoryAndDuplicatesMerge)
{
    auto store = openStore();
    ClipItem own = ClipItem::ofText(u"mine"_s);
    own.date = m_clock.now();
    store->add(own);
    ClipItem shared = ClipItem::ofText(u"both"_s);
    shared.date = m_clock.now();
    store->add(shared);

    ImportedEntry dated = textEntry(u"older"_s);
    dated.date = QDateTime(QDate(2025, 1, 2), QTime(3, 4), Qt::UTC);
    const auto counts = import(*store, {textEntry(u"both"_s, true), textEntry(u"newer"_s), dated,
                                        textEntry(u"newer"_s), textEntry(u"  \n"_s)});

    EXPECT_EQ(texts(*store), (QStringList{u"both"_s, u"mine"_s, u"newer"_s, u"older"_s}));
    EXPECT_TRUE(store->isPinned(store->order().at(0)));
    EXPECT_EQ(store->record(store->order().at(3))->date, *dated.date);
    EXPECT_EQ(store->record(store->order().at(2))->date, m_undated);
    HistoryIntake::Counts expected;
    expected.added = 2;
    expected.merged = 2;
    expected.passedOver = 1;
    EXPECT_EQ(counts, expected);
}

// A second import of the same file adds nothing, and what was imported is
// in the database for the next start.
TEST_F(HistoryIntakeTest, ImportingTwiceAddsNothingAndSurvivesARestart)
{
    const QList<ImportedEntry> entries = {textEntry(u"one"_s), pictureEntry(png(3, 2)),
                                          textEntry(u"two"_s, true)};
    {
        auto store = openStore();
        EXPECT_EQ(import(*store, entries).added, 3);
        EXPECT_EQ(import(*store, entries).merged, 3);
        store->saveNow();
    }
    auto store = openStore();
    EXPECT_EQ(texts(*store), (QStringList{u"one"_s, u"(picture)"_s, u"two"_s}));
    EXPECT_TRUE(store->isPinned(store->order().at(2)));
    EXPECT_EQ(store->record(store->order().at(1))->imageSize, (PixelSize{3, 2}));
    EXPECT_EQ(import(*store, entries).added, 0);
}

// Secrets stay out (marked by the source, or recognised), pictures meet the
// limits of a copy, and the history limit keeps the newest.
TEST_F(HistoryIntakeTest, SecretsHugePicturesAndTheLimitAreCounted)
{
    m_settings.set(QLatin1StringView(SettingsKey::maxItems), 3);
    auto store = openStore();
    ImportedEntry marked = textEntry(u"hunter2"_s);
    marked.concealed = true;
    const auto counts =
        import(*store,
               {textEntry(u"a"_s), marked, textEntry(u"ghp_1234567890abcdefghijABCDEFGHIJ123456"_s),
                pictureEntry(pictureBomb()), pictureEntry("not a picture"), textEntry(u"b"_s),
                textEntry(u"c"_s), textEntry(u"d"_s), textEntry(u"kept, pinned"_s, true)});

    EXPECT_EQ(texts(*store), (QStringList{u"a"_s, u"b"_s, u"c"_s, u"kept, pinned"_s}));
    HistoryIntake::Counts expected;
    expected.added = 4;
    expected.secrets = 2;
    expected.pictures = 2;
    expected.beyondLimit = 1;
    EXPECT_EQ(counts, expected);
}

// With secrets recorded like any copy, an import takes recognised ones too,
// as a copy would; a password manager's copy stays out even then.
TEST_F(HistoryIntakeTest, RecognisedSecretsAreTakenWhenTheUserRecordsThem)
{
    m_settings.set(QLatin1StringView(SettingsKey::secrets), u"record"_s);
    auto store = openStore();
    ImportedEntry marked = textEntry(u"hunter2"_s);
    marked.concealed = true;
    const auto counts =
        import(*store, {marked, textEntry(u"ghp_1234567890abcdefghijABCDEFGHIJ123456"_s)});
    EXPECT_EQ(counts.added, 1);
    EXPECT_EQ(counts.secrets, 1);
}

} // namespace

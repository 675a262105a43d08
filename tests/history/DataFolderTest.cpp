// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/DataFolder.h"
#include "ScopedEnv.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests where the data folder ends up and how the folder and settings of an older Vorbel setup are
// taken over. The fixture puts both folders and both settings files under one temporary directory.
// Most tests pass those paths straight to migrateFromVorbel, while the two that go through resolve
// work on the shared Settings::standard(). The first of these expects the migration marker to be
// absent there and the second expects it to be set. m_dir has to stay declared before the
// settings, whose initialisers read its path.
class DataFolderTest : public ::testing::Test
{
protected:
    QString support() const { return m_dir.path() + u"/share"; }
    QString target() const { return support() + u"/Kestrova"; }
    QString older() const { return support() + u"/Vorbel"; }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        // Opening a QFile for writing does not create missing parent folders, so they are made
        // first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // A failed ASSERT returns from this helper only; the calling test carries on, already
        // marked as failed.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
    Settings m_own{m_dir.path() + u"/config/Kestrova/settings.json"};
    Settings m_older{m_dir.path() + u"/config/Vorbel/settings.json"};
};

TEST_F(DataFolderTest, EnvironmentOverrideSkipsMigration)
{
    Settings& settings = Settings::standard();
    // The override comes back cleaned: "custom/../mine" collapses to "mine".
    EXPECT_EQ(DataFolder::resolve(settings, m_dir.path() + u"/custom/../mine"),
              m_dir.path() + u"/mine");
    EXPECT_FALSE(settings.contains(u"migratedFromVorbel"_s));
}

TEST_F(DataFolderTest, DefaultLocationIsUnderXdgDataHome)
{
    ScopedEnv dataHome("XDG_DATA_HOME", QFile::encodeName(support()));
    writeFile(older() + u"/history.json", "[]");
    Settings& settings = Settings::standard();
    EXPECT_EQ(DataFolder::resolve(settings, std::nullopt), target());
    EXPECT_TRUE(QFile::exists(target() + u"/history.json"));
    EXPECT_TRUE(settings.flag(SettingsKey::migratedFromVorbel));
}

TEST_F(DataFolderTest, OnlyOlderFolderIsMovedIntoPlace)
{
    writeFile(older() + u"/history.json", "[1]");
    writeFile(older() + u"/images/a.png", "png");
    DataFolder::migrateFromVorbel(support(), target(), m_own, m_older);
    EXPECT_FALSE(QFileInfo::exists(older()));
    EXPECT_TRUE(QFile::exists(target() + u"/history.json"));
    EXPECT_TRUE(QFile::exists(target() + u"/images/a.png"));
}

TEST_F(DataFolderTest, BothFoldersPresentMovesNothing)
{
    // The two files differ, so a copy or move in either direction would show in the contents read
    // below.
    writeFile(older() + u"/history.json", "[1]");
    writeFile(target() + u"/history.json", "[2]");
    DataFolder::migrateFromVorbel(support(), target(), m_own, m_older);
    QFile kept(older() + u"/history.json");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "[1]");
    QFile own(target() + u"/history.json");
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "[2]");
}

TEST_F(DataFolderTest, SettingsAreCarriedOverOnceWithoutOverwriting)
{
    m_older.set(u"maxItems"_s, 1000);
    m_older.set(u"ocr"_s, false);
    m_older.set(u"autoPaste"_s, false);
    m_older.set(u"language"_s, u"ru"_s);
    // This clashes with the older value, false, and must win.
    m_own.set(u"ocr"_s, true);

    DataFolder::migrateFromVorbel(support(), target(), m_own, m_older);
    EXPECT_EQ(m_own.maxItems(), 1000);
    // The number has to arrive as a JSON number, not as a string.
    EXPECT_TRUE(m_own.all().value(u"maxItems"_s).isDouble());
    EXPECT_TRUE(m_own.flag(SettingsKey::ocr));
    EXPECT_FALSE(m_own.flag(SettingsKey::autoPaste));
    EXPECT_FALSE(m_own.contains(u"language"_s));
    EXPECT_TRUE(m_own.flag(SettingsKey::migratedFromVorbel));

    // Set only after the first run; the marker must stop the second run from picking it up.
    m_older.set(u"paused"_s, true);
    DataFolder::migrateFromVorbel(support(), target(), m_own, m_older);
    EXPECT_FALSE(m_own.contains(u"paused"_s));
}

TEST_F(DataFolderTest, MissingOlderSettingsStillSetTheMarker)
{
    DataFolder::migrateFromVorbel(support(), target(), m_own, m_older);
    EXPECT_TRUE(m_own.flag(SettingsKey::migratedFromVorbel));
    EXPECT_EQ(m_own.all().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(target())); // the store creates it, not this step
}

} // namespace

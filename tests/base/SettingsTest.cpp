// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Settings.h"

#include "CaseName.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Exercises the settings store against real files in a temporary folder that is new for each test.
// Raw bytes are planted first to see how reading treats missing, mistyped or broken content, and
// values are then written through the store and checked both in the file and through a second
// store on the same path. Nothing here touches the user's own settings.
class SettingsFile : public ::testing::Test
{
protected:
    QString path() const { return m_dir.path() + u"/Kestrova/settings.json"; }
    void writeRaw(const QByteArray& bytes)
    {
        // QFile does not create missing folders, so opening the file would fail without this.
        QDir().mkpath(m_dir.path() + u"/Kestrova");
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QTemporaryDir m_dir;
};

struct ReadCase
{
    const char* name;
    // A null array means that no file is written at all, which differs from an empty file.
    QByteArray file;
    bool paused;
    bool hoverOpen;
    int maxItems;
    QString language;
};

// Joins the file fixture with a parameter, so the table tests and the plain tests share the same
// folder handling.
class SettingsRead : public SettingsFile, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(SettingsRead, AppliesTheReadRules)
{
    const ReadCase& c = GetParam();
    if (!c.file.isNull())
        writeRaw(c.file);
    Settings settings(path());
    EXPECT_EQ(settings.flag(SettingsKey::paused), c.paused);
    EXPECT_EQ(settings.flag(SettingsKey::hoverOpen), c.hoverOpen);
    EXPECT_EQ(settings.maxItems(), c.maxItems);
    EXPECT_EQ(settings.language(), c.language);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsRead,
    ::testing::Values(
        ReadCase{"NoFile", QByteArray(), false, true, 500, u"auto"_s},
        ReadCase{"StoredValues",
                 R"({"paused":true,"hoverOpen":false,"maxItems":1000,"language":"ru"})", true,
                 false, 1000, u"ru"_s},
        ReadCase{"WrongTypesGiveDefaults",
                 R"({"paused":1,"hoverOpen":"no","maxItems":"1000","language":7})", false, true,
                 500, u"auto"_s},
        ReadCase{"ZeroLimit", R"({"maxItems":0})", false, true, 500, u"auto"_s},
        ReadCase{"NegativeLimit", R"({"maxItems":-5})", false, true, 500, u"auto"_s},
        ReadCase{"LargeLimit", R"({"maxItems":250000})", false, true, 250000, u"auto"_s},
        ReadCase{"LimitAboveTheLargest", R"({"maxItems":5000000000})", false, true, 1000000,
                 u"auto"_s},
        ReadCase{"UnknownLanguageKept", R"({"language":"de"})", false, true, 500, u"de"_s},
        ReadCase{"BrokenFile", "{not json", false, true, 500, u"auto"_s}),
    CaseName());

TEST_F(SettingsFile, WritesTypedValuesThatAnotherReaderSees)
{
    Settings writer(path());
    ASSERT_TRUE(writer.set(u"ocr"_s, false));
    ASSERT_TRUE(writer.set(u"maxItems"_s, 200));

    // Reads the file without the settings store, so a mistake shared by its reading and writing
    // cannot hide. The check inside is not a fatal one because those need a function that returns
    // nothing.
    const QJsonObject stored = [&] {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    EXPECT_TRUE(stored.value(u"ocr"_s).isBool());
    EXPECT_EQ(stored.value(u"maxItems"_s).toInt(), 200);

    Settings reader(path());
    EXPECT_FALSE(reader.flag(SettingsKey::ocr));
    // A change by someone else shows at the next read.
    ASSERT_TRUE(writer.set(u"ocr"_s, true));
    EXPECT_TRUE(reader.flag(SettingsKey::ocr));
}

TEST_F(SettingsFile, KeepsAnUnreadableFileBeforeWriting)
{
    writeRaw("[1,2,");
    Settings settings(path());
    EXPECT_TRUE(settings.unreadable());
    ASSERT_TRUE(settings.set(u"paused"_s, true));

    // The kept copy has a varying suffix, so it is found by pattern.
    const QStringList kept =
        QDir(m_dir.path() + u"/Kestrova").entryList({u"settings.json.unreadable-*"_s});
    // Must stop the test on failure, since taking the first entry of an empty list is not allowed.
    ASSERT_EQ(kept.size(), 1);
    QFile old(m_dir.path() + u"/Kestrova/" + kept.first());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "[1,2,");
    EXPECT_TRUE(Settings(path()).flag(SettingsKey::paused));
}

} // namespace

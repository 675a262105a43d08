// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

QString fixture(const QString& name)
{
    return QStringLiteral(KESTROVA_SOURCE_DIR "/tests/fixtures/import/") + name;
}

// The environment of a program with its own folders in `home`, running or not.
QProcessEnvironment environmentIn(const QTemporaryDir& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config"_s);
    environment.insert(u"XDG_DATA_HOME"_s, home.path() + u"/data"_s);
    environment.insert(u"XDG_RUNTIME_DIR"_s, home.path());
    environment.insert(u"KESTROVA_LANG"_s, u"en"_s);
    environment.insert(u"KESTROVA_DATA_DIR"_s, home.path() + u"/own"_s);
    return environment;
}

// What an export says of each entry, without the ids a new history gives.
QList<QJsonObject> exportedEntries(const QString& json)
{
    QList<QJsonObject> entries;
    for (const QJsonValue& value : QJsonDocument::fromJson(json.toUtf8()).array()) {
        QJsonObject entry = value.toObject();
        entry.remove(u"id"_s);
        entries.append(entry);
    }
    return entries;
}

bool startedAndListening(const QProcessEnvironment& environment)
{
    return QTest::qWaitFor([&] { return kestrova(environment, {u"list"_s}).status == 0; }, 20000);
}

// An export, with its pictures, imported into an empty history while no
// agent runs gives the same entries; a second import adds nothing.
TEST(ImportCommand, AnExportComesBackWhole)
{
    QTemporaryDir first;
    QTemporaryDir pictures;
    QString json;
    QList<QJsonObject> before;
    {
        Program agent(first, true);
        const QProcessEnvironment environment = agent.environment();
        ASSERT_TRUE(startedAndListening(environment));
        ASSERT_TRUE(waitUntilRecording());
        ASSERT_TRUE(run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-t"_s, u"image/png"_s,
                                     u"-i"_s, fixture(u"red_blue_4x4.png"_s)}));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return kestrova(environment, {u"list"_s}).out.contains(u"image"_s); }, 10000));
        ASSERT_EQ(kestrova(environment, {u"add"_s}, "alpha").status, 0);
        ASSERT_EQ(kestrova(environment, {u"add"_s}, "beta\ngamma").status, 0);
        ASSERT_EQ(kestrova(environment, {u"pin"_s, u"2"_s}).status, 0);
        const Outcome exported =
            kestrova(environment, {u"export"_s, u"--images"_s, pictures.path()});
        ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
        json = exported.out;
        before = exportedEntries(json);
        ASSERT_EQ(kestrova(environment, {u"quit"_s}).status, 0);
        agent.process().waitForFinished(5000);
    }
    EXPECT_EQ(QDir(pictures.path()).entryList(QDir::Files).size(), 1);
    const QString file = pictures.filePath(u"history.json"_s);
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(json.toUtf8());
    out.close();

    QTemporaryDir second;
    const QProcessEnvironment environment = environmentIn(second);
    const QStringList import = {u"import"_s, u"kestrova"_s, file, u"--images"_s, pictures.path()};
    const Outcome alone = kestrova(environment, import);
    ASSERT_EQ(alone.status, 0) << alone.err.toStdString();
    // The copy that showed it records, the picture and the two texts.
    EXPECT_EQ(alone.out.trimmed().toStdString(), "Imported 4 entries");
    // Told in the language of the command, also with no agent to ask.
    QProcessEnvironment russian = environment;
    russian.insert(u"KESTROVA_LANG"_s, u"ru"_s);
    EXPECT_EQ(kestrova(russian, import).out.trimmed().toStdString(),
              "Импортировано 0 записей; 4 уже были в истории");

    Program agent(second, true);
    ASSERT_TRUE(startedAndListening(environment));
    EXPECT_EQ(exportedEntries(kestrova(environment, {u"export"_s}).out), before);
}

// The running agent takes another program's history at once, behind its
// own entries; a file that is not the source's is refused and changes
// nothing.
TEST(ImportCommand, TheRunningAgentTakesItAtOnce)
{
    QTemporaryDir home;
    Program agent(home, true);
    const QProcessEnvironment environment = agent.environment();
    ASSERT_TRUE(startedAndListening(environment));
    ASSERT_EQ(kestrova(environment, {u"add"_s}, "mine").status, 0);

    const Outcome imported =
        kestrova(environment, {u"import"_s, u"gpaste"_s, fixture(u"gpaste/history.xml"_s)});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_EQ(imported.out.trimmed().toStdString(), "Imported 5 entries");
    const QStringList lines =
        kestrova(environment, {u"list"_s}).out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.first().endsWith(u"mine"_s));
    EXPECT_TRUE(lines.last().endsWith(u"plain ascii text"_s));

    const Outcome refused =
        kestrova(environment, {u"import"_s, u"copyq"_s, fixture(u"gpaste/history.xml"_s)});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(u"not a CopyQ tab file"_s)) << refused.err.toStdString();
    EXPECT_EQ(kestrova(environment, {u"list"_s}).out.count(u'\n'), 6);
}

} // namespace

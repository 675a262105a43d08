// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills the real program with SIGKILL at random moments while it records
// texts, pictures and file lists, restarts it and checks that nothing it had
// saved is lost and nothing half-written stays behind.
// KESTROVA_SOAK_KILLS sets the number of kills (20 in the test run);
// KESTROVA_SOAK_DRAW repeats a run's random choices.
#include "DataFiles.h"
#include "Program.h"

#include <QDirIterator>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// The history as an independent reader sees it: entry ids with their
// picture's file name (empty for texts and file lists).
std::optional<QHash<QString, QString>> savedEntries(const QString& dir)
{
    const auto array = savedHistory(dir);
    if (!array)
        return std::nullopt;
    QHash<QString, QString> entries;
    for (const QJsonValue& entry : *array)
        entries.insert(entry[u"id"].toString(), entry[u"imageName"].toString());
    return entries;
}

class Soak
{
public:
    explicit Soak(quint32 draw) : m_random(draw) {}

    // One copy of a new text, picture or file list, as another client makes it.
    bool copySomething()
    {
        const int n = ++m_copies;
        switch (m_random.bounded(3)) {
        case 0:
            return run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s},
                       "soak text " + QByteArray::number(n));
        case 1: {
            // Noise, so every picture is new and its PNG takes a moment to write.
            QImage image(320 + int(m_random.bounded(320)), 240, QImage::Format_RGB32);
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    line[x] = m_random.generate();
            }
            const QString path = m_pictures.filePath(u"picture.png"_s);
            return image.save(path, "PNG") &&
                   run(u"xclip"_s,
                       {u"-selection"_s, u"clipboard"_s, u"-t"_s, u"image/png"_s, u"-i"_s, path});
        }
        default:
            return run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-t"_s, u"text/uri-list"_s},
                       "file:///soak/" + QByteArray::number(n) + "/a.txt\r\nfile:///soak/" +
                           QByteArray::number(n) + "/b\r\n");
        }
    }
    int pauseMs(int most) { return int(m_random.bounded(most)); }

private:
    QRandomGenerator m_random;
    QTemporaryDir m_pictures;
    int m_copies = 0;
};

TEST(Soak, NothingSavedIsLostWhenKilledWhileRecording)
{
    const int kills = envNumber("KESTROVA_SOAK_KILLS", 20);
    const auto draw =
        quint32(envNumber("KESTROVA_SOAK_DRAW", int(QRandomGenerator::global()->generate() >> 1)));
    SCOPED_TRACE("KESTROVA_SOAK_DRAW=" + std::to_string(draw));
    Soak soak(draw);

    QTemporaryDir home;
    // No entry may leave through the limit: whatever was saved must stay.
    QDir().mkpath(home.path() + u"/config/Kestrova"_s);
    QFile settings(home.path() + u"/config/Kestrova/settings.json"_s);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write(R"({"maxItems":1000000})");
    settings.close();
    const QString dir = home.path() + u"/own"_s;

    QHash<QString, QString> beforeKill;
    int checkedEntries = 0;
    int checkedPictures = 0;
    for (int round = 0; round <= kills; ++round) {
        Program program(home, true);
        // Recording once this copy reaches the file: the restart has loaded and saved.
        const QByteArray marker = "soak restart " + QByteArray::number(round);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, marker);
                return QTest::qWaitFor([&] { return savedHistoryBytes(dir).contains(marker); },
                                       1500);
            },
            30000))
            << "round " << round;

        const auto after = savedEntries(dir);
        ASSERT_TRUE(after) << "the history cannot be read after restart " << round;
        for (auto it = beforeKill.cbegin(); it != beforeKill.cend(); ++it) {
            ASSERT_TRUE(after->contains(it.key()))
                << "entry " << it.key().toStdString() << " lost by kill " << round;
            if (!it.value().isEmpty()) {
                ++checkedPictures;
                ASSERT_TRUE(QFile::exists(dir + u"/images/"_s + it.value()))
                    << "picture " << it.value().toStdString() << " lost by kill " << round;
            }
        }
        checkedEntries += int(beforeKill.size());
        // The first copy after the start has trimmed: the folder holds the
        // database with its journal and the pictures its entries name,
        // nothing else but the mark of the shelf folder the program made.
        QStringList expected{u"history.sqlite"_s, u"history.sqlite-shm"_s, u"history.sqlite-wal"_s,
                             u"shelf/.kestrova-shelf"_s};
        for (const QString& name : *after) {
            if (!name.isEmpty())
                expected.append(u"images/"_s + name);
        }
        expected.sort();
        ASSERT_EQ(filesUnder(dir), expected) << "after kill " << round;
        if (round == kills)
            break;

        // Copies at random intervals, then a kill at a random moment: while
        // saving, writing a picture, recognising text or waiting.
        const int copies = 1 + soak.pauseMs(5);
        for (int i = 0; i < copies; ++i) {
            ASSERT_TRUE(soak.copySomething());
            QTest::qWait(soak.pauseMs(700));
        }
        const auto saved = savedEntries(dir);
        ASSERT_TRUE(saved) << "the history cannot be read before kill " << round;
        beforeKill = *saved;
        program.process().kill();
        ASSERT_TRUE(program.process().waitForFinished(5000));
    }
    std::printf("soak: %d kills, %d saved entries (%d with pictures) found again after "
                "restarts, draw %u\n",
                kills, checkedEntries, checkedPictures, draw);
}

// A kill in the middle of writing a large entry: the history opens again,
// with every entry saved before it, and the large one whole or not at all.
TEST(Soak, AKillWhileALargeEntryIsWrittenLosesNothingSaved)
{
    QTemporaryDir home;
    const QString dir = home.path() + u"/own"_s;
    const QString bigPath = home.filePath(u"big.txt"_s);
    const QByteArray big = QByteArray("thirty megabytes, ").repeated(30 * 1000 * 1000 / 18);
    {
        QFile file(bigPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(big);
    }
    // Copied again until saved: the program may still be starting.
    const auto copyUntilSaved = [&](const QByteArray& text) {
        return QTest::qWaitFor(
            [&] {
                run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, text);
                return QTest::qWaitFor([&] { return savedHistoryBytes(dir).contains(text); }, 1500);
            },
            30000);
    };
    {
        Program program(home, true);
        ASSERT_TRUE(copyUntilSaved("saved before"));
        ASSERT_TRUE(run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-i"_s, bigPath}));
        // Killed once the write is under way: its journal has grown past a few megabytes.
        const QString journal = dir + u"/history.sqlite-wal"_s;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QFileInfo(journal).size() > 4 * 1024 * 1024; }, 20000));
        program.process().kill();
        ASSERT_TRUE(program.process().waitForFinished(5000));
    }
    Program program(home, true);
    ASSERT_TRUE(copyUntilSaved("after the kill"));
    const auto entries = savedHistory(dir);
    ASSERT_TRUE(entries);
    QStringList texts;
    for (const QJsonValue& entry : *entries) {
        const QString text = entry[u"text"].toString();
        texts.append(text.size() > 100 ? u"(large)"_s : text);
        if (text.size() > 100) {
            EXPECT_EQ(text.toUtf8(), big) << "the large entry is not whole";
        }
    }
    texts.removeAll(u"(large)"_s);
    EXPECT_EQ(texts, (QStringList{u"after the kill"_s, u"saved before"_s}));
    EXPECT_TRUE(QDir(dir).entryList({u"*.unreadable-*"_s}).isEmpty()) << "the database was damaged";
}

} // namespace

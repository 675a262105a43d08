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

// history.json as an independent reader sees it: entry ids with their
// picture's file name (empty for texts and file lists).
std::optional<QHash<QString, QString>> savedEntries(const QString& path)
{
    const auto array = jsonArrayIn(path);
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
    const QString historyPath = dir + u"/history.json"_s;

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
                return QTest::qWaitFor(
                    [&] {
                        QFile file(historyPath);
                        return file.open(QIODevice::ReadOnly) && file.readAll().contains(marker);
                    },
                    1500);
            },
            30000))
            << "round " << round;

        const auto after = savedEntries(historyPath);
        ASSERT_TRUE(after) << "history.json does not parse after restart " << round;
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
        // file and the pictures its entries name, nothing else but the
        // mark of the shelf folder the program made.
        QStringList expected{u"history.json"_s, u"shelf/.kestrova-shelf"_s};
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
        const auto saved = savedEntries(historyPath);
        ASSERT_TRUE(saved) << "history.json does not parse before kill " << round;
        beforeKill = *saved;
        program.process().kill();
        ASSERT_TRUE(program.process().waitForFinished(5000));
    }
    std::printf("soak: %d kills, %d saved entries (%d with pictures) found again after "
                "restarts, draw %u\n",
                kills, checkedEntries, checkedPictures, draw);
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Kills the real program with SIGKILL at random moments while files,
// pictures and texts are dropped on the shelf: while a large file is being
// copied in, right after a drop, or a little later while the pictures are
// written and shelf.json is saved. After each restart shelf.json still
// parses, every entry it held before the kill is there with its file whole,
// and the shelf folder holds nothing that no entry names.
// KESTROVA_SOAK_KILLS sets the number of kills (10 in the test run);
// KESTROVA_SOAK_DRAW repeats a run's random choices.
#include "DataFiles.h"
#include "HelperProcess.h"
#include "Program.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QScreen>
#include <QUuid>
#include <array>
#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// One entry of shelf.json as an independent reader sees it. The date is
// left out: dropping the same thing again renews it.
struct Saved
{
    QString kind;
    QString path;
    QString text;
    bool owned = false;
    friend bool operator==(const Saved&, const Saved&) = default;
};

// shelf.json by entry id; absent when it cannot be read or does not parse.
std::optional<QHash<QString, Saved>> savedShelf(const QString& path)
{
    const auto array = jsonArrayIn(path);
    if (!array)
        return std::nullopt;
    QHash<QString, Saved> entries;
    for (const QJsonValue& entry : *array) {
        if (!entry.isObject())
            return std::nullopt;
        entries.insert(entry[u"id"].toString(),
                       {entry[u"kind"].toString(), entry[u"path"].toString(),
                        entry[u"text"].toString(), entry[u"owned"].toBool()});
    }
    return entries;
}

// What the shelf folder may hold: shelf.json and the files owned entries name.
QStringList namedFiles(const QString& shelf, const QHash<QString, Saved>& entries)
{
    // With the mark of a shelf folder the program made itself.
    QStringList files{u"shelf.json"_s, u".kestrova-shelf"_s};
    for (const Saved& entry : entries) {
        if (entry.owned)
            files.append(QDir(shelf).relativeFilePath(entry.path));
    }
    files.sort();
    return files;
}

// Where the kill falls, measured from the release of the last drop.
enum class Moment
{
    duringCopy,     // as soon as the copy of a large file is under way
    rightAfterDrop, // within a few milliseconds
    later,          // up to 1.5 s on: pictures written, shelf.json saved, or idle
};

// Dropped things, made in a temporary folder so that the shelf copies the
// files in, and what their copies must hold.
class ShelfSoak
{
public:
    explicit ShelfSoak(quint32 draw) : m_random(draw) {}

    Moment moment() { return Moment(m_random.bounded(3)); }
    int below(int most) { return int(m_random.bounded(most)); }

    // The helper's arguments after its window's place: one drag's material.
    QStringList anything()
    {
        switch (m_random.bounded(4)) {
        case 0:
            return largeFile(8, 48);
        case 1: {
            QStringList files{u"file"_s, note(), note()};
            if (m_random.bounded(2))
                files.append(largeFile(8, 32).last());
            return files;
        }
        case 2:
            return picture();
        default: {
            const int n = ++m_drops;
            return {u"text"_s, m_random.bounded(2)
                                   ? u"soak text "_s + QString::number(n)
                                   : u"https://example.com/soak/"_s + QString::number(n)};
        }
        }
    }

    // A file large enough that its copy takes a moment.
    QStringList largeFile(int leastMb, int mostMb)
    {
        const QString name = u"drop "_s + QString::number(++m_drops) + u".bin"_s;
        QFile file(m_sources.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return {};
        QByteArray block(1024 * 1024, Qt::Uninitialized);
        m_random.fillRange(reinterpret_cast<quint32*>(block.data()), block.size() / 4);
        const int megabytes = leastMb + int(m_random.bounded(mostMb - leastMb + 1));
        for (int i = 0; i < megabytes; ++i)
            file.write(block);
        m_sizes.insert(name, file.size());
        return {u"file"_s, file.fileName()};
    }

    // Whether an owned file on the shelf is whole: a copy has its source's
    // size, a written picture decodes.
    bool whole(const QString& path) const
    {
        const QFileInfo info(path);
        if (const auto size = m_sizes.constFind(info.fileName()); size != m_sizes.cend())
            return info.size() == *size;
        if (info.suffix() == u"png")
            return !QImageReader(path).read().isNull();
        return info.isFile();
    }
    qint64 sizeOf(const QString& name) const { return m_sizes.value(name, -1); }

    // Sources are only needed until the drop's loads are over.
    void removeSources()
    {
        for (const QString& name : QDir(m_sources.path()).entryList(QDir::Files))
            QFile::remove(m_sources.filePath(name));
    }

private:
    QString note()
    {
        const QString name = u"note "_s + QString::number(++m_drops) + u".txt"_s;
        QFile file(m_sources.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("note " + name.toUtf8());
        m_sizes.insert(name, file.size());
        return file.fileName();
    }

    QStringList picture()
    {
        // Noise, so that encoding and writing the PNG take a moment.
        QImage image(300 + int(m_random.bounded(600)), 200 + int(m_random.bounded(400)),
                     QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = m_random.generate();
        }
        const QString path =
            m_sources.filePath(u"picture "_s + QString::number(++m_drops) + u".png"_s);
        return image.save(path, "PNG") ? QStringList{u"image"_s, path} : QStringList{};
    }

    QRandomGenerator m_random;
    QTemporaryDir m_sources;
    QHash<QString, qint64> m_sizes; // by the copy's file name
    int m_drops = 0;
};

// Drags from the helper's window to the top centre and on into the panel,
// and lets go there.
void dragToShelf()
{
    const QPoint top = QGuiApplication::primaryScreen()->geometry().center();
    const QPoint start(250, 700);
    const QPoint notch(top.x(), 12);
    const QPoint inside(top.x(), 200);
    xdotool(QStringList{u"mousemove"_s} + at(start) + QStringList{u"mousedown"_s, u"1"_s});
    glide(start, notch, 10);
    (void)QTest::qWaitFor(panelShown, 3000);
    QTest::qWait(300); // the panel settles under the pointer
    glide(notch, inside, 5);
    QTest::qWait(250);
    xdotool({u"mouseup"_s, u"1"_s});
}

// Waits, without the event loop, until the copy of `name` has passed
// `percent` of its size and is not yet whole (true), or it is whole or no
// copy shows up (false).
bool copyUnderWay(const QString& shelf, const QString& name, qint64 full, int percent)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 5000) {
        const qint64 size = QFileInfo(shelf + u'/' + name).size();
        if (size == full)
            return false;
        if (size > full * percent / 100)
            return true;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// A long shelf, so that every save takes a moment, and one owned file.
QHash<QString, Saved> writeFixture(const QString& shelf)
{
    QDir().mkpath(shelf);
    QFile kept(shelf + u"/kept before.txt"_s);
    if (kept.open(QIODevice::WriteOnly))
        kept.write("kept");
    kept.close();
    QJsonArray entries;
    const auto add = [&](const QString& kind, const QString& member, const QString& value,
                         bool owned) {
        QJsonObject entry{{u"id"_s, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()},
                          {u"kind"_s, kind},
                          {member, value},
                          {u"owned"_s, owned},
                          {u"date"_s, u"2024-05-01T09:30:00Z"_s}};
        entries.append(entry);
    };
    add(u"file"_s, u"path"_s, kept.fileName(), true);
    for (int i = 0; i < 1500; ++i) {
        add(u"text"_s, u"text"_s, u"kept text "_s + QString::number(i), false);
        add(u"link"_s, u"text"_s, u"https://example.org/kept/"_s + QString::number(i), false);
    }
    QFile file(shelf + u"/shelf.json"_s);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(entries).toJson(QJsonDocument::Compact));
    file.close();
    return savedShelf(file.fileName()).value_or(QHash<QString, Saved>());
}

TEST(ShelfSoak, NothingSavedIsLostWhenKilledWhileDropping)
{
    const int kills = envNumber("KESTROVA_SOAK_KILLS", 10);
    const auto draw =
        quint32(envNumber("KESTROVA_SOAK_DRAW", int(QRandomGenerator::global()->generate() >> 1)));
    SCOPED_TRACE("KESTROVA_SOAK_DRAW=" + std::to_string(draw));
    ShelfSoak soak(draw);

    QTemporaryDir home;
    const QString shelf = home.path() + u"/own/shelf"_s;
    const QString shelfPath = shelf + u"/shelf.json"_s;
    {
        // The program makes its shelf folder: all that is in it is the program's.
        Program first(home, true);
        ASSERT_TRUE(waitUntilRecording());
    }
    QHash<QString, Saved> beforeKill = writeFixture(shelf);
    ASSERT_FALSE(beforeKill.isEmpty());

    int checkedEntries = 0;
    int cutCopies = 0;
    int leftBehind = 0;
    std::array<int, 3> moments{};
    for (int round = 0; round <= kills; ++round) {
        Program program(home, true);
        // Recording shows that launch is over, and with it the shelf's load.
        ASSERT_TRUE(waitUntilRecording()) << "round " << round;

        const auto after = savedShelf(shelfPath);
        ASSERT_TRUE(after) << "shelf.json does not parse after restart " << round;
        for (auto it = beforeKill.cbegin(); it != beforeKill.cend(); ++it) {
            ASSERT_EQ(after->value(it.key()), it.value())
                << "entry " << it.key().toStdString() << " lost by kill " << round;
            if (it.value().owned) {
                ASSERT_TRUE(soak.whole(it.value().path))
                    << it.value().path.toStdString() << " not whole after kill " << round;
            }
        }
        checkedEntries += int(beforeKill.size());
        ASSERT_EQ(filesUnder(shelf).join(u" | "_s).toStdString(),
                  namedFiles(shelf, *after).join(u" | "_s).toStdString())
            << "after kill " << round;
        if (round == kills)
            break;

        const Moment moment = soak.moment();
        ++moments[size_t(moment)];
        const int drops = 1 + soak.below(3);
        for (int i = 0; i < drops; ++i) {
            const bool last = i == drops - 1;
            const QStringList material =
                last && moment == Moment::duringCopy ? soak.largeFile(64, 160) : soak.anything();
            ASSERT_FALSE(material.isEmpty());
            HelperProcess source(
                QStringList{u"dragsource"_s, u"100"_s, u"600"_s, u"300"_s, u"200"_s} + material);
            ASSERT_TRUE(source.waitForLine("ready"));
            dragToShelf();
            if (!last) {
                EXPECT_TRUE(source.waitForLine("dropped", 5000))
                    << "round " << round << ", the helper said: " << source.said();
                QTest::qWait(soak.below(500));
                continue;
            }
            switch (moment) {
            case Moment::duringCopy: {
                const QString name = QFileInfo(material.last()).fileName();
                if (copyUnderWay(shelf, name, soak.sizeOf(name), soak.below(90)))
                    ++cutCopies;
                break;
            }
            case Moment::rightAfterDrop:
                std::this_thread::sleep_for(std::chrono::milliseconds(soak.below(40)));
                break;
            case Moment::later:
                QTest::qWait(100 + soak.below(1400));
                break;
            }
            ASSERT_TRUE(savedShelf(shelfPath)) << "shelf.json does not parse before kill " << round;
            program.process().kill();
            ASSERT_TRUE(program.process().waitForFinished(5000));
        }
        // What the program had saved when it died, and what the kill cut short:
        // copies and pictures that no entry names yet.
        const auto saved = savedShelf(shelfPath);
        ASSERT_TRUE(saved) << "shelf.json does not parse after kill " << round;
        beforeKill = *saved;
        const QStringList named = namedFiles(shelf, beforeKill);
        for (const QString& file : filesUnder(shelf))
            leftBehind += named.contains(file) ? 0 : 1;
        soak.removeSources();
    }
    std::printf("shelf soak: %d kills (%d during a copy, %d right after a drop, %d later), "
                "%d copies cut short, %d files left behind and cleared, %d saved entries found "
                "again, draw %u\n",
                kills, moments[size_t(Moment::duringCopy)], moments[size_t(Moment::rightAfterDrop)],
                moments[size_t(Moment::later)], cutCopies, leftBehind, checkedEntries, draw);
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast another manager's history comes in: a CopyQ tab of 5,000 texts
// written by CopyQ itself, read and checked (secrets, duplicates), then
// added to an empty history and saved, five times each.
#include "FakeClock.h"
#include "history/ClipStore.h"
#include "import/HistoryImport.h"
#include "platform/null/NullAppIconSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {

// An empty result means the file could not be opened or held no data; main treats both as failure.
QByteArray gunzipped(const QString& path)
{
    QByteArray bytes;
    gzFile in = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!in)
        return bytes;
    char buffer[1 << 16];
    int n = 0;
    // gzread returns the count of unpacked bytes, 0 at the end and a negative number on error, so
    // either of the last two ends the loop. The last piece may be shorter than the buffer, hence
    // the explicit n.
    while ((n = gzread(in, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    gzclose(in);
    return bytes;
}

// Takes a copy, so sorting leaves the caller's order alone. Needs at least one value; with five,
// index 5 / 2 = 2 is the third smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString tab = dir.filePath(u"copyq_tab_YmVuY2g=.dat"_s);
    QFile file(tab);
    const QByteArray bytes = gunzipped(QStringLiteral(KESTROVA_FIXTURES "/copyq_5000.dat.gz"));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    // Flushes what QFile still buffers, since prepare() opens the tab by its path.
    file.close();

    std::vector<double> reading;
    std::vector<double> adding;
    qsizetype entries = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        const auto prepared =
            HistoryImport::prepare(ImportSource::copyq, tab, {}, SecretRule::protect);
        reading.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Points into prepared, so it holds only for this round; null when the variant holds
        // another alternative.
        const auto* ready = std::get_if<HistoryIntake::Prepared>(&prepared);
        if (!ready)
            return 1;
        entries = ready->items.size();

        // A new folder each round, so no entries saved by the round before are found.
        QTemporaryDir data;
        Settings settings(data.filePath(u"settings.json"_s));
        settings.set(QLatin1StringView(SettingsKey::maxItems), 10000);
        FakeClock clock;
        NullAppIconSource icons;
        timer.restart();
        {
            // The inner block destroys the store before the timer is read, so its destructor is
            // timed too.
            ClipStore store(data.filePath(u"data"_s), settings, clock, icons);
            HistoryIntake::take(store, *ready);
            store.saveNow();
        }
        adding.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // In milliseconds: medians of 40 and 60 give 100, and 5,000 entries / 0.1 s print as 50,000
    // per second.
    const double total = median(reading) + median(adding);
    std::printf("CopyQ tab of %lld entries (%lld bytes): read and checked in %.1f ms, added and "
                "saved in %.1f ms (medians of 5): %.0f entries per second\n",
                qint64(entries), qint64(bytes.size()), median(reading), median(adding),
                double(entries) / (total / 1000));
    return 0;
}

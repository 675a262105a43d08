// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SampleHistory.h"

#include "history/ClipStore.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

QString sampleText(int i)
{
    // Both numbers come from i, so no two entries share a text: entry 3 ends in 23757.
    return u"Entry %1: the quick brown fox jumps over the lazy dog; съешь же ещё этих мягких булок %2"_s
        .arg(i)
        .arg(i * 7919);
}

} // namespace

int benchEntries()
{
    const int entries = qEnvironmentVariableIntValue("KESTROVA_BENCH_ENTRIES");
    // An unset or non-numeric variable reads as 0, so it gets the default just as a negative
    // number does.
    return entries > 0 ? entries : 5000;
}

void writeLargeLimit(const QString& configDir)
{
    // QFile creates no missing folders, so the path must exist before the open.
    QDir().mkpath(configDir + u"/Kestrova"_s);
    QFile settings(configDir + u"/Kestrova/settings.json"_s);
    settings.open(QIODevice::WriteOnly);
    settings.write(R"({"maxItems":1000000})");
}

QList<ClipItem> sampleHistory(int count)
{
    QList<ClipItem> items;
    const QDateTime start = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        ClipItem item = ClipItem::ofText(sampleText(i));
        // Counting back from one start time keeps the spacing exact, however long the loop takes.
        item.date = start.addSecs(-i);
        item.app = u"Firefox"_s;
        item.appBundle = u"firefox"_s;
        items.append(item);
    }
    return items;
}

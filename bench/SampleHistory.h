// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QList>

// How many entries the benchmarks' history holds: KESTROVA_BENCH_ENTRIES,
// else 5,000.
int benchEntries();

// The benchmarks' history: `count` text entries of about 100 characters,
// newest first, one second apart.
QList<ClipItem> sampleHistory(int count = benchEntries());

// Settings that keep a history of up to a million entries, in the settings
// folder `configDir` of a program under test.
void writeLargeLimit(const QString& configDir);

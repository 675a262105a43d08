// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QList>

// The benchmarks' history: `count` text entries of about 100 characters,
// newest first, one second apart.
QList<ClipItem> sampleHistory(int count = 5000);

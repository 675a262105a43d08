// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QThreadPool>

// A thread pool to be kept for the program's life and never destroyed, so
// quitting never waits for the work still running on it (a pool destroyed
// at exit waits for all of it).
inline QThreadPool* newDetachedPool(int threads)
{
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(threads);
    return pool;
}

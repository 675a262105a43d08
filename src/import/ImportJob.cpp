// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/ImportJob.h"

#include "history/ClipStore.h"
#include "import/HistoryImport.h"

#include "base/DetachedPool.h"

#include <QCoreApplication>
#include <QPointer>

namespace ImportJob {

namespace {

// One import at a time; quitting does not wait for it.
QThreadPool& importPool()
{
    // Created at the first import and never deleted here, so no static destructor waits for its
    // thread.
    static QThreadPool* const pool = newDetachedPool(1);
    return *pool;
}

} // namespace

void start(ClipStore& store, ImportSource source, const QString& path, const QString& imagesDir,
           std::function<void(const Outcome&)> done)
{
    // The rule is read now, on the caller's thread, because the worker must not touch the store;
    // it only carries the guarded pointer along.
    importPool().start([target = QPointer(&store), source, path, imagesDir,
                        rule = store.secretRule(), done = std::move(done)] {
        auto prepared = HistoryImport::prepare(source, path, imagesDir, rule);
        // Posted to the application's thread. The pointer is checked there, as the store may have
        // been destroyed while the files were read.
        QMetaObject::invokeMethod(qApp, [target, prepared = std::move(prepared), done] {
            if (!target)
                return;
            if (const auto* refusal = std::get_if<ImportRefusal>(&prepared))
                done(*refusal);
            else
                done(HistoryIntake::take(*target, std::get<HistoryIntake::Prepared>(prepared)));
        });
    });
}

} // namespace ImportJob

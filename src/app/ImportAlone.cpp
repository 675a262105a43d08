// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ImportAlone.h"

#include "app/SingleInstance.h"
#include "base/Clock.h"
#include "base/Lang.h"

#include "base/XdgPaths.h"
#include "history/ClipStore.h"
#include "history/DataFolder.h"
#include "import/HistoryImport.h"
#include "platform/null/NullAppIconSource.h"
#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace ImportAlone {

namespace {

// Imports a history in one pass, where each check that does not hold ends the run through fail(),
// with a message on stderr and status 1. run() checks its arguments, locks the data folder, reads
// the source, and only then opens the store, takes the entries in and saves. The lock has to come
// before the store, so that a running agent and this import do not both write the same history.
int fail(const QString& message)
{
    std::fputs((u"kestrova: "_s + message + u'\n').toUtf8().constData(), stderr);
    return 1;
}

} // namespace

int run(const QStringList& arguments, const LaunchOptions& options)
{
    // value(0) gives an empty string for an empty list, where at(0) would not be allowed. The size
    // test then covers at(1) and at(2) below.
    const std::optional<ImportSource> source = ImportSources::fromName(arguments.value(0));
    if (!source || arguments.size() != 3)
        return fail(QCoreApplication::translate("ImportAlone", "a wrong import call"));
    const std::optional<QString> runtime = XdgPaths::runtimeHome();
    if (!runtime)
        return fail(QCoreApplication::translate("ImportAlone", "no private runtime folder"));
    // Declared before the store and so destroyed after it: the object that took the lock outlives
    // the store.
    SingleInstance instance(*runtime);
    Settings settings = Settings::standard();
    const QString dataDir = DataFolder::resolve(settings, options.dataDir);
    switch (instance.lockDataFolder(dataDir)) {
    case SingleInstance::FolderLock::held:
        break;
    case SingleInstance::FolderLock::takenByAnother:
        return fail(QCoreApplication::translate(
            "ImportAlone", "Kestrova started meanwhile: run the import again"));
    case SingleInstance::FolderLock::unavailable:
        return fail(QCoreApplication::translate("AgentMain", "cannot lock the data folder %1: %2")
                        .arg(dataDir, QString::fromLocal8Bit(std::strerror(errno))));
    }
    // Read before the history is opened: a refused file leaves it untouched.
    auto prepared =
        HistoryImport::prepare(*source, arguments.at(1), arguments.at(2), settings.secretRule());
    if (const auto* refusal = std::get_if<ImportRefusal>(&prepared))
        return fail(refusal->reason);
    SystemClock clock;
    NullAppIconSource icons;
    ClipStore store(dataDir, settings, clock, icons);
    const HistoryIntake::Counts counts =
        HistoryIntake::take(store, std::get<HistoryIntake::Prepared>(prepared));
    // run() starts no event loop that could carry out a later save, so the history is written
    // here.
    store.saveNow();
    // Checked before the summary, so entries that could not be saved are not reported as imported.
    if (!store.saveProblem().isEmpty())
        return fail(store.saveProblem());
    std::fputs((HistoryIntake::summary(counts) + u'\n').toUtf8().constData(), stdout);
    return 0;
}

} // namespace ImportAlone

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/HistoryImport.h"

#include "base/Lang.h"

#include "import/ClipboardIndicatorRegistry.h"
#include "import/CopyqTab.h"
#include "import/GpasteHistory.h"
#include "import/KestrovaExport.h"
#include "import/KlipperHistory.h"
#include "import/SourceFile.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace HistoryImport {

namespace {

// Finds the history files of a chosen clipboard manager, reads them and hands the merged entries
// to HistoryIntake. prepare() is the way in: it takes the given path or asks filesOnThisMachine()
// for the usual places, then passes each file through readFile(), which picks the parser for the
// source. A refusal from any file ends the import with that refusal, so entries are handed on only
// when every file could be read.
QString home(QStandardPaths::StandardLocation location, const QString& rest)
{
    return QDir(QStandardPaths::writableLocation(location)).filePath(rest);
}

// Keeps the order of `paths`, which callers use as an order of preference; folders and missing
// files drop out.
QStringList existing(const QStringList& paths)
{
    QStringList found;
    for (const QString& path : paths) {
        if (QFileInfo(path).isFile())
            found.append(path);
    }
    return found;
}

ImportRead readFile(ImportSource source, const QString& path, const QString& imagesDir)
{
    const auto bytes = SourceFile::read(path);
    if (const auto* refusal = std::get_if<ImportRefusal>(&bytes))
        return *refusal;
    const QByteArray& data = std::get<QByteArray>(bytes);
    const QString folder = QFileInfo(path).absolutePath();
    switch (source) {
    case ImportSource::copyq:
        // The "items" folder beside the tab file comes first, so a tab copied elsewhere together
        // with its items finds those before the ones in the user's data folder.
        return CopyqTab::read(data,
                              {QDir(folder).filePath(u"items"_qs),
                               home(QStandardPaths::GenericDataLocation, u"copyq/copyq/items"_qs)});
    case ImportSource::klipper:
        return KlipperHistory::read(path, data);
    case ImportSource::gpaste:
        return GpasteHistory::read(data, QDir(folder).filePath(u"images"_qs));
    case ImportSource::clipboardIndicator:
        return ClipboardIndicatorRegistry::read(data, folder);
    case ImportSource::kestrova:
        // Without --images, the pictures are looked for beside the export.
        return KestrovaExport::read(data, imagesDir.isEmpty() ? folder : imagesDir);
    }
    // Reached only if `source` holds none of the enumerators above.
    return ImportRefusal{};
}

} // namespace

QStringList filesOnThisMachine(ImportSource source)
{
    using Paths = QStandardPaths;
    switch (source) {
    case ImportSource::copyq: {
        // One file a tab, the one CopyQ wrote last first.
        const QDir folder(home(Paths::GenericConfigLocation, u"copyq"_qs));
        QStringList tabs;
        // QDir::Time sorts by modification time, newest first, and prepare() keeps this order when
        // it joins the tabs.
        for (const QFileInfo& tab :
             folder.entryInfoList({u"copyq_tab_*.dat"_qs}, QDir::Files, QDir::Time))
            tabs.append(tab.filePath());
        return tabs;
    }
    case ImportSource::klipper:
        // The newer database when Plasma has written one, else the older file.
        return existing({home(Paths::GenericDataLocation, u"klipper/history3.sqlite"_qs),
                         home(Paths::GenericDataLocation, u"klipper/history2.lst"_qs)})
            .mid(0, 1);
    case ImportSource::gpaste:
        return existing({home(Paths::GenericDataLocation, u"gpaste/history.xml"_qs)});
    case ImportSource::clipboardIndicator:
        return existing({home(Paths::GenericCacheLocation,
                              u"clipboard-indicator@tudmotu.com/registry.txt"_qs)});
    case ImportSource::kestrova:
        // An export has no usual place, so prepare() without a path ends in the request to name
        // the file.
        return {};
    }
    return {};
}

std::variant<HistoryIntake::Prepared, ImportRefusal>
prepare(ImportSource source, const QString& path, const QString& imagesDir, SecretRule rule)
{
    // A path given by the caller is not checked here; if it cannot be read, the refusal comes from
    // readFile().
    const QStringList files = path.isEmpty() ? filesOnThisMachine(source) : QStringList{path};
    if (files.isEmpty())
        return ImportRefusal{
            source == ImportSource::kestrova
                ? QCoreApplication::translate("HistoryImport", "name the export file")
                : QCoreApplication::translate(
                      "HistoryImport",
                      "%1 keeps no history on this machine (or not where it usually does): name "
                      "the file")
                      .arg(ImportSources::title(source))};
    ImportedHistory all;
    // Becomes the latest modification time among the files: tabs written at 10:00 and 12:00 give
    // 12:00 for both. It starts out invalid, which QDateTime orders before every valid time, so
    // the first file's time replaces it.
    QDateTime undated;
    for (const QString& file : files) {
        ImportRead read = readFile(source, file, imagesDir);
        if (auto* refusal = std::get_if<ImportRefusal>(&read)) {
            // With several tabs, the path in front tells which one was refused.
            refusal->reason = file + u": "_qs + refusal->reason;
            return *refusal;
        }
        auto& history = std::get<ImportedHistory>(read);
        // Entries are joined file after file and not sorted by date across files.
        all.entries.append(std::move(history.entries));
        all.passedOver += history.passedOver;
        // The source wrote its file last when its newest entry came.
        undated = std::max(undated, QFileInfo(file).lastModified().toUTC());
    }
    return HistoryIntake::prepare(all, rule, undated);
}

} // namespace HistoryImport

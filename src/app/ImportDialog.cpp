// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ImportDialog.h"

#include "base/Lang.h"
#include "import/HistoryImport.h"
#include "import/ImportJob.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QStandardPaths>

namespace ImportDialog {

void run(ClipStore& store, Tell tell)
{
    QList<ImportSource> found;
    QStringList choices;
    for (ImportSource source : ImportSources::all()) {
        if (source != ImportSource::kestrova &&
            !HistoryImport::filesOnThisMachine(source).isEmpty()) {
            found.append(source);
            choices.append(ImportSources::title(source));
        }
    }
    choices.append(L("Экспорт Kestrova…", "A Kestrova Export…"));
    bool chosen = false;
    const QString choice = QInputDialog::getItem(
        nullptr, L("Импорт истории", "Import History"),
        found.isEmpty()
            ? L("Других историй буфера обмена на этой машине не найдено. Импортировать:",
                "No other clipboard history was found on this machine. Import:")
            : L("Импортировать историю:", "Import the history of:"),
        choices, 0, false, &chosen);
    if (!chosen)
        return;
    const qsizetype index = choices.indexOf(choice);
    ImportSource source = ImportSource::kestrova;
    QString path;
    if (index < found.size()) {
        source = found.at(index);
    } else {
        path = QFileDialog::getOpenFileName(
            nullptr, L("Экспорт Kestrova", "A Kestrova Export"),
            QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
            L("Экспорт истории (*.json)", "History export (*.json)"));
        if (path.isEmpty())
            return;
    }
    ImportJob::start(store, source, path, {}, [tell](const ImportJob::Outcome& outcome) {
        if (const auto* refusal = std::get_if<ImportRefusal>(&outcome))
            tell(QMessageBox::Warning, L("Ничего не импортировано", "Nothing was imported"),
                 refusal->reason);
        else
            tell(QMessageBox::Information,
                 HistoryIntake::summary(std::get<HistoryIntake::Counts>(outcome)), {});
    });
}

} // namespace ImportDialog

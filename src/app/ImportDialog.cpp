// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ImportDialog.h"

#include "base/Lang.h"

#include "import/HistoryImport.h"
#include "import/ImportJob.h"
#include <QCoreApplication>

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QStandardPaths>

namespace ImportDialog {

// Asks which clipboard history to import, starts the job and reports its outcome through `tell`.
// The choices are the sources with files on this machine, then a Kestrova export, whose path a
// second dialog asks for. Cancelling either dialog returns before a job is started. The callback
// holds its own copy of `tell`, so it does not depend on this call's parameter.
void run(ClipStore& store, Tell tell)
{
    QList<ImportSource> found;
    QStringList choices;
    for (ImportSource source : ImportSources::all()) {
        // Left out of the search because the export is offered in any case, as the last choice.
        if (source != ImportSource::kestrova &&
            !HistoryImport::filesOnThisMachine(source).isEmpty()) {
            found.append(source);
            choices.append(ImportSources::title(source));
        }
    }
    choices.append(QCoreApplication::translate("ImportDialog", "A Kestrova Export…"));
    bool chosen = false;
    const QString choice = QInputDialog::getItem(
        nullptr, QCoreApplication::translate("ImportDialog", "Import History"),
        found.isEmpty()
            ? QCoreApplication::translate(
                  "ImportDialog", "No other clipboard history was found on this machine. Import:")
            : QCoreApplication::translate("ImportDialog", "Import the history of:"),
        choices, 0, false, &chosen);
    if (!chosen)
        return;
    // The list is not editable, so the text is one of the choices. `found` and `choices` grew in
    // step, with the export added to `choices` alone: with two sources found, 0 and 1 are theirs
    // and 2 is the export.
    const qsizetype index = choices.indexOf(choice);
    ImportSource source = ImportSource::kestrova;
    QString path;
    if (index < found.size()) {
        source = found.at(index);
    } else {
        path = QFileDialog::getOpenFileName(
            nullptr, QCoreApplication::translate("ImportDialog", "A Kestrova Export"),
            QStandardPaths::writableLocation(QStandardPaths::HomeLocation),
            QCoreApplication::translate("ImportDialog", "History export (*.json)"));
        if (path.isEmpty())
            return;
    }
    // The path is empty for a source found on this machine; only an export carries a picked file.
    ImportJob::start(store, source, path, {}, [tell](const ImportJob::Outcome& outcome) {
        if (const auto* refusal = std::get_if<ImportRefusal>(&outcome))
            tell(QMessageBox::Warning,
                 QCoreApplication::translate("ImportDialog", "Nothing was imported"),
                 refusal->reason);
        else
            tell(QMessageBox::Information,
                 HistoryIntake::summary(std::get<HistoryIntake::Counts>(outcome)), {});
    });
}

} // namespace ImportDialog

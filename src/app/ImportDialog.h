// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMessageBox>
#include <functional>

class ClipStore;

// "Import History…": offers the histories other clipboard managers keep on
// this machine, and a file of our own export; says what the import did.
namespace ImportDialog {

using Tell = std::function<void(QMessageBox::Icon, const QString& message, const QString& detail)>;

void run(ClipStore& store, Tell tell);

} // namespace ImportDialog

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// One entry read from another clipboard history, before it is checked the
// way a copy is.
struct ImportedEntry
{
    ClipKind kind = ClipKind::text;
    QString text;       // a text entry's text
    QStringList paths;  // a files entry's local paths
    QByteArray picture; // a picture entry's bytes, in any format Qt reads
    std::optional<QDateTime> date;
    bool pinned = false;
    std::optional<QString> app;
    std::optional<QString> ocrText; // kept by an export of our own
    // The source marked it a password or kept the password-manager hint.
    bool concealed = false;
};

// What a source file held, newest first.
struct ImportedHistory
{
    QList<ImportedEntry> entries;
    // Items of kinds no history entry takes (a note, an empty item, a file
    // item pointing outside its folder).
    int passedOver = 0;
};

// Why a file was not read: it is not the source's, or it is damaged.
struct ImportRefusal
{
    QString reason;
};

using ImportRead = std::variant<ImportedHistory, ImportRefusal>;

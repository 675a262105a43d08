// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "shelf/ShelfItem.h"

#include <QList>
#include <QUrl>
#include <functional>

class QMimeData;

// Every command a view of the panel can give. Views hold this record,
// never the controller.
struct NotchActions
{
    std::function<void(const ClipItem&, bool paste)> pick;
    std::function<void(const QString&, bool paste)> pasteText;
    std::function<void(const QUrl&)> open;
    std::function<void(const ClipItem&)> pin;
    std::function<void(const ClipItem&)> deleteItem;
    std::function<void(const ShelfItem&, bool paste)> shelfPick;
    std::function<void(const ShelfItem&)> shelfOpen;
    std::function<void(const ShelfItem&)> shelfReveal;
    std::function<void(const ShelfItem&)> shelfRemove;
    std::function<void()> shelfClear;
    std::function<void(const QMimeData&)> drop;
    // A row or tile dragged out of the panel was dropped or let go.
    std::function<void()> dragEnded;

    // The record of snapshot rendering: every command does nothing.
    static NotchActions inert();
};

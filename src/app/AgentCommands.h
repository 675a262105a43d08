// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "base/Settings.h"
#include "cli/AgentProtocol.h"
#include "cli/AgentServer.h"
#include "history/ClipRecords.h"
#include "history/HistoryFilter.h"

#include <QCoreApplication>
#include <functional>

struct ClipItem;
class ClipStore;
class ClipboardWatcher;
class NotchController;
class ShelfStore;

// Carries out the command line's requests in the running agent, through the
// same operations the panel and the tray menu use.
class AgentCommands final
{
    Q_DECLARE_TR_FUNCTIONS(AgentCommands)

public:
    struct Parts
    {
        ClipStore& store;
        ShelfStore& shelf;
        NotchController& notch;
        ClipboardWatcher& watcher;
        Settings settings;
        Clock& clock;
        // Ends the program after the reply has gone out.
        std::function<void()> quit;
    };

    explicit AgentCommands(Parts parts);

    AgentServer::Answer perform(const AgentProtocol::Request& request);

private:
    AgentProtocol::Reply list(const AgentProtocol::Request& request);
    AgentProtocol::Reply print(const ClipItem& item, const AgentProtocol::Request& request) const;
    AgentProtocol::Reply onEntry(const AgentProtocol::Request& request);
    // The whole history in the history file's form, the pictures copied
    // into a folder when the request names one.
    AgentProtocol::Reply exportHistory(const AgentProtocol::Request& request);
    // Empty, or why not every picture is in `folder`.
    QString copyPictures(const ClipRecords& items, const QString& folder) const;
    AgentServer::Answer importHistory(const AgentProtocol::Request& request);
    // A shelf export, put on the shelf; absent when `path` holds none.
    std::optional<AgentProtocol::Reply> importShelf(const AgentProtocol::Request& request);
    AgentProtocol::Reply add(const QByteArray& input, bool secret);
    AgentProtocol::Reply setPaused(bool paused);

    Parts m_parts;
    // Kept between commands: its folded texts make the next search cheap.
    HistoryFilter m_filter;
};

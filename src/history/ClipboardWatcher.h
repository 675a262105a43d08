// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "history/ClipItem.h"
#include "history/ClipRecords.h"

#include "platform/Workspace.h"
#include <QStringList>
#include <functional>
#include <memory>

class ClipStore;
class Pasteboard;
class Workspace;
struct RunningApplication;

// Watches the clipboard, turns every new copy of files, text or an image into
// a history entry, and writes entries back. Main thread only.
class ClipboardWatcher final
{
public:
    // Runs the decoding of a copied picture off the main thread.
    using Executor = std::function<void(std::function<void()>)>;

    // Whatever is on the clipboard now is taken as already handled.
    // `decode` defaults to a background thread of the watcher's own.
    ClipboardWatcher(ClipStore& store, Pasteboard& pasteboard, const Workspace& workspace,
                     Clock& clock, Executor decode = {});
    ClipboardWatcher(const ClipboardWatcher&) = delete;
    ClipboardWatcher& operator=(const ClipboardWatcher&) = delete;

    // Checks on every change the clipboard reports from now on, else every 0.35 s.
    void start();
    // One poll: consume the change first, then decide whether to record it.
    void check();

    bool paused() const { return m_paused; }
    void setPaused(bool paused) { m_paused = paused; }
    // Called after every recorded copy with the entry now at the front.
    void setOnNewItem(std::function<void(const ClipItem&)> callback);
    qint64 lastChange() const { return m_lastChange; }

    // Puts an entry back on the clipboard as it was recorded, without
    // recording it again, and moves it to the front. False, with the
    // clipboard left as it was, for a picture whose file is gone or when
    // the system refuses the clipboard.
    bool write(const ClipItem& item);
    // Puts a text made by this program on the clipboard and into the
    // history; false, with neither changed, when the clipboard is refused.
    bool writeText(const QString& text);
    // Empties the clipboard when it still holds the text of one of
    // `secrets` (ours or its first owner's), and leaves anything else.
    void clearIfHolding(const QList<ClipRecord>& secrets);

private:
    bool recordFiles(const std::optional<RunningApplication>& app);
    bool recordText(const std::optional<RunningApplication>& app);
    void recordImage(const std::optional<RunningApplication>& app);
    // Publishes what was just written; false when the clipboard was refused.
    bool publishOwnWrite();
    void record(const ClipItem& item, const std::optional<QByteArray>& imageBytes = std::nullopt);

    ClipStore& m_store;
    Pasteboard& m_pasteboard;
    const Workspace& m_workspace;
    Clock& m_clock;
    Executor m_decode;
    // Pictures decoded after the watcher is gone are dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_paused = false;
    std::function<void(const ClipItem&)> m_onNewItem;
    qint64 m_lastChange;
    std::unique_ptr<ScheduledTask> m_timer;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ReadAheadPasteboard.h"
#include "platform/x11/SelectionReader.h"
#include "platform/x11/SelectionTimeGuard.h"

#include <memory>

class QClipboard;
class QMimeData;

// The X11 CLIPBOARD selection (PRIMARY only on request, for terminals that
// paste nothing else). Other owners' content is read ahead by a
// SelectionReader on its own connection and thread; writes go through
// QClipboard, published together in one ownership of the selection.
class X11Pasteboard final : public ReadAheadPasteboard
{
    Q_OBJECT

public:
    explicit X11Pasteboard(QClipboard* clipboard, QObject* parent = nullptr);
    ~X11Pasteboard() override;

    // Offers what this program last wrote as the PRIMARY selection too.
    void offerAsPrimary();

protected:
    bool watching() const override { return m_reader != nullptr; }
    bool publishWritten(const Written& written) const override;

private:
    QMimeData* writtenMimeData(const Written& written) const;
    void receive(SelectionContent content);

    QClipboard* m_clipboard;
    // Our own window while this program owns the clipboard.
    mutable quint32 m_ownOwner = 0;
    mutable SelectionTimeGuard m_timeGuard;
    std::unique_ptr<SelectionReader> m_reader; // last: stops before the rest goes
};

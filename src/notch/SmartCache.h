// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "text/Smart.h"

#include <QHash>
#include <QObject>
#include <QTimer>
#include <chrono>

// Detection results and wrong-layout suggestions per clip, keyed by the
// clip's hash: a clip's text never changes for a given hash, so nothing is
// ever invalidated. Main thread only.
class SmartCache final : public QObject
{
    Q_OBJECT

public:
    SmartCache();
    static SmartCache& shared();

    std::optional<Smart> smart(const ClipItem& item);
    std::optional<QString> layoutFix(const ClipItem& item);
    // Whether the spelling dictionaries the layout check needs open on a
    // thread of their own: until they are, `layoutFix` finds nothing and
    // `layoutChecksReady` follows. They are closed again once unused for
    // `keepUnused`. Off (they open when first needed, on the spot, and stay)
    // unless a running panel turns it on.
    void setOpensDictionariesAside(bool aside,
                                   std::chrono::milliseconds keepUnused = std::chrono::minutes(1));

Q_SIGNALS:
    // The dictionaries opened: suggestions found nothing before may exist now.
    void layoutChecksReady();

private:
    QHash<QString, std::optional<Smart>> m_smart;
    QHash<QString, std::optional<QString>> m_layout;
    bool m_aside = false;
    QTimer m_unused; // since the dictionaries were last used
};

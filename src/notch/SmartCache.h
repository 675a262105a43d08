// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "text/Smart.h"

#include <QHash>

// Detection results and wrong-layout suggestions per clip, keyed by the
// clip's hash: a clip's text never changes for a given hash, so nothing is
// ever invalidated. Main thread only.
class SmartCache final
{
public:
    static SmartCache& shared();

    std::optional<Smart> smart(const ClipItem& item);
    std::optional<QString> layoutFix(const ClipItem& item);

private:
    QHash<QString, std::optional<Smart>> m_smart;
    QHash<QString, std::optional<QString>> m_layout;
};

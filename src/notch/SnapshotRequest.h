// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/NotchModel.h"

#include <QDateTime>
#include <optional>

// What a picture of the panel shows, as asked for at start-up.
struct SnapshotRequest
{
    NotchState state = NotchState::open;
    // The row selected in both tabs; rows past either end select nothing.
    std::optional<qint64> row;
    NotchTab tab = NotchTab::history;
    bool dropTargeted = false;
    // The time ages are told from, so that a picture made again is the same.
    std::optional<QDateTime> now;
};

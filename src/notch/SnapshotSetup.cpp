// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipStore.h"
#include "notch/NotchController.h"
#include "notch/Placement.h"

#include <algorithm>
#include <limits>

// Brings the notch model into the state a start-up picture asks for, going through the model's own
// setters.
void NotchController::prepareSnapshot(const SnapshotRequest& request)
{
    if (const auto screen = Placement::notchScreen(m_screens))
        m_model.setNotchSize(Placement::notchSize(*screen));
    if (request.state == NotchState::peek) {
        // Set before the state, so the model already holds its item when it enters peek.
        m_model.setPeekItem(m_store.entries().item(0));
    }
    m_model.setState(request.state);
    // Without a row the selection stays as it was. Row 3,000,000,000 is clamped to 2,147,483,647,
    // where a bare cast would make it negative.
    if (request.row) {
        // The model counts rows in an int; farther rows select nothing either way.
        const int row = int(std::clamp<qint64>(*request.row, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
        m_model.setSelected(row);
        m_model.setShelfSelected(row);
    }
    m_model.setTab(request.tab);
    if (request.dropTargeted)
        m_model.setDropTargeted(true);
}

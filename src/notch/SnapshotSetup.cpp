// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipStore.h"
#include "notch/NotchController.h"
#include "notch/Placement.h"

#include <QRegularExpression>
#include <limits>

namespace {

// A whole decimal integer with an optional sign, within 64 bits.
std::optional<qint64> wholeNumber(const QString& text)
{
    static const QRegularExpression form(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

} // namespace

void NotchController::prepareSnapshot(NotchState state)
{
    if (const auto screen = Placement::notchScreen(m_screens))
        m_model.setNotchSize(Placement::notchSize(*screen));
    if (state == NotchState::peek) {
        const auto& items = m_store.items();
        m_model.setPeekItem(items.isEmpty() ? std::nullopt : std::optional(items.first()));
    }
    m_model.setState(state);
    m_model.setStaticRender(true);

    if (qEnvironmentVariableIsSet("KESTROVA_SELECT")) {
        if (const auto index = wholeNumber(qEnvironmentVariable("KESTROVA_SELECT"))) {
            // The model counts rows in an int; farther rows select nothing either way.
            const int row = int(std::clamp<qint64>(*index, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
            m_model.setSelected(row);
            m_model.setShelfSelected(row);
        }
    }
    if (qEnvironmentVariable("KESTROVA_TAB") == QStringLiteral("shelf"))
        m_model.setTab(NotchTab::shelf);
    if (qEnvironmentVariableIsSet("KESTROVA_DROP"))
        m_model.setDropTargeted(true);
}

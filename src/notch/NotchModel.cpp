// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/NotchModel.h"

// Holds the panel's view state: a setter stores its value before it emits, so a slot that reads
// the model back during the signal finds the new value.
NotchModel::NotchModel(const ClipStore& store, QObject* parent) : QObject(parent), m_store(store) {}

void NotchModel::setState(NotchState state, bool animated)
{
    // A repeated state returns here, so its `animated` argument is dropped and the earlier flag
    // stays.
    if (state == m_state)
        return;
    m_state = state;
    m_stateAnimated = animated;
    // Runs before stateChanged, so its slots already find the secret hidden when the panel peeks
    // or closes.
    if (state != NotchState::open)
        setSecretRevealed(false);
    Q_EMIT stateChanged(state);
}

void NotchModel::setSecretRevealed(bool revealed)
{
    if (revealed == m_secretRevealed)
        return;
    m_secretRevealed = revealed;
    Q_EMIT secretRevealedChanged(revealed);
}

void NotchModel::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    Q_EMIT queryChanged(query);
    // Comes after queryChanged: with row 3 selected, that signal's slots still read 3, then
    // selectedChanged(0) follows.
    setSelected(0);
}

void NotchModel::setSelected(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    setSecretRevealed(false);
    Q_EMIT selectedChanged(index);
}

void NotchModel::setPeekItem(std::optional<ClipItem> item)
{
    m_peekItem = std::move(item);
    Q_EMIT peekItemChanged();
}

void NotchModel::setTab(NotchTab tab)
{
    if (tab == m_tab)
        return;
    m_tab = tab;
    Q_EMIT tabChanged(tab);
}

void NotchModel::setShelfSelected(int index)
{
    if (index == m_shelfSelected)
        return;
    m_shelfSelected = index;
    Q_EMIT shelfSelectedChanged(index);
}

void NotchModel::setDropTargeted(bool targeted)
{
    if (targeted == m_dropTargeted)
        return;
    m_dropTargeted = targeted;
    Q_EMIT dropTargetedChanged(targeted);
}

void NotchModel::setNotchSize(QSizeF size)
{
    // QSizeF compares approximately, so a mere rounding difference emits nothing.
    if (size == m_notchSize)
        return;
    m_notchSize = size;
    Q_EMIT notchSizeChanged(size);
}

void NotchModel::changeLanguage()
{
    // Precedes the signal, so slots calling visible() reach the filter after this.
    m_filter.forgetList();
    Q_EMIT languageChanged();
}

HistoryRows NotchModel::visible() const
{
    return m_filter.visible(m_store, m_query);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/NotchModel.h"

NotchModel::NotchModel(const ClipStore& store, QObject* parent) : QObject(parent), m_store(store) {}

void NotchModel::setState(NotchState state, bool animated)
{
    m_state = state;
    m_stateAnimated = animated;
    Q_EMIT changed();
}

void NotchModel::setQuery(const QString& query)
{
    const bool different = query != m_query;
    m_query = query;
    if (different)
        m_selected = 0;
    Q_EMIT changed();
}

void NotchModel::setSelected(int index)
{
    m_selected = index;
    Q_EMIT changed();
}

void NotchModel::setPeekItem(std::optional<ClipItem> item)
{
    m_peekItem = std::move(item);
    Q_EMIT changed();
}

void NotchModel::setTab(NotchTab tab)
{
    m_tab = tab;
    Q_EMIT changed();
}

void NotchModel::setShelfSelected(int index)
{
    m_shelfSelected = index;
    Q_EMIT changed();
}

void NotchModel::setDropTargeted(bool targeted)
{
    m_dropTargeted = targeted;
    Q_EMIT changed();
}

void NotchModel::setNotchSize(QSizeF size)
{
    m_notchSize = size;
    Q_EMIT changed();
}

void NotchModel::notifyChanged()
{
    m_filter.forgetList();
    Q_EMIT changed();
}

ClipRecords NotchModel::visible() const
{
    return m_filter.visible(m_store, m_query);
}

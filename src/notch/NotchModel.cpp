#include "notch/NotchModel.h"

#include "base/TextTrim.h"
#include "history/ClipStore.h"
#include "notch/TextSearch.h"

NotchModel::NotchModel(const ClipStore& store, QObject* parent) : QObject(parent), m_store(store)
{
}

void NotchModel::setState(NotchState state)
{
    m_state = state;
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

void NotchModel::setFocusToken(int token)
{
    m_focusToken = token;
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

QList<ClipItem> NotchModel::visible() const
{
    const QList<ClipItem>& items = m_store.items();
    const QStringView q = TextTrim::horizontally(m_query);
    QList<ClipItem> pinned;
    QList<ClipItem> unpinned;
    if (q.isEmpty()) {
        for (const ClipItem& item : items)
            (item.pinned ? pinned : unpinned).append(item);
        return pinned + unpinned;
    }
    const TextSearch search(q);
    for (const ClipItem& item : items) {
        // Cheapest first; the title is built only when the text does not match.
        const bool match = (item.text ? search.foundIn(*item.text) : false) ||
                           search.foundIn(item.title()) ||
                           search.foundIn(item.app.value_or(QString())) ||
                           search.foundIn(item.ocrText.value_or(QString()));
        if (match)
            (item.pinned ? pinned : unpinned).append(item);
    }
    return pinned + unpinned;
}

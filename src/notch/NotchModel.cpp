#include "notch/NotchModel.h"

#include "base/TextTrim.h"
#include "history/ClipStore.h"
#include "notch/TextSearch.h"

NotchModel::NotchModel(const ClipStore& store, QObject* parent) : QObject(parent), m_store(store) {}

void NotchModel::setState(NotchState state, std::optional<Spring> animation)
{
    m_state = state;
    m_stateAnimation = animation;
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
    const bool anyPinned =
        std::any_of(items.cbegin(), items.cend(), [](const ClipItem& item) { return item.pinned; });
    // The common case costs nothing: the store's own list, shared.
    if (q.isEmpty() && !anyPinned)
        return items;

    std::vector<char> match(static_cast<size_t>(items.size()), 1);
    if (!q.isEmpty()) {
        const TextSearch search(q);
        // A text entry's title is pieces of its text joined by " ⏎ ", and the
        // query has no blank at either end: the title can only match where
        // the text does, unless the query holds the ⏎.
        const bool titleOfTextMatters = q.contains(u'\u23CE');
        for (qsizetype i = 0; i < items.size(); ++i) {
            const ClipItem& item = items[i];
            const bool titleNeeded = item.kind != ClipKind::text || titleOfTextMatters;
            match[size_t(i)] = (item.text && search.foundIn(*item.text)) ||
                               (titleNeeded && search.foundIn(item.title())) ||
                               search.foundIn(item.app.value_or(QString())) ||
                               search.foundIn(item.ocrText.value_or(QString()));
        }
    }
    QList<ClipItem> result;
    result.reserve(std::count(match.cbegin(), match.cend(), 1));
    for (const bool pinnedPass : {true, false}) {
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (match[size_t(i)] && items[i].pinned == pinnedPass)
                result.append(items[i]);
        }
    }
    return result;
}

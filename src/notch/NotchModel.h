// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "history/HistoryFilter.h"

#include <QObject>
#include <QSizeF>
#include <optional>

class ClipStore;

enum class NotchState
{
    closed,
    peek,
    open
};
enum class NotchTab
{
    history,
    shelf
};

// Everything the panel's views show and the controller changes. Each field
// tells of its own changes, and only of real ones.
class NotchModel final : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NotchState state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int selected READ selected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(NotchTab tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(
        int shelfSelected READ shelfSelected WRITE setShelfSelected NOTIFY shelfSelectedChanged)
    Q_PROPERTY(bool dropTargeted READ dropTargeted WRITE setDropTargeted NOTIFY dropTargetedChanged)
    Q_PROPERTY(QSizeF notchSize READ notchSize WRITE setNotchSize NOTIFY notchSizeChanged)

public:
    static constexpr int shelfColumns = 6;
    static constexpr QSizeF openSize{720, 440};
    static constexpr double peekWing = 130;

    explicit NotchModel(const ClipStore& store, QObject* parent = nullptr);

    NotchState state() const { return m_state; }
    // Whether the window moves to the new state or jumps there.
    void setState(NotchState state, bool animated = false);
    bool stateAnimated() const { return m_stateAnimated; }
    const QString& query() const { return m_query; }
    // A different text resets the selection to the first row.
    void setQuery(const QString& query);
    int selected() const { return m_selected; }
    void setSelected(int index);
    // Whether the selected secret's text is shown; hidden again as soon as
    // another entry is selected or the panel closes.
    bool secretRevealed() const { return m_secretRevealed; }
    void setSecretRevealed(bool revealed);
    const std::optional<ClipItem>& peekItem() const { return m_peekItem; }
    // Every call is news: the same text copied again peeks again.
    void setPeekItem(std::optional<ClipItem> item);
    // Asks the open panel to put the keyboard focus in its search field.
    void requestSearchFocus() { Q_EMIT searchFocusRequested(); }
    NotchTab tab() const { return m_tab; }
    void setTab(NotchTab tab);
    int shelfSelected() const { return m_shelfSelected; }
    void setShelfSelected(int index);
    bool dropTargeted() const { return m_dropTargeted; }
    void setDropTargeted(bool targeted);
    QSizeF notchSize() const { return m_notchSize; }
    void setNotchSize(QSizeF size);

    // The history as the open panel lists it: filtered by the query, pinned
    // entries first. Computed again only after the query or the history changed.
    HistoryRows visible() const;

    // The interface language changed: every text is written again.
    void changeLanguage();

Q_SIGNALS:
    void stateChanged(NotchState state);
    void queryChanged(const QString& query);
    void selectedChanged(int index);
    void secretRevealedChanged(bool revealed);
    void peekItemChanged();
    void tabChanged(NotchTab tab);
    void shelfSelectedChanged(int index);
    void dropTargetedChanged(bool targeted);
    void notchSizeChanged(QSizeF size);
    void languageChanged();
    void searchFocusRequested();

private:
    const ClipStore& m_store;
    NotchState m_state = NotchState::closed;
    bool m_stateAnimated = false;
    QString m_query;
    int m_selected = 0;
    bool m_secretRevealed = false;
    std::optional<ClipItem> m_peekItem;
    NotchTab m_tab = NotchTab::history;
    int m_shelfSelected = 0;
    bool m_dropTargeted = false;
    QSizeF m_notchSize{190, 32};
    mutable HistoryFilter m_filter;
};

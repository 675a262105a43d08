// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/NotchActions.h"
#include "views/ViewContext.h"

#include <QWidget>

class ClipList;
class ClipStore;
class NotchModel;
class PreviewPane;
class SearchRow;

// The history tab: the search row over the list and the preview of the
// selected clip, or the empty state when nothing is listed.
class HistoryBody final : public QWidget
{
    Q_OBJECT

public:
    explicit HistoryBody(const ViewContext& context, QWidget* parent = nullptr);

    SearchRow& search() const { return *m_search; }
    ClipList& list() const { return *m_list; }
    PreviewPane& preview() const { return *m_preview; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followModel();
    void refreshList();
    void layoutChildren();

    const ViewContext& m_context;
    SearchRow* m_search;
    ClipList* m_list;
    PreviewPane* m_preview;
    QString m_listedQuery;
    bool m_storeChanged = true;
};

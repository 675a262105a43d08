// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "notch/NotchActions.h"
#include "views/ViewContext.h"

#include <QWidget>
#include <optional>

class ClipStore;
class QLabel;
class QVBoxLayout;

// The right side of the history tab: the selected clip's text, smart card,
// files or picture, with the chips that paste or open what it holds. It
// changes nothing itself: every chip goes through the actions.
class PreviewPane final : public QWidget
{
    Q_OBJECT

public:
    explicit PreviewPane(const ViewContext& context, QWidget* parent = nullptr);

    // The clip to preview; none when the selection lies outside the list.
    void setItem(std::optional<ClipItem> item);
    const std::optional<ClipItem>& item() const { return m_item; }

    // "from Firefox · 5 min. ago · 42 chars".
    static QString details(const ClipItem& item, const QDateTime& now);

private:
    void rebuild();
    QWidget* textCard(const ClipItem& item);
    // A secret: its kind, its text masked until the user asks, and how it is kept.
    QWidget* secretCard(const ClipItem& item);
    QWidget* fileList(const ClipItem& item);
    QWidget* imageCard(const ClipItem& item);
    QWidget* transforms(const QString& text);

    const ViewContext& m_context;
    std::optional<ClipItem> m_item;
    QWidget* m_content = nullptr;
    QLabel* m_details = nullptr; // inside m_content
};

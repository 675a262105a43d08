#pragma once

#include "history/ClipItem.h"
#include "notch/NotchActions.h"

#include <QWidget>
#include <optional>

class ClipStore;

// The right side of the history tab: the preview of the selected clip.
class PreviewPane final : public QWidget
{
    Q_OBJECT

public:
    PreviewPane(const ClipStore& store, const NotchActions& actions, bool staticRender,
                QWidget* parent = nullptr);

    // The clip to preview; none when the selection lies outside the list.
    void setItem(std::optional<ClipItem> item);
    const std::optional<ClipItem>& item() const { return m_item; }

private:
    const ClipStore& m_store;
    const NotchActions& m_actions;
    bool m_staticRender;
    std::optional<ClipItem> m_item;
};

#include "views/PreviewPane.h"

PreviewPane::PreviewPane(const ClipStore& store, const NotchActions& actions, bool staticRender,
                         QWidget* parent)
    : QWidget(parent), m_store(store), m_actions(actions), m_staticRender(staticRender)
{
}

void PreviewPane::setItem(std::optional<ClipItem> item)
{
    m_item = std::move(item);
    update();
}

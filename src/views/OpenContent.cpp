#include "views/OpenContent.h"

OpenContent::OpenContent(NotchModel& model, ClipStore& store, ShelfStore& shelf,
                         NotchActions actions, QWidget* parent)
    : QWidget(parent), m_model(model), m_store(store), m_shelf(shelf), m_actions(std::move(actions))
{
}

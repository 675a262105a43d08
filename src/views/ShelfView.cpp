#include "views/ShelfView.h"

ShelfView::ShelfView(const ShelfStore& shelf, NotchModel& model, const NotchActions& actions,
                     QWidget* parent)
    : QWidget(parent), m_shelf(shelf), m_model(model), m_actions(actions)
{
}

#pragma once

#include "notch/NotchActions.h"

#include <QWidget>

class NotchModel;
class ShelfStore;

// The shelf tab's body: the grid of kept things and its bar.
class ShelfView final : public QWidget
{
    Q_OBJECT

public:
    ShelfView(const ShelfStore& shelf, NotchModel& model, const NotchActions& actions,
              QWidget* parent = nullptr);

private:
    const ShelfStore& m_shelf;
    NotchModel& m_model;
    const NotchActions& m_actions;
};

#pragma once

#include "notch/NotchActions.h"

#include <QWidget>

class ClipStore;
class NotchModel;
class ShelfStore;

// The open panel's content: tabs, search, the history list with its preview
// and the shelf. Its pieces are child widgets where they take input (search
// field, lists, selectable text) and painted pieces elsewhere.
class OpenContent final : public QWidget
{
    Q_OBJECT

public:
    OpenContent(NotchModel& model, ClipStore& store, ShelfStore& shelf, NotchActions actions,
                QWidget* parent = nullptr);

private:
    NotchModel& m_model;
    ClipStore& m_store;
    ShelfStore& m_shelf;
    NotchActions m_actions;
};

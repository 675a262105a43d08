// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/EntryGestures.h"

#include "base/OwnLoop.h"

#include <QApplication>
#include <QDrag>
#include <QIcon>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

using namespace Qt::StringLiterals;

namespace EntryGestures {

// Tells a drag from a click and runs the drag or the menu of an entry. dragOut() and showMenu()
// return only when the user is done and process events meanwhile, so callers must copy whatever
// they need from a list that may change.
bool startsDrag(const QMouseEvent& move, QPointF pressedAt)
{
    return (move.buttons() & Qt::LeftButton) &&
           (move.position() - pressedAt).manhattanLength() >= QApplication::startDragDistance();
}

void dragOut(QWidget* source, QMimeData* data, const std::function<void()>& ended)
{
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    {
        // Qt runs the drag in a loop of its own until the drop.
        const OwnLoop::Running running;
        drag->exec(Qt::CopyAction);
    }
    ended();
}

void showMenu(QWidget* parent, QPoint globalAt, const QList<Choice>& choices, const Choice& removal)
{
    // Shown without a loop of its own: commands of the command line go on
    // being served in the one loop while it is open.
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const Choice& choice : choices)
        QObject::connect(menu->addAction(choice.title), &QAction::triggered, parent, choice.run);
    menu->addSeparator();
    QAction* remove = menu->addAction(removal.title);
    remove->setIcon(QIcon::fromTheme(u"edit-delete"_s));
    QObject::connect(remove, &QAction::triggered, parent, removal.run);
    menu->popup(globalAt);
}

} // namespace EntryGestures

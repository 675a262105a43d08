// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>

class QMimeData;
class QMouseEvent;
class QWidget;

// What the history rows and the shelf tiles do alike with the pointer:
// dragging an entry out and its menu.
namespace EntryGestures {

// Whether a move with the left button held has gone far enough from where
// it was pressed to become a drag.
bool startsDrag(const QMouseEvent& move, QPointF pressedAt);
// Drags `data` out of `source` until it is dropped or let go, then `ended`.
void dragOut(QWidget* source, QMimeData* data, const std::function<void()>& ended);

struct Choice
{
    QString title;
    std::function<void()> run;
};
// The menu of one entry at `globalAt`: its choices, a line, and the removal.
void showMenu(QWidget* parent, QPoint globalAt, const QList<Choice>& choices,
              const Choice& removal);

} // namespace EntryGestures

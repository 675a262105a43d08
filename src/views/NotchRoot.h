// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "notch/NotchActions.h"
#include "views/Shadow.h"
#include "views/TabBar.h"
#include "views/ViewContext.h"
#include "window/NotchShape.h"

#include <QPixmap>
#include <QWidget>
#include <optional>

class ClipStore;
class NotchModel;
class MotionEffect;
class OpenContent;
class ShapeMotion;
class ShelfStore;

// Everything visible of the panel: the black shape hanging from the top
// edge, sized and rounded per state, with the open content or the peek strip
// inside it, clipped to it. Without a motion (snapshot rendering) every
// state is drawn at rest.
class NotchRoot final : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        const ShapeMotion* motion = nullptr;
        bool drawsShadow = true;   // only where something blends it
        TabBar::ShowMenu showMenu; // the tray's menu, where no tray shows it
    };

    NotchRoot(ViewContext context, Options options, QWidget* parent = nullptr);

    static constexpr double openInset = 14;
    static constexpr double peekInset = 7;

    OpenContent& openContent();

    // Where the shape hangs in this view.
    QRectF shapeRect(const NotchShape& shape) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followModel();
    void followMotion();
    NotchShape shape() const;
    QRect openFrame() const;
    void moveOpenContent(QPainter& painter) const;
    // How far the peek row has come in, from 0 (gone) to 1 (whole).
    double peekPresence() const;
    void paintPeek(QPainter& painter, const QRectF& shapeRect);
    const QPixmap& peekPicture(double ratio);

    const ViewContext m_context;
    Options m_options;
    OpenContent* m_open = nullptr;
    MotionEffect* m_openMotion = nullptr;
    Shadow m_shadow;
    NotchState m_state;
    QRect m_covered;                     // where the shape and its shadow were last painted
    int m_paintedPresence = -1;          // the peek row's opacity step last painted
    std::optional<ClipItem> m_peekShown; // kept while it fades out
    // The peek row as drawn last, and what it was drawn for: its frames
    // differ only in scale and opacity.
    QPixmap m_peekPicture;
    std::optional<ClipItem> m_peekPictureItem;
    QSizeF m_peekPictureNotch;
};

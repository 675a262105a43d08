// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/ClipItem.h"
#include "text/Smart.h"

#include <QCoreApplication>
#include <QRectF>
#include <QSizeF>
#include <optional>

struct ViewContext;
class QPainter;

// The one-line strip under the notch after a copy: what happened on the
// left, the clip (or what was recognised in it) on the right, the middle
// left free under the camera.
class PeekContent final
{
    Q_DECLARE_TR_FUNCTIONS(PeekContent)

public:
    // What the right part shows; the first case that applies.
    enum class Right
    {
        layoutFix, // the text as it was meant to be typed
        math,      // "= " and the result
        hasText,   // an image in which text was recognised
        color,     // the colour's hex and a swatch
        icon,      // the clip's icon
        secret,    // what kind of secret was copied, never its text
    };

    PeekContent(const ClipItem& item, const ViewContext& context, QSizeF notch, double wing);

    Right right() const { return m_right; }
    bool wrongLayout() const { return m_fix.has_value(); }
    QString leftLabel() const;
    // The right part's text: the fix, "= result" or the hex; empty for icons.
    QString rightText() const;

    // The row's size: both wings with their insets and the free middle.
    QSizeF size() const;
    void paint(QPainter& painter, const QRectF& row) const;

private:
    void paintLeft(QPainter& painter, const QRectF& part) const;
    void paintRight(QPainter& painter, const QRectF& part) const;

    const ClipItem& m_item;
    const ViewContext& m_context;
    QSizeF m_notch;
    double m_wing;
    std::optional<QString> m_fix;
    std::optional<Smart> m_smart;
    Right m_right = Right::icon;
};

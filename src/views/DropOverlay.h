// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QVariantAnimation>
#include <QWidget>

// The card laid over the open content while something is dragged over it.
// It takes no input: pointer and drag events reach the content below, which
// is the drop target. It fades in and out.
class DropOverlay final : public QWidget
{
    Q_OBJECT

public:
    explicit DropOverlay(QWidget* parent);

    // `animated` false jumps (snapshot rendering).
    void setTargeted(bool targeted, bool animated);
    void setNotchHeight(double height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation m_fade;
    double m_opacity = 0;
    bool m_targeted = false;
    double m_notchHeight = 0;
};

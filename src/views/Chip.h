// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <functional>
#include <optional>

class QPainter;

// A capsule button of the preview: an optional glyph, a title and an
// optional keycap. The whole capsule is the click area.
class Chip final : public QAbstractButton
{
    Q_OBJECT

public:
    Chip(const QString& title, std::optional<QString> icon, std::optional<QString> keycap,
         std::function<void()> action, QWidget* parent = nullptr);

    const std::optional<QString>& icon() const { return m_icon; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> m_icon;
    std::optional<QString> m_keycap;
};

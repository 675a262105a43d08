// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WindowInput.h"

#include <QRegion>
#include <memory>

class LayerSurface;

// The panel window on a Wayland compositor with a layer shell: an overlay
// surface anchored to the top of its screen, always composited, taking the
// keyboard only while asked to, and with an input region that follows its
// shape or lets the pointer through.
class WaylandWindowInput final : public WindowInput
{
public:
    WaylandWindowInput();
    ~WaylandWindowInput() override;

    // Qt gives such a window a surface without a role, to take the layer
    // shell's.
    Qt::WindowFlags placedWindowFlags() const override { return Qt::BypassWindowManagerHint; }
    bool framesCostTheWholeWindow() const override { return true; }
    void placeOnTop(QWindow* window, QScreen* screen, std::function<void()> show) override;
    void unplace(QWindow* window) override;
    void setKeyboard(QWindow* window, Keyboard keyboard) override;
    bool setInputShape(QWindow* window, const QRegion& shape) override;
    void setPassesPointerThrough(QWindow* window, bool through) override;
    void keepOnAllDesktops(QWindow*) override {}
    void useScreenColormap(QWindow*) override {}
    bool compositorRunning() const override { return true; }
    bool onCurrentDesktop(QWindow*) const override { return true; }

private:
    std::unique_ptr<LayerSurface> m_surface; // while the panel is placed
    Keyboard m_keyboard = Keyboard::none;
    bool m_passesPointer = true;
    QRegion m_inputShape;
};

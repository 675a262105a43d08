// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/WaylandWindowInput.h"

#include "platform/wayland/LayerShell.h"

#include <QWindow>

// Remembers the keyboard mode, the input shape and the pass-through flag in members, whether or
// not a surface exists; a placed surface is told of changes at once, a later one gets them when
// placed.
WaylandWindowInput::WaylandWindowInput() = default;

WaylandWindowInput::~WaylandWindowInput() = default;

void WaylandWindowInput::placeOnTop(QWindow* window, QScreen* screen, std::function<void()> show)
{
    m_surface = LayerShell::place(*window, {screen, window->size(), m_keyboard},
                                  [this, window, show = std::move(show)] {
                                      show();
                                      // Sends the region to the new surface, as calls made before
                                      // it existed were only stored.
                                      setPassesPointerThrough(window, m_passesPointer);
                                  });
}

void WaylandWindowInput::unplace(QWindow*)
{
    m_surface.reset();
}

void WaylandWindowInput::setKeyboard(QWindow*, Keyboard keyboard)
{
    m_keyboard = keyboard;
    if (m_surface)
        m_surface->setKeyboard(keyboard);
}

bool WaylandWindowInput::setInputShape(QWindow*, const QRegion& shape)
{
    m_inputShape = shape;
    // While the pointer passes through, the shape is only stored; setting it now would make the
    // panel catch the pointer again.
    if (m_surface && !m_passesPointer)
        m_surface->setInputRegion(shape);
    return true;
}

void WaylandWindowInput::setPassesPointerThrough(QWindow*, bool through)
{
    m_passesPointer = through;
    if (m_surface)
        m_surface->setInputRegion(through ? QRegion() : m_inputShape);
}

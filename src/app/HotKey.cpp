// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HotKey.h"

#include "platform/GlobalHotKeys.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <map>

namespace {

constexpr quint32 commandKey = 256;
constexpr quint32 shiftKey = 512;
constexpr quint32 optionKey = 2048;
constexpr quint32 controlKey = 4096;

// Shared by every HotKey, main thread only.
std::map<quint32, std::function<void()>>& handlers()
{
    static std::map<quint32, std::function<void()>> table;
    return table;
}

// The letter keys of an ANSI keyboard by virtual key code.
std::optional<Qt::Key> letterKey(quint32 keyCode)
{
    static const std::map<quint32, Qt::Key> letters = {
        {0, Qt::Key_A},  {1, Qt::Key_S},  {2, Qt::Key_D},  {3, Qt::Key_F},  {4, Qt::Key_H},
        {5, Qt::Key_G},  {6, Qt::Key_Z},  {7, Qt::Key_X},  {8, Qt::Key_C},  {9, Qt::Key_V},
        {11, Qt::Key_B}, {12, Qt::Key_Q}, {13, Qt::Key_W}, {14, Qt::Key_E}, {15, Qt::Key_R},
        {16, Qt::Key_Y}, {17, Qt::Key_T}, {31, Qt::Key_O}, {32, Qt::Key_U}, {34, Qt::Key_I},
        {35, Qt::Key_P}, {37, Qt::Key_L}, {38, Qt::Key_J}, {40, Qt::Key_K}, {45, Qt::Key_N},
        {46, Qt::Key_M},
    };
    const auto found = letters.find(keyCode);
    return found == letters.end() ? std::nullopt : std::optional(found->second);
}

Qt::KeyboardModifiers qtModifiers(quint32 mask)
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::MetaModifier, mask & commandKey);
    modifiers.setFlag(Qt::ShiftModifier, mask & shiftKey);
    modifiers.setFlag(Qt::AltModifier, mask & optionKey);
    modifiers.setFlag(Qt::ControlModifier, mask & controlKey);
    return modifiers;
}

void dispatch(quint32 id)
{
    // Deferred, so the handler runs after the key event has been handled.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [id] {
            const auto found = handlers().find(id);
            if (found != handlers().end() && found->second)
                found->second();
        },
        Qt::QueuedConnection);
}

} // namespace

HotKey::HotKey(GlobalHotKeys& service, quint32 id, quint32 keyCode, quint32 modifiers,
               std::function<void()> handler)
    : m_service(service)
{
    handlers()[id] = std::move(handler);
    if (!service.hasPressedHandler())
        service.setPressedHandler(dispatch);
    // A key that cannot be had (unknown, or owned by another program) simply never fires.
    if (const std::optional<Qt::Key> key = letterKey(keyCode))
        m_ref = service.grab(*key, qtModifiers(modifiers), id);
}

HotKey::~HotKey()
{
    if (m_ref)
        m_service.ungrab(*m_ref);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HotKey.h"

#include "platform/GlobalHotKeys.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <map>

namespace {

// Shared by every HotKey, main thread only.
std::map<quint32, std::function<void()>>& handlers()
{
    static std::map<quint32, std::function<void()>> table;
    return table;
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

HotKey::HotKey(GlobalHotKeys& service, quint32 id, QKeyCombination keys,
               std::function<void()> handler)
    : m_service(service)
{
    handlers()[id] = std::move(handler);
    if (!service.hasPressedHandler())
        service.setPressedHandler(dispatch);
    // A key that cannot be had (not a letter, or owned by another program)
    // simply never fires.
    m_ref = service.grab(keys.key(), keys.keyboardModifiers(), id);
}

HotKey::~HotKey()
{
    if (m_ref)
        m_service.ungrab(*m_ref);
}

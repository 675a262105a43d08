// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/KGlobalAccelHotKeys.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QKeyCombination>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"org.kde.kglobalaccel"_s;
const QString component = u"kestrova"_s;

// The service's flags for setShortcut.
constexpr uint isDefault = 1;
constexpr uint setPresent = 2;

QDBusMessage call(const QString& method, const QVariantList& arguments)
{
    // Blocks the calling thread for up to 2000 ms. Failures, a timeout included, come back as a
    // message of type ErrorMessage, which callers must check for themselves.
    QDBusMessage message = QDBusMessage::createMethodCall(service, u"/kglobalaccel"_s,
                                                          u"org.kde.KGlobalAccel"_s, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message, QDBus::Block, 2000);
}

} // namespace

bool KGlobalAccelHotKeys::available()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first because interface() is null on a bus that is not connected.
    return bus.isConnected() && bus.interface()->isServiceRegistered(service);
}

KGlobalAccelHotKeys::KGlobalAccelHotKeys()
{
    // Subscribes to the component's signal once for all actions; pressed() sorts out which one was
    // meant. The SLOT text is matched at run time, so it must change together with the slot's
    // parameter types.
    QDBusConnection::sessionBus().connect(service, u"/component/"_s + component,
                                          u"org.kde.kglobalaccel.Component"_s,
                                          u"globalShortcutPressed"_s, this,
                                          SLOT(pressed(QString, QString, qlonglong)));
}

std::optional<quint64> KGlobalAccelHotKeys::grab(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                                 quint32 id)
{
    // Component, action, and their names as the desktop's settings show them.
    const QStringList action = {component, u"toggle-%1"_s.arg(id), u"Kestrova"_s,
                                u"Show the clipboard history"_s};
    // Key and modifiers share one integer: Ctrl+V is 0x04000000 | 0x56 = 0x04000056.
    const int keys = QKeyCombination(modifiers, key).toCombined();
    // An action must be registered before it can be given a key, so a failure here ends the grab
    // with nothing recorded.
    if (call(u"doRegister"_s, {action}).type() == QDBusMessage::ErrorMessage)
        return std::nullopt;
    // The default first; then the key in force, which the service answers
    // with the user's own choice, or nothing when another action holds it.
    call(u"setShortcut"_s, {action, QVariant::fromValue(QList<int>{keys}), isDefault});
    const QDBusReply<QList<int>> present =
        call(u"setShortcut"_s, {action, QVariant::fromValue(QList<int>{keys}), setPresent});
    const quint64 registration = m_next++;
    // Recorded before the answer is checked, so that pressed() still recognises the action if the
    // user later gives it a free key.
    m_actions[registration] = {action, id};
    // Either the call failed or the service left the action without a key.
    if (!present.isValid() || present.value().isEmpty())
        return std::nullopt;
    return registration;
}

void KGlobalAccelHotKeys::ungrab(quint64 registration)
{
    const auto found = m_actions.find(registration);
    if (found == m_actions.end())
        return;
    // Must come before the erase, since the action's names are read from the entry being removed.
    call(u"setInactive"_s, {found->second.first});
    m_actions.erase(found);
}

void KGlobalAccelHotKeys::pressed(const QString& pressedComponent, const QString& action,
                                  qlonglong)
{
    if (pressedComponent != component)
        return;
    for (const auto& [registration, entry] : m_actions) {
        // Element 1 is the action name built in grab(), such as "toggle-3" for id 3. What is
        // reported is the caller's id, not the registration number.
        if (entry.first.value(1) == action)
            reportPressed(entry.second);
    }
}

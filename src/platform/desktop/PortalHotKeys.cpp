// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/PortalHotKeys.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

const QString service = u"org.freedesktop.portal.Desktop"_s;
const QString desktopPath = u"/org/freedesktop/portal/desktop"_s;
const QString shortcuts = u"org.freedesktop.portal.GlobalShortcuts"_s;
// The name of the installed desktop entry, without ".desktop".
const QString applicationId = u"kestrova"_s;

QDBusMessage portalCall(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, desktopPath, shortcuts, method);
    message.setArguments(arguments);
    return message;
}

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut)
{
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

bool PortalHotKeys::available()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(service))
        return false;
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, desktopPath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get.setArguments({shortcuts, u"version"_s});
    return bus.call(get, QDBus::Block, 1000).type() == QDBusMessage::ReplyMessage;
}

PortalHotKeys::PortalHotKeys()
{
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(service, desktopPath, shortcuts, u"Activated"_s, this,
                SLOT(activated(QDBusMessage)));
    // The answer comes as a signal on a path made of our name and a token:
    // listened to before asking, so it cannot come first.
    const QString token = u"kestrova_session"_s;
    bus.connect(service, requestPath(token), u"org.freedesktop.portal.Request"_s, u"Response"_s,
                this, SLOT(sessionCreated(uint, QVariantMap)));
    // A program outside a sandbox names its desktop entry first, or the
    // portal knows it by nothing and may refuse it or ask about it every
    // time; portals older than this call answer with an error, which is fine.
    QDBusMessage hostRegister = QDBusMessage::createMethodCall(
        service, desktopPath, u"org.freedesktop.host.portal.Registry"_s, u"Register"_s);
    hostRegister.setArguments({applicationId, QVariantMap()});
    bus.asyncCall(hostRegister);
    bus.asyncCall(portalCall(
        u"CreateSession"_s,
        {QVariantMap{{u"handle_token"_s, token}, {u"session_handle_token"_s, u"kestrova"_s}}}));
}

QString PortalHotKeys::requestPath(const QString& token)
{
    QString sender = QDBusConnection::sessionBus().baseService().mid(1);
    sender.replace(u'.', u'_');
    return desktopPath + u"/request/"_s + sender + u'/' + token;
}

QString PortalHotKeys::trigger(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QStringList parts;
    if (modifiers & Qt::ControlModifier)
        parts << u"CTRL"_s;
    if (modifiers & Qt::AltModifier)
        parts << u"ALT"_s;
    if (modifiers & Qt::ShiftModifier)
        parts << u"SHIFT"_s;
    if (modifiers & Qt::MetaModifier)
        parts << u"LOGO"_s;
    parts << QKeySequence(key).toString(QKeySequence::PortableText).toLower();
    return parts.join(u'+');
}

std::optional<quint64> PortalHotKeys::grab(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 id)
{
    const quint64 registration = m_next++;
    m_shortcuts[registration] = {{u"toggle-%1"_s.arg(id),
                                  {{u"description"_s, u"Show the clipboard history"_s},
                                   {u"preferred_trigger"_s, trigger(key, modifiers)}}},
                                 id};
    bind();
    return registration;
}

void PortalHotKeys::ungrab(quint64 registration)
{
    if (m_shortcuts.erase(registration) > 0)
        bind();
}

void PortalHotKeys::sessionCreated(uint response, const QVariantMap& results)
{
    if (response != 0)
        return; // refused: no hot key, as where no portal runs
    const QVariant handle = results.value(u"session_handle"_s);
    // A string as the portal documents it; an object path from some portals.
    m_session = handle.metaType() == QMetaType::fromType<QDBusObjectPath>()
                    ? handle.value<QDBusObjectPath>().path()
                    : handle.toString();
    bind();
}

void PortalHotKeys::bind()
{
    // Binding replaces the session's shortcuts with the ones given.
    if (m_session.isEmpty())
        return;
    QList<PortalShortcut> all;
    for (const auto& [registration, entry] : m_shortcuts)
        all << entry.shortcut;
    QDBusConnection::sessionBus().asyncCall(
        portalCall(u"BindShortcuts"_s,
                   {QVariant::fromValue(QDBusObjectPath(m_session)), QVariant::fromValue(all),
                    QString(), QVariantMap{{u"handle_token"_s, u"kestrova_bind"_s}}}));
}

void PortalHotKeys::activated(const QDBusMessage& message)
{
    // (session, shortcut id, timestamp, options)
    const QVariantList arguments = message.arguments();
    if (arguments.size() < 2 || arguments.at(0).value<QDBusObjectPath>().path() != m_session ||
        m_session.isEmpty())
        return;
    const QString shortcut = arguments.at(1).toString();
    for (const auto& [registration, entry] : m_shortcuts) {
        if (entry.shortcut.id == shortcut)
            reportPressed(entry.id);
    }
}

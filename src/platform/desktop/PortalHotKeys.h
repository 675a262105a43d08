// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/GlobalHotKeys.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>
#include <map>

// One shortcut as the portal's BindShortcuts takes it: (sa{sv}).
struct PortalShortcut
{
    QString id;
    QVariantMap properties; // "description", "preferred_trigger"
};
Q_DECLARE_METATYPE(PortalShortcut)
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut);
const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut);

// Hot keys through the desktop portal's GlobalShortcuts (Hyprland, GNOME
// 48 and later, KDE Plasma): one portal session holds the program's
// shortcuts. The desktop may ask the user to confirm the key or pick
// another, so the portal answers a grab later; presses arrive as its
// Activated signal.
class PortalHotKeys final : public QObject, public GlobalHotKeys
{
    Q_OBJECT

public:
    // Whether a running portal on this session's bus offers GlobalShortcuts.
    static bool available();

    PortalHotKeys();

    // Always a registration: whether the desktop gives the key is its answer
    // to come.
    std::optional<quint64> grab(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 id) override;
    void ungrab(quint64 registration) override;

    // The trigger in the portal's notation, such as "LOGO+SHIFT+v".
    static QString trigger(Qt::Key key, Qt::KeyboardModifiers modifiers);

private Q_SLOTS:
    void sessionCreated(uint response, const QVariantMap& results);
    void activated(const QDBusMessage& message);

private:
    // Where the portal answers the request made with `token`.
    static QString requestPath(const QString& token);
    void bind();

    struct Entry
    {
        PortalShortcut shortcut;
        quint32 id;
    };
    std::map<quint64, Entry> m_shortcuts;
    quint64 m_next = 1;
    QString m_session; // empty until the portal made it
};

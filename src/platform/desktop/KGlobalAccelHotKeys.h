// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/GlobalHotKeys.h"

#include <QObject>
#include <QStringList>
#include <map>

// Hot keys through KDE Plasma's shortcut service (kglobalaccel on the session
// bus), which owns every global key of a Plasma session, Wayland or X11: the
// key is registered as an action of the "kestrova" component, shows in the
// desktop's shortcut settings, and the user may move it there.
class KGlobalAccelHotKeys final : public QObject, public GlobalHotKeys
{
    Q_OBJECT

public:
    // Whether the service runs on this session's bus.
    static bool available();

    KGlobalAccelHotKeys();

    // The registration stands even when another action holds the key, so the
    // user can give it another one; nothing is returned then.
    std::optional<quint64> grab(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 id) override;
    void ungrab(quint64 registration) override;

private Q_SLOTS:
    void pressed(const QString& component, const QString& action, qlonglong timestamp);

private:
    std::map<quint64, std::pair<QStringList, quint32>> m_actions; // registration: action id, id
    quint64 m_next = 1;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

using namespace Qt::StringLiterals;

// A session bus of the test's own.
class PrivateBus
{
public:
    // `--print-address=1` makes the daemon write its address to standard output as one line;
    // `trimmed` takes off the newline. If nothing arrives within 5 seconds, the address stays
    // empty, which callers can check.
    PrivateBus()
    {
        m_daemon.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        if (m_daemon.waitForReadyRead(5000))
            m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Qt keeps connections by name for the whole process, so "test" is dropped here before its
        // daemon goes; a later bus can then use the name again.
        QDBusConnection::disconnectFromBus(u"test"_s);
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
    const QString& address() const { return m_address; }
    QDBusConnection connection() const
    {
        return QDBusConnection::connectToBus(m_address, u"test"_s);
    }

private:
    QProcess m_daemon;
    QString m_address;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

// Launch at login through the XDG autostart folder: registered while
// "<folder>/kestrova.desktop" exists and is not marked Hidden=true.
class LoginItem final
{
    Q_DECLARE_TR_FUNCTIONS(LoginItem)

public:
    // `entry` is the program's desktop entry; its Exec line is replaced by
    // `executable` so the autostart starts this very program.
    LoginItem(QString autostartFolder, QByteArray entry, QString executable);
    // $XDG_CONFIG_HOME/autostart, the bundled entry and the running program.
    static LoginItem forThisProgram();

    QString filePath() const;
    bool isRegistered() const;
    // Registers or unregisters. Returns an empty string on success, else
    // why it failed; the registration is then unchanged.
    QString setRegistered(bool registered);

    // `path` as one Exec argument of a desktop entry.
    static QString execArgument(const QString& path);

private:
    QByteArray autostartEntry() const;

    QString m_folder;
    QByteArray m_entry;
    QString m_executable;
};

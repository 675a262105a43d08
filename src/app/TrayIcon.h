// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/StatusMenu.h"

#include <QDBusServiceWatcher>
#include <QMenu>
#include <QSystemTrayIcon>
#include <memory>

// The clipboard icon in the tray. Its menu is rebuilt from the status menu
// every time it is about to open. Without a tray host the program runs on,
// reachable by the hot key.
class TrayIcon final : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(StatusMenu& menu);

    // Opens the same menu elsewhere (from the panel where no tray shows the icon).
    void popup(const QPoint& at) { m_menu.popup(at); }
    // Whether a tray shows the icon now. On Wayland asked of the session
    // bus's tray watcher, never of Qt before a host is there: Qt keeps its
    // first answer for the life of the process, and without a host falls
    // back to an X11 tray that does not exist there and only warns.
    static bool available();

    enum class Problem
    {
        history,
        shelf,
        recording,
    };
    // A problem the user must know of, shown in the tooltip until it is set
    // empty again; a new one is also announced once, as a tray message and
    // on stderr for a program started from a terminal.
    void setProblem(Problem which, const QString& text);
    // What an action or submenu shows for the entry: the title as it is
    // (QMenu takes a single "&" as the mark of a shortcut letter), then the
    // keys after a tab, in the shortcut column.
    static QString actionText(const MenuEntry& entry);

private:
    void makeIcon();

private Q_SLOTS:
    void makeIconOnceAHostIsThere();

private:
    QString toolTip() const;
    void rebuild();
    void fill(QMenu& target, const std::vector<MenuEntry>& entries);

    StatusMenu& m_statusMenu;
    QString m_problems[3];
    QMenu m_menu;
    std::unique_ptr<QDBusServiceWatcher> m_hostWatcher; // on Wayland, until a tray host comes
    std::unique_ptr<QSystemTrayIcon> m_icon;
};

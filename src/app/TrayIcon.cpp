// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrayIcon.h"

#include "notch/KeyTable.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QKeySequence>

using namespace Qt::StringLiterals;

namespace {

// Shows the entries of StatusMenu as a QMenu behind a system tray icon. The menu is refilled from
// build() before it opens, and a triggered item hands its own entry to perform(). On Wayland the
// icon waits for a tray host, so m_icon can stay null for the whole run; problems reported
// meanwhile are kept and appear in the tooltip once the icon is made.
const QString watcherService = u"org.kde.StatusNotifierWatcher"_s;
const QString watcherPath = u"/StatusNotifierWatcher"_s;

} // namespace

TrayIcon::TrayIcon(StatusMenu& menu) : m_statusMenu(menu)
{
    connect(&m_menu, &QMenu::aboutToShow, this, &TrayIcon::rebuild);
    // Filled once now, so the menu has its entries before aboutToShow first fires.
    rebuild();
    // On Wayland only a tray host on the session bus can show the icon. The
    // icon is made once a host is there, which may be later.
    if (QGuiApplication::platformName() != u"wayland" || available()) {
        makeIcon();
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Two events can bring a host: the watcher service itself starts, or a host registers with a
    // watcher already running. This covers the first, the signal below the second.
    m_hostWatcher = std::make_unique<QDBusServiceWatcher>(
        watcherService, bus, QDBusServiceWatcher::WatchForRegistration);
    connect(m_hostWatcher.get(), &QDBusServiceWatcher::serviceRegistered, this,
            &TrayIcon::makeIconOnceAHostIsThere);
    // The service name is also the interface name here. The slot is found by its name at run time,
    // so renaming the method means changing this text too.
    bus.connect(watcherService, watcherPath, watcherService, u"StatusNotifierHostRegistered"_s,
                this, SLOT(makeIconOnceAHostIsThere()));
}

bool TrayIcon::available()
{
    if (QGuiApplication::platformName() != u"wayland")
        return QSystemTrayIcon::isSystemTrayAvailable();
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, watcherPath, u"org.freedesktop.DBus.Properties"_s, u"Get"_s);
    get << watcherService << u"IsStatusNotifierHostRegistered"_s;
    // Blocks the caller for at most 1000 ms; a timeout or a missing service gives an invalid
    // reply, which counts as no host.
    const QDBusReply<QDBusVariant> registered =
        QDBusConnection::sessionBus().call(get, QDBus::Block, 1000);
    return registered.isValid() && registered.value().variant().toBool();
}

void TrayIcon::makeIconOnceAHostIsThere()
{
    // Both events may arrive, so an existing icon ends it. The host is asked for again because the
    // service can be up without one.
    if (!m_icon && available())
        makeIcon();
}

void TrayIcon::makeIcon()
{
    m_icon = std::make_unique<QSystemTrayIcon>();
    m_icon->setIcon(QIcon(u":/kestrova.svg"_s));
    m_icon->setToolTip(toolTip());
    // The icon does not take ownership of the menu, so m_menu must outlive it.
    m_icon->setContextMenu(&m_menu);
    // Some tray hosts only tell us about a left click; the menu opens for it too.
    connect(m_icon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    m_menu.popup(QCursor::pos());
            });
    m_icon->show();
}

QString TrayIcon::toolTip() const
{
    QStringList lines = {u"Kestrova"_s};
    // Empty slots add no line: with one problem set, the tooltip is the name and that text below
    // it.
    for (const QString& problem : m_problems) {
        if (!problem.isEmpty())
            lines.append(problem);
    }
    return lines.join(u'\n');
}

void TrayIcon::setProblem(Problem which, const QString& text)
{
    // One slot for each kind of problem, so clearing one leaves the others in the tooltip.
    QString& slot = m_problems[int(which)];
    // A problem reported again with the same text gives no second warning or message.
    if (slot == text)
        return;
    slot = text;
    if (!text.isEmpty()) {
        qWarning("kestrova: %s", qPrintable(text));
        // Without an icon the message is not shown later; only the tooltip catches up.
        if (m_icon)
            m_icon->showMessage(u"Kestrova"_s, text, QSystemTrayIcon::Warning);
    }
    if (m_icon)
        m_icon->setToolTip(toolTip());
}

void TrayIcon::rebuild()
{
    // clear() leaves the submenus alive; they go with their actions.
    qDeleteAll(m_menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    m_menu.clear();
    fill(m_menu, m_statusMenu.build());
}

QString TrayIcon::actionText(const MenuEntry& entry)
{
    QString text = entry.title;
    // QMenu reads a single & as a mnemonic mark, so "A & B" is passed as "A && B". The tab puts
    // the key text in the shortcut column.
    text.replace(u'&', u"&&"_s);
    return entry.keys ? text + u'\t' + KeyTable::menuText(*entry.keys) : text;
}

void TrayIcon::fill(QMenu& target, const std::vector<MenuEntry>& entries)
{
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case MenuEntry::Kind::separator:
            target.addSeparator();
            break;
        case MenuEntry::Kind::submenu: {
            QMenu* submenu = target.addMenu(actionText(entry));
            // Filled first, because the group below takes the actions the submenu has by then.
            fill(*submenu, entry.children);
            // One choice of several: shown as radio items.
            auto* group = new QActionGroup(submenu);
            // Optional, since it may be that no line is checked, as with a history size outside
            // the list.
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            for (QAction* action : submenu->actions())
                group->addAction(action);
            break;
        }
        case MenuEntry::Kind::item: {
            QAction* action = target.addAction(actionText(entry));
            action->setEnabled(entry.enabled);
            // Checkable follows from the mark being present, not from its value: false gives an
            // empty box, unset gives none.
            action->setCheckable(entry.checked.has_value());
            action->setChecked(entry.checked.value_or(false));
            // Bound while the menu is open, so the key shown is a key that works.
            if (entry.keys)
                action->setShortcut(QKeySequence(*entry.keys));
            // The entry is captured by value: the vector from build() is gone once rebuild()
            // returns.
            connect(action, &QAction::triggered, this,
                    [this, entry] { m_statusMenu.perform(entry); });
            break;
        }
        }
    }
}

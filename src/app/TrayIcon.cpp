// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TrayIcon.h"

#include "notch/KeyTable.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QKeySequence>

using namespace Qt::StringLiterals;

// The menu is filled once before the icon is shown, so it has entries before its first
// aboutToShow. After that, each opening rebuilds it through that signal.
TrayIcon::TrayIcon(StatusMenu& menu) : m_statusMenu(menu)
{
    m_icon.setIcon(QIcon(u":/kestrova.svg"_s));
    m_icon.setToolTip(u"Kestrova"_s);
    m_icon.setContextMenu(&m_menu);
    connect(&m_menu, &QMenu::aboutToShow, this, &TrayIcon::rebuild);
    // Some tray hosts only tell us about a left click; the menu opens for it too.
    connect(&m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // Only a plain click is handled here; the context click already opens the menu
                // through setContextMenu().
                if (reason == QSystemTrayIcon::Trigger)
                    m_menu.popup(QCursor::pos());
            });
    rebuild();
    m_icon.show();
}

// Each Problem value indexes its own slot in m_problems, so a new enumerator needs a larger array.
// Setting the same text again returns early, which keeps a repeated report from being announced
// twice.
void TrayIcon::setProblem(Problem which, const QString& text)
{
    QString& slot = m_problems[int(which)];
    if (slot == text)
        return;
    slot = text;
    if (!text.isEmpty()) {
        qWarning("kestrova: %s", qPrintable(text));
        m_icon.showMessage(u"Kestrova"_s, text, QSystemTrayIcon::Warning);
    }
    // The tooltip is rebuilt from all slots, so clearing one problem leaves the other visible.
    // With "A" for history and "B" for shelf it reads Kestrova, A, B on three lines; once history
    // is cleared, Kestrova and B.
    QStringList lines = {u"Kestrova"_s};
    for (const QString& problem : m_problems) {
        if (!problem.isEmpty())
            lines.append(problem);
    }
    m_icon.setToolTip(lines.join(u'\n'));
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
    // Only the title is escaped, before the keys are appended: "Cut & Paste" becomes "Cut &&
    // Paste" and is drawn with one ampersand.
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
            fill(*submenu, entry.children);
            // One choice of several: shown as radio items.
            auto* group = new QActionGroup(submenu);
            // At most one entry is checked, and none is allowed too, as when no child entry
            // carries a true mark.
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            // The group takes the actions the recursive fill() has just created, so this loop must
            // come after it.
            for (QAction* action : submenu->actions())
                group->addAction(action);
            break;
        }
        case MenuEntry::Kind::item: {
            QAction* action = target.addAction(actionText(entry));
            action->setEnabled(entry.enabled);
            action->setCheckable(entry.checked.has_value());
            action->setChecked(entry.checked.value_or(false));
            // Bound while the menu is open, so the key shown is a key that works.
            if (entry.keys)
                action->setShortcut(QKeySequence(*entry.keys));
            // The entry is captured by value, because the vector from build() is a temporary that
            // is gone before the user can click.
            connect(action, &QAction::triggered, this,
                    [this, entry] { m_statusMenu.perform(entry); });
            break;
        }
        }
    }
}

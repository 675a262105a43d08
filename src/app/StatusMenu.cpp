// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StatusMenu.h"

#include "app/LoginItem.h"
#include "base/Graphemes.h"
#include "base/Lang.h"
#include "history/AutoPaste.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "notch/KeyTable.h"
#include "platform/KeySynthesizer.h"

#include <QUuid>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Turns the state of the history, the settings, the login item and the paste permission into a
// tree of plain MenuEntry values, and carries out whichever entry is chosen. build() keeps nothing
// between calls, so the check marks show what was stored when it ran. An entry takes along all
// that perform() needs: an action, with an argument or a tag where the action works on a value.
// Flags and the secret settings are saved through store(), and its result decides whether the
// follow-up work in the history or the watcher happens.
constexpr qsizetype recentCount = 10;
constexpr qsizetype titleLength = 48;
constexpr int limits[] = {100, 200, 500, 1000, 5000, 10000, 50000, 100000};

MenuEntry separator()
{
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::separator;
    return entry;
}

MenuEntry submenu(QString title)
{
    MenuEntry entry;
    entry.kind = MenuEntry::Kind::submenu;
    entry.title = std::move(title);
    return entry;
}

// `checked` stays unset here, which marks the entry as one that carries no check mark; callers
// that want one set it afterwards, even to false. Numeric values go into `tag`, also set by the
// caller.
MenuEntry item(QString title, MenuAction action, QString argument = {})
{
    MenuEntry entry;
    entry.title = std::move(title);
    entry.action = action;
    entry.argument = std::move(argument);
    return entry;
}

// The limit applies to the text alone: a title over 48 is cut to 48 and then gains the ellipsis,
// and a pinned entry has its pin mark put in front after the cut.
QString recentTitle(const ClipItem& entry)
{
    QString title = entry.title();
    if (Graphemes::longerThan(title, titleLength))
        title = Graphemes::prefix(title, titleLength) + u'…';
    return entry.pinned ? u"📌 "_s + title : title;
}

} // namespace

// Parts refers to the store, the watcher, the login item and others by reference, so those objects
// must outlive this menu.
StatusMenu::StatusMenu(Parts parts) : m_parts(std::move(parts)) {}

std::vector<MenuEntry> StatusMenu::build() const
{
    std::vector<MenuEntry> menu;
    MenuEntry open = item(tr("Open History"), MenuAction::openHistory);
    open.keys = KeyTable::keysOf(KeyScope::global, KeyCommand::openHistory);
    menu.push_back(std::move(open));
    menu.push_back(separator());
    for (MenuEntry& recent : recentEntries())
        menu.push_back(std::move(recent));
    menu.push_back(separator());
    menu.push_back(flagItem(tr("Pause Recording"), SettingsKey::paused));
    menu.push_back(flagItem(tr("Open on Notch Hover"), SettingsKey::hoverOpen));
    menu.push_back(flagItem(tr("Show “Copied” in the Notch"), SettingsKey::peekOnCopy));
    menu.push_back(flagItem(tr("Recognize Text in Images"), SettingsKey::ocr));
    menu.push_back(flagItem(tr("Open Shelf When Dragging to the Notch"), SettingsKey::dragOpen));
    menu.push_back(flagItem(tr("Paste Immediately (Ctrl+V)"), SettingsKey::autoPaste));
    menu.push_back(historySizeMenu());
    menu.push_back(secretsMenu());
    menu.push_back(forgetSecretsMenu());
    menu.push_back(languageMenu());
    MenuEntry login = item(tr("Launch at Login"), MenuAction::toggleLogin);
    // Read from the autostart file at each build, so a change made outside the program shows at
    // the next opening.
    login.checked = m_parts.login.isRegistered();
    menu.push_back(std::move(login));
    // Offered only while pasting is not possible; once it is, the line is gone from the next
    // build.
    if (!m_parts.keys.canPaste())
        menu.push_back(item(tr("Allow Auto-Paste…"), MenuAction::grantAccess));
    menu.push_back(separator());
    menu.push_back(item(tr("Import History…"), MenuAction::importHistory));
    menu.push_back(item(tr("Clear History (Keep Pinned)"), MenuAction::clearHistory));
    menu.push_back(item(tr("Show Data Folder"), MenuAction::revealData));
    menu.push_back(separator());
    MenuEntry quit = item(tr("Quit Kestrova"), MenuAction::quit);
    quit.keys = KeyTable::keysOf(KeyScope::trayMenu, KeyCommand::quit);
    menu.push_back(std::move(quit));
    return menu;
}

// An empty history still gives one line, disabled and without an action, so the space between the
// two separators is not left blank.
std::vector<MenuEntry> StatusMenu::recentEntries() const
{
    const HistoryRows items = m_parts.store.entries();
    if (items.isEmpty()) {
        MenuEntry empty = item(tr("History is empty"), MenuAction::none);
        empty.enabled = false;
        return {empty};
    }
    std::vector<MenuEntry> recent;
    // The smaller count bounds the loop: 3 entries give 3 rounds, 25 give 10.
    for (qsizetype i = 0; i < std::min(recentCount, items.size()); ++i) {
        // A row that yields no entry is left out, so the list can be shorter than the bound. The
        // line carries the entry's id, not its row, because rows can shift before the click.
        if (const auto entry = items.item(i))
            recent.push_back(item(recentTitle(*entry), MenuAction::pickRecent,
                                  entry->id.toString(QUuid::WithoutBraces)));
    }
    return recent;
}

// The key travels as the argument, and toggleFlag() writes to that same key. `checked` is set for
// both states, so a flag that is off still shows as checkable.
MenuEntry StatusMenu::flagItem(const QString& title, const char* key) const
{
    MenuEntry entry = item(title, MenuAction::toggleFlag, QString::fromLatin1(key));
    entry.checked = m_parts.settings.flag(key);
    return entry;
}

MenuEntry StatusMenu::historySizeMenu() const
{
    //: a submenu of numbers: how many entries the history keeps
    MenuEntry menu = submenu(tr("History Size"));
    const int current = m_parts.settings.maxItems();
    for (const int limit : limits) {
        MenuEntry entry = item(QString::number(limit), MenuAction::setLimit);
        entry.tag = limit;
        // A stored limit that is not in the list, say 300, leaves every line unchecked.
        entry.checked = limit == current;
        menu.children.push_back(std::move(entry));
    }
    return menu;
}

MenuEntry StatusMenu::secretsMenu() const
{
    MenuEntry menu = submenu(tr("Protect Secrets"));
    const SecretRule current = m_parts.settings.secretRule();
    const std::pair<QString, SecretRule> choices[] = {
        {tr("Keep in Memory Only, Masked"), SecretRule::protect},
        {tr("Never Record Secrets"), SecretRule::skip},
        {tr("Off: Record Like Any Copy"), SecretRule::record},
    };
    for (const auto& [title, rule] : choices) {
        // The argument is the rule's settings name, which setSecretRule() stores as it stands; the
        // check mark compares the enum values instead.
        MenuEntry entry = item(title, MenuAction::setSecretRule, Settings::secretRuleName(rule));
        entry.checked = rule == current;
        menu.children.push_back(std::move(entry));
    }
    return menu;
}

MenuEntry StatusMenu::forgetSecretsMenu() const
{
    //: a submenu of durations ("30 Seconds") and "When Kestrova Quits"
    MenuEntry menu = submenu(tr("Forget Secrets After"));
    // In seconds, like the tags below; 0 stands for keeping secrets until the program quits.
    const int current = m_parts.settings.forgetSecretsAfter();
    const std::pair<QString, int> choices[] = {
        {tr("30 Seconds"), 30},
        {tr("2 Minutes"), 120},
        {tr("10 Minutes"), 600},
        {tr("When Kestrova Quits"), 0},
    };
    for (const auto& [title, seconds] : choices) {
        MenuEntry entry = item(title, MenuAction::setForgetAfter);
        entry.tag = seconds;
        entry.checked = seconds == current;
        menu.children.push_back(std::move(entry));
    }
    menu.children.push_back(separator());
    MenuEntry pinned = item(tr("A Pinned Secret Stays in Memory Only Until Unpinned or Kestrova "
                               "Quits"),
                            MenuAction::none);
    // An explanation, not a choice: it is disabled, and its action is none.
    pinned.enabled = false;
    menu.children.push_back(std::move(pinned));
    return menu;
}

MenuEntry StatusMenu::languageMenu() const
{
    MenuEntry menu = submenu(tr("Language"));
    // Either "auto" or a language code, compared as text with the codes below.
    const QString current = m_parts.settings.language();
    //: the language menu's choice of following the system's language
    std::vector<std::pair<QString, QString>> choices{{tr("System"), u"auto"_s}};
    for (const QString& code : Lang::shipped())
        choices.emplace_back(Lang::nativeName(code), code);
    for (const auto& [title, code] : choices) {
        MenuEntry entry = item(title, MenuAction::setLanguage, code);
        entry.checked = code == current;
        menu.children.push_back(std::move(entry));
    }
    return menu;
}

// Works from the entry alone, which may be older than the present state. Separators, submenu
// titles and explanatory lines have the action none and end here without effect. There is no
// default case, so a compiler that checks enum switches can point out an action not handled.
void StatusMenu::perform(const MenuEntry& entry)
{
    switch (entry.action) {
    case MenuAction::none:
        return;
    case MenuAction::openHistory:
        m_parts.openHistory();
        return;
    case MenuAction::pickRecent:
        pickRecent(entry.argument);
        return;
    case MenuAction::toggleFlag:
        toggleFlag(entry);
        return;
    case MenuAction::setLimit:
        m_parts.store.setMaxItems(entry.tag);
        return;
    case MenuAction::setSecretRule:
        setSecretRule(entry.argument);
        return;
    case MenuAction::setForgetAfter:
        // store() is this class's own method and m_parts.store the history. Pending secrets are
        // rescheduled only once the new time is saved.
        if (store(QLatin1StringView(SettingsKey::forgetSecretsAfter), entry.tag))
            m_parts.store.rescheduleSecrets();
        return;
    case MenuAction::setLanguage:
        m_parts.settings.set(QLatin1String(SettingsKey::language), entry.argument);
        // Entries already built keep their old titles; tr() runs again in the next build().
        m_parts.languageChanged();
        return;
    case MenuAction::toggleLogin:
        toggleLogin();
        return;
    case MenuAction::grantAccess:
        m_parts.keys.askForAccessibility();
        return;
    case MenuAction::importHistory:
        m_parts.importHistory();
        return;
    case MenuAction::clearHistory:
        m_parts.store.clear(true);
        return;
    case MenuAction::revealData:
        m_parts.revealData();
        return;
    case MenuAction::quit:
        m_parts.quit();
        return;
    }
}

void StatusMenu::pickRecent(const QString& id)
{
    const QUuid uuid(id);
    const ClipRecord found = m_parts.store.record(uuid);
    // Deleted since the menu was built: nothing to pick.
    if (!found)
        return;
    const ClipItem chosen = *found;
    // The clipboard has to hold the entry before the paste is asked for, or the front application
    // would receive the previous content.
    m_parts.watcher.write(chosen);
    m_parts.autoPaste.pasteIntoFrontApp();
}

bool StatusMenu::store(const QString& key, const QJsonValue& value)
{
    // What the menu shows next time is what is stored: nothing changes
    // unless the setting was.
    if (m_parts.settings.set(key, value))
        return true;
    // The caller gets false after the alert and skips its follow-up, so the running program does
    // not move ahead of the settings file.
    m_parts.alert(tr("Couldn’t save the setting"),
                  tr("The settings file %1 cannot be written.").arg(m_parts.settings.filePath()));
    return false;
}

void StatusMenu::setSecretRule(const QString& rule)
{
    // Has to be read before store() replaces it. Going from record to protect or skip sweeps the
    // stored secrets; going from protect to skip, or choosing record again, does not.
    const bool wasRecorded = m_parts.settings.secretRule() == SecretRule::record;
    if (!store(QLatin1StringView(SettingsKey::secrets), rule))
        return;
    // Secrets recorded while protection was off are taken off the disk now.
    if (wasRecorded && m_parts.settings.secretRule() != SecretRule::record)
        m_parts.store.sweepStoredSecrets();
}

void StatusMenu::toggleFlag(const MenuEntry& entry)
{
    // The opposite of what the menu showed, not of the setting at this moment: a line shown
    // checked writes false. An entry without a mark counts as off.
    const bool value = !entry.checked.value_or(false);
    if (!store(entry.argument, value))
        return;
    // The watcher is told of both directions, while the text recognition below catches up only
    // when it is switched on. For the other flags, storing the value is all that happens here.
    if (entry.argument == QLatin1String(SettingsKey::paused))
        m_parts.watcher.setPaused(value);
    if (entry.argument == QLatin1String(SettingsKey::ocr) && value)
        m_parts.store.backfillOCR();
}

void StatusMenu::toggleLogin()
{
    // Asks for the registration at the click instead of trusting the entry's mark. An autostart
    // file marked Hidden=true counts as not registered, so the click writes it anew.
    const QString failure = m_parts.login.setRegistered(!m_parts.login.isRegistered());
    if (!failure.isEmpty())
        m_parts.alert(tr("Couldn’t change Launch at Login"), failure);
}

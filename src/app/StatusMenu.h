// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Settings.h"

#include <QCoreApplication>
#include <QKeyCombination>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class AutoPaste;
class ClipStore;
class ClipboardWatcher;
class KeySynthesizer;
class LoginItem;

enum class MenuAction
{
    none,
    openHistory,
    pickRecent,
    toggleFlag,
    setLimit,
    setSecretRule,
    setForgetAfter,
    setLanguage,
    toggleLogin,
    grantAccess,
    importHistory,
    clearHistory,
    revealData,
    quit,
};

// One line of the tray menu, as plain data so it can be built and checked
// without a tray.
struct MenuEntry
{
    enum class Kind
    {
        item,
        separator,
        submenu,
    };

    Kind kind = Kind::item;
    QString title;
    // The key combination bound to the item, shown beside the title.
    std::optional<QKeyCombination> keys;
    MenuAction action = MenuAction::none;
    // The settings key, entry id or language code the action works on.
    QString argument;
    // The limit of a "History Size" item, the seconds of a "Forget Secrets After" one.
    int tag = 0;
    // Present for items that can carry a check mark.
    std::optional<bool> checked;
    bool enabled = true;
    std::vector<MenuEntry> children;

    bool operator==(const MenuEntry&) const = default;
};

// The tray menu: built afresh before every opening from the history, the
// settings, the login item and the paste permission, and its actions.
class StatusMenu final
{
    Q_DECLARE_TR_FUNCTIONS(StatusMenu)

public:
    struct Parts
    {
        ClipStore& store;
        Settings settings;
        ClipboardWatcher& watcher;
        AutoPaste& autoPaste;
        KeySynthesizer& keys;
        LoginItem& login;
        std::function<void()> openHistory;
        // The panel redraws in the new language.
        std::function<void()> languageChanged;
        std::function<void()> revealData;
        std::function<void()> importHistory;
        std::function<void()> quit;
        // A modal alert with a message and an informative text.
        std::function<void(const QString&, const QString&)> alert;
    };

    explicit StatusMenu(Parts parts);

    std::vector<MenuEntry> build() const;
    void perform(const MenuEntry& entry);

private:
    std::vector<MenuEntry> recentEntries() const;
    MenuEntry flagItem(const QString& title, const char* key) const;
    MenuEntry historySizeMenu() const;
    MenuEntry secretsMenu() const;
    MenuEntry forgetSecretsMenu() const;
    MenuEntry languageMenu() const;
    void pickRecent(const QString& id);
    // Stores a setting; says so and returns false when the file cannot be written.
    bool store(const QString& key, const QJsonValue& value);
    void setSecretRule(const QString& rule);
    void toggleFlag(const MenuEntry& entry);
    void toggleLogin();

    Parts m_parts;
};

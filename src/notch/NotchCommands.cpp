// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The controller's keyboard commands and the view commands' record.
#include "notch/NotchController.h"

#include "history/ClipStore.h"
#include "notch/SmartCache.h"
#include "shelf/ShelfStore.h"
#include "text/KeyboardLayout.h"

#include <QPointer>

// Turns key presses and the views' commands into actions of the controller. A key enters through
// handleKey, which picks the scope from the shown tab, looks the press up in KeyTable and hands
// the command to runHistoryCommand or runShelfCommand; a view calls the record built by
// makeActions. Both ways meet in the same helpers, such as pick, closeThenPaste and removeShelf,
// so keyboard and mouse act alike. The inert record fills each member with an empty body because
// calling an empty std::function throws.
NotchActions NotchActions::inert()
{
    return {.pick = [](const ClipItem&, bool) {},
            .pasteText = [](const QString&, bool) {},
            .open = [](const QUrl&) {},
            .pin = [](const ClipItem&) {},
            .deleteItem = [](const ClipItem&) {},
            .shelfPick = [](const ShelfItem&, bool) {},
            .shelfOpen = [](const ShelfItem&) {},
            .shelfReveal = [](const ShelfItem&) {},
            .shelfRemove = [](const ShelfItem&) {},
            .shelfClear = [] {},
            .drop = [](const QMimeData&) {},
            .dragEnded = [] {}};
}

// A sticky panel no longer closes when the pointer leaves it; follow() tests this for hover-opened
// panels. Outside the open state there is nothing to hold, and open() sets the flag afresh.
void NotchController::noteInteraction()
{
    if (m_model.state() == NotchState::open)
        m_sticky = true;
}

// Returns whether the key was taken. Keys count as soon as open() has been called, even before the
// model's state says open.
bool NotchController::handleKey(const KeyPress& press)
{
    if (!takesKeys())
        return false;
    // Typing shows the panel is in use, so even a key without a binding keeps a hover-opened panel
    // from closing.
    m_sticky = true;
    const KeyScope scope = m_model.tab() == NotchTab::shelf ? KeyScope::shelf : KeyScope::history;
    const std::optional<KeyBinding> binding = KeyTable::find(scope, press);
    // Handled before the scopes part because both tabs bind it. Only the history has a search
    // field to focus.
    if (binding && binding->command == KeyCommand::switchTab) {
        const bool toHistory = scope == KeyScope::shelf;
        m_model.setTab(toHistory ? NotchTab::history : NotchTab::shelf);
        if (toHistory)
            m_model.requestSearchFocus();
        return true;
    }
    if (scope == KeyScope::shelf) {
        if (binding)
            runShelfCommand(binding->command, press);
        return true; // every key is the shelf's while it is shown
    }
    // False, for an unbound key or a command that declines, leaves the key to the caller.
    return binding && runHistoryCommand(*binding, press);
}

bool NotchController::runHistoryCommand(const KeyBinding& binding, const KeyPress& press)
{
    const HistoryRows list = m_model.visible();
    const int n = int(list.size());
    const int selected = m_model.selected();
    // Empty when no row is selected, as in a search without results, so the commands below test it
    // before use.
    const std::optional<ClipItem> entry = list.item(selected);
    const bool paste = !press.alt;

    switch (binding.command) {
    case KeyCommand::pasteRecognisedText:
        // With no recognised text the key is still taken, but nothing is copied and the panel
        // stays open.
        if (entry && entry->ocrText && !entry->ocrText->isEmpty())
            pickText(*entry->ocrText, paste);
        return true;
    case KeyCommand::revealSecret:
        // Declined rather than swallowed when the entry is no secret.
        if (!entry || !entry->secret)
            return false;
        m_model.setSecretRevealed(!m_model.secretRevealed());
        return true;
    case KeyCommand::togglePin:
        if (entry)
            m_store.togglePin(entry->id);
        return true;
    case KeyCommand::pick:
        if (entry)
            pick(*entry, paste);
        return true;
    case KeyCommand::fixLayout:
        // A secret retyped would be a new text, stored in the clear.
        if (entry && entry->kind == ClipKind::text && entry->text && !entry->secret) {
            const auto fix = SmartCache::shared().layoutFix(*entry);
            // flip() is the fallback when layoutFix has no answer. As an argument of value_or it
            // is computed in either case.
            pickText(fix.value_or(KeyboardLayout::flip(*entry->text)), paste);
        }
        return true;
    case KeyCommand::remove:
        // deleteItem also clamps the selection: deleting the last of five rows moves it from 4 to
        // 3.
        if (entry)
            deleteItem(*entry);
        return true;
    case KeyCommand::back:
        // Escape in a filtered list takes two presses to close the panel: the first only empties
        // the query.
        if (!m_model.query().isEmpty())
            m_model.setQuery(QString());
        else
            close();
        return true;
    case KeyCommand::down:
        // An empty list would otherwise select -1. The selection stops at the ends and does not
        // wrap.
        if (n > 0)
            m_model.setSelected(std::min(n - 1, selected + 1));
        return true;
    case KeyCommand::up:
        m_model.setSelected(std::max(0, selected - 1));
        return true;
    case KeyCommand::quickPick: {
        // Always pastes, whatever Alt says; a digit past the list is not taken.
        const int index = int(binding.keys.key()) - int(Qt::Key_1);
        // Qt's digit codes are consecutive, so Ctrl 3 gives index 2, the third row.
        const std::optional<ClipItem> chosen = list.item(index);
        if (!chosen)
            return false;
        pick(*chosen, true);
        return true;
    }
    default:
        return false;
    }
}

void NotchController::runShelfCommand(KeyCommand command, const KeyPress& press)
{
    const QList<ShelfItem>& items = m_shelf.items();
    const int m = int(items.size());
    const int selected = m_model.shelfSelected();
    // A copy, so the item stays intact while a command changes the shelf. The range test covers an
    // empty shelf, where the selection may still be 0.
    const std::optional<ShelfItem> item =
        selected >= 0 && selected < m ? std::optional(items[selected]) : std::nullopt;
    // Steps past either end land on the first or last item: with 5 items and 3 selected, a step of
    // 4 gives min(4, 7) = 4.
    const auto move = [&](int step) {
        if (m > 0)
            m_model.setShelfSelected(std::min(m - 1, std::max(0, selected + step)));
    };
    switch (command) {
    case KeyCommand::back:
        close();
        break;
    case KeyCommand::left:
        move(-1);
        break;
    case KeyCommand::right:
        move(1);
        break;
    case KeyCommand::down:
        move(NotchModel::shelfColumns);
        break;
    case KeyCommand::up:
        move(-NotchModel::shelfColumns);
        break;
    case KeyCommand::pick:
        // The copy comes first because closeThenPaste starts timing the paste from the moment it
        // is called.
        if (item) {
            m_shelf.copy(*item);
            closeThenPaste(!press.alt);
        }
        break;
    case KeyCommand::remove:
        if (item)
            removeShelf(*item);
        break;
    default:
        break;
    }
}

NotchActions NotchController::makeActions()
{
    // Runs `body` with the controller, or not at all once it is gone.
    const auto guarded = [self = QPointer(this)](auto body) {
        // `self` is tested at each call, not when the record is made, since a view may hold the
        // record longer than the controller lives.
        return [self, body](auto&&... args) {
            if (self)
                body(self.data(), args...);
        };
    };
    return {
        .pick = guarded(
            [](NotchController* c, const ClipItem& item, bool paste) { c->pick(item, paste); }),
        .pasteText = guarded(
            [](NotchController* c, const QString& text, bool paste) { c->pickText(text, paste); }),
        .open = guarded([](NotchController* c, const QUrl& url) {
            // The callback waits in the controller's own m_afterHandOver, so the bare `c` is valid
            // when it runs. It copies `url`, as the reference may be gone by then. Opening the
            // panel again before the keyboard is handed back drops it.
            c->close([c, url] {
                if (c->onOpenURL)
                    c->onOpenURL(url);
            });
        }),
        .pin = guarded(
            [](NotchController* c, const ClipItem& item) { c->m_store.togglePin(item.id); }),
        .deleteItem =
            guarded([](NotchController* c, const ClipItem& item) { c->deleteItem(item); }),
        .shelfPick = guarded([](NotchController* c, const ShelfItem& item, bool paste) {
            c->m_shelf.copy(item);
            c->closeThenPaste(paste);
        }),
        .shelfOpen = guarded([](NotchController* c, const ShelfItem& item) {
            const auto url = item.url();
            // An item without a URL has nothing to open, so it is pasted as if picked.
            if (!url) {
                c->m_shelf.copy(item);
                c->closeThenPaste(true);
                return;
            }
            c->close([c, url] {
                if (c->onOpenURL)
                    c->onOpenURL(*url);
            });
        }),
        .shelfReveal = guarded([](NotchController* c, const ShelfItem& item) {
            // Tested before closing, so the panel stays open when there is no file to show.
            if (item.kind != ShelfItem::Kind::file || !item.url())
                return;
            c->close([c, path = *item.path] {
                if (c->onReveal)
                    c->onReveal(path);
            });
        }),
        .shelfRemove =
            guarded([](NotchController* c, const ShelfItem& item) { c->removeShelf(item); }),
        .shelfClear = guarded([](NotchController* c) {
            c->m_shelf.clear();
            c->m_model.setShelfSelected(0);
        }),
        .drop = guarded([](NotchController* c, const QMimeData& data) {
            c->m_shelf.accept(data);
            // The drag is over, so a panel it opened may close again once the pointer leaves.
            c->m_sticky = false;
            c->m_model.setShelfSelected(0);
            c->m_model.setTab(NotchTab::shelf);
        }),
        .dragEnded = guarded([](NotchController* c) { c->takeKeysBack(); }),
    };
}

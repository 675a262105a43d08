// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <QString>
#include <optional>
#include <span>

enum class TextTransform;

// A key press in the open panel. `key` is the key at that position on a US
// keyboard, whatever the active layout makes it type: commands work the same
// with the Russian layout active.
struct KeyPress
{
    Qt::Key key = Qt::Key_unknown;
    bool ctrl = false;
    bool alt = false;
};

// The US-layout key at an XKB keycode (X11 and Wayland both report those).
Qt::Key usLayoutKey(quint32 keycode);
// The key a press means to the panel: keys that type nothing (Return,
// Escape, the arrows…) by what they are, whatever keymap sent them; letters
// and digits by their position, so Ctrl with the key labelled L works in the
// Russian layout too. `typed` is what the keymap made of the press.
Qt::Key panelKey(Qt::Key typed, quint32 keycode);

enum class KeyScope
{
    global,   // grabbed system-wide
    trayMenu, // while the tray menu is open
    history,  // the open panel's history tab
    shelf,    // the open panel's shelf tab
};

enum class KeyCommand
{
    openHistory,
    quit,
    switchTab,
    pick, // with Alt: copy without pasting
    quickPick,
    pasteRecognisedText,
    fixLayout,
    revealSecret, // shows a secret's text while its entry stays selected
    togglePin,
    remove,
    back, // clear the search, else close
    up,
    down,
    left,
    right,
};

// One binding. A panel binding without modifiers takes its key with any
// modifiers; one with Ctrl needs Ctrl.
struct KeyBinding
{
    KeyScope scope;
    QKeyCombination keys;
    KeyCommand command;
};

// Every key Kestrova binds, and the labels made from them: the key handling,
// the hint bar, the row badges, the chips and the tray menu all read this, so
// a label cannot drift from its binding.
namespace KeyTable {

std::span<const KeyBinding> bindings();
std::optional<KeyBinding> find(KeyScope scope, const KeyPress& press);
// The first binding of `command` in `scope`.
QKeyCombination keysOf(KeyScope scope, KeyCommand command);

// As on the panel's keycaps: "Ctrl L", "Ctrl ⌫", "↩", "esc".
QString keycap(QKeyCombination keys);
// The keycap of a command; quick pick reads "Ctrl 1–9".
QString keycap(KeyScope scope, KeyCommand command);
// The quick-pick keycap of visible row `index`, "Ctrl 1" to "Ctrl 9"; empty
// from the tenth row on.
QString quickPickKeycap(int index);
// The keycap of a text transform's chip; only the layout fix has a key.
std::optional<QString> transformKeycap(TextTransform transform);
// As in menus: "Ctrl+Q", "Super+Shift+V".
QString menuText(QKeyCombination keys);

} // namespace KeyTable

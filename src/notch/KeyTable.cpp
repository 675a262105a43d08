// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/KeyTable.h"

#include "text/TextTransform.h"

#include <QStringList>
#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

// Holds the key bindings in one constant table and derives both the key lookup and the printed
// labels from it. panelKey, helped by usLayoutKey, reduces a press to a key of the US layout, and
// find matches such a key against the table within one scope. The other way round, keysOf leads
// from a command to its keys, and the label functions turn keys into text through parts and
// keyName. Nothing here changes at run time, so the functions can be called in any order.
constexpr auto ctrl = Qt::ControlModifier;
using enum KeyScope;
using enum KeyCommand;

// Order matters: keysOf takes the first match, so Return stands for `pick` rather than Enter, and
// the quick-pick digits must stay in rising order for the "1–9" label and the row badges.
constexpr std::array table{
    KeyBinding{global, Qt::MetaModifier | Qt::ShiftModifier | Qt::Key_V, openHistory},
    KeyBinding{trayMenu, ctrl | Qt::Key_Q, quit},

    KeyBinding{history, QKeyCombination(Qt::Key_Tab), switchTab},
    KeyBinding{history, QKeyCombination(Qt::Key_Return), pick},
    KeyBinding{history, QKeyCombination(Qt::Key_Enter), pick},
    KeyBinding{history, ctrl | Qt::Key_1, quickPick},
    KeyBinding{history, ctrl | Qt::Key_2, quickPick},
    KeyBinding{history, ctrl | Qt::Key_3, quickPick},
    KeyBinding{history, ctrl | Qt::Key_4, quickPick},
    KeyBinding{history, ctrl | Qt::Key_5, quickPick},
    KeyBinding{history, ctrl | Qt::Key_6, quickPick},
    KeyBinding{history, ctrl | Qt::Key_7, quickPick},
    KeyBinding{history, ctrl | Qt::Key_8, quickPick},
    KeyBinding{history, ctrl | Qt::Key_9, quickPick},
    KeyBinding{history, ctrl | Qt::Key_T, pasteRecognisedText},
    KeyBinding{history, ctrl | Qt::Key_L, fixLayout},
    KeyBinding{history, ctrl | Qt::Key_R, revealSecret},
    KeyBinding{history, ctrl | Qt::Key_P, togglePin},
    KeyBinding{history, ctrl | Qt::Key_Backspace, remove},
    KeyBinding{history, QKeyCombination(Qt::Key_Escape), back},
    KeyBinding{history, QKeyCombination(Qt::Key_Up), up},
    KeyBinding{history, QKeyCombination(Qt::Key_Down), down},

    KeyBinding{shelf, QKeyCombination(Qt::Key_Tab), switchTab},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Return), pick},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Enter), pick},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Backspace), remove},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Escape), back},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Left), left},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Right), right},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Up), up},
    KeyBinding{shelf, QKeyCombination(Qt::Key_Down), down},
};

// Symbols stand for the keys that type no letter or digit. Binding another such key needs a case
// here: codes like that of Qt::Key_Escape lie above 0xFFFF and do not fit a QChar.
QString keyName(Qt::Key key)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return u"↩"_s;
    case Qt::Key_Backspace:
        return u"⌫"_s;
    case Qt::Key_Tab:
        return u"⇥"_s;
    case Qt::Key_Escape:
        return u"esc"_s;
    case Qt::Key_Up:
        return u"↑"_s;
    case Qt::Key_Down:
        return u"↓"_s;
    case Qt::Key_Left:
        return u"←"_s;
    case Qt::Key_Right:
        return u"→"_s;
    default:
        return QString(QChar(key)); // letters and digits are their own Latin-1 codes
    }
}

// Modifiers come in a fixed order with the key last, however the combination was written: Meta,
// Shift and V give "Super", "Shift", "V".
QStringList parts(QKeyCombination keys)
{
    QStringList names;
    const auto modifiers = keys.keyboardModifiers();
    if (modifiers & Qt::MetaModifier)
        names.append(u"Super"_s);
    if (modifiers & Qt::ControlModifier)
        names.append(u"Ctrl"_s);
    if (modifiers & Qt::AltModifier)
        names.append(u"Alt"_s);
    if (modifiers & Qt::ShiftModifier)
        names.append(u"Shift"_s);
    names.append(keyName(keys.key()));
    return names;
}

} // namespace

// Keycode 46 is evdev 38 and gives Qt::Key_L, whatever letter the active layout puts there. A
// letter or digit newly bound in the panel needs its keycode here too, or panelKey cannot produce
// it.
Qt::Key usLayoutKey(quint32 keycode)
{
    // XKB keycodes are evdev codes + 8.
    static constexpr std::array<std::pair<quint32, Qt::Key>, 22> keys{{
        {23, Qt::Key_Tab},   {28, Qt::Key_T},      {33, Qt::Key_P},      {46, Qt::Key_L},
        {27, Qt::Key_R},     {36, Qt::Key_Return}, {104, Qt::Key_Enter}, {22, Qt::Key_Backspace},
        {9, Qt::Key_Escape}, {113, Qt::Key_Left},  {114, Qt::Key_Right}, {116, Qt::Key_Down},
        {111, Qt::Key_Up},   {10, Qt::Key_1},      {11, Qt::Key_2},      {12, Qt::Key_3},
        {13, Qt::Key_4},     {14, Qt::Key_5},      {15, Qt::Key_6},      {16, Qt::Key_7},
        {17, Qt::Key_8},     {18, Qt::Key_9},
    }};
    for (const auto& [code, key] : keys) {
        if (code == keycode)
            return key;
    }
    return Qt::Key_unknown;
}

Qt::Key panelKey(Qt::Key typed, quint32 keycode)
{
    // A key bound by what it is, not by where it sits, has to be in this list; panelKey judges the
    // rest by keycode.
    static constexpr std::array named{Qt::Key_Tab,       Qt::Key_Return, Qt::Key_Enter,
                                      Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Left,
                                      Qt::Key_Right,     Qt::Key_Up,     Qt::Key_Down};
    const auto isNamed = [](Qt::Key key) {
        return std::find(named.begin(), named.end(), key) != named.end();
    };
    // Tested before the position, so a Return sent with the keycode of the digit 1 is still
    // Return.
    if (isNamed(typed))
        return typed;
    // A character at a named key's place comes from a keymap of its own (a
    // typing tool's virtual keyboard): its position means nothing.
    const Qt::Key position = usLayoutKey(keycode);
    // A letter typed at keycode 36, the place of Return, becomes unknown instead of picking an
    // entry. A Cyrillic letter at keycode 46 passes as L.
    return isNamed(position) ? Qt::Key_unknown : position;
}

namespace KeyTable {

// The span points into a constant of static storage, so callers may keep it.
std::span<const KeyBinding> bindings()
{
    return table;
}

std::optional<KeyBinding> find(KeyScope scope, const KeyPress& press)
{
    for (const KeyBinding& binding : table) {
        if (binding.scope != scope || binding.keys.key() != press.key)
            continue;
        // Extra modifiers do not spoil a match: Alt with Return still finds `pick`, and the caller
        // reads `press.alt` itself. A plain L in the history finds nothing, because its binding
        // needs Ctrl.
        const bool needsCtrl = binding.keys.keyboardModifiers() & Qt::ControlModifier;
        if (!needsCtrl || press.ctrl)
            return binding;
    }
    return std::nullopt;
}

QKeyCombination keysOf(KeyScope scope, KeyCommand command)
{
    for (const KeyBinding& binding : table) {
        if (binding.scope == scope && binding.command == command)
            return binding.keys;
    }
    return {}; // every command asked for is in the table
}

QString keycap(QKeyCombination keys)
{
    return parts(keys).join(u' ');
}

QString keycap(KeyScope scope, KeyCommand command)
{
    // Commands with two bindings, such as `pick`, show just the first; quick pick is the one shown
    // as a range.
    if (command != quickPick)
        return keycap(keysOf(scope, command));
    std::optional<QKeyCombination> first;
    QKeyCombination last;
    // `first` keeps the earliest binding and `last` ends on the latest, giving "Ctrl 1", the dash
    // and "9". Quick pick is bound in the history scope alone, so `scope` must be that one:
    // `first` is dereferenced untested.
    for (const KeyBinding& binding : table) {
        if (binding.scope == scope && binding.command == quickPick) {
            first = first.value_or(binding.keys);
            last = binding.keys;
        }
    }
    return keycap(*first) + u'–' + keyName(last.key());
}

QString quickPickKeycap(int index)
{
    int seen = 0;
    for (const KeyBinding& binding : table) {
        // `seen` must be counted last in this condition, so that it advances on quick-pick
        // bindings only: index 2 skips two of them and returns "Ctrl 3".
        if (binding.scope == history && binding.command == quickPick && seen++ == index)
            return keycap(binding.keys);
    }
    return {};
}

std::optional<QString> transformKeycap(TextTransform transform)
{
    if (transform == TextTransform::layout)
        return keycap(history, fixLayout);
    return std::nullopt;
}

QString menuText(QKeyCombination keys)
{
    return parts(keys).join(u'+');
}

} // namespace KeyTable

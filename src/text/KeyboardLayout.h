// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <optional>

class SpellChecker;

// Converts text typed with the wrong keyboard layout between US English
// (QWERTY) and Russian (ЙЦУКЕН), key for key, and judges whether a copied
// text was typed in the wrong one.
namespace KeyboardLayout {

// The two key rows: position i of each is the same key in the two layouts.
const QString& en();
const QString& ru();
// Built once, on first use, from any thread; read-only afterwards.
const QHash<char16_t, char16_t>& enToRu();
const QHash<char16_t, char16_t>& ruToEn();

// One user-perceived character each.
bool isCyrillic(QStringView character);
bool isLatin(QStringView character);

// The text converted to the other layout; the direction follows the script
// with more characters (English on a tie).
QString flip(QStringView text);
// Share (0 to 1) of the first 40 words the checker rejects; 1 with no word.
double misspelled(QStringView text, QStringView language, const SpellChecker& checker);
// The converted text when `text` looks typed in the wrong layout.
std::optional<QString> suggestFix(QStringView text, const SpellChecker& checker);

} // namespace KeyboardLayout

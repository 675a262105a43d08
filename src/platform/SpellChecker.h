// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>

// Answers whether one word is spelled correctly in English ("en") or
// Russian ("ru").
class SpellChecker
{
public:
    virtual ~SpellChecker() = default;
    // Unknown languages and failures count as correct: nothing to fix.
    virtual bool isCorrect(QStringView word, QStringView language) const = 0;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any copied text judged for a wrong keyboard layout.
#include "FuzzInput.h"
#include "platform/SpellChecker.h"
#include "text/KeyboardLayout.h"

#include <QHash>

namespace {

// Accepts about half of all words, the same ones every time, so both the
// fix and the refusal paths run without the real dictionaries.
class HalfSpellChecker final : public SpellChecker
{
public:
    bool isCorrect(QStringView word, QStringView language) const override
    {
        return ((qHash(word) ^ qHash(language)) & 1) == 0;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const HalfSpellChecker checker;
    const QString text = FuzzInput::text(data, size);
    KeyboardLayout::suggestFix(text, checker);
    KeyboardLayout::flip(text);
    return 0;
}

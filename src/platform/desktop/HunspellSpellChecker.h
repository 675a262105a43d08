// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SpellChecker.h"

#include <QString>
#include <memory>

// Hunspell with the system's en_US and ru_RU dictionaries
// (/usr/share/hunspell), each opened once on first use. Safe from any thread.
class HunspellSpellChecker final : public SpellChecker
{
public:
    explicit HunspellSpellChecker(QString dictionaryFolder = QStringLiteral("/usr/share/hunspell"));
    ~HunspellSpellChecker() override;

    // The process-wide checker.
    static const HunspellSpellChecker& shared();

    bool isCorrect(QStringView word, QStringView language) const override;
    // Whether the dictionary of that language could be opened.
    bool has(QStringView language) const;

private:
    struct Dictionary;
    Dictionary* dictionary(QStringView language) const;
    QString m_folder;
    std::unique_ptr<Dictionary> m_english;
    std::unique_ptr<Dictionary> m_russian;
};

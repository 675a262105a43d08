// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SpellChecker.h"

#include <QString>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>

// Hunspell with the system's en_US and ru_RU dictionaries
// (/usr/share/hunspell), each opened on first use and kept until released.
// Safe from any thread.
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
    // Whether that language's dictionary has been opened (or found missing),
    // so a check in it opens nothing.
    bool isOpen(QStringView language) const;
    // Opens the dictionaries of `languages` on a thread of their own (each
    // takes a good part of a second); `loaded` then runs on the main thread.
    // Asked again while opening, it does nothing.
    void loadInBackground(const QStringList& languages, std::function<void()> loaded) const;
    // Closes both dictionaries, giving their megabytes back; the next check
    // or load opens them again. Not while they open aside.
    void release() const;

private:
    struct Dictionary;
    Dictionary* dictionary(QStringView language) const;
    QString m_folder;
    std::unique_ptr<Dictionary> m_english;
    std::unique_ptr<Dictionary> m_russian;
    mutable std::atomic<bool> m_loading{false};
    mutable QThreadPool m_loader;
};

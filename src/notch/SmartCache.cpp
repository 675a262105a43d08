// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/SmartCache.h"

#include "platform/desktop/HunspellSpellChecker.h"
#include "text/KeyboardLayout.h"

#include <malloc.h>

namespace {

// The dictionaries already open; a word of a language whose dictionary is
// not passes, and the language is noted for opening.
class OpenDictionaries final : public SpellChecker
{
public:
    explicit OpenDictionaries(const HunspellSpellChecker& speller) : m_speller(speller) {}
    bool isCorrect(QStringView word, QStringView language) const override
    {
        if (m_speller.isOpen(language))
            return m_speller.isCorrect(word, language);
        if (!missing.contains(language))
            missing.append(language.toString());
        return true;
    }
    mutable QStringList missing;

private:
    const HunspellSpellChecker& m_speller;
};

} // namespace

SmartCache& SmartCache::shared()
{
    static SmartCache cache;
    return cache;
}

SmartCache::SmartCache()
{
    m_unused.setSingleShot(true);
    // The answers found stay cached; only new texts need the dictionaries.
    m_unused.callOnTimeout(this, [] {
        HunspellSpellChecker::shared().release();
        // They were opened on a thread of their own; give its arena's pages back too.
        ::malloc_trim(0);
    });
}

void SmartCache::setOpensDictionariesAside(bool aside, std::chrono::milliseconds keepUnused)
{
    m_aside = aside;
    m_unused.setInterval(keepUnused);
}

std::optional<Smart> SmartCache::smart(const ClipItem& item)
{
    // A secret's text is not read out in any form.
    if (item.kind != ClipKind::text || !item.text || item.secret)
        return std::nullopt;
    if (const auto cached = m_smart.constFind(item.hash); cached != m_smart.cend())
        return *cached;
    auto detected = Smart::detect(*item.text);
    m_smart.insert(item.hash, detected);
    return detected;
}

std::optional<QString> SmartCache::layoutFix(const ClipItem& item)
{
    if (item.kind != ClipKind::text || !item.text || item.secret || smart(item))
        return std::nullopt;
    if (const auto cached = m_layout.constFind(item.hash); cached != m_layout.cend())
        return *cached;
    const HunspellSpellChecker& speller = HunspellSpellChecker::shared();
    if (m_aside) {
        // Opening a dictionary takes longer than a frame: the check runs on
        // those already open, and one it needs that is not opens aside, the
        // panel showing no suggestion meanwhile. A text that reads well in
        // its own script never needs the other language's dictionary.
        const OpenDictionaries open(speller);
        const auto fix = KeyboardLayout::suggestFix(*item.text, open);
        if (!open.missing.isEmpty()) {
            speller.loadInBackground(open.missing, [this] {
                if (m_aside)
                    m_unused.start();
                Q_EMIT layoutChecksReady();
            });
            return std::nullopt;
        }
        m_unused.start();
        m_layout.insert(item.hash, fix);
        return fix;
    }
    auto fix = KeyboardLayout::suggestFix(*item.text, speller);
    m_layout.insert(item.hash, fix);
    return fix;
}

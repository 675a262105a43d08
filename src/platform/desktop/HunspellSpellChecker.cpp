// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/HunspellSpellChecker.h"

#include <QCoreApplication>
#include <QFile>
#include <QThreadPool>
#include <hunspell/hunspell.hxx>
#include <mutex>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

// One dictionary, opened lazily; Hunspell objects are not thread-safe, so
// every query holds the lock.
struct HunspellSpellChecker::Dictionary
{
    QString affix;
    QString words;
    std::mutex lock;    // over everything below
    bool tried = false; // opened, or found missing, since the last close
    // `tried`, readable without waiting for an opening under way.
    std::atomic<bool> ready{false};
    std::unique_ptr<Hunspell> hunspell;
    std::string encoding;

    // With `lock` held.
    Hunspell* open()
    {
        if (!tried) {
            tried = true;
            if (QFile::exists(affix) && QFile::exists(words)) {
                hunspell = std::make_unique<Hunspell>(QFile::encodeName(affix).constData(),
                                                      QFile::encodeName(words).constData());
                encoding = hunspell->get_dict_encoding();
            }
            ready = true;
        }
        return hunspell.get();
    }

    void close()
    {
        std::lock_guard guard(lock);
        hunspell.reset();
        encoding.clear();
        tried = false;
        ready = false;
    }

    // Words in the dictionary's own character set; empty when it cannot hold
    // them. With `lock` held.
    std::string encode(QStringView word) const
    {
        if (encoding.empty() || encoding == "UTF-8" || encoding == "utf-8")
            return word.toUtf8().toStdString();
        const icu::UnicodeString text(false, reinterpret_cast<const UChar*>(word.utf16()),
                                      static_cast<int32_t>(word.size()));
        UErrorCode status = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(encoding.c_str(), &status);
        if (U_FAILURE(status))
            return {};
        // A character the charset lacks must not pass as a known word.
        ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                              &status);
        std::string out(static_cast<size_t>(word.size()) * 4 + 8, '\0');
        const int32_t length = ucnv_fromUChars(converter, out.data(), int32_t(out.size()),
                                               text.getBuffer(), text.length(), &status);
        ucnv_close(converter);
        if (U_FAILURE(status))
            return {};
        out.resize(static_cast<size_t>(length));
        return out;
    }
};

HunspellSpellChecker::HunspellSpellChecker(QString dictionaryFolder)
    : m_folder(std::move(dictionaryFolder)), m_english(std::make_unique<Dictionary>()),
      m_russian(std::make_unique<Dictionary>())
{
    // A thread of its own that ends after each opening: the dictionaries'
    // many small blocks then fill an arena nothing else allocates in at the
    // same time, so closing them gives whole pages back.
    m_loader.setMaxThreadCount(1);
    m_loader.setExpiryTimeout(0);
    m_english->affix = m_folder + u"/en_US.aff";
    m_english->words = m_folder + u"/en_US.dic";
    m_russian->affix = m_folder + u"/ru_RU.aff";
    m_russian->words = m_folder + u"/ru_RU.dic";
}

HunspellSpellChecker::~HunspellSpellChecker() = default;

const HunspellSpellChecker& HunspellSpellChecker::shared()
{
    static const HunspellSpellChecker checker;
    return checker;
}

HunspellSpellChecker::Dictionary* HunspellSpellChecker::dictionary(QStringView language) const
{
    if (language == u"en")
        return m_english.get();
    if (language == u"ru")
        return m_russian.get();
    return nullptr;
}

bool HunspellSpellChecker::has(QStringView language) const
{
    Dictionary* d = dictionary(language);
    if (!d)
        return false;
    std::lock_guard guard(d->lock);
    return d->open();
}

bool HunspellSpellChecker::isOpen(QStringView language) const
{
    const Dictionary* d = dictionary(language);
    return !d || d->ready;
}

void HunspellSpellChecker::loadInBackground(const QStringList& languages,
                                            std::function<void()> loaded) const
{
    if (m_loading.exchange(true))
        return;
    m_loader.start([this, languages, loaded = std::move(loaded)] {
        for (const QString& language : languages) {
            if (Dictionary* d = dictionary(language)) {
                std::lock_guard guard(d->lock);
                d->open();
            }
        }
        m_loading = false;
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, loaded, Qt::QueuedConnection);
    });
}

void HunspellSpellChecker::release() const
{
    if (m_loading)
        return;
    m_english->close();
    m_russian->close();
}

bool HunspellSpellChecker::isCorrect(QStringView word, QStringView language) const
{
    Dictionary* d = dictionary(language);
    if (!d)
        return true;
    std::lock_guard guard(d->lock);
    Hunspell* hunspell = d->open();
    if (!hunspell)
        return true;
    const std::string encoded = d->encode(word);
    if (encoded.empty())
        return false;
    return hunspell->spell(encoded);
}

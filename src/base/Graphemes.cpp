// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Graphemes.h"

#include <memory>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

namespace {

// One iterator per thread: building one loads the rules, which is costly,
// and an iterator must not be shared between threads.
icu::BreakIterator* iteratorFor(QStringView text)
{
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!iterator)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    iterator->setText(&ut, status);
    utext_close(&ut); // the iterator keeps its own clone
    return U_SUCCESS(status) ? iterator.get() : nullptr;
}

} // namespace

namespace Graphemes {

qsizetype count(QStringView text)
{
    // The property check is far cheaper than ICU's iterator on a huge clip.
    if (unitsAreCharacters(text))
        return text.size();
    icu::BreakIterator* it = iteratorFor(text);
    if (!it)
        return text.size();
    qsizetype n = 0;
    for (int32_t pos = it->next(); pos != icu::BreakIterator::DONE; pos = it->next())
        ++n;
    return n;
}

bool longerThan(QStringView text, qsizetype n)
{
    if (text.size() <= n)
        return false;
    icu::BreakIterator* it = iteratorFor(text);
    if (!it)
        return true;
    for (qsizetype seen = 0; it->next() != icu::BreakIterator::DONE;) {
        if (++seen > n)
            return true;
    }
    return false;
}

QString prefix(const QString& text, qsizetype n)
{
    // A cluster is at least one UTF-16 unit, so a short text is a whole prefix.
    if (text.size() <= n)
        return text;
    if (n <= 0)
        return {};
    icu::BreakIterator* it = iteratorFor(text);
    if (!it)
        return text.left(n);
    int32_t end = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const int32_t next = it->next();
        if (next == icu::BreakIterator::DONE)
            return text;
        end = next;
    }
    return text.left(end);
}

} // namespace Graphemes

namespace Graphemes {

bool unitsAreCharacters(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 && u != u'\r')
            continue;
        if (c.isSurrogate())
            return false;
        switch (u_getIntPropertyValue(u, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_OTHER:
        case U_GCB_CONTROL:
        case U_GCB_LF:
            continue;
        default:
            return false;
        }
    }
    return true;
}

void forEachSlow(QStringView text, void (*visit)(void*, QStringView), void* context)
{
    if (text.isEmpty())
        return;
    icu::BreakIterator* it = iteratorFor(text);
    if (!it) {
        for (qsizetype i = 0; i < text.size(); ++i)
            visit(context, text.sliced(i, 1));
        return;
    }
    int32_t start = 0;
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; end = it->next()) {
        visit(context, text.sliced(start, end - start));
        start = end;
    }
}

} // namespace Graphemes

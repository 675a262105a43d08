// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Regex.h"

#include <atomic>
#include <unordered_map>

namespace {

std::atomic<quint64> nextSerial{1};

} // namespace

Regex::Regex(const char16_t* pattern, uint32_t flags) : m_serial(nextSerial++)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError error{};
    m_pattern.reset(icu::RegexPattern::compile(icu::UnicodeString(pattern), flags, error, status));
    if (U_FAILURE(status))
        m_pattern.reset();
}

Regex::~Regex() = default;

icu::RegexMatcher* Regex::matcher(QStringView text) const
{
    if (!m_pattern)
        return nullptr;
    struct Cached
    {
        std::unique_ptr<icu::RegexMatcher> matcher;
        icu::UnicodeString input;
    };
    // Keyed by serial, not address: a new expression may reuse a freed one's address.
    thread_local std::unordered_map<quint64, Cached> cache;
    Cached& cached = cache[m_serial];
    UErrorCode status = U_ZERO_ERROR;
    if (!cached.matcher) {
        cached.matcher.reset(m_pattern->matcher(status));
        if (U_FAILURE(status)) {
            cached.matcher.reset();
            return nullptr;
        }
    }
    // A read-only alias: the text is not copied.
    cached.input.setTo(false, reinterpret_cast<const UChar*>(text.utf16()),
                       static_cast<int32_t>(text.size()));
    cached.matcher->reset(cached.input);
    return cached.matcher.get();
}

bool Regex::contains(QStringView text) const
{
    icu::RegexMatcher* const m = matcher(text);
    if (!m)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    return m->find(0, status) && U_SUCCESS(status);
}

bool Regex::forEachMatch(QStringView text, const std::function<void(qsizetype, qsizetype)>& visit,
                         int32_t timeLimit) const
{
    icu::RegexMatcher* const m = matcher(text);
    if (!m)
        return true;
    UErrorCode status = U_ZERO_ERROR;
    // The matcher is this thread's for every use of the expression: the limit
    // is set for this walk only.
    m->setTimeLimit(timeLimit, status);
    while (m->find(status) && U_SUCCESS(status)) {
        const int32_t start = m->start(status);
        const int32_t end = m->end(status);
        if (U_FAILURE(status))
            break;
        visit(start, end - start);
    }
    const bool complete = status != U_REGEX_TIME_OUT;
    UErrorCode ignored = U_ZERO_ERROR;
    m->setTimeLimit(0, ignored);
    return complete;
}

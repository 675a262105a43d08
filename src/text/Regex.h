// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <functional>
#include <memory>
#include <unicode/regex.h>

// A regular expression in ICU syntax, compiled once. Positions are UTF-16
// indices, the same as QString's. Safe to use from several threads; a
// visitor of forEachMatch must not use the same expression again.
class Regex
{
public:
    explicit Regex(const char16_t* pattern, uint32_t flags = 0);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool valid() const { return m_pattern != nullptr; }
    // Whether the expression matches anywhere in `text`.
    bool contains(QStringView text) const;
    // Every non-overlapping match, left to right, as (start, length). With a
    // `timeLimit` (in ICU's time units, each about 10,000 backtracking steps,
    // counted over the whole text), gives up once matching has cost that
    // much and returns false; the matches visited until then stand.
    bool forEachMatch(QStringView text,
                      const std::function<void(qsizetype start, qsizetype length)>& visit,
                      int32_t timeLimit = 0) const;

private:
    // This thread's matcher, reset onto `text`; building a matcher costs
    // more than most matches, so each thread keeps one per expression.
    icu::RegexMatcher* matcher(QStringView text) const;
    std::unique_ptr<icu::RegexPattern> m_pattern;
    quint64 m_serial;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Lang.h"

#include <QByteArray>
#include <optional>

// Makes the interface speak `language` (as KESTROVA_LANG would) for the life
// of the object; none leaves the choice to the setting and the system.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(std::optional<QByteArray> language) : m_previous(Lang::override())
    {
        Lang::setOverride(language ? std::optional(QString::fromUtf8(*language)) : std::nullopt);
    }
    ~ScopedLanguage() { Lang::setOverride(m_previous); }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    std::optional<QString> m_previous;
};

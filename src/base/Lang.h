// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The interface speaks Russian or English. Every visible text is a pair and
// L() picks one at the moment the text is built; nothing is cached.
namespace Lang {

// The stored "language" setting: "auto", "en", "ru" (or whatever was stored).
QString setting();
// KESTROVA_LANG, then the setting, then the first preferred system language.
bool isRussian();
// The rule itself, over its three inputs.
bool decide(const std::optional<QString>& environment, const QString& setting,
            const QStringList& preferredLanguages);

} // namespace Lang

QString L(const QString& ru, const QString& en);
// UTF-8 literals; only the chosen one is converted.
QString L(const char* ru, const char* en);

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The interface speaks Russian or English. Every visible text is a pair and
// L() picks one at the moment the text is built; the choice is worked out
// once and again only after refresh().
namespace Lang {

// The stored "language" setting: "auto", "en", "ru" (or whatever was stored).
QString setting();
// The language that decides alone (KESTROVA_LANG, given by main), or none.
void setOverride(std::optional<QString> language);
const std::optional<QString>& override();
// Works the choice out again at the next text: the setting changed.
void refresh();
// The override, then the setting, then the first preferred system language.
bool isRussian();
// The rule itself, over its three inputs.
bool decide(const std::optional<QString>& environment, const QString& setting,
            const QStringList& preferredLanguages);

} // namespace Lang

QString L(const QString& ru, const QString& en);
// UTF-8 literals; only the chosen one is converted.
QString L(const char* ru, const char* en);

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The interface's language. The texts are English in the sources and go
// through Qt's translation system; this is the one place that chooses a
// language and installs its translator, at start and again after refresh().
namespace Lang {

// English (the sources' language) first, then each translation built into
// the program, as language codes ("en", "ru", "uk").
const QStringList& shipped();
// A shipped language's name in that language ("English", "Русский"), read
// from its own translation.
QString nativeName(const QString& code);

// The stored "language" setting: "auto" or a language code (or whatever was stored).
QString setting();
// The language that decides alone (KESTROVA_LANG, given by main), or none.
// Takes effect at once, as refresh() does.
void setOverride(std::optional<QString> language);
const std::optional<QString>& override();
// Chooses again and installs the chosen translator: once the application
// object exists, and whenever the setting changed.
void refresh();
// The chosen language's code, one of shipped().
QString current();
// The ICU locale of the chosen language ("ru_RU"), for dates and ages.
QByteArray icuLocale();
// The rule itself: the override alone; else the setting when it names a
// shipped language; else the first preferred language that is shipped; else English.
QString decide(const std::optional<QString>& environment, const QString& setting,
               const QStringList& preferredLanguages, const QStringList& shippedLanguages);

} // namespace Lang

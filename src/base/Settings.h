// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

// The keys of the settings file.
namespace SettingsKey {
inline constexpr char paused[] = "paused";
inline constexpr char hoverOpen[] = "hoverOpen";
inline constexpr char peekOnCopy[] = "peekOnCopy";
inline constexpr char ocr[] = "ocr";
inline constexpr char dragOpen[] = "dragOpen";
inline constexpr char autoPaste[] = "autoPaste";
inline constexpr char maxItems[] = "maxItems";
inline constexpr char language[] = "language";
inline constexpr char migratedFromVorbel[] = "migratedFromVorbel";
inline constexpr char secrets[] = "secrets";
inline constexpr char forgetSecretsAfter[] = "forgetSecretsAfter";
// The data folders whose stored history has been read for secrets.
inline constexpr char secretsSwept[] = "secretsSwept";
} // namespace SettingsKey

// What happens to a copy that looks like a secret ("secrets"): kept in
// memory only and masked, not recorded at all, or recorded like any copy.
enum class SecretRule
{
    protect,
    skip,
    record,
};

// A typed key-value store kept as a JSON object in one file, written
// atomically. Values are read from the file at every use (a stat tells
// whether the cached copy is still current), so a change made anywhere takes
// effect at once. Copies of a Settings share one cache.
class Settings
{
public:
    explicit Settings(QString filePath);

    // $XDG_CONFIG_HOME/Kestrova/settings.json, fixed at first use.
    static Settings& standard();
    // The older product's settings, read once by the migration.
    static Settings olderProduct();

    const QString& filePath() const;

    // The stored boolean, or the key's default when absent or not a boolean.
    bool flag(const char* key) const;
    // "maxItems": the stored whole number, 500 when absent or below 1, at most 1,000,000.
    int maxItems() const;
    // "language": the stored string, "auto" when absent or not a string.
    QString language() const;
    // "secrets": "protect", "skip" or "record"; protect when absent or unknown.
    SecretRule secretRule() const;
    static QString secretRuleName(SecretRule rule);
    // "forgetSecretsAfter": 30, 120 or 600 seconds, or 0 for when the
    // program quits; 120 when absent or another number.
    int forgetSecretsAfter() const;

    bool contains(const QString& key) const;
    QJsonObject all() const;
    // Returns false when the file could not be written; the value is then not stored.
    bool set(const QString& key, const QJsonValue& value);

    // Whether the file exists but holds no readable JSON object.
    bool unreadable() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

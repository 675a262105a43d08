// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// One schema of GNOME's settings, read and written through GIO's GSettings:
// values go in and come out whole, whatever quotes, backslashes or line
// breaks they hold. GIO is opened only when a command first needs it.
class GnomeSettings final
{
public:
    // Absent when GIO cannot be opened, the schema is not installed, or
    // `path` (for a relocatable schema) is not a valid settings path.
    static std::optional<GnomeSettings> open(const QString& schema, const QString& path = {});
    // Whether `path` is one GSettings takes: "/…/", without "//".
    static bool validPath(const QString& path);
    // Writes what was set to the back-end before the program ends.
    static void sync();

    GnomeSettings(GnomeSettings&& other) noexcept;
    GnomeSettings& operator=(GnomeSettings&&) = delete;
    GnomeSettings(const GnomeSettings&) = delete;
    GnomeSettings& operator=(const GnomeSettings&) = delete;
    ~GnomeSettings();

    // Absent when the schema has no such key of that type.
    std::optional<QStringList> strings(const char* key) const;
    std::optional<QString> string(const char* key) const;
    bool setStrings(const char* key, const QStringList& values);
    bool setString(const char* key, const QString& value);
    void reset(const char* key);

private:
    GnomeSettings(void* settings, void* schema) : m_settings(settings), m_schema(schema) {}
    bool hasKey(const char* key, const char* type) const;

    void* m_settings; // a GSettings
    void* m_schema;   // its GSettingsSchema
};

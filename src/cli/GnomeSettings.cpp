// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/GnomeSettings.h"

#include "base/SharedLibrary.h"

#include <gio/gio.h>
#include <utility>
#include <vector>

namespace {

// Reads and writes GNOME settings through a GIO library that is loaded at run time. gio() fills
// one shared table of function pointers on first use. open() is the gate: it gives an object only
// when the table is usable and the schema is found, so the object's methods call through the table
// without checking it again. Each object owns one reference to its settings and one to its schema
// until it is moved from or destroyed. sync() needs no object and so checks the table itself.
struct Gio
{
    // decltype only borrows the functions' types from the GIO headers; it makes no call and needs
    // no linking against the library.
    decltype(&g_settings_schema_source_get_default) defaultSource = nullptr;
    decltype(&g_settings_schema_source_lookup) lookUp = nullptr;
    decltype(&g_settings_schema_has_key) schemaHasKey = nullptr;
    decltype(&g_settings_schema_get_key) schemaKey = nullptr;
    decltype(&g_settings_schema_key_get_value_type) keyType = nullptr;
    decltype(&g_settings_schema_key_unref) unrefKey = nullptr;
    decltype(&g_settings_schema_unref) unrefSchema = nullptr;
    decltype(&g_variant_type_peek_string) typeText = nullptr;
    decltype(&g_settings_new_full) newSettings = nullptr;
    decltype(&g_settings_get_strv) getStrings = nullptr;
    decltype(&g_settings_set_strv) setStrings = nullptr;
    decltype(&g_settings_get_string) getString = nullptr;
    decltype(&g_settings_set_string) setString = nullptr;
    decltype(&g_settings_reset) reset = nullptr;
    decltype(&g_settings_sync) sync = nullptr;
    decltype(&g_object_unref) unref = nullptr;
    decltype(&g_strfreev) freeStrings = nullptr;
    decltype(&g_free) free = nullptr;
    // Set after the last lookup. While it is false the pointers above may be null and must not be
    // called.
    bool usable = false;
};

// The library's own dependencies (GObject, GLib) answer for it too.
const Gio& gio()
{
    // Runs once, on the first call, and the result is kept even when loading failed: there is no
    // second try.
    static const Gio loaded = [] {
        Gio g;
        // Static like the table, because the table's pointers lead into this library.
        static SharedLibrary library("libgio-2.0.so.0", "GNOME's settings without GIO");
        library.resolve(g.defaultSource, "g_settings_schema_source_get_default");
        library.resolve(g.lookUp, "g_settings_schema_source_lookup");
        library.resolve(g.schemaHasKey, "g_settings_schema_has_key");
        library.resolve(g.schemaKey, "g_settings_schema_get_key");
        library.resolve(g.keyType, "g_settings_schema_key_get_value_type");
        library.resolve(g.unrefKey, "g_settings_schema_key_unref");
        library.resolve(g.unrefSchema, "g_settings_schema_unref");
        library.resolve(g.typeText, "g_variant_type_peek_string");
        library.resolve(g.newSettings, "g_settings_new_full");
        library.resolve(g.getStrings, "g_settings_get_strv");
        library.resolve(g.setStrings, "g_settings_set_strv");
        library.resolve(g.getString, "g_settings_get_string");
        library.resolve(g.setString, "g_settings_set_string");
        library.resolve(g.reset, "g_settings_reset");
        library.resolve(g.sync, "g_settings_sync");
        library.resolve(g.unref, "g_object_unref");
        library.resolve(g.freeStrings, "g_strfreev");
        library.resolve(g.free, "g_free");
        g.usable = library.usable();
        return g;
    }();
    return loaded;
}

GSettings* settingsOf(void* settings)
{
    return static_cast<GSettings*>(settings);
}

} // namespace

// "/a/b/" passes, while "/a/b", "a/b/" and "/a//b/" do not.
bool GnomeSettings::validPath(const QString& path)
{
    return path.startsWith(u'/') && path.endsWith(u'/') && !path.contains(QStringLiteral("//"));
}

std::optional<GnomeSettings> GnomeSettings::open(const QString& schema, const QString& path)
{
    const Gio& g = gio();
    if (!g.usable)
        return std::nullopt;
    // The default source is borrowed and not released here. What the lookup returns is a reference
    // of our own, which each later early return has to give back. TRUE extends the search to the
    // parent sources.
    GSettingsSchemaSource* source = g.defaultSource();
    GSettingsSchema* found = source ? g.lookUp(source, schema.toUtf8().constData(), TRUE) : nullptr;
    if (!found)
        return std::nullopt;
    // GIO ends the program on a path it does not take; so is it checked first.
    if (!path.isEmpty() && !validPath(path)) {
        g.unrefSchema(found);
        return std::nullopt;
    }
    // Without a path GIO uses the one fixed in the schema. The temporary UTF-8 text lives until
    // the end of this statement, long enough for the call.
    GSettings* settings =
        g.newSettings(found, nullptr, path.isEmpty() ? nullptr : path.toUtf8().constData());
    if (!settings) {
        g.unrefSchema(found);
        return std::nullopt;
    }
    // From here the object owns both references.
    return GnomeSettings(settings, found);
}

void GnomeSettings::sync()
{
    if (gio().usable)
        gio().sync();
}

// Leaves nulls behind, so that the object moved from, such as the temporary in open(), releases
// nothing when it is destroyed.
GnomeSettings::GnomeSettings(GnomeSettings&& other) noexcept
    : m_settings(std::exchange(other.m_settings, nullptr)),
      m_schema(std::exchange(other.m_schema, nullptr))
{
}

GnomeSettings::~GnomeSettings()
{
    if (m_settings)
        gio().unref(m_settings);
    if (m_schema)
        gio().unrefSchema(static_cast<GSettingsSchema*>(m_schema));
}

// GIO also ends the program on a key the schema lacks or of another type.
bool GnomeSettings::hasKey(const char* key, const char* type) const
{
    const Gio& g = gio();
    auto* schema = static_cast<GSettingsSchema*>(m_schema);
    // Has to come before the key is fetched, as the fetch needs a key that exists.
    if (!g.schemaHasKey(schema, key))
        return false;
    GSettingsSchemaKey* found = g.schemaKey(schema, key);
    const bool matches = QByteArrayView(g.typeText(g.keyType(found))) == QByteArrayView(type);
    g.unrefKey(found);
    return matches;
}

std::optional<QStringList> GnomeSettings::strings(const char* key) const
{
    if (!hasKey(key, "as"))
        return std::nullopt;
    // GIO hands over an array that ends in null. The array and its strings are ours, so they are
    // copied and then freed together.
    gchar** values = gio().getStrings(settingsOf(m_settings), key);
    QStringList list;
    for (gchar** value = values; value && *value; ++value)
        list.append(QString::fromUtf8(*value));
    gio().freeStrings(values);
    return list;
}

std::optional<QString> GnomeSettings::string(const char* key) const
{
    if (!hasKey(key, "s"))
        return std::nullopt;
    gchar* value = gio().getString(settingsOf(m_settings), key);
    const QString text = QString::fromUtf8(value);
    // Has to follow the conversion above, which copies the text out of GIO's buffer.
    gio().free(value);
    return text;
}

bool GnomeSettings::setStrings(const char* key, const QStringList& values)
{
    if (!hasKey(key, "as"))
        return false;
    // `bytes` owns the UTF-8 data that `pointers` leads into, so it must last until the call
    // returns. For "a" and "b" the array passed is "a", "b", null; an empty list passes just the
    // null and is stored as an empty list.
    std::vector<QByteArray> bytes;
    bytes.reserve(size_t(values.size()));
    std::vector<const gchar*> pointers;
    for (const QString& value : values) {
        bytes.push_back(value.toUtf8());
        pointers.push_back(bytes.back().constData());
    }
    pointers.push_back(nullptr);
    return gio().setStrings(settingsOf(m_settings), key, pointers.data());
}

// False when the schema has no text key of this name, or when GSettings refuses the write because
// the key is not writable.
bool GnomeSettings::setString(const char* key, const QString& value)
{
    return hasKey(key, "s") &&
           gio().setString(settingsOf(m_settings), key, value.toUtf8().constData());
}

// Drops the user's value, so that the schema's default applies again. A key that is missing or of
// another type is left alone.
void GnomeSettings::reset(const char* key)
{
    if (hasKey(key, "s") || hasKey(key, "as"))
        gio().reset(settingsOf(m_settings), key);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/Settings.h"

#include "base/AtomicFile.h"
#include "base/XdgPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <mutex>
#include <sys/stat.h>

namespace {

// Serves typed settings from a cached JSON object that a stat checks at each use. The value
// getters take the lock, let refresh() bring the cache up to date, then look up their key and fall
// back to a default when the stored type or value does not fit. set() begins the same way, but
// writes the file before it touches the cache. Lock and cache sit in State, which copies of a
// Settings share.
constexpr int defaultMaxItems = 500;
// The store keeps this many in memory and in its database without trouble.
constexpr qint64 largestMaxItems = 1000000;

// The fallback of flag(). A new key that must start switched off has to be named here, since a key
// not listed reads as true.
bool defaultFlag(QLatin1StringView key)
{
    // Everything is on by default except pausing and the migration marker.
    return key != QLatin1StringView(SettingsKey::paused) &&
           key != QLatin1StringView(SettingsKey::migratedFromVorbel);
}

// Identifies one version of the file. Device and inode tell apart a file that was replaced by
// another, even when size and time happen to match.
struct FileStamp
{
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

FileStamp stampOf(const QByteArray& nativePath)
{
    struct stat info
    {
    };
    // A failed stat gives the default stamp with `exists` false, so two such stamps compare equal
    // and refresh() keeps its empty cache.
    if (::stat(nativePath.constData(), &info) != 0)
        return {};
    return {true, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

} // namespace

// The paths are set in the constructor and not changed afterwards, so filePath() reads without the
// mutex; the other fields need it.
struct Settings::State
{
    QString path;
    QByteArray nativePath;
    std::mutex mutex;
    bool loaded = false;
    FileStamp stamp;
    QJsonObject values;
    bool unreadable = false;

    // Re-reads the file when it changed since the last read. Call with the mutex held.
    void refresh()
    {
        const FileStamp now = stampOf(nativePath);
        if (loaded && now == stamp)
            return;
        loaded = true;
        // The stamp is taken before the file is read: a change that lands in between gives the
        // next stat a different stamp, and the file is read again.
        stamp = now;
        // Cleared before the early returns below, so a missing or unreadable file gives defaults,
        // not values from its previous version.
        values = {};
        unreadable = false;
        if (!now.exists)
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            unreadable = true;
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        if (!document.isObject()) {
            unreadable = true;
            return;
        }
        values = document.object();
    }
};

Settings::Settings(QString filePath) : m_state(std::make_shared<State>())
{
    m_state->path = std::move(filePath);
    m_state->nativePath = QFile::encodeName(m_state->path);
}

Settings& Settings::standard()
{
    static Settings settings(XdgPaths::configHome() + u"/Kestrova/settings.json");
    return settings;
}

Settings Settings::olderProduct()
{
    return Settings(XdgPaths::configHome() + u"/Vorbel/settings.json");
}

const QString& Settings::filePath() const
{
    return m_state->path;
}

bool Settings::flag(const char* key) const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    const QJsonValue value = m_state->values.value(QLatin1StringView(key));
    // No conversion from other types: a stored "false" in quotes or a 0 counts as absent and gives
    // the default.
    return value.isBool() ? value.toBool() : defaultFlag(QLatin1StringView(key));
}

int Settings::maxItems() const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    const QJsonValue value = m_state->values.value(QLatin1StringView(SettingsKey::maxItems));
    // toInteger() gives its fallback for a number with a fraction, so 2.5 becomes 0 and then 500,
    // while 2000000 is cut to 1000000 below.
    const qint64 stored = value.isDouble() ? value.toInteger(0) : 0;
    if (stored < 1)
        return defaultMaxItems;
    return int(std::min<qint64>(stored, largestMaxItems));
}

QString Settings::language() const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    const QJsonValue value = m_state->values.value(QLatin1StringView(SettingsKey::language));
    return value.isString() ? value.toString() : QStringLiteral("auto");
}

SecretRule Settings::secretRule() const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    const QString value = m_state->values.value(QLatin1StringView(SettingsKey::secrets)).toString();
    // `protect` is not in the list because it is the fallback, also for a value that is no string,
    // which toString() turns into an empty one. A new rule must be added here as well as in
    // secretRuleName().
    for (const SecretRule rule : {SecretRule::skip, SecretRule::record}) {
        if (value == secretRuleName(rule))
            return rule;
    }
    return SecretRule::protect;
}

QString Settings::secretRuleName(SecretRule rule)
{
    switch (rule) {
    case SecretRule::protect:
        return QStringLiteral("protect");
    case SecretRule::skip:
        return QStringLiteral("skip");
    case SecretRule::record:
        return QStringLiteral("record");
    }
    return {};
}

int Settings::forgetSecretsAfter() const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    const QJsonValue value =
        m_state->values.value(QLatin1StringView(SettingsKey::forgetSecretsAfter));
    // -1 marks a missing or fractional value; 0 cannot, as it is a valid choice of its own. So 30
    // stays 30, while 45 and "30" in quotes both give 120.
    const qint64 seconds = value.isDouble() ? value.toInteger(-1) : -1;
    return seconds == 0 || seconds == 30 || seconds == 120 || seconds == 600 ? int(seconds) : 120;
}

bool Settings::contains(const QString& key) const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    return m_state->values.contains(key);
}

QJsonObject Settings::all() const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    return m_state->values;
}

bool Settings::unreadable() const
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    return m_state->unreadable;
}

bool Settings::set(const QString& key, const QJsonValue& value)
{
    std::lock_guard lock(m_state->mutex);
    m_state->refresh();
    // Never overwrite a file we could not read: the user may want it back.
    if (m_state->unreadable && !keepUnreadableFile(m_state->path))
        return false;
    // Changes a copy, so a failed write leaves the cache matching the file. After an unreadable
    // file the copy starts empty and the new file holds just this key.
    QJsonObject values = m_state->values;
    values.insert(key, value);
    const QString folder = QFileInfo(m_state->path).absolutePath();
    if (!QFileInfo(folder).isDir() && !makePrivateFolder(folder))
        return false;
    // An empty result means that the write succeeded.
    if (!writeFileAtomically(m_state->path, QJsonDocument(values).toJson(QJsonDocument::Indented))
             .isEmpty())
        return false;
    m_state->values = values;
    m_state->unreadable = false;
    // Takes the stamp of the file just written, so the next refresh() does not read back what is
    // already cached.
    m_state->stamp = stampOf(m_state->nativePath);
    return true;
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/DesktopEntries.h"

#include "base/XdgPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// "ru-RU" gives Name[ru_RU] then Name[ru], as the desktop entry rules ask.
QStringList localeKeys(const QStringList& languages)
{
    QStringList keys;
    for (QString language : languages) {
        language.replace(u'-', u'_');
        keys.append(language);
        // Cuts at the first underscore, so "zh_Hant_TW" is followed by plain "zh". Without an
        // underscore the index is -1 and the language stands alone.
        const qsizetype cut = language.indexOf(u'_');
        if (cut > 0)
            keys.append(language.left(cut));
    }
    // The first occurrence stays, which keeps the order of preference: "en-US", "en-GB" gives
    // en_US, en, en_GB.
    keys.removeDuplicates();
    return keys;
}

} // namespace

// Reads no files. The languages are expanded once here, because parse() compares its keys as they
// are, in the underscore form.
DesktopEntries::DesktopEntries(QStringList folders, QStringList languages)
    : m_folders(std::move(folders)), m_languages(localeKeys(languages))
{
}

DesktopEntries& DesktopEntries::shared()
{
    // Built at the first call, so later changes to the environment or the system languages are not
    // picked up.
    static DesktopEntries entries(standardFolders(), QLocale::system().uiLanguages());
    return entries;
}

QStringList DesktopEntries::standardFolders()
{
    // The user's own folder leads, so its entries win over system ones with the same id in load().
    QStringList folders{XdgPaths::dataHome() + u"/applications"};
    QString dirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
        folders.append(dir + u"/applications");
    return folders;
}

std::optional<DesktopEntry> DesktopEntries::parse(const QString& path, const QString& id,
                                                  const QStringList& languages,
                                                  QString* startupWMClass)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QHash<QString, QString> values;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            // Other groups, such as "[Desktop Action new-window]", have a Name and Icon of their
            // own that would overwrite the application's.
            inMainGroup = line == u"[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (!inMainGroup || line.startsWith(u'#') || equals <= 0)
            continue;
        // Splits at the first "=" only, so a value may contain more of them. A key given twice
        // keeps its last value.
        values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    // A file without a Type is refused too. On any refusal startupWMClass is left untouched.
    if (values.value(QStringLiteral("Type")) != u"Application" ||
        values.value(QStringLiteral("Hidden")) == u"true")
        return std::nullopt;

    DesktopEntry entry;
    entry.id = id;
    entry.path = path;
    entry.name = values.value(QStringLiteral("Name"), id);
    // The keys run from most to least preferred, so the first one present decides; with none, the
    // plain Name stays, or the id when that is missing too.
    for (const QString& key : languages) {
        const auto localised = values.constFind(u"Name[" + key + u']');
        if (localised != values.cend()) {
            entry.name = *localised;
            break;
        }
    }
    entry.icon = values.value(QStringLiteral("Icon"));
    // Compared as whole list items, so a longer category that merely contains the word does not
    // count.
    entry.terminal = values.value(QStringLiteral("Categories"))
                         .split(u';', Qt::SkipEmptyParts)
                         .contains(QStringLiteral("TerminalEmulator"));
    if (startupWMClass)
        *startupWMClass = values.value(QStringLiteral("StartupWMClass"));
    return entry;
}

QList<QDateTime> DesktopEntries::folderTimes() const
{
    // Entries are read from sub-folders too; a file added there changes only
    // its own folder's time.
    QList<QDateTime> times;
    for (const QString& folder : m_folders) {
        // A folder that does not exist still adds an (invalid) time, so its later creation shows
        // as a difference. Editing a file in place usually leaves its folder's time alone and goes
        // unnoticed.
        times.append(QFileInfo(folder).lastModified());
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            times.append(it.fileInfo().lastModified());
        }
    }
    return times;
}

bool DesktopEntries::reloadIfChanged() const
{
    if (folderTimes() == m_loadedTimes)
        return false;
    // load() returns at once while this is set. Both indexes hold positions in m_entries, so all
    // three are emptied together.
    m_loaded = false;
    m_entries.clear();
    m_byId.clear();
    m_byWmClass.clear();
    load();
    return true;
}

void DesktopEntries::load() const
{
    if (m_loaded)
        return;
    m_loaded = true;
    // Taken before the files are read: an entry added during the reading then makes the times
    // differ at the next miss, instead of being hidden by them.
    m_loadedTimes = folderTimes();
    for (const QString& folder : m_folders) {
        QDirIterator it(folder, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Desktop-file ids of sub-folders join the folders with "-".
            QString id = QDir(folder).relativeFilePath(path);
            // ".desktop" is 8 characters: "kde/foo.desktop" becomes "kde/foo", then "kde-foo".
            id.chop(8);
            id.replace(u'/', u'-');
            if (m_byId.contains(id.toLower()))
                continue;
            QString wmClass;
            const auto entry = parse(path, id, m_languages, &wmClass);
            if (!entry)
                continue;
            m_entries.append(*entry);
            m_byId.insert(id.toLower(), m_entries.size() - 1);
            // The first entry to claim a window class keeps it, as with ids.
            if (!wmClass.isEmpty() && !m_byWmClass.contains(wmClass.toLower()))
                m_byWmClass.insert(wmClass.toLower(), m_entries.size() - 1);
        }
    }
}

std::optional<DesktopEntry> DesktopEntries::forId(const QString& id) const
{
    load();
    auto found = m_byId.constFind(id.toLower());
    // Only a miss pays for walking the folders. The look-up is repeated because reloading empties
    // the hash and invalidates the old iterator.
    if (found == m_byId.cend() && reloadIfChanged())
        found = m_byId.constFind(id.toLower());
    if (found == m_byId.cend())
        return std::nullopt;
    return m_entries[*found];
}

std::optional<DesktopEntry> DesktopEntries::forWindowClass(const QString& windowClass,
                                                           const QString& instance) const
{
    load();
    if (auto found = findForWindowClass(windowClass, instance))
        return found;
    return reloadIfChanged() ? findForWindowClass(windowClass, instance) : std::nullopt;
}

std::optional<DesktopEntry> DesktopEntries::findForWindowClass(const QString& windowClass,
                                                               const QString& instance) const
{
    // The class is tried fully before the instance, and for each name a declared StartupWMClass
    // beats an equal id.
    for (const QString& name : {windowClass.toLower(), instance.toLower()}) {
        if (name.isEmpty())
            continue;
        if (const auto found = m_byWmClass.constFind(name); found != m_byWmClass.cend())
            return m_entries[*found];
        if (const auto found = m_byId.constFind(name); found != m_byId.cend())
            return m_entries[*found];
    }
    // Reverse-domain ids: class "Nautilus" for "org.gnome.Nautilus".
    const QString suffix = u'.' + windowClass.toLower();
    // The leading dot makes "nautilus" match "org.gnome.nautilus" but not "mynautilus". Hash order
    // is arbitrary, so when several ids share the suffix, which one is returned is not fixed.
    for (auto it = m_byId.cbegin(); it != m_byId.cend(); ++it) {
        // An empty class would leave "." as the suffix, which says nothing about the application.
        if (!windowClass.isEmpty() && it.key().endsWith(suffix))
            return m_entries[it.value()];
    }
    return std::nullopt;
}

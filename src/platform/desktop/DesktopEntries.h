// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// What the program needs of an installed application's desktop entry.
struct DesktopEntry
{
    QString id;            // file name without ".desktop", e.g. "org.gnome.Nautilus"
    QString path;          // the .desktop file
    QString name;          // Name in the user's language
    QString icon;          // Icon= (a theme name or a path)
    bool terminal = false; // Categories include TerminalEmulator
};

// The desktop entries of $XDG_DATA_HOME and $XDG_DATA_DIRS, looked up by
// window class or id; read at the first look-up, and again after a miss
// when an applications folder changed since (a program installed later).
class DesktopEntries
{
public:
    // `folders` are application folders searched in order (the first entry
    // with an id wins); `languages` the user's languages, most preferred first.
    DesktopEntries(QStringList folders, QStringList languages);
    static DesktopEntries& shared();
    static QStringList standardFolders();

    // The entry whose StartupWMClass, id or id suffix matches the window class
    // (or instance), compared without case.
    std::optional<DesktopEntry> forWindowClass(const QString& windowClass,
                                               const QString& instance) const;
    std::optional<DesktopEntry> forId(const QString& id) const;

    // Parses one .desktop file; absent when it is not an application entry.
    static std::optional<DesktopEntry> parse(const QString& path, const QString& id,
                                             const QStringList& languages,
                                             QString* startupWMClass = nullptr);

private:
    void load() const;
    // After a miss: true when the entries were read again.
    bool reloadIfChanged() const;
    std::optional<DesktopEntry> findForWindowClass(const QString& windowClass,
                                                   const QString& instance) const;
    QList<QDateTime> folderTimes() const;

    QStringList m_folders;
    QStringList m_languages;
    mutable bool m_loaded = false;
    mutable QList<QDateTime> m_loadedTimes; // of the folders, when read
    mutable QList<DesktopEntry> m_entries;
    mutable QHash<QString, qsizetype> m_byId;      // lower-case id
    mutable QHash<QString, qsizetype> m_byWmClass; // lower-case StartupWMClass
};

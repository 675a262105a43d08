// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One running Kestrova per user. A normal start ends when any other instance
// runs; an instance with a data folder of its own (KESTROVA_DATA_DIR) runs
// beside any other, but normal starts still see it. The locks are flock(2)
// locks on files in the runtime directory, released by the system when the
// process ends, however it ends.
class SingleInstance
{
public:
    // `folder`: this user's private runtime folder (XdgPaths::runtimeHome).
    explicit SingleInstance(QString folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // A normal start: false when another instance of this user runs.
    bool acquire();
    // A start with its own data folder: runs whatever else runs.
    void announce();
    enum class FolderLock
    {
        held,
        takenByAnother, // another instance (of any kind of start) holds it
        unavailable,    // the folder cannot be opened to lock it: errno says why
    };
    // Makes the data folder this instance's for as long as it runs. The lock
    // is on the folder itself, which needs no right to write there.
    FolderLock lockDataFolder(const QString& folder);
    // The session's hot key is one instance's: the first to claim it holds
    // it while it runs; false for every other.
    bool claimHotKey();

private:
    QString m_folder;
    int m_normal = -1;  // "kestrova.lock", held exclusively by the normal instance
    int m_running = -1; // "kestrova.running", held shared by the other instances
    int m_data = -1;    // the data folder, held exclusively
    int m_hotKey = -1;  // "kestrova.hotkey", held exclusively by the hot key's instance
};

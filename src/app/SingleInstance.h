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
    // `folder` defaults to the runtime directory ($XDG_RUNTIME_DIR).
    explicit SingleInstance(QString folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // A normal start: false when another instance of this user runs.
    bool acquire();
    // A start with its own data folder: runs whatever else runs.
    void announce();
    // The data folder is this instance's for as long as it runs: false when
    // another instance (of any kind of start) holds it.
    bool lockDataFolder(const QString& folder);

private:
    QString m_folder;
    int m_normal = -1;  // "kestrova.lock", held exclusively by the normal instance
    int m_running = -1; // "kestrova.running", held shared by the other instances
    int m_data = -1;    // ".kestrova.lock" in the data folder, held exclusively
};

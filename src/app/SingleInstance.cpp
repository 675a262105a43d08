// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"

#include "base/AtomicFile.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

int openLockFile(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

void closeLockFile(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

SingleInstance::SingleInstance(QString folder) : m_folder(std::move(folder)) {}

SingleInstance::~SingleInstance()
{
    closeLockFile(m_normal);
    closeLockFile(m_running);
    closeLockFile(m_data);
    closeLockFile(m_hotKey);
}

bool SingleInstance::acquire()
{
    m_normal = openLockFile(m_folder + u"/kestrova.lock");
    if (m_normal < 0 || ::flock(m_normal, LOCK_EX | LOCK_NB) != 0) {
        closeLockFile(m_normal);
        return false;
    }
    // Instances with their own data folder hold this one shared while they
    // run; only when none does can it be had exclusively. It is let go at
    // once: later normal starts stop at the first lock.
    int running = openLockFile(m_folder + u"/kestrova.running");
    const bool alone = running >= 0 && ::flock(running, LOCK_EX | LOCK_NB) == 0;
    closeLockFile(running);
    if (!alone)
        closeLockFile(m_normal);
    return alone;
}

SingleInstance::FolderLock SingleInstance::lockDataFolder(const QString& folder)
{
    if (!makePrivateFolder(folder))
        return FolderLock::held; // nothing to share: the stores report what they cannot write
    m_data = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_data < 0)
        return FolderLock::unavailable; // never run unlocked: two agents would undo each other
    if (::flock(m_data, LOCK_EX | LOCK_NB) == 0)
        return FolderLock::held;
    closeLockFile(m_data);
    return FolderLock::takenByAnother;
}

void SingleInstance::announce()
{
    m_running = openLockFile(m_folder + u"/kestrova.running");
    // Waits only while a normal start is looking (its exclusive hold is brief).
    if (m_running >= 0 && ::flock(m_running, LOCK_SH) != 0)
        closeLockFile(m_running);
}

bool SingleInstance::claimHotKey()
{
    m_hotKey = openLockFile(m_folder + u"/kestrova.hotkey");
    if (m_hotKey >= 0 && ::flock(m_hotKey, LOCK_EX | LOCK_NB) == 0)
        return true;
    closeLockFile(m_hotKey);
    return false;
}

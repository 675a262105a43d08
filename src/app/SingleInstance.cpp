#include "app/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

bool SingleInstance::acquire()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    m_lock = std::make_unique<QLockFile>(folder + u"/kestrova.lock");
    // A lock left by a crashed instance is taken over at once.
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0);
}

#pragma once

#include <QLockFile>
#include <memory>

// One running Kestrova per user: a lock file in the runtime directory,
// released by the system when the process ends, however it ends.
class SingleInstance
{
public:
    // False when another instance holds the lock.
    bool acquire();

private:
    std::unique_ptr<QLockFile> m_lock;
};

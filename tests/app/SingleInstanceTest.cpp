// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"
#include "CaseName.h"
#include "ScopedEnv.h"
#include "base/XdgPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Two starts of the program, in order; flock(2) locks of two open files
// exclude each other within one process as between two.
struct StartCase
{
    const char* name;
    bool firstOwnFolder;
    bool secondOwnFolder;
    // Whether the second start may go on while the first still lives.
    bool secondRuns;
};

class SingleInstanceStarts : public ::testing::TestWithParam<StartCase>
{
};

// announce() returns nothing and cannot turn a start away, so a start with its own folder counts
// as running. A normal start must get its place through acquire(), which can say no.
bool start(SingleInstance& instance, bool ownFolder)
{
    if (ownFolder) {
        instance.announce();
        return true;
    }
    return instance.acquire();
}

TEST_P(SingleInstanceStarts, ANormalStartRunsOnlyAlone)
{
    QTemporaryDir runtime;
    SingleInstance first(runtime.path());
    ASSERT_TRUE(start(first, GetParam().firstOwnFolder));
    {
        // The inner block ends the second instance before the third one tries, so the check below
        // also covers what its destructor releases.
        SingleInstance second(runtime.path());
        EXPECT_EQ(start(second, GetParam().secondOwnFolder), GetParam().secondRuns);
    }
    // Whatever the second did, the first keeps its place.
    SingleInstance third(runtime.path());
    // Fails in each case because `first` is still alive, whether it holds its place by acquire()
    // or by announce().
    EXPECT_EQ(third.acquire(), false);
}

// The second start is refused just where it is a normal one; what the first was makes no
// difference.
INSTANTIATE_TEST_SUITE_P(Cases, SingleInstanceStarts,
                         ::testing::Values(StartCase{"NormalThenNormal", false, false, false},
                                           StartCase{"OwnFolderThenNormal", true, false, false},
                                           StartCase{"NormalThenOwnFolder", false, true, true},
                                           StartCase{"OwnFolderThenOwnFolder", true, true, true}),
                         CaseName());

TEST(SingleInstance, ANormalStartRunsOnceTheOthersEnded)
{
    QTemporaryDir runtime;
    {
        SingleInstance normal(runtime.path());
        ASSERT_TRUE(normal.acquire());
    }
    {
        // The instance from the block above is gone. An announced one now keeps a normal start out
        // until this block ends as well.
        SingleInstance own(runtime.path());
        own.announce();
        SingleInstance blocked(runtime.path());
        EXPECT_FALSE(blocked.acquire());
    }
    SingleInstance normal(runtime.path());
    EXPECT_TRUE(normal.acquire());
}

// An instance beside another never takes the session's hot key from it; once
// the holder ends, the next start has it.
TEST(SingleInstance, TheHotKeyIsTheFirstInstancesWhileItRuns)
{
    QTemporaryDir runtime;
    {
        SingleInstance first(runtime.path());
        ASSERT_TRUE(first.acquire());
        ASSERT_TRUE(first.claimHotKey());
        SingleInstance beside(runtime.path());
        beside.announce();
        EXPECT_FALSE(beside.claimHotKey());
    }
    SingleInstance later(runtime.path());
    later.announce();
    EXPECT_TRUE(later.claimHotKey());
}

// The lock is the folder itself: whatever lies in it (here a lock file of
// an earlier version that cannot be opened) never lets a second agent in.
TEST(SingleInstance, TheDataFolderIsOneAgentsEvenWhenALockFileCannotBeOpened)
{
    QTemporaryDir runtime;
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkdir(QStringLiteral(".kestrova.lock")));
    SingleInstance first(runtime.path());
    EXPECT_EQ(first.lockDataFolder(data.path()), SingleInstance::FolderLock::held);
    SingleInstance second(runtime.path());
    EXPECT_EQ(second.lockDataFolder(data.path()), SingleInstance::FolderLock::takenByAnother);
}

struct RuntimeCase
{
    const char* name;
    int runtimeMode; // of the folder in XDG_RUNTIME_DIR; -1: the variable is unset
    bool runtimeIsLink;
    bool cacheUsable;
    const char* expected; // "runtime", "cache" or "none"
};

class RuntimeHome : public ::testing::TestWithParam<RuntimeCase>
{
};

// Locks and sockets go only where nobody else can take their names first.
TEST_P(RuntimeHome, IsAPrivateFolderOrNone)
{
    const RuntimeCase& c = GetParam();
    QTemporaryDir top;
    const QString runtime = top.path() + QStringLiteral("/runtime");
    const QString target = top.path() + QStringLiteral("/elsewhere");
    QDir().mkpath(target);
    ::chmod(QFile::encodeName(target).constData(), 0700);
    if (c.runtimeIsLink) {
        ASSERT_TRUE(QFile::link(target, runtime));
    } else {
        QDir().mkpath(runtime);
        if (c.runtimeMode >= 0)
            ::chmod(QFile::encodeName(runtime).constData(), mode_t(c.runtimeMode));
    }
    const QString cache = top.path() + QStringLiteral("/cache");
    if (c.cacheUsable)
        QDir().mkpath(cache);
    else
        QFile(cache).open(QIODevice::WriteOnly); // a file where the folder would be
    ScopedEnv runtimeVariable("XDG_RUNTIME_DIR", c.runtimeMode >= 0 || c.runtimeIsLink
                                                     ? std::optional(QFile::encodeName(runtime))
                                                     : std::nullopt);
    ScopedEnv cacheVariable("XDG_CACHE_HOME", QFile::encodeName(cache));

    const std::optional<QString> home = XdgPaths::runtimeHome();
    const std::string expected = c.expected;
    if (expected == "none") {
        EXPECT_FALSE(home.has_value());
        return;
    }
    ASSERT_TRUE(home.has_value());
    EXPECT_EQ(*home, expected == "runtime" ? runtime : cache + QStringLiteral("/kestrova-runtime"));
    struct stat info = {};
    ASSERT_EQ(::lstat(QFile::encodeName(*home).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RuntimeHome,
                         ::testing::Values(RuntimeCase{"Private", 0700, false, true, "runtime"},
                                           RuntimeCase{"Unset", -1, false, true, "cache"},
                                           RuntimeCase{"OpenToOthers", 0755, false, true, "cache"},
                                           RuntimeCase{"ALink", -1, true, true, "cache"},
                                           RuntimeCase{"NeitherToBeHad", 0777, false, false,
                                                       "none"}),
                         CaseName());

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"
#include "CaseName.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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

} // namespace

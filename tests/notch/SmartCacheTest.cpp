// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/SmartCache.h"
#include "platform/desktop/HunspellSpellChecker.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SmartCache, RemembersPerHashIncludingNothing)
{
    SmartCache& cache = SmartCache::shared();
    ClipItem colour = ClipItem::ofText(u"#ff8800"_s);
    EXPECT_TRUE(cache.smart(colour));
    // The cache answers by hash: a changed text under the same hash is not looked at.
    colour.text = u"plain words"_s;
    EXPECT_TRUE(cache.smart(colour));

    ClipItem prose = ClipItem::ofText(u"just words"_s);
    EXPECT_FALSE(cache.smart(prose));
    prose.text = u"#ff8800"_s;
    EXPECT_FALSE(cache.smart(prose));

    ClipItem image;
    image.kind = ClipKind::image;
    image.hash = u"i:1"_s;
    EXPECT_FALSE(cache.smart(image));
}

TEST(SmartCache, NoLayoutFixForSmartClips)
{
    // "ааа" flips into Latin letters, but a colour never gets a layout hint.
    EXPECT_FALSE(SmartCache::shared().layoutFix(ClipItem::ofText(u"#fafafa"_s)));
}

// A running panel does not wait for the dictionaries: the first question
// finds nothing, and once they are open the suggestion is there.
TEST(SmartCache, OpensTheDictionariesAsideAndSaysWhenTheyAreOpen)
{
    SmartCache cache;
    cache.setOpensDictionariesAside(true);
    const ClipItem typed = ClipItem::ofText(u"ghbdtn vbh"_s);
    EXPECT_FALSE(cache.layoutFix(typed));
    // Asked again, as the views do when told a dictionary opened; a text
    // typed in the wrong layout needs both, one after the other.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cache.layoutFix(typed) == u"привет мир"_s; }, 10000));
}

// A text that reads well in its own script opens only that language's
// dictionary: an English user never pays for the Russian one.
TEST(SmartCache, OpensOnlyTheDictionaryAWellWrittenTextNeeds)
{
    const HunspellSpellChecker& speller = HunspellSpellChecker::shared();
    speller.release();
    SmartCache cache;
    cache.setOpensDictionariesAside(true);
    const ClipItem english = ClipItem::ofText(u"the weather is fine today"_s);
    QSignalSpy ready(&cache, &SmartCache::layoutChecksReady);
    EXPECT_FALSE(cache.layoutFix(english));
    ASSERT_TRUE(ready.wait(10000));
    EXPECT_FALSE(cache.layoutFix(english));
    EXPECT_TRUE(speller.isOpen(u"en"));
    EXPECT_FALSE(speller.isOpen(u"ru"));
}

// Unused for a while, they are closed to give their memory back; a new text
// opens them aside again, while an answer already found needs none.
TEST(SmartCache, ClosesTheDictionariesWhenUnusedAndOpensThemAgain)
{
    SmartCache cache;
    cache.setOpensDictionariesAside(true, std::chrono::milliseconds(50));
    const HunspellSpellChecker& speller = HunspellSpellChecker::shared();
    const ClipItem first = ClipItem::ofText(u"ghbdtn"_s);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.layoutFix(first) == u"привет"_s; }, 10000));
    const auto closed = [&] { return !speller.isOpen(u"en") && !speller.isOpen(u"ru"); };
    ASSERT_TRUE(QTest::qWaitFor(closed, 5000));

    EXPECT_EQ(cache.layoutFix(first), u"привет"_s);
    EXPECT_TRUE(closed());
    const ClipItem second = ClipItem::ofText(u"vbh"_s);
    EXPECT_FALSE(cache.layoutFix(second));
    EXPECT_TRUE(QTest::qWaitFor([&] { return cache.layoutFix(second) == u"мир"_s; }, 10000));
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/SmartCache.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

ClipItem textClip(const QString& text)
{
    ClipItem item;
    item.kind = ClipKind::text;
    item.text = text;
    item.hash = u"t:"_s + text; // unique enough for the cache
    return item;
}

TEST(SmartCache, RemembersPerHashIncludingNothing)
{
    SmartCache& cache = SmartCache::shared();
    ClipItem colour = textClip(u"#ff8800"_s);
    EXPECT_TRUE(cache.smart(colour));
    // The cache answers by hash: a changed text under the same hash is not looked at.
    colour.text = u"plain words"_s;
    EXPECT_TRUE(cache.smart(colour));

    ClipItem prose = textClip(u"just words"_s);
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
    EXPECT_FALSE(SmartCache::shared().layoutFix(textClip(u"#fafafa"_s)));
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/DisplayHost.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct HostCase
{
    const char* name;
    QString url;
    QString shown;
};

class DisplayedHost : public ::testing::TestWithParam<HostCase>
{
};

TEST_P(DisplayedHost, NeverClaimsAHostItIsNot)
{
    EXPECT_EQ(DisplayHost::of(QUrl(GetParam().url)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, DisplayedHost,
    ::testing::Values(
        HostCase{"Ascii", u"https://www.apple.com/x"_s, u"www.apple.com"_s},
        HostCase{"PunycodeOfAMixedLabel", u"https://xn--pple-43d.com/"_s, u"xn--pple-43d.com"_s},
        HostCase{"CyrillicAInALatinWord", u"https://\u0430pple.org"_s, u"xn--pple-43d.org"_s},
        // All Cyrillic, yet it reads "apple".
        HostCase{"WholeScriptLookAlike", u"https://\u0430\u0440\u0440\u04cf\u0435.com"_s,
                 u"xn--80ak6aa92e.com"_s},
        HostCase{"RussianDomain", u"https://\u044f\u043d\u0434\u0435\u043a\u0441.\u0440\u0444"_s,
                 u"\u044f\u043d\u0434\u0435\u043a\u0441.\u0440\u0444"_s},
        HostCase{"GermanUmlaut", u"https://b\u00fccher.de/"_s, u"b\u00fccher.de"_s},
        HostCase{"Japanese", u"https://\u4f8b\u3048.jp"_s, u"\u4f8b\u3048.jp"_s}),
    CaseName());

} // namespace

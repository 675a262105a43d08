// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/IsoDate.h"

#include "CaseName.h"
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the conversion between date text and QDateTime in both directions. A table feeds single
// texts to the parser, which gives either an instant or nothing, and further tests compare the
// formatter with fixed strings and with Qt's own formatting, then parse the result back. The
// expected instants are in UTC, and QDateTime equality compares instants, so the offset a text was
// written in does not matter.
struct ParseCase
{
    const char* name;
    const char* text;
    std::optional<QDateTime> expected;
};

const QDateTime may1 = QDateTime(QDate(2024, 5, 1), QTime(9, 30, 15), Qt::UTC);

class IsoDateParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(IsoDateParse, AcceptsOnlyWholeSecondInternetDates)
{
    EXPECT_EQ(IsoDate::parse(GetParam().text), GetParam().expected);
}

// The offset is taken away to reach UTC: 12:30:15 at +03:00 and 04:00:15 at -05:30 both come to
// 09:30:15.
INSTANTIATE_TEST_SUITE_P(
    Cases, IsoDateParse,
    ::testing::Values(ParseCase{"Utc", "2024-05-01T09:30:15Z", may1},
                      ParseCase{"PositiveOffset", "2024-05-01T12:30:15+03:00", may1},
                      ParseCase{"NegativeOffset", "2024-05-01T04:00:15-05:30", may1},
                      ParseCase{"Fraction", "2024-05-01T09:30:15.5Z", std::nullopt},
                      ParseCase{"NoZone", "2024-05-01T09:30:15", std::nullopt},
                      ParseCase{"LowerCaseT", "2024-05-01t09:30:15Z", std::nullopt},
                      ParseCase{"SpaceSeparator", "2024-05-01 09:30:15Z", std::nullopt},
                      ParseCase{"Feb30", "2024-02-30T09:30:15Z", std::nullopt},
                      ParseCase{"Hour24", "2024-05-01T24:00:00Z", std::nullopt},
                      ParseCase{"Empty", "", std::nullopt}),
    CaseName());

TEST(IsoDate, FormatsUtcWithWholeSeconds)
{
    // The 750 milliseconds are cut off, not rounded up to second 16.
    const QDateTime withFraction = may1.addMSecs(750);
    EXPECT_EQ(IsoDate::format(withFraction), "2024-05-01T09:30:15Z");
    const QDateTime moscow = QDateTime(QDate(2024, 5, 1), QTime(12, 30, 15), QTimeZone(3 * 3600));
    EXPECT_EQ(IsoDate::format(moscow), "2024-05-01T09:30:15Z");
}

} // namespace

TEST(IsoDate, FormatMatchesQtCalendarAcrossEras)
{
    // Covers the second before the epoch, a leap day in a century year divisible by 400, the day
    // after February in a century year without one, and a date far below zero in epoch seconds.
    const QDateTime dates[] = {
        QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC),
        QDateTime(QDate(2000, 2, 29), QTime(12, 0, 1), Qt::UTC),
        QDateTime(QDate(2100, 3, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1601, 1, 1), QTime(5, 6, 7), Qt::UTC),
    };
    for (const QDateTime& date : dates) {
        EXPECT_EQ(IsoDate::format(date), date.toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s).toLatin1());
        EXPECT_EQ(IsoDate::parse(IsoDate::format(date)), date);
    }
}

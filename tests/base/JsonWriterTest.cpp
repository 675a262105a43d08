// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "base/JsonWriter.h"

#include "CaseName.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the exact bytes the writer appends for strings and numbers, since other spellings of the
// same value would also be valid JSON. Strings get a second check through Qt's parser, which must
// give back the original text.
struct StringCase
{
    const char* name;
    QString text;
    QByteArray json;
};

class JsonString : public ::testing::TestWithParam<StringCase>
{
};

TEST_P(JsonString, EscapesAsTheDataFilesDo)
{
    QByteArray out;
    JsonWriter::appendString(out, GetParam().text);
    // The buffer starts empty, so this also covers the surrounding quotes, which the writer adds
    // itself.
    EXPECT_EQ(out, GetParam().json);
    // Whatever we write, a standard reader reads back unchanged.
    const QJsonDocument back = QJsonDocument::fromJson("[" + out + "]");
    EXPECT_EQ(back.array().at(0).toString(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonString,
    ::testing::Values(StringCase{"Plain", u"abc"_s, "\"abc\""},
                      StringCase{"Slash", u"/Users/a"_s, "\"\\/Users\\/a\""},
                      StringCase{"QuoteBackslash", u"a\"b\\c"_s, "\"a\\\"b\\\\c\""},
                      StringCase{"Controls", u"\n\t\r\u0001"_s, "\"\\n\\t\\r\\u0001\""},
                      StringCase{"CyrillicAndEmojiRaw", u"мир 📌"_s,
                                 QByteArray("\"") + QString(u"мир 📌"_s).toUtf8() + "\""}),
    CaseName());

// The double nearest to 0.1 is not exactly 0.1, yet it must print as 0.1, and whole values carry
// no decimal point: 1920.0 gives 1920.
TEST(JsonWriter, NumbersInShortestForm)
{
    const std::pair<double, const char*> cases[] = {
        {1920.0, "1920"},
        {1920.5, "1920.5"},
        {0.1, "0.1"},
        {-3.0, "-3"},
        // Read back as 0, so a second save would differ from the first.
        {-0.0, "0"}};
    for (const auto& [value, text] : cases) {
        QByteArray out;
        JsonWriter::appendNumber(out, value);
        EXPECT_EQ(out, text) << value;
    }
}

} // namespace

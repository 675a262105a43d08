// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ClipboardTargets.h"

#include "CaseName.h"
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks the rules that decide what is read from a clipboard owner, without a real clipboard.
// SelectionContent holds the targets on offer and the bytes fetched so far; ClipboardTargets::next
// names the target to fetch next, or returns an empty string when nothing more is wanted. Two
// tables drive it, one for the order of files, text and picture and one for the password hint. A
// last test reads the local files out of a list.
struct NextCase
{
    const char* name;
    QStringList targets;
    QList<std::pair<QString, QByteArray>> fetched;
    QString expected; // empty: the rules have what they need
};

class NextTarget : public ::testing::TestWithParam<NextCase>
{
};

TEST_P(NextTarget, IsWhatTheRulesStillNeed)
{
    SelectionContent content;
    content.targets = GetParam().targets;
    // A target with an entry in data counts as answered; one without has not been asked for yet.
    // That is how a case sets the stage that next() starts from.
    for (const auto& [target, bytes] : GetParam().fetched)
        content.data.insert(target, bytes);
    EXPECT_EQ(ClipboardTargets::next(content), GetParam().expected);
}

// A password manager's hint saying "secret" in any case and spacing, or one
// that cannot be had, keeps everything else on offer unread.
struct HintCase
{
    const char* name;
    std::optional<QByteArray> hint; // absent: the owner refused it (nothing came)
    bool secret;
};

class PasswordHint : public ::testing::TestWithParam<HintCase>
{
};

TEST_P(PasswordHint, KeepsASecretUnread)
{
    SelectionContent content;
    content.targets = {u"x-kde-passwordManagerHint"_s, u"UTF8_STRING"_s};
    // Nothing has been fetched yet, so this pins the order: the hint has to be known before the
    // text is read, or a secret would already have been taken in.
    EXPECT_EQ(ClipboardTargets::next(content), u"x-kde-passwordManagerHint"_s) << "asked first";
    // A refused hint is stored as an empty array and not left out, which would mean that it was
    // never asked for. So "Refused" and "Empty" reach the rules alike, and both count as secret.
    content.data.insert(u"x-kde-passwordManagerHint"_s, GetParam().hint.value_or(QByteArray()));
    EXPECT_EQ(ClipboardTargets::next(content), GetParam().secret ? QString() : u"UTF8_STRING"_s);
    // The concealed type has to appear for a secret and stay away otherwise, so the flag and the
    // unread text cannot disagree.
    EXPECT_EQ(ClipboardTargets::types(content).contains(u"org.nspasteboard.ConcealedType"_s),
              GetParam().secret);
}

INSTANTIATE_TEST_SUITE_P(ClipboardTargets, PasswordHint,
                         ::testing::Values(HintCase{"Secret", "secret", true},
                                           HintCase{"OtherCaseAndSpace", " Secret\n", true},
                                           HintCase{"Refused", std::nullopt, true},
                                           HintCase{"Empty", "", true},
                                           HintCase{"Public", "public", false}),
                         CaseName());

// The order in which the rules want these: files first, then text, then the picture. The cases
// below stop at different points along it.
const QStringList listTextPicture{u"text/uri-list"_s, u"UTF8_STRING"_s, u"image/png"_s};
const QStringList textPicture{u"UTF8_STRING"_s, u"image/png"_s};

QByteArray spaces(qsizetype count)
{
    return QByteArray(count, ' ');
}

// The long inputs put the deciding bytes far from the start: 5000 links of 22 bytes make 110,000
// bytes before the one local file. In the split case the wide space begins at offset 65,535, so a
// piece of 65,536 bytes ends after the first of its three bytes. Bytes that are not valid UTF-8
// still count as visible text, so the picture is not asked for.
INSTANTIATE_TEST_SUITE_P(
    ClipboardTargets, NextTarget,
    ::testing::Values(
        NextCase{"ListFirst", listTextPicture, {}, u"text/uri-list"_s},
        NextCase{"LocalFileEndsIt",
                 listTextPicture,
                 {{u"text/uri-list"_s, "# a comment\r\n\r\nfile:///home/u/a.txt\r\n"}},
                 {}},
        NextCase{"LocalFileAfterManyOthers",
                 listTextPicture,
                 {{u"text/uri-list"_s,
                   QByteArray("https://example.org/\r\n").repeated(5000) + "file:///tmp/last\r\n"}},
                 {}},
        NextCase{"OnlyWebLinksGoOnToText",
                 listTextPicture,
                 {{u"text/uri-list"_s, "https://example.org/a\r\n"}},
                 u"UTF8_STRING"_s},
        NextCase{"GnomeFilesSkipTheirFirstLine",
                 {u"x-special/gnome-copied-files"_s, u"UTF8_STRING"_s},
                 {{u"x-special/gnome-copied-files"_s, "copy\nfile:///home/u/a.txt"}},
                 {}},
        NextCase{"GnomeCutWithoutFilesGoesOn",
                 {u"x-special/gnome-copied-files"_s, u"UTF8_STRING"_s},
                 {{u"x-special/gnome-copied-files"_s, "file:///home/u/not-a-verb"}},
                 u"UTF8_STRING"_s},
        NextCase{"VisibleTextEndsIt", textPicture, {{u"UTF8_STRING"_s, "  hello"}}, {}},
        NextCase{"BlankTextGoesOnToPicture",
                 textPicture,
                 {{u"UTF8_STRING"_s, " \t\r\n\u00a0\u3000"}},
                 u"image/png"_s},
        NextCase{"VisibleAfterManyPiecesOfSpace",
                 textPicture,
                 {{u"UTF8_STRING"_s, spaces(200000) + "x"}},
                 {}},
        // An ideographic space (three bytes) across the end of a decoded piece
        // is still a space.
        NextCase{"SpaceSplitAcrossPieces",
                 textPicture,
                 {{u"UTF8_STRING"_s, spaces(65535) + "\u3000" + spaces(10)}},
                 u"image/png"_s},
        NextCase{"Latin1NoBreakSpaceIsBlank",
                 {u"STRING"_s, u"image/png"_s},
                 {{u"STRING"_s, "\xa0 \xa0"}},
                 u"image/png"_s},
        NextCase{"Latin1LetterIsText", {u"STRING"_s, u"image/png"_s}, {{u"STRING"_s, "\xe9"}}, {}},
        NextCase{"InvalidUtf8IsText", textPicture, {{u"UTF8_STRING"_s, "\xff\xfe"}}, {}}),
    CaseName());

TEST(ClipboardTargets, FilesAreTheLocalOnesOfTheList)
{
    SelectionContent content;
    // Comments, blank lines and web links drop out, spaces before an address are trimmed, and the
    // last address counts without a line end. The %20 comes back as a space in the path.
    content.data.insert(u"text/uri-list"_s,
                        "# comment\r\nfile:///a/b%20c.txt\r\nhttps://example.org/\r\n  "
                        "file:///d\r\n\r\nfile:///e");
    EXPECT_EQ(
        ClipboardTargets::files(content),
        (QList<QUrl>{QUrl(u"file:///a/b c.txt"_s), QUrl(u"file:///d"_s), QUrl(u"file:///e"_s)}));

    // A file manager's list ending in a NUL; a path holding a control character.
    content.data.insert(u"text/uri-list"_s,
                        QByteArray("file:///x/bad%0Aname\nfile:///x/report.txt\0", 42));
    // The length 42 is 21 bytes for the first line, 20 for the second address and 1 for the NUL;
    // without it the array would stop before the NUL. The first path is dropped because %0A
    // decodes to a line break.
    EXPECT_EQ(ClipboardTargets::files(content), QList<QUrl>{QUrl(u"file:///x/report.txt"_s)});
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LoginItem.h"
#include "CaseName.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The template for the autostart file. Its Exec line names the bare command, which registering
// replaces with the path of the running program.
constexpr QByteArrayView entry = "[Desktop Entry]\nType=Application\nName=Kestrova\nExec=kestrova\n"
                                 "Icon=kestrova\n";

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LoginItem, RegisteringWritesAnAutostartEntryForThisProgram)
{
    QTemporaryDir config;
    // The autostart folder does not exist yet in the temporary directory, so registering has to
    // create it. The path has a space, so the Exec value needs quotes.
    LoginItem login(config.path() + u"/autostart"_s, entry.toByteArray(),
                    u"/opt/my apps/kestrova"_s);
    EXPECT_FALSE(login.isRegistered());

    // The result is an error text: an empty string means that the change was made.
    ASSERT_EQ(login.setRegistered(true), QString());
    EXPECT_TRUE(login.isRegistered());
    // The whole file is compared: Exec is replaced in its place, the other lines keep their order,
    // and the autostart key is added at the end.
    EXPECT_EQ(read(login.filePath()),
              "[Desktop Entry]\nType=Application\nName=Kestrova\nExec=\"/opt/my apps/kestrova\"\n"
              "Icon=kestrova\nX-GNOME-Autostart-enabled=true\n");

    ASSERT_EQ(login.setRegistered(false), QString());
    EXPECT_FALSE(login.isRegistered());
    EXPECT_FALSE(QFile::exists(login.filePath()));
    // Unregistering what is not registered is no failure.
    EXPECT_EQ(login.setRegistered(false), QString());
}

struct SwitchCase
{
    const char* name;
    // Written to the autostart file as it stands, in place of what setRegistered() would write.
    QByteArray file;
    bool registered;
};

class LoginItemSwitched : public ::testing::TestWithParam<SwitchCase>
{
};

// Desktops switch an autostart entry off without removing it.
TEST_P(LoginItemSwitched, CountsOnlyWhenSwitchedOn)
{
    QTemporaryDir config;
    // Uses the temporary directory itself as the autostart folder. It already exists, so the file
    // can be written by hand without registering first.
    LoginItem login(config.path(), entry.toByteArray(), u"/usr/bin/kestrova"_s);
    QFile file(login.filePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().file);
    file.close();
    EXPECT_EQ(login.isRegistered(), GetParam().registered);
}

// Only keys in the [Desktop Entry] group count: Hidden=true under [Desktop Action x] leaves the
// entry on. Spaces around "=" are allowed. The last case has an Exec that differs from the
// program's path and still counts as registered.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginItemSwitched,
    ::testing::Values(
        SwitchCase{"Plain", "[Desktop Entry]\nExec=/usr/bin/kestrova\n", true},
        SwitchCase{"Hidden", "[Desktop Entry]\nExec=/usr/bin/kestrova\nHidden = true\n", false},
        SwitchCase{"GnomeDisabled",
                   "[Desktop Entry]\nExec=/usr/bin/kestrova\nX-GNOME-Autostart-enabled=false\n",
                   false},
        SwitchCase{"GnomeEnabled",
                   "[Desktop Entry]\nExec=/usr/bin/kestrova\nX-GNOME-Autostart-enabled=true\n",
                   true},
        SwitchCase{"HiddenInAnotherGroup",
                   "[Desktop Entry]\nExec=/usr/bin/kestrova\n[Desktop Action x]\nHidden=true\n",
                   true},
        SwitchCase{"DisabledInAnotherGroup",
                   "[Desktop Entry]\nExec=kestrova\n[Desktop Action x]\n"
                   "X-GNOME-Autostart-enabled=false\n",
                   true}),
    CaseName());

TEST(LoginItem, AFolderThatCannotBeCreatedIsReportedAndChangesNothing)
{
    QTemporaryDir config;
    // A file where the autostart folder should be.
    QFile blocker(config.path() + u"/autostart"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The folder path names a regular file, so neither the folder nor an entry in it can be made.
    // The error text must be filled and the state must stay unregistered.
    LoginItem login(blocker.fileName(), entry.toByteArray(), u"/usr/bin/kestrova"_s);
    EXPECT_FALSE(login.setRegistered(true).isEmpty());
    EXPECT_FALSE(login.isRegistered());
}

struct ExecCase
{
    std::string name;
    QString path;
    QString argument;
};

class LoginItemExec : public ::testing::TestWithParam<ExecCase>
{
};

TEST_P(LoginItemExec, QuotesWhatTheDesktopEntryRulesReserve)
{
    EXPECT_EQ(LoginItem::execArgument(GetParam().path), GetParam().argument);
}

// Two layers of escaping add up: a reserved character gets a backslash inside the quotes, and the
// file format doubles each backslash again. So one backslash in the path becomes four, and a quote
// or dollar sign gets two in front. A percent sign is doubled, as a single one would start a field
// code. Letters outside ASCII need no quotes.
INSTANTIATE_TEST_SUITE_P(
    Paths, LoginItemExec,
    ::testing::Values(ExecCase{"Plain", u"/usr/local/bin/kestrova"_s, u"/usr/local/bin/kestrova"_s},
                      ExecCase{"Space", u"/home/a b/kestrova"_s, u"\"/home/a b/kestrova\""_s},
                      ExecCase{"QuoteAndDollar", u"/x\"$y/k"_s, u"\"/x\\\\\"\\\\$y/k\""_s},
                      ExecCase{"Backslash", u"/x\\y/k"_s, u"\"/x\\\\\\\\y/k\""_s},
                      ExecCase{"FieldCode", u"/x%f/k"_s, u"\"/x%%f/k\""_s},
                      ExecCase{"NonLatin", u"/home/юля/kestrova"_s, u"/home/юля/kestrova"_s}),
    CaseName{});

} // namespace

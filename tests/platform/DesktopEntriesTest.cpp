// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/DesktopEntries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

void writeEntry(const QString& folder, const QString& id, const QString& name, bool terminal)
{
    QFile file(folder + u'/' + id + u".desktop"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
               "\nExec=" + id.toUtf8() +
               "\nCategories=" + (terminal ? "System;TerminalEmulator;" : "Graphics;") + "\n");
}

// A program installed after the agent started is known by its name, and a
// terminal among them gets the terminal's paste keys, without a restart.
TEST(DesktopEntries, AProgramInstalledLaterIsFoundAfterItsFolderChanged)
{
    QTemporaryDir folder;
    writeEntry(folder.path(), u"org.example.Early"_s, u"Early"_s, false);
    const DesktopEntries entries({folder.path()}, {u"en"_s});
    ASSERT_TRUE(entries.forId(u"org.example.Early"_s));
    EXPECT_FALSE(entries.forId(u"org.example.Late"_s));
    EXPECT_FALSE(entries.forWindowClass(u"Term"_s, u"term"_s));

    writeEntry(folder.path(), u"org.example.Late"_s, u"Late"_s, false);
    writeEntry(folder.path(), u"org.example.Term"_s, u"Term"_s, true);
    // However fast the test, the folder looks changed, as it would a moment later.
    const timespec later[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 5, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder.path()).constData(), later, 0), 0);
    const auto late = entries.forId(u"org.example.Late"_s);
    ASSERT_TRUE(late);
    EXPECT_EQ(late->name, u"Late"_s);
    const auto term = entries.forWindowClass(u"Term"_s, u"term"_s);
    ASSERT_TRUE(term);
    EXPECT_TRUE(term->terminal);

    // Into a sub-folder (its id is "kde-org.example.Sub"): only that one's time moves.
    const QString sub = folder.path() + u"/kde"_s;
    ASSERT_TRUE(QDir().mkpath(sub));
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(folder.path()).constData(), later, 0), 0);
    EXPECT_FALSE(entries.forId(u"kde-org.example.Sub"_s));
    writeEntry(sub, u"org.example.Sub"_s, u"Sub"_s, false);
    const timespec laterStill[2] = {{0, UTIME_OMIT}, {::time(nullptr) + 10, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(sub).constData(), laterStill, 0), 0);
    const auto inSub = entries.forId(u"kde-org.example.Sub"_s);
    ASSERT_TRUE(inSub);
    EXPECT_EQ(inSub->name, u"Sub"_s);
}

} // namespace

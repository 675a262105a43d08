// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A real X11 client: the tests need the display that scripts/test starts.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fputs("kestrova_x11_tests: DISPLAY is not set; run through scripts/test\n", stderr);
        return 1;
    }
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + u"/config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + u"/data"));
    // A private runtime folder: what the programs the tests start leave
    // there (a file manager's socket) goes with the rest.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("LANG", "en_US.UTF-8"); // the language desktop entry names are chosen in
    qunsetenv("LC_ALL");
    qunsetenv("LANGUAGE");
    // The helper's desktop entry, so its window is named like an installed
    // application's. Entries are read once, at the first lookup.
    const QString applications = home.path() + u"/data/applications";
    QDir().mkpath(applications);
    QFile entry(applications + u"/x11_helper.desktop");
    if (entry.open(QIODevice::WriteOnly))
        entry.write("[Desktop Entry]\nType=Application\nName=Helper\nName[en]=Test Window\n"
                    "Exec=x11_helper window\n");
    entry.close();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}

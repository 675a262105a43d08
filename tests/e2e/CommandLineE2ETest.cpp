// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFiles.h"
#include "Program.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// An agent with its own folders, ready for commands.
class CommandLineTest : public ::testing::Test
{
protected:
    // An agent that never answers fails here, and a fatal failure in SetUp keeps the test body
    // from running, so the bodies can send commands straight away.
    void SetUp() override { ASSERT_TRUE(waitUntilListening()); }

    // Asks with a real `list` command instead of looking for the socket file: a file may be there
    // with nobody behind it, but status 0 needs an agent that answers. Gives up after 20 seconds.
    // A test that starts a new agent has to call this again.
    bool waitUntilListening()
    {
        return QTest::qWaitFor([&] { return run({u"list"_s}).status == 0; }, 20000);
    }
    // Commands get the agent's own environment, which is how they find this agent and not one of
    // the user's session. The input becomes the command's standard input, so `m_agent` must be set
    // before any call.
    Outcome run(const QStringList& arguments, const QByteArray& input = {})
    {
        return kestrova(m_agent->environment(), arguments, input);
    }
    // Cuts the tab-separated lines of `list` down to number, pin mark and title. Fields 1 and 3
    // are left out. With 📌 in field 2 and "beta" in field 4 the first line becomes "1 📌beta";
    // without a pin field 2 is empty and it reads "1 beta". The last section has no end, so a tab
    // inside a title would stay in the result.
    QStringList titles()
    {
        QStringList result;
        for (const QString& line : run({u"list"_s}).out.split(u'\n', Qt::SkipEmptyParts))
            result.append(line.section(u'\t', 0, 0) + u' ' + line.section(u'\t', 2, 2) +
                          line.section(u'\t', 4));
        return result;
    }

    // Declared before the agent, because members are built in order and destroyed in reverse: the
    // folder is there before the agent starts and is removed only after the agent is gone.
    QTemporaryDir m_home;
    std::unique_ptr<Program> m_agent = std::make_unique<Program>(m_home, true);
};

TEST_F(CommandLineTest, DrivesTheHistory)
{
    ASSERT_EQ(run({u"add"_s}, "alpha").status, 0);
    ASSERT_EQ(run({u"add"_s}, "beta\ngamma").status, 0);
    // Numbers count from the newest entry, so the second text added is number 1. Its line break is
    // shown as ⏎, which keeps one entry to one line of output.
    EXPECT_EQ(titles(), (QStringList{u"1 beta ⏎ gamma"_s, u"2 alpha"_s}));
    // Capitals in the query still find the lower-case entry.
    EXPECT_EQ(run({u"search"_s, u"ALP"_s}).out.section(u'\t', 4).trimmed(), u"alpha"_s);
    // In the raw string `\n` is a backslash and an n, the JSON escape, not a line break. Limit 1
    // leaves the newest entry.
    EXPECT_TRUE(run({u"list"_s, u"--json"_s, u"--limit"_s, u"1"_s})
                    .out.contains(uR"("text":"beta\ngamma")"_s));
    // The text comes back exactly, without a line end added after it.
    EXPECT_EQ(run({u"print"_s, u"1"_s}).out, u"beta\ngamma"_s);

    // Copying puts the entry on the clipboard and moves it to the front.
    ASSERT_EQ(run({u"copy"_s, u"2"_s}).status, 0);
    // Polled, so the test does not rely on the clipboard having changed by the time the command
    // exits.
    EXPECT_TRUE(QTest::qWaitFor([] { return clipboard() == u"alpha"_s; }, 5000));
    EXPECT_EQ(titles(), (QStringList{u"1 alpha"_s, u"2 beta ⏎ gamma"_s}));

    // A pinned entry goes ahead of the others and stays there: "delta", added next, becomes number
    // 2 and not 1. Deleting 2 therefore takes "delta" away, and "alpha" moves up from 3 to 2
    // again.
    ASSERT_EQ(run({u"pin"_s, u"2"_s}).status, 0);
    EXPECT_EQ(titles(), (QStringList{u"1 📌beta ⏎ gamma"_s, u"2 alpha"_s}));
    ASSERT_EQ(run({u"add"_s}, "delta").status, 0);
    ASSERT_EQ(run({u"delete"_s, u"2"_s}).status, 0);
    EXPECT_EQ(titles(), (QStringList{u"1 📌beta ⏎ gamma"_s, u"2 alpha"_s}));
    // Clearing spares pinned entries.
    ASSERT_EQ(run({u"clear"_s}).status, 0);
    EXPECT_EQ(titles(), QStringList{u"1 📌beta ⏎ gamma"_s});

    // The history in the form of the former history file, for scripts.
    const Outcome exported = run({u"export"_s});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    // Output that is no JSON array gives an empty array here, so the size check below fails and
    // prints what was exported.
    const QJsonArray entries = QJsonDocument::fromJson(exported.out.toUtf8()).array();
    ASSERT_EQ(entries.size(), 1) << exported.out.toStdString();
    const QJsonObject entry = entries.first().toObject();
    EXPECT_EQ(entry[u"text"].toString(), u"beta\ngamma"_s);
    EXPECT_EQ(entry[u"kind"].toString(), u"text"_s);
    EXPECT_TRUE(entry[u"pinned"].toBool());
    EXPECT_TRUE(entry[u"hash"].toString().startsWith(u"t:"));
    EXPECT_TRUE(QDateTime::fromString(entry[u"date"].toString(), Qt::ISODate).isValid());

    // Quitting saves at once, well within the delayed save.
    ASSERT_EQ(run({u"quit"_s}).status, 0);
    // The file is read only after the process has ended, so what is found there was written before
    // the exit. A missing database gives empty bytes and fails the check too.
    ASSERT_TRUE(m_agent->process().waitForFinished(5000));
    EXPECT_TRUE(
        e2e::savedHistoryBytes(m_home.path() + u"/own"_s).contains("\"text\":\"beta\\ngamma\""));
}

TEST_F(CommandLineTest, AddsAPipedTextWholeOrNotAtAll)
{
    // Far more than a pipe holds at once, yet below the limit of 16 << 20 = 16,777,216 bytes.
    const QByteArray large(5'000'000, 'z');
    ASSERT_EQ(run({u"add"_s}, large).status, 0);
    // Characters are compared with bytes, which works because the text is ASCII.
    EXPECT_EQ(run({u"print"_s, u"1"_s}).out.size(), large.size());
    // One byte over the limit. The single line counted below is the large entry's, so no shortened
    // piece of this input was recorded.
    const Outcome over = run({u"add"_s}, QByteArray((16 << 20) + 1, 'y'));
    EXPECT_EQ(over.status, 1);
    EXPECT_EQ(run({u"list"_s}).out.count(u'\n'), 1);
}

TEST_F(CommandLineTest, TogglesThePanelWithTheKeyboard)
{
    // Gives the pointer the same place on the screen in each run before the panel opens.
    QProcess::execute(u"xdotool"_s, {u"mousemove"_s, u"10"_s, u"700"_s});
    ASSERT_EQ(run({u"toggle"_s}).status, 0);
    EXPECT_TRUE(QTest::qWaitFor(panelShown, 5000));
    // Being shown is not enough for use with the keyboard: the panel must also become the active
    // window.
    EXPECT_TRUE(QTest::qWaitFor([] { return activeWindowName() == u"Kestrova"_s; }, 5000));
    ASSERT_EQ(run({u"toggle"_s}).status, 0);
    EXPECT_TRUE(QTest::qWaitFor([] { return !panelShown(); }, 5000));
}

TEST_F(CommandLineTest, FailuresAndWrongUsageSayWhyOnOneLine)
{
    // With one entry in the history, 9 is a well-formed number that finds nothing, while "x" below
    // is no number at all.
    run({u"add"_s}, "only");
    const struct
    {
        QStringList arguments;
        QByteArray input;
        // 1 when a well-formed command could not do its work, 2 when the command line itself is
        // wrong. Only the messages for 2 point to a --help.
        int status;
        QString error;
    } cases[] = {
        {{u"print"_s, u"9"_s}, {}, 1, u"kestrova: No entry 9\n"_s},
        {{u"add"_s}, "", 1, u"kestrova: Nothing added: the input is empty\n"_s},
        {{u"print"_s, u"x"_s},
         {},
         2,
         u"kestrova print: an entry number is a whole number from 1 (see kestrova print --help)\n"_s},
        {{u"frob"_s}, {}, 2, u"kestrova: unknown command \"frob\" (see kestrova --help)\n"_s},
        {{u"calc"_s, u"hello"_s}, {}, 1, u"kestrova: Not an arithmetic expression\n"_s},
    };
    for (const auto& c : cases) {
        const Outcome outcome = run(c.arguments, c.input);
        EXPECT_EQ(outcome.status, c.status) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(outcome.err, c.error);
        // Errors go to standard error alone, so a script reading the output never takes a message
        // for data.
        EXPECT_TRUE(outcome.out.isEmpty());
    }
}

TEST_F(CommandLineTest, AStaleSocketIsReplacedAtStart)
{
    // A killed process gets no chance to tidy up, so its socket file stays behind with nobody
    // listening. Waiting for the end makes sure that the next command meets this state.
    m_agent->process().kill();
    ASSERT_TRUE(m_agent->process().waitForFinished(5000));
    const Outcome gone = run({u"list"_s});
    EXPECT_EQ(gone.status, 1);
    // By the path that works: this build is not on the PATH.
    EXPECT_EQ(gone.err, u"kestrova: Kestrova is not running (start it with: "_s +
                            QStringLiteral(KESTROVA_PROGRAM) + u")\n"_s);

    // The new agent is started before the assignment destroys the old object. That is no clash
    // here, since the old process has already ended.
    m_agent = std::make_unique<Program>(m_home, true);
    EXPECT_TRUE(waitUntilListening());
}

// Two agents on one data folder would undo each other's saves and deletions.
TEST_F(CommandLineTest, ASecondAgentOnTheSameDataFolderLeavesTheFirstAlone)
{
    ASSERT_EQ(run({u"add"_s}, "kept by the first").status, 0);
    QTemporaryDir otherRuntime;
    // The second start has a runtime folder of its own and so a free socket path. Only the shared
    // data folder can make that agent give way, which shows that the check does not hang on the
    // socket.
    const QList<QList<std::pair<QString, QString>>> starts = {
        {}, // the same socket path as the first
        {{u"XDG_RUNTIME_DIR"_s, otherRuntime.path()}},
    };
    for (const auto& environment : starts) {
        Program second(m_home, true, environment);
        ASSERT_TRUE(second.process().waitForFinished(10000));
        // Giving way to a running agent counts as a normal end, not as a failure.
        EXPECT_EQ(second.process().exitCode(), 0);
        EXPECT_TRUE(second.process().readAllStandardOutput().contains("data folder"));
    }
    // Asked after both attempts: had either of them replaced or removed the first agent's socket,
    // this command would no longer reach it.
    const Outcome listed = run({u"list"_s});
    EXPECT_EQ(listed.status, 0) << "the first agent's socket was taken";
    EXPECT_TRUE(listed.out.contains(u"kept by the first"_s));
}

TEST_F(CommandLineTest, AnotherUserCannotReachTheAgent)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "changing to another user needs root";
    // The other user gets the agent's environment and so looks for the same socket; what differs
    // is the identity. Supplementary groups are dropped as well, or a group of root's could still
    // open the way.
    const Outcome other = kestrova(m_agent->environment(), {u"list"_s}, {},
                                   u"setpriv --reuid=65534 --regid=65534 --clear-groups"_s);
    EXPECT_EQ(other.status, 1);
    EXPECT_TRUE(other.out.isEmpty());
}

// Where no command can reach the agent, both ends say why in the same words.
TEST(CommandLine, ASocketPathTooLongIsSaidTheSameWayByBothEnds)
{
    QTemporaryDir home;
    // A Unix socket address on Linux has room for 108 bytes. The slash and 96 letters take 97 of
    // them, which leaves 11 for the temporary folder's path and the socket's own name. As a folder
    // name 96 letters are still allowed, so creating it works.
    const QString runtime = home.path() + u'/' + QString(96, u'r');
    ASSERT_TRUE(QDir().mkpath(runtime));
    // A runtime folder is meant to be open to its owner alone. With these permissions its length
    // is the only thing wrong with it.
    ASSERT_TRUE(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
    Program agent(home, true, {{u"XDG_RUNTIME_DIR"_s, runtime}});
    const QString said = u"longer than Unix allows"_s;
    QString agentSaid;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Reading empties the buffer and the message may arrive in pieces, so the pieces are
            // collected across the polls.
            agentSaid += QString::fromUtf8(agent.process().readAllStandardError());
            return agentSaid.contains(said);
        },
        10000))
        << agentSaid.toStdString();
    const Outcome listed = kestrova(agent.environment(), {u"list"_s});
    EXPECT_EQ(listed.status, 1);
    EXPECT_TRUE(listed.err.contains(said)) << listed.err.toStdString();
}

// Without /proc the program cannot know its own folder: it says so, and
// never runs an agent program from the current folder instead.
TEST(CommandLine, WithoutProcNoAgentIsRunFromTheCurrentFolder)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "a mount namespace of its own needs root (run the suite as root)";
    QTemporaryDir folder;
    QFile planted(folder.path() + u"/kestrova-agent"_s);
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("#!/bin/sh\necho planted agent ran\n");
    planted.close();
    // Without the execute permission the script could not run in any case, and its silence would
    // prove nothing.
    planted.setPermissions(planted.permissions() | QFileDevice::ExeOwner);
    QProcess start;
    start.setWorkingDirectory(folder.path());
    // The tmpfs hides /proc only in a mount namespace of its own, and private propagation keeps
    // the mount from spreading to the rest of the system. The shell receives the program's path as
    // `$0` and is replaced by it through exec, so the exit code and output below are the
    // program's.
    start.start(u"unshare"_s,
                {u"--mount"_s, u"--propagation"_s, u"private"_s, u"sh"_s, u"-c"_s,
                 u"mount -t tmpfs none /proc && exec \"$0\""_s, QStringLiteral(KESTROVA_PROGRAM)});
    ASSERT_TRUE(start.waitForFinished(10000));
    EXPECT_EQ(start.exitCode(), 1);
    EXPECT_FALSE(start.readAllStandardOutput().contains("planted"));
    EXPECT_TRUE(start.readAllStandardError().contains("cannot find the agent program"));
}

// No display, no agent, no user's folders.
QProcessEnvironment bareEnvironment()
{
    // Starts empty instead of from the system's environment, so no display, bus or runtime folder
    // slips in. The language is fixed because messages are compared word for word.
    QProcessEnvironment bare;
    bare.insert(u"PATH"_s, u"/usr/bin:/bin"_s);
    bare.insert(u"HOME"_s, QDir::tempPath());
    bare.insert(u"KESTROVA_LANG"_s, u"en"_s);
    return bare;
}

TEST(CommandLine, FiltersNeedNoDisplayAndNoAgent)
{
    const QProcessEnvironment bare = bareEnvironment();
    EXPECT_EQ(kestrova(bare, {u"calc"_s, u"2+2*3"_s}).out, u"8\n"_s);
    // The result ends in one line break whether the input had one, as here, or not, as in the next
    // check. Upper case can also lengthen a text: ß becomes SS.
    EXPECT_EQ(kestrova(bare, {u"transform"_s, u"upper"_s}, "straße\n").out, u"STRASSE\n"_s);
    // These are the keys that type "привет" on a Russian layout, pressed on a Latin one. The "-"
    // stands for standard input.
    EXPECT_EQ(kestrova(bare, {u"fix-layout"_s, u"-"_s}, "ghbdtn").out, u"привет\n"_s);
    // Neither byte can occur in UTF-8. Without an expression among its arguments, `calc` reads
    // standard input.
    const Outcome unreadable = kestrova(bare, {u"calc"_s}, "\xff\xfe");
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_EQ(unreadable.err,
              u"kestrova: standard input is not readable as UTF-8 text up to 16 MB\n"_s);
    const Outcome version = kestrova(bare, {u"--version"_s});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(u"kestrova "_s));
}

// A pipe hands its data over in pieces; all of it counts, up to the limit.
TEST(CommandLine, ReadsAPipeToItsEndAndRefusesMoreThanTheLimit)
{
    const QProcessEnvironment bare = bareEnvironment();
    const struct
    {
        const char* name;
        qsizetype size;
        bool taken;
    } cases[] = {
        {"MoreThanOnePipeful", 1'000'000, true},
        {"TheLimit", 16 << 20, true},
        {"OneByteOverTheLimit", (16 << 20) + 1, false},
    };
    for (const auto& c : cases) {
        const Outcome upper = kestrova(bare, {u"transform"_s, u"upper"_s}, QByteArray(c.size, 'a'));
        if (c.taken) {
            EXPECT_EQ(upper.status, 0) << c.name;
            // One more than the input for the line break added at the end; upper-casing ASCII
            // keeps the length.
            EXPECT_EQ(upper.out.size(), c.size + 1) << c.name;
        } else {
            EXPECT_EQ(upper.status, 1) << c.name;
            EXPECT_TRUE(upper.out.isEmpty()) << c.name;
        }
    }
}

// GNOME's custom shortcuts, in a settings database of the test's own (GLib's
// keyfile back-end in a private configuration folder).
class GnomeShortcut : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both gsettings and the program run in this environment. The keyfile back-end stores
        // under XDG_CONFIG_HOME, so the changes end up in the temporary folder and the shortcuts
        // of whoever runs the tests stay untouched.
        m_environment.insert(u"XDG_CONFIG_HOME"_s, m_home.path());
        m_environment.insert(u"GSETTINGS_BACKEND"_s, u"keyfile"_s);
        m_environment.insert(u"XDG_CURRENT_DESKTOP"_s, u"ubuntu:GNOME"_s);
        m_environment.insert(u"KESTROVA_LANG"_s, u"en"_s);
        if (!gsettings({u"list-keys"_s, media}))
            GTEST_SKIP() << "GNOME's media-keys schema is not installed";
    }
    // What gsettings printed, or nothing when it failed.
    std::optional<QString> gsettings(const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(u"gsettings"_s, arguments);
        // A gsettings that cannot be started fails the wait too, so without the tool the tests are
        // skipped just as without the schema.
        if (!process.waitForFinished(5000) || process.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    // The schema of a custom shortcut has no fixed place, so its path follows after a colon and
    // must end in a slash. The value comes back as GVariant text with its quotes: 'xterm', not
    // xterm. A failed call gives an empty string.
    QString key(const QString& name, const QString& key)
    {
        return gsettings({u"get"_s, media + u".custom-keybinding:"_s + path + name + u"/"_s, key})
            .value_or(QString());
    }
    // The list as GVariant text. An empty one reads "@as []", since empty brackets alone would not
    // tell the element type.
    QString list()
    {
        return gsettings({u"get"_s, media, u"custom-keybindings"_s}).value_or(QString());
    }
    Outcome shortcut(const QStringList& arguments = {})
    {
        return kestrova(m_environment, QStringList{u"shortcut"_s} + arguments);
    }

    const QString media = u"org.gnome.settings-daemon.plugins.media-keys"_s;
    const QString path = u"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/"_s;
    QTemporaryDir m_home;
    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
};

TEST_F(GnomeShortcut, IsBoundOnceAndRemovedExactly)
{
    const Outcome bound = shortcut();
    EXPECT_EQ(bound.status, 0) << bound.err.toStdString();
    EXPECT_EQ(list(), u"['"_s + path + u"kestrova/']"_s);
    EXPECT_EQ(key(u"kestrova"_s, u"binding"_s), u"'<Super><Shift>v'"_s);
    // This build is not the kestrova on the PATH: the key runs it by its path.
    const QString program = QFileInfo(QStringLiteral(KESTROVA_PROGRAM)).canonicalFilePath();
    // The single quotes belong to the stored command and keep the path one word. Because the value
    // holds apostrophes, gsettings prints it in double quotes, hence the outer pair.
    EXPECT_EQ(key(u"kestrova"_s, u"command"_s), u"\"'"_s + program + u"' toggle\""_s);

    const Outcome again = shortcut();
    EXPECT_EQ(again.status, 0);
    EXPECT_TRUE(again.out.contains(u"already"_s)) << again.out.toStdString();
    EXPECT_EQ(list(), u"['"_s + path + u"kestrova/']"_s);

    EXPECT_EQ(shortcut({u"--remove"_s}).status, 0);
    EXPECT_EQ(list(), u"@as []"_s);
}

TEST_F(GnomeShortcut, LeavesAKeyTheUserBoundToAnotherCommand)
{
    const QString custom = media + u".custom-keybinding:"_s + path + u"custom0/"_s;
    // The same keys as the program's `<Super><Shift>v`, written with the modifiers the other way
    // round and a capital V. Comparing the plain strings would miss the clash.
    ASSERT_TRUE(gsettings({u"set"_s, custom, u"binding"_s, u"'<Shift><Super>V'"_s}));
    ASSERT_TRUE(gsettings({u"set"_s, custom, u"command"_s, u"'xterm'"_s}));
    ASSERT_TRUE(
        gsettings({u"set"_s, media, u"custom-keybindings"_s, u"['"_s + path + u"custom0/']"_s}));

    const Outcome refused = shortcut();
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(u"xterm"_s)) << refused.err.toStdString();
    EXPECT_EQ(list(), u"['"_s + path + u"custom0/']"_s);
    // Nothing of the program's own is there to remove: that is no error, and the user's entry
    // stays.
    EXPECT_EQ(shortcut({u"--remove"_s}).status, 0);
    EXPECT_EQ(key(u"custom0"_s, u"command"_s), u"'xterm'"_s);
    EXPECT_EQ(list(), u"['"_s + path + u"custom0/']"_s);
}

// The user's own list holds a name with an apostrophe, another with double
// quotes: nothing of it is lost, reordered or taken over.
TEST_F(GnomeShortcut, KeepsEveryEntryOfTheUsersOwnWhateverItsName)
{
    const QStringList own = {path + u"user's-term/"_s, path + u"say-\"hi\"/"_s,
                             path + u"custom0/"_s, path + u"custom1/"_s};
    // Writes the list as GVariant text. Each path goes in single quotes, so an apostrophe needs a
    // backslash: user's-term becomes 'user\'s-term'. Double quotes can stand as they are. The copy
    // is needed because `replace` changes the string in place.
    const auto setList = [&](const QStringList& paths) {
        QStringList quoted;
        for (const QString& p : paths)
            quoted.append(u"'"_s + QString(p).replace(u"'"_s, u"\\'"_s) + u"'"_s);
        return gsettings({u"set"_s, media, u"custom-keybindings"_s,
                          u"["_s + quoted.join(u", "_s) + u"]"_s})
            .has_value();
    };
    const auto setKey = [&](const QString& entry, const QString& name, const QString& value) {
        return gsettings({u"set"_s, media + u".custom-keybinding:"_s + entry, name, value})
            .has_value();
    };
    ASSERT_TRUE(setList(own));
    ASSERT_TRUE(setKey(own[0], u"command"_s, u"'xterm -e top'"_s));
    ASSERT_TRUE(setKey(own[3], u"binding"_s, u"'<Shift><Super>V'"_s));
    ASSERT_TRUE(setKey(own[3], u"command"_s, u"'my-clipboard'"_s));
    // Kept in the form gsettings prints, which may choose other quotes than those written above.
    // Later comparisons are then between two printed lists.
    const QString before = list();

    const Outcome refused = shortcut();
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(u"my-clipboard"_s)) << refused.err.toStdString();
    EXPECT_EQ(list(), before);

    // Frees the key combination, so the same call that was refused now succeeds.
    ASSERT_TRUE(setKey(own[3], u"binding"_s, u"'<Super>t'"_s));
    EXPECT_EQ(shortcut().status, 0);
    // Without its closing bracket the old list must be the exact start of the new one, with the
    // program's entry added at the end.
    EXPECT_EQ(list(), before.chopped(1) + u", '"_s + path + u"kestrova/']"_s);
    EXPECT_EQ(key(u"custom1"_s, u"command"_s), u"'my-clipboard'"_s);
    EXPECT_EQ(shortcut({u"--remove"_s}).status, 0);
    EXPECT_EQ(list(), before);
}

// A copy of the program in a folder whose name holds quotes, a backslash, a
// line break and non-ASCII letters.
QString hostileProgram(const QTemporaryDir& home)
{
    const QString folder = home.path() + u"/it's \"odd\" back\\slash\nline \u00fc"_s;
    const QString program = folder + u"/kestrova"_s;
    // An empty result tells the caller that the folder or the copy could not be made. The copy
    // keeps the file's permissions and so stays executable.
    if (!QDir().mkpath(folder) || !QFile::copy(QStringLiteral(KESTROVA_PROGRAM), program))
        return {};
    return program;
}

// Program and arguments are passed separately with no shell between, so quotes and line breaks in
// a path need no escaping. Standard output comes first, then standard error; a program that does
// not start gives an empty string.
QString ranFrom(const QString& program, const QProcessEnvironment& environment,
                const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// Such a path is stored whole: the next run finds it as it left it.
TEST_F(GnomeShortcut, StoresAHostileProgramPathWhole)
{
    const QString program = hostileProgram(m_home);
    ASSERT_FALSE(program.isEmpty());
    EXPECT_TRUE(ranFrom(program, m_environment, {u"shortcut"_s}).contains(u"now opens"_s));
    // To answer "already", the program must recognise the stored command as its own. A quote or
    // line break damaged in storing would make it look like a foreign one.
    EXPECT_TRUE(ranFrom(program, m_environment, {u"shortcut"_s}).contains(u"already opens"_s));
    EXPECT_TRUE(
        ranFrom(program, m_environment, {u"shortcut"_s, u"--remove"_s}).contains(u"removed"_s));
    EXPECT_EQ(list(), u"@as []"_s);
}

// Xfce's shortcuts, in a settings daemon of the test's own on a private bus.
TEST(XfceShortcut, StoresAHostileProgramPathWholeAndLeavesTheUsersOwn)
{
    if (QStandardPaths::findExecutable(u"xfconf-query"_s).isEmpty())
        GTEST_SKIP() << "xfconf is not installed";
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CONFIG_HOME"_s, home.path() + u"/config"_s);
    environment.insert(u"XDG_CURRENT_DESKTOP"_s, u"XFCE"_s);
    environment.insert(u"KESTROVA_LANG"_s, u"en"_s);
    // As in a desktop session: xfconf-query reads its arguments in the locale's encoding.
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    QProcess bus;
    bus.setProcessEnvironment(environment);
    // Staying in the foreground keeps the daemon the child that `terminate` reaches at the end.
    // Services the bus starts inherit its environment, which is why the private configuration
    // folder is set before this point.
    bus.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    // Replaces the address copied from the surrounding session. The lambda below holds the
    // environment by reference, and without this step its calls would go to the user's real bus.
    environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, QString::fromUtf8(bus.readLine()).trimmed());
    const auto xfconf = [&](const QStringList& arguments) {
        return ranFrom(u"xfconf-query"_s, environment,
                       QStringList{u"-c"_s, u"xfce4-keyboard-shortcuts"_s} + arguments);
    };
    const QString users = u"/commands/custom/<Super>t"_s;
    // Creates a shortcut of the user's on another key, with quotes and a line break in its
    // command. On success xfconf-query prints nothing, so any output here is an error message.
    ASSERT_EQ(
        xfconf({u"-p"_s, users, u"-n"_s, u"-t"_s, u"string"_s, u"-s"_s, u"xterm -T 'a\nb'"_s}),
        QString());

    const QString program = hostileProgram(home);
    ASSERT_FALSE(program.isEmpty());
    const QString first = ranFrom(program, environment, {u"shortcut"_s});
    EXPECT_TRUE(first.contains(u"now opens"_s)) << first.toStdString();
    const QString again = ranFrom(program, environment, {u"shortcut"_s});
    EXPECT_TRUE(again.contains(u"already opens the history"_s)) << again.toStdString();
    EXPECT_TRUE(
        ranFrom(program, environment, {u"shortcut"_s, u"--remove"_s}).contains(u"removed"_s));
    // Neither binding nor removing has touched the user's command; the last line break is added by
    // xfconf-query.
    EXPECT_EQ(xfconf({u"-p"_s, users}), u"xterm -T 'a\nb'\n"_s);
    bus.terminate();
    bus.waitForFinished(3000);
}

} // namespace

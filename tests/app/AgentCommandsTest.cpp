// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AgentCommands.h"
#include "NotchFixture.h"
#include "ScopedLanguage.h"
#include "history/ClipboardWatcher.h"
#include "notch/NotchController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using AgentProtocol::Reply;
using AgentProtocol::Request;

namespace {

// The agent's commands over a history in a temporary folder, with fake screens and clipboard.
class AgentCommandsTest : public NotchFixture
{
protected:
    // This body runs after the members below are built, so the hook can use m_watcher. The copy
    // command is later judged by what reaches m_pasteboard.
    AgentCommandsTest()
    {
        m_screens.list = {plainScreen(0)};
        // As the application wires it: choosing an entry writes it back.
        m_notch.onCopy = [this](const ClipItem& item) { return m_watcher.write(item); };
    }

    // Puts an entry straight into the store, past the clipboard and the watcher, and dates it by
    // the test clock. Callers use the entry the store returns, since its id is what togglePin()
    // needs.
    ClipItem add(const QString& text, ClipKind kind = ClipKind::text)
    {
        ClipItem made;
        made.id = QUuid::createUuid();
        made.kind = kind;
        made.text = text;
        made.date = m_clock.now();
        // The text serves as its own hash, so entries with different texts have different hashes
        // without computing a digest.
        made.hash = text;
        return m_store.add(made);
    }

    // Covers commands that need no more than a name and an entry number. Everything else in the
    // request keeps its default, so tests with a query, a limit, input or a path fill in a Request
    // themselves.
    Reply perform(const QString& command, std::optional<int> index = std::nullopt)
    {
        Request request;
        request.command = command;
        request.index = index;
        return m_commands.perform(request).reply;
    }

    // Skipping empty parts drops the empty piece after the last newline, but would hide blank
    // lines too. Tests that care about exact bytes compare the output itself.
    QStringList lines(const Reply& reply)
    {
        return QString::fromUtf8(reply.output).split(u'\n', Qt::SkipEmptyParts);
    }

    // Comes before the members below, so the language is set while they are built and until they
    // are gone. The expected texts, such as "now" and "No entry 5", are English.
    ScopedLanguage m_english{"en"};
    FakeWorkspace m_workspace;
    ClipboardWatcher m_watcher{m_store, m_pasteboard, m_workspace, m_clock};
    NotchController m_notch{m_model, m_store, m_shelf, m_screens, m_panel, m_clock, m_settings};
    bool m_quit = false;
    // Stays last because it is given the members above: they are built before it and destroyed
    // after it. Quitting only sets m_quit, so the test process lives on.
    AgentCommands m_commands{
        {m_store, m_shelf, m_notch, m_watcher, m_settings, m_clock, [this] { m_quit = true; }}};
};

// The pinned entry gets number 1 although "newest" was added after it; the others follow newest
// first.
TEST_F(AgentCommandsTest, NumbersEntriesAsThePanelListsThem)
{
    add(u"oldest"_s);
    const ClipItem pinned = add(u"pinned"_s);
    add(u"newest"_s);
    m_store.togglePin(pinned.id);

    // The columns are number, kind, pin mark, age and title, split by tabs. An entry that is not
    // pinned keeps its empty column, hence the two tabs in a row.
    EXPECT_EQ(lines(perform(u"list"_s)),
              (QStringList{u"1\ttext\t📌\tnow\tpinned"_s, u"2\ttext\t\tnow\tnewest"_s,
                           u"3\ttext\t\tnow\toldest"_s}));
    // A search keeps each entry's number from the whole list.
    Request search;
    search.command = u"search"_s;
    // The capitals show that a search ignores case: "OLD" finds "oldest".
    search.query = u"OLD"_s;
    EXPECT_EQ(lines(m_commands.perform(search).reply), QStringList{u"3\ttext\t\tnow\toldest"_s});

    Request limited;
    limited.command = u"list"_s;
    limited.limit = 1;
    limited.json = true;
    const QByteArray json = m_commands.perform(limited).reply.output;
    // The id is random on each run, so the JSON is compared only up to it and from the kind
    // onwards. With a limit of 1, just the pinned entry is left.
    EXPECT_TRUE(json.startsWith(R"([{"index":1,"id":")")) << json.toStdString();
    EXPECT_TRUE(json.endsWith(R"("kind":"text","pinned":true,"date":"2024-05-01T09:30:00Z",)"
                              R"("title":"pinned","text":"pinned"}])"
                              "\n"))
        << json.toStdString();
}

// A copied text with terminal escapes (set the window title, clear the
// screen, an 8-bit CSI) must not drive the terminal that lists it.
TEST_F(AgentCommandsTest, ListingsShowNoControlCharacters)
{
    // The literal is split before the "b" because a hex escape takes every hex digit that follows:
    // "\x07b" would be one character.
    add(u"a\x1b]0;owned\x07"
        u"b\x1b[2Jc\x7f\u009bd"_s);
    // Each of the five control characters becomes one U+FFFD, and the printable rest of every
    // escape sequence stays as plain text.
    const QString expected = u"1\ttext\t\tnow\ta\uFFFD]0;owned\uFFFD"
                             u"b\uFFFD[2Jc\uFFFD\uFFFDd\n"_s;
    EXPECT_EQ(QString::fromUtf8(perform(u"list"_s).output).toStdString(), expected.toStdString());
}

// Numbers count in the list as it stands when a command runs, so the same 2 means different
// entries as copying and pinning reorder the list.
TEST_F(AgentCommandsTest, EntryCommandsActOnTheNumberedEntry)
{
    add(u"first"_s);
    add(u"second"_s);

    EXPECT_EQ(perform(u"print"_s, 2).output, "first");
    EXPECT_EQ(perform(u"copy"_s, 2).exitCode, 0);
    EXPECT_EQ(m_pasteboard.content().string, u"first"_s);
    // Copying moved "first" to the front, so the pin command below meets "second" under number 2.
    EXPECT_EQ(m_store.items().first().text, u"first"_s);

    EXPECT_EQ(perform(u"pin"_s, 2).exitCode, 0);
    // Pinning leaves the store's own order alone, so "second" is still at index 1 here. The
    // listing puts it first, which makes "first" number 2 for the delete.
    EXPECT_TRUE(m_store.items()[1].pinned);
    EXPECT_EQ(perform(u"delete"_s, 2).exitCode, 0);
    EXPECT_EQ(m_store.items().size(), 1);

    const Reply missing = perform(u"print"_s, 5);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.error, u"No entry 5"_s);
}

TEST_F(AgentCommandsTest, PrintsFilesOnePathALineAndImagesOnlyAwayFromATerminal)
{
    add(u"/tmp/a b.txt\n/tmp/c"_s, ClipKind::files);
    // A files entry keeps its paths in one text, split by newlines. Print also ends the last path
    // with a newline and leaves the space in a path unquoted.
    EXPECT_EQ(perform(u"print"_s, 1).output, "/tmp/a b.txt\n/tmp/c\n");

    ClipItem image;
    image.id = QUuid::createUuid();
    image.kind = ClipKind::image;
    image.imageName = u"a.png"_s;
    image.date = m_clock.now();
    image.hash = u"i:a"_s;
    // The bytes need not form a real picture; they only have to come back unchanged.
    m_store.addImage(image, QByteArray("\x89PNG bytes"));
    Request print;
    print.command = u"print"_s;
    print.index = 1;
    // Whether the output is a terminal is part of the request, so the same request can be run both
    // ways.
    print.outputIsTerminal = true;
    const Reply refused = m_commands.perform(print).reply;
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.output.isEmpty());
    EXPECT_TRUE(refused.error.startsWith(u"Entry 1 is an image"_s));
    print.outputIsTerminal = false;
    EXPECT_EQ(m_commands.perform(print).reply.output, QByteArray("\x89PNG bytes"));
}

TEST_F(AgentCommandsTest, AddsStandardInputAsATextEntry)
{
    Request request;
    request.command = u"add"_s;
    request.input = "from a script\n";
    EXPECT_EQ(m_commands.perform(request).reply.exitCode, 0);
    ASSERT_EQ(m_store.items().size(), 1);
    EXPECT_EQ(m_store.items().first().text, u"from a script\n"_s);

    // Blank input counts as empty, and the bytes FF and FE never occur in UTF-8.
    const struct
    {
        QByteArray input;
        QString error;
    } refused[] = {{"", u"Nothing added: the input is empty"_s},
                   {" \n\t", u"Nothing added: the input is empty"_s},
                   {"\xff\xfe", u"Nothing added: the input is not UTF-8 text"_s}};
    for (const auto& r : refused) {
        request.input = r.input;
        const Reply reply = m_commands.perform(request).reply;
        EXPECT_EQ(reply.exitCode, 1);
        EXPECT_EQ(reply.error, r.error);
    }
    // Still the one entry from above: a refused input leaves nothing behind.
    EXPECT_EQ(m_store.items().size(), 1);
}

TEST_F(AgentCommandsTest, PausesLikeTheMenuAndKeepsPinnedEntriesOnClear)
{
    // Pausing has to reach both the running watcher and the stored setting, so both are checked
    // each way.
    EXPECT_EQ(perform(u"pause"_s).exitCode, 0);
    EXPECT_TRUE(m_watcher.paused());
    EXPECT_TRUE(m_settings.flag(SettingsKey::paused));
    perform(u"resume"_s);
    EXPECT_FALSE(m_watcher.paused());
    EXPECT_FALSE(m_settings.flag(SettingsKey::paused));

    const ClipItem kept = add(u"kept"_s);
    add(u"gone"_s);
    m_store.togglePin(kept.id);
    perform(u"clear"_s);
    ASSERT_EQ(m_store.items().size(), 1);
    EXPECT_EQ(m_store.items().first().id, kept.id);

    perform(u"quit"_s);
    EXPECT_TRUE(m_quit);
}

TEST_F(AgentCommandsTest, OpensAndClosesThePanel)
{
    perform(u"toggle"_s);
    // No time passes, but work due at this moment gets its turn before the state is checked.
    m_clock.advance(0ms);
    EXPECT_EQ(m_notch.model().state(), NotchState::open);
    EXPECT_TRUE(m_panel.key);
    perform(u"close"_s);
    EXPECT_EQ(m_notch.model().state(), NotchState::closed);
    Request shelf;
    shelf.command = u"open"_s;
    shelf.shelf = true;
    m_commands.perform(shelf).reply;
    EXPECT_EQ(m_notch.model().tab(), NotchTab::shelf);
}

} // namespace

namespace {

// The shelf goes out with its own files beside its JSON and comes back
// whole into an emptied shelf; a file that is not there is left out.
TEST_F(AgentCommandsTest, TheShelfComesBackFromItsExport)
{
    // The picture lies in the shelf's own folder and is marked as owned, which is what makes the
    // export carry the file along and not just its path.
    const QString own = m_shelf.dir() + u"/Picture.png"_s;
    QDir().mkpath(m_shelf.dir());
    QFile picture(own);
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write("png bytes");
    picture.close();
    ShelfItem file;
    file.path = own;
    file.owned = true;
    ShelfItem link;
    link.kind = ShelfItem::Kind::link;
    link.text = u"https://example.org/"_s;
    m_shelf.add({file, link});

    QTemporaryDir out;
    Request exporting;
    exporting.command = u"export"_s;
    exporting.shelf = true;
    exporting.imagesDir = out.path();
    const Reply exported = m_commands.perform(exporting).reply;
    ASSERT_EQ(exported.exitCode, 0) << exported.error.toStdString();
    QFile json(out.filePath(u"shelf.json"_s));
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(exported.output);
    // Closing flushes the buffered bytes; the import opens this file by its path and needs all of
    // it.
    json.close();
    EXPECT_TRUE(QFile::exists(out.filePath(u"Picture.png"_s)));

    m_shelf.clear();
    Request importing;
    importing.command = u"import"_s;
    importing.source = u"kestrova"_s;
    importing.path = json.fileName();
    const Reply imported = m_commands.perform(importing).reply;
    ASSERT_EQ(imported.exitCode, 0) << imported.error.toStdString();
    EXPECT_EQ(imported.output, "Put 2 entries on the shelf\n");
    ASSERT_EQ(m_shelf.items().size(), 2);
    // In the order they were in: the link was added last.
    EXPECT_EQ(m_shelf.items().at(0).text, link.text);
    const ShelfItem back = m_shelf.items().at(1);
    EXPECT_TRUE(back.owned);
    ASSERT_TRUE(back.path);
    // The file is back in the shelf's folder, so the entry does not depend on the export folder.
    EXPECT_TRUE(back.path->startsWith(m_shelf.dir()));
    QFile copy(*back.path);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "png bytes");

    // Without the picture only the link can return, so the count falls from 2 to 1 and the message
    // turns singular.
    QFile::remove(out.filePath(u"Picture.png"_s));
    m_shelf.clear();
    EXPECT_EQ(m_commands.perform(importing).reply.output, "Put 1 entry on the shelf\n");
}

} // namespace

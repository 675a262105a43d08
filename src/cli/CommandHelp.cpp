// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandHelp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace CommandHelp {

namespace {

// Builds the texts of the command line: the help, the version and the lines a start prints. One
// table of commands serves the check of a name, the program's help and the help of a single
// command, so a new row reaches all three. The rows are listed in table order, and the row
// "fix-layout" also opens the section of text filters. The lines about the hot key choose their
// wording from StartFacts, and the command they show is text ready to type, such as invocation()
// returns.
struct Command
{
    // Compared whole by find(), and printed nowhere: the help shows `usage` instead, so the two
    // must agree on the command's name.
    const char* name;
    // Read as Latin-1 and never translated, so it has to stay plain ASCII.
    const char* usage;
    // The untranslated text, which is the key translate() looks up at each use; the table itself
    // is constant and knows no language. Characters outside ASCII are fine here, as translate()
    // reads UTF-8.
    const char* description;
};

// The descriptions are translated in the context "CommandHelp".
constexpr Command commands[] = {
    {"toggle", "toggle", QT_TRANSLATE_NOOP("CommandHelp", "open or close the history panel")},
    {"open", "open [--shelf]",
     QT_TRANSLATE_NOOP("CommandHelp", "open the panel (--shelf: on the shelf)")},
    {"close", "close", QT_TRANSLATE_NOOP("CommandHelp", "close the panel")},
    {"list", "list [--limit N] [--json]",
     QT_TRANSLATE_NOOP("CommandHelp",
                       "the history, newest first, pinned first: number, kind, pin, age, title")},
    {"search", "search QUERY [--json]",
     QT_TRANSLATE_NOOP("CommandHelp", "the entries that contain QUERY, numbered as in list")},
    {"print", "print N",
     QT_TRANSLATE_NOOP("CommandHelp",
                       "write entry N as stored (an image as PNG, not to a terminal)")},
    {"export", "export [--images FOLDER] [--shelf]",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "the whole history as JSON (the form of the former history.json): id, kind, text, "
         "imageName, date, pinned, app, hash, ocrText; --images copies the pictures into "
         "FOLDER, --shelf exports the shelf instead")},
    {"import", "import SOURCE [FILE] [--images FOLDER]",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "add another program's history behind this one: copyq, klipper, gpaste, "
         "clipboard-indicator (from their files on this machine, or FILE) or kestrova FILE (an "
         "export, its pictures from --images or beside it); works with Kestrova not running "
         "too")},
    {"copy", "copy N",
     QT_TRANSLATE_NOOP("CommandHelp", "put entry N on the clipboard and move it to the front")},
    {"paste", "paste N",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "the same, then paste into the window in front (with Paste Immediately on)")},
    {"pin", "pin N", QT_TRANSLATE_NOOP("CommandHelp", "pin entry N, or unpin it when pinned")},
    {"delete", "delete N", QT_TRANSLATE_NOOP("CommandHelp", "delete entry N")},
    {"clear", "clear",
     QT_TRANSLATE_NOOP("CommandHelp", "clear the history, keeping pinned entries")},
    {"pause", "pause", QT_TRANSLATE_NOOP("CommandHelp", "pause recording the clipboard")},
    {"resume", "resume", QT_TRANSLATE_NOOP("CommandHelp", "resume recording")},
    {"quit", "quit", QT_TRANSLATE_NOOP("CommandHelp", "save the history and quit")},
    {"shortcut", "shortcut [--remove]",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "bind Super+Shift+V to `kestrova toggle` in the desktop's settings (GNOME, Xfce)")},
    {"add", "add [--secret]",
     QT_TRANSLATE_NOOP(
         "CommandHelp",
         "add standard input as a new text entry (--secret: it is a secret, kept in memory only)")},
    {"forget-secrets", "forget-secrets",
     QT_TRANSLATE_NOOP("CommandHelp",
                       "forget every secret now (and clear the clipboard if it holds one)")},
    {"fix-layout", "fix-layout [TEXT|-]",
     QT_TRANSLATE_NOOP("CommandHelp",
                       "retype the text in the other keyboard layout (QWERTY ↔ ЙЦУКЕН)")},
    {"transform", "transform CASE [TEXT|-]",
     QT_TRANSLATE_NOOP("CommandHelp", "CASE: layout, translit, upper, lower, sentence, oneLine")},
    {"calc", "calc [EXPRESSION|-]",
     QT_TRANSLATE_NOOP("CommandHelp", "compute an arithmetic expression")},
    {"clean-url", "clean-url [URL|-]",
     QT_TRANSLATE_NOOP("CommandHelp", "remove tracking parameters from a link")},
    {"json", "json --pretty|--compact [TEXT|-]",
     QT_TRANSLATE_NOOP("CommandHelp", "reformat JSON without changing any value")},
    {"color", "color [COLOR|-]",
     QT_TRANSLATE_NOOP("CommandHelp", "a colour in hex, rgb() and hsl() notation")},
};

// The result points into the constant table, so it stays valid for the whole run; null means no
// such command. Case counts: "list" is found, "List" is not.
const Command* find(QStringView name)
{
    const auto found =
        std::find_if(std::begin(commands), std::end(commands),
                     [&](const Command& c) { return name == QLatin1String(c.name); });
    return found == std::end(commands) ? nullptr : found;
}

} // namespace

// Options are not rows of the table, so "--help" and "--version" are no commands here.
bool isCommand(QStringView name)
{
    return find(name) != nullptr;
}

// The help is put together anew at each call, in the language set at that moment.
QString program()
{
    QString text = QCoreApplication::translate(
        "CommandHelp", "Usage: kestrova [COMMAND] [ARGUMENTS]\n"
                       "Without a command, starts Kestrova (the clipboard history; in the tray, "
                       "where there is one).\n\n"
                       "Commands of the running Kestrova:\n");
    for (const Command& c : commands) {
        // The heading hangs on this one name: it comes just before that row, and everything after
        // the row falls under it. Filters therefore belong behind "fix-layout" in the table and
        // agent commands before it; renaming the row without this line would lose the heading.
        if (QLatin1String(c.name) == u"fix-layout")
            text += QCoreApplication::translate(
                "CommandHelp",
                "\nText filters (the argument, or standard input without one or with "
                "\"-\"):\n");
        // Padding never cuts. "toggle" is filled up to 33 characters, while "import SOURCE [FILE]
        // [--images FOLDER]" has 38 and pushes its description five columns to the right.
        text += u"  "_s + QString::fromLatin1(c.usage).leftJustified(33) + u' ' +
                QCoreApplication::translate("CommandHelp", c.description) + u'\n';
    }
    text += QCoreApplication::translate("CommandHelp",
                                        "\n  --help          this help (also after a command)\n"
                                        "  --version       the version\n\n"
                                        "Exit status: 0 success, 1 failure, 2 wrong usage.\n");
    return text;
}

// Empty for a name that is not in the table; otherwise the usage on one line and the description
// on the next.
QString command(QStringView name)
{
    const Command* c = find(name);
    if (!c)
        return {};
    return QCoreApplication::translate("CommandHelp", "Usage: kestrova %1")
               .arg(QLatin1String(c->usage)) +
           u'\n' + QCoreApplication::translate("CommandHelp", c->description) + u'\n';
}

// The version is whatever setApplicationVersion() was given, so that must run first;
// CommandLine::run() does it before it parses the arguments.
QString version()
{
    return u"kestrova "_s + QCoreApplication::applicationVersion() + u'\n';
}

// Works in three steps: find the file meant, put the command line in place of the agent, then
// choose the shortest form that still reaches that file.
QString invocation(const QString& program)
{
    // A bare name was found on the PATH.
    QFileInfo file(program.contains(u'/') ? program : QStandardPaths::findExecutable(program));
    // The agent takes no commands from a user's shell, so its path is swapped for the command
    // line's. The neighbour comes first, as it belongs to the same installation even when the PATH
    // holds another one.
    if (file.fileName() == u"kestrova-agent") {
        const QFileInfo beside(file.dir(), u"kestrova"_s);
        file = beside.exists() ? beside : QFileInfo(QStandardPaths::findExecutable(u"kestrova"_s));
    }
    const QString onPath = QStandardPaths::findExecutable(u"kestrova"_s);
    // Canonical paths have their links resolved, so a link on the PATH to this very file still
    // gives the bare name. A file that does not exist has an empty canonical path and cannot match
    // what was found on the PATH.
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == file.canonicalFilePath())
        return u"kestrova"_s;
    const QString path = file.absoluteFilePath();
    // A path made only of these characters means the same to a shell with or without quotes. Any
    // other, such as one with a space, is wrapped in single quotes, and each quote inside it is
    // closed, escaped and opened again: /opt/it's/kestrova becomes '/opt/it'\''s/kestrova'.
    static const QRegularExpression plain(u"^[A-Za-z0-9_@%+=:,./-]+$"_s);
    if (plain.match(path).hasMatch())
        return path;
    // Shells (and desktops that split commands the same way) read this whole.
    return u"'"_s + QString(path).replace(u"'"_s, u"'\\''"_s) + u"'"_s;
}

// Joins two clauses, for example "Kestrova is running (X11): Super+Shift+V or `kestrova toggle`
// shows the history; `kestrova quit` quits." The session is filled in before the clauses are
// appended, so a percent sign in the command's path is not mistaken for a place to fill.
QString startLine(const StartFacts& facts)
{
    const QString& c = facts.command;
    // The first fact that holds decides. With no hot key, hotKeyElsewhere goes before wayland: on
    // Wayland too, the line then names the other Kestrova instead of advising a key binding.
    QString opens;
    // The line reads "Kestrova is running (X11): <opens>; <quits>."; %1 is the
    // command that reaches this Kestrova.
    if (facts.hotKey)
        //: a clause of the start line: what opens the history; %1 is the command
        opens = QCoreApplication::translate("CommandHelp",
                                            "Super+Shift+V or `%1 toggle` shows the history")
                    .arg(c);
    else if (facts.hotKeyElsewhere)
        opens = QCoreApplication::translate(
                    "CommandHelp",
                    "`%1 toggle` shows the history (Super+Shift+V stays with the Kestrova that "
                    "was running first)")
                    .arg(c);
    else if (facts.wayland)
        opens = QCoreApplication::translate(
                    "CommandHelp",
                    "`%1 toggle` shows the history (the desktop gave no hot key: bind one to that "
                    "command in its keyboard settings; sway: bindsym Mod4+Shift+v exec %1 toggle)")
                    .arg(c);
    else
        opens = QCoreApplication::translate(
                    "CommandHelp",
                    "`%1 toggle` shows the history (Super+Shift+V is taken by another program; `%1 "
                    "shortcut` binds it in the desktop's settings)")
                    .arg(c);
    //: a clause of the start line: what quits; %1 is the command
    const QString quits =
        facts.tray
            ? QCoreApplication::translate("CommandHelp", "`%1 quit` or the tray menu quits").arg(c)
            : QCoreApplication::translate("CommandHelp", "`%1 quit` quits").arg(c);
    //: the start line's beginning; %1 is the session (X11, Wayland); the clauses of what opens
    //: the history and what quits follow, joined by "; "
    return QCoreApplication::translate("CommandHelp", "Kestrova is running (%1): ")
               .arg(facts.session) +
           opens + u"; "_s + quits + u".\n"_s;
}

// Does not look at `hotKey`: the caller must have found it false, or the line would be untrue.
QString noHotKeyLine(const StartFacts& facts)
{
    // The same order of cases as in startLine(), so that both lines give one reason for the same
    // facts.
    if (facts.hotKeyElsewhere)
        return QCoreApplication::translate(
                   "CommandHelp",
                   "kestrova: Super+Shift+V stays with the Kestrova that was running first; "
                   "`%1 toggle` opens this one.\n")
            .arg(facts.command);
    if (facts.wayland)
        return QCoreApplication::translate(
                   "CommandHelp",
                   "kestrova: the desktop gave Kestrova no hot key: bind a key to `%1 toggle` "
                   "in its keyboard settings (sway: bindsym Mod4+Shift+v exec %1 toggle).\n")
            .arg(facts.command);
    // What remains is a session other than Wayland where no other Kestrova holds the key.
    return QCoreApplication::translate(
               "CommandHelp", "kestrova: Super+Shift+V is taken by another program or the desktop; "
                              "`%1 shortcut` binds it in the desktop's settings.\n")
        .arg(facts.command);
}

QString alreadyRunningLine(const QString& command)
{
    // Whether that one has the hot key, only it knows.
    return QCoreApplication::translate(
               "CommandHelp", "Kestrova is already running: `%1 toggle` shows the history.\n")
        .arg(command);
}

// The folder is shown as given, without the shell quoting invocation() applies.
QString dataFolderTakenLine(const QString& folder)
{
    return QCoreApplication::translate(
               "CommandHelp",
               "Another Kestrova is already running with the data folder %1; this one stops.\n")
        .arg(folder);
}

} // namespace CommandHelp

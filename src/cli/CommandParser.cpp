// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandParser.h"

#include "cli/CommandHelp.h"
#include "cli/ImportSources.h"

#include <QDir>

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace CommandParser {

namespace {

// Sorts the arguments into one alternative of Invocation, which the caller then carries out.
// parse() settles help, version and unknown commands first, then passes the remaining words to
// filterCommand() for the text filters or to agentCommand() for what the agent answers; `shortcut`
// is handled in place. The first mistake found ends the work with a UsageError, so a request or
// filter that comes back has passed the checks made here. No state is kept between calls.
const QStringList entryCommands = {u"print"_s, u"copy"_s, u"paste"_s, u"pin"_s, u"delete"_s};

// `problem` is joined on after arg() has run on the tail, so a %1 typed by the user stays as
// typed. For `list` the whole text may read "kestrova list: unknown option --x (see kestrova list
// --help)".
UsageError usage(const QString& command, const QString& problem)
{
    //: follows a usage error ("kestrova list: unknown option -x"); %1 is the command
    return {u"kestrova "_s + command + u": "_s + problem +
            QCoreApplication::translate("CommandParser", " (see kestrova %1 --help)").arg(command)};
}

// Absent for text that is no whole number, for one too big for an int and for one below `least`:
// "0" passes with a least of 0 and is refused with 1.
std::optional<int> number(const QString& text, int least)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= least ? std::optional(value) : std::nullopt;
}

// The agent runs in another folder: paths go to it whole.
QString absolute(const QString& path)
{
    // An empty path stays empty: made absolute it would become the current folder, and a missing
    // --images value would pass for a real one. From /home/a, "../b" becomes /home/b.
    return path.isEmpty() ? path : QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// Options of `list`, `search` and `open`; whatever else is a plain word.
Invocation agentCommand(const QString& command, QStringList rest)
{
    AgentProtocol::Request request;
    request.command = command;
    QStringList words;
    bool optionsEnd = false;
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString& word = rest[i];
        // One dash does not make an option, so "-5" counts as a word. After a bare "--" even
        // "--json" does, which lets `search` look for such text.
        if (optionsEnd || !word.startsWith(u"--")) {
            words.append(word);
        } else if (word == u"--") {
            optionsEnd = true;
        } else if (word == u"--json" && (command == u"list" || command == u"search")) {
            request.json = true;
        } else if (word == u"--shelf" && command == u"open") {
            request.shelf = true;
        } else if (word == u"--secret" && command == u"add") {
            request.secret = true;
        } else if (word == u"--shelf" && command == u"export") {
            request.shelf = true;
        } else if (word == u"--images" && (command == u"export" || command == u"import")) {
            // value() gives an empty string past the end of the list, so --images as the last
            // argument falls into the error below.
            request.imagesDir = absolute(rest.value(++i));
            if (request.imagesDir.isEmpty())
                return usage(command, QCoreApplication::translate("CommandParser",
                                                                  "--images takes a folder"));
        } else if ((word == u"--limit" || word.startsWith(u"--limit=")) && command == u"list") {
            // Both spellings give the same value: "--limit 5" takes the next argument, "--limit=5"
            // drops the 8 characters up to and including "=".
            const QString value = word == u"--limit" ? rest.value(++i) : word.mid(8);
            request.limit = number(value, 0);
            // Tests whether a number was read, not whether it is zero: --limit 0 is accepted.
            if (!request.limit)
                return usage(command, QCoreApplication::translate("CommandParser",
                                                                  "--limit takes a number"));
        } else {
            return usage(
                command,
                QCoreApplication::translate("CommandParser", "unknown option %1").arg(word));
        }
    }
    if (command == u"search") {
        // A query of several words has to arrive as one argument, quoted in the shell.
        if (words.size() != 1)
            return usage(command, QCoreApplication::translate("CommandParser", "takes one query"));
        request.query = words.first();
    } else if (entryCommands.contains(command)) {
        if (words.size() != 1)
            return usage(command,
                         QCoreApplication::translate("CommandParser", "takes an entry number"));
        request.index = number(words.first(), 1);
        if (!request.index)
            return usage(command,
                         QCoreApplication::translate("CommandParser", "an entry number is a "
                                                                      "whole number from 1"));
    } else if (command == u"import") {
        if (words.isEmpty() || words.size() > 2)
            return usage(command, QCoreApplication::translate(
                                      "CommandParser", "takes a source and, perhaps, a file"));
        request.source = words.first();
        if (!ImportSources::fromName(request.source))
            return usage(command,
                         QCoreApplication::translate("CommandParser", "SOURCE is one of %1")
                             .arg(ImportSources::names().join(u", "_s)));
        if (words.size() == 2)
            request.path = absolute(words.at(1));
    } else if (!words.isEmpty()) {
        // Reached by the commands that take no plain words. `add` is among them: its text comes
        // through standard input, not from the arguments.
        return usage(command, QCoreApplication::translate("CommandParser", "unexpected argument %1")
                                  .arg(words.first()));
    }
    return AgentCommand{request, command == u"add"};
}

// Takes the filter's own leading argument off `rest`, so that what remains is the text: for `json
// --pretty [1]` that is "[1]".
Invocation filterCommand(const QString& command, QStringList rest)
{
    // The starting kind is also the final one for `fix-layout`, which has no branch below.
    TextFilters::Filter filter{TextFilters::Kind::fixLayout};
    if (command == u"transform") {
        filter.kind = TextFilters::Kind::transform;
        const QString name = rest.isEmpty() ? QString() : rest.takeFirst();
        const auto& cases = TextTransforms::allCases();
        const auto found = std::find_if(cases.begin(), cases.end(), [&](TextTransform t) {
            return TextTransforms::id(t) == name;
        });
        if (found == cases.end())
            return usage(command, QCoreApplication::translate(
                                      "CommandParser",
                                      "CASE is one of layout, translit, upper, lower, sentence, "
                                      "oneLine"));
        filter.transform = *found;
    } else if (command == u"json") {
        filter.kind = TextFilters::Kind::json;
        const QString form = rest.isEmpty() ? QString() : rest.takeFirst();
        if (form != u"--pretty" && form != u"--compact")
            return usage(command, QCoreApplication::translate("CommandParser",
                                                              "takes --pretty or --compact"));
        filter.pretty = form == u"--pretty";
    } else if (command == u"calc") {
        filter.kind = TextFilters::Kind::calc;
    } else if (command == u"clean-url") {
        filter.kind = TextFilters::Kind::cleanUrl;
    } else if (command == u"color") {
        filter.kind = TextFilters::Kind::color;
    }
    // An empty argument is not the same as no argument: `calc ""` gives a text that is present but
    // empty, so standard input is not asked for.
    if (rest.isEmpty() || rest == QStringList{u"-"_s})
        return FilterCommand{filter, std::nullopt};
    // `calc 2 + 3` arrives as three arguments and becomes "2 + 3" again.
    return FilterCommand{filter, rest.join(u' ')};
}

} // namespace

Invocation parse(const QStringList& arguments)
{
    const QString& first = arguments.first();
    if (first == u"--help" || first == u"-h")
        return ShowText{CommandHelp::program()};
    if (first == u"--version")
        return ShowText{CommandHelp::version()};
    // Past this test `first` is a known command; the fall-through to agentCommand() at the end
    // relies on it.
    if (!CommandHelp::isCommand(first))
        return UsageError{
            QCoreApplication::translate("CommandParser",
                                        "kestrova: unknown command \"%1\" (see kestrova --help)")
                .arg(first)};
    const QStringList rest = arguments.mid(1);
    // Comes before a command's own arguments are checked, so `kestrova search --help` prints help
    // and not a complaint about the query.
    if (rest.contains(u"--help"_s) || rest.contains(u"-h"_s))
        return ShowText{CommandHelp::command(first)};
    const QStringList filters = {u"fix-layout"_s, u"transform"_s, u"calc"_s,
                                 u"clean-url"_s,  u"json"_s,      u"color"_s};
    if (filters.contains(first))
        return filterCommand(first, rest);
    if (first == u"shortcut") {
        // No argument means bind and a lone --remove means unbind, so `remove` is simply whether
        // `rest` holds something.
        if (rest.isEmpty() || rest == QStringList{u"--remove"_s})
            return ShortcutCommand{!rest.isEmpty()};
        return usage(
            first,
            QCoreApplication::translate("CommandParser", "unknown option %1").arg(rest.first()));
    }
    return agentCommand(first, rest);
}

} // namespace CommandParser

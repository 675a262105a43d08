// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandLine.h"

#include "base/Lang.h"
#include "cli/AgentClient.h"
#include "cli/AgentSocket.h"
#include "cli/CommandHelp.h"
#include "cli/CommandParser.h"
#include "cli/DesktopShortcut.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Takes one command from its arguments to an exit status. Help texts, the desktop shortcut and the
// text filters are dealt with in this process; other commands become a request to the running
// agent over its socket. Results go to stdout through write(), messages to stderr through fail(),
// and the functions hand their status back up to run(). The application object comes first, then
// the language, name and version, and only then the parsing, whose result may already be finished
// text to show.
void write(FILE* stream, const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Returns the status it is given, so a caller can report and leave in one statement.
int fail(const QString& message, int status = 1)
{
    write(stderr, (message + u'\n').toUtf8());
    return status;
}

// Standard input to its end, or `limit` + 1 bytes, so an oversized input is
// seen without reading it all. A pipe hands its writer's data over in pieces.
std::optional<QByteArray> readInput(qsizetype limit)
{
    QByteArray bytes;
    char buffer[1 << 16];
    while (bytes.size() <= limit) {
        // Asks for one byte past the limit at most: with a limit of 10 and 8 bytes read, 3 more
        // are wanted, and 11 bytes end the loop. Inside the loop this is at least 1, so a read of
        // 0 can only mean the end of the input.
        const size_t wanted = size_t(std::min<qsizetype>(sizeof buffer, limit + 1 - bytes.size()));
        const ssize_t n = ::read(STDIN_FILENO, buffer, wanted);
        if (n < 0 && errno == EINTR)
            continue;
        // What was read before the error is given up, so a partial input is not taken for a whole
        // one.
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

int runFilter(const CommandParser::FilterCommand& command)
{
    QString text;
    if (command.text) {
        // Text given as an argument is used as it is: neither the size limit nor the removal of a
        // last line break applies to it.
        text = *command.text;
    } else {
        const auto bytes = readInput(AgentProtocol::inputLimit);
        QStringDecoder decoder(QStringDecoder::Utf8);
        if (bytes)
            text = decoder.decode(*bytes);
        // hasError() tells of the decoding above, so it has to be asked after it.
        if (!bytes || decoder.hasError() || bytes->size() > AgentProtocol::inputLimit)
            return fail(QCoreApplication::translate(
                "CommandLine",
                "kestrova: standard input is not readable as UTF-8 text up to 16 MB"));
        // The line break `echo` and most editors end their output with.
        if (text.endsWith(u'\n'))
            text.chop(1);
    }
    // Absent when the filter cannot work on this text; the reason is worded by the filter's kind.
    const auto result = TextFilters::apply(command.filter, text);
    if (!result)
        return fail(u"kestrova: "_s + TextFilters::refusal(command.filter.kind));
    write(stdout, (*result + u'\n').toUtf8());
    return 0;
}

int runAgentCommand(CommandParser::AgentCommand command, const QString& socketPath,
                    const std::function<int(const QStringList&)>& importAlone)
{
    // The input is read to its end before anything is sent. The agent allows a client 5 seconds
    // for its whole request, and a slow writer on the pipe must not use them up.
    if (command.readsInput) {
        const auto bytes = readInput(AgentProtocol::inputLimit);
        if (!bytes)
            return fail(QCoreApplication::translate("CommandLine",
                                                    "kestrova: standard input cannot be read"));
        if (bytes->size() > AgentProtocol::inputLimit)
            return fail(QCoreApplication::translate(
                "CommandLine", "kestrova: nothing added: the input is over 16 MB"));
        command.request.input = *bytes;
    }
    // Found out here because the agent is another process and cannot see this one's stdout.
    command.request.outputIsTerminal = ::isatty(STDOUT_FILENO) == 1;
    const auto answer = AgentClient::send(command.request, socketPath);
    if (const auto* failure = std::get_if<AgentClient::Failure>(&answer)) {
        // An import can do without an agent, but only when none is running; one that fails to
        // answer is reported below. The list goes by position, so an empty path or folder still
        // takes its place in it.
        if (*failure == AgentClient::Failure::notRunning && command.request.command == u"import")
            return importAlone({u"--import"_s, command.request.source, command.request.path,
                                command.request.imagesDir});
        // value(0) gives an empty string if there are no arguments at all, where at(0) would be
        // out of range.
        if (*failure == AgentClient::Failure::notRunning)
            return fail(QCoreApplication::translate(
                            "CommandLine", "kestrova: Kestrova is not running (start it with: %1)")
                            .arg(CommandHelp::invocation(QCoreApplication::arguments().value(0))));
        return fail(
            QCoreApplication::translate("CommandLine", "kestrova: Kestrova did not answer"));
    }
    const auto& reply = std::get<AgentProtocol::Reply>(answer);
    // Written before the exit code is looked at, so output that comes with a failure is still
    // shown.
    write(stdout, reply.output);
    if (reply.exitCode != 0)
        return fail(u"kestrova: "_s + reply.error, reply.exitCode);
    return 0;
}

} // namespace

namespace CommandLine {

int run(int argc, char* argv[], const std::optional<QString>& ownDataDir,
        const std::function<int(const QStringList& arguments)>& importAlone)
{
    QCoreApplication app(argc, argv);
    Lang::refresh(); // a translator needs the application object
    QCoreApplication::setApplicationName(u"Kestrova"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(KESTROVA_VERSION));
    // Without the program's own name: `kestrova list --json` is parsed as "list", "--json".
    const auto invocation = CommandParser::parse(QCoreApplication::arguments().mid(1));
    if (const auto* text = std::get_if<CommandParser::ShowText>(&invocation)) {
        write(stdout, text->text.toUtf8());
        return 0;
    }
    if (const auto* error = std::get_if<CommandParser::UsageError>(&invocation))
        return fail(error->message, 2);
    if (const auto* filter = std::get_if<CommandParser::FilterCommand>(&invocation))
        return runFilter(*filter);
    if (const auto* shortcut = std::get_if<CommandParser::ShortcutCommand>(&invocation)) {
        const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
        const auto outcome =
            shortcut->remove ? DesktopShortcut::unbind(desktop) : DesktopShortcut::bind(desktop);
        if (outcome.status != 0)
            return fail(u"kestrova: "_s + outcome.message, outcome.status);
        write(stdout, (outcome.message + u'\n').toUtf8());
        return 0;
    }
    // Looked up only now, so that the help, the filters and the shortcut work even where no
    // private folder for a socket exists.
    const QString socketPath = AgentSocket::path(ownDataDir);
    if (const auto problem = AgentSocket::problem(socketPath))
        return fail(u"kestrova: "_s + *problem);
    // The agent command is the one kind left at this point. A new kind of invocation needs its own
    // branch above, or std::get throws.
    return runAgentCommand(std::get<CommandParser::AgentCommand>(invocation), socketPath,
                           importAlone);
}

} // namespace CommandLine

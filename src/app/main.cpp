// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// `kestrova`: a command runs here and loads no more than Qt Core, so it
// answers at once; without one, the agent program takes over this process.
#include "base/Lang.h"
#include "cli/CommandEnvironment.h"
#include "cli/CommandLine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Beside this program in a build, else where the package puts it; found
// from this program's own path, never from the current folder. Absent when
// that path cannot be read (no /proc).
std::optional<std::string> agentProgram()
{
    char self[PATH_MAX] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0 || self[0] != '/')
        return std::nullopt;
    std::string folder(self, size_t(length));
    folder.erase(folder.find_last_of('/') + 1);
    const std::string beside = folder + "kestrova-agent";
    return ::access(beside.c_str(), X_OK) == 0 ? beside : folder + KESTROVA_AGENT_FROM_BIN;
}

int cannotFindAgent(int argc, char* argv[])
{
    const QString why = QString::fromLocal8Bit(std::strerror(errno));
    QCoreApplication app(argc, argv); // for the translator
    Lang::refresh();
    std::fprintf(stderr, "kestrova: %s\n",
                 qPrintable(QCoreApplication::translate(
                                "main", "cannot find the agent program: this program's own path "
                                        "cannot be read (/proc/self/exe: %1)")
                                .arg(why)));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1) {
        const CommandEnvironment environment = CommandEnvironment::read();
        Lang::setOverride(environment.language);
        return CommandLine::run(argc, argv, environment.dataDir, [&](const QStringList& arguments) {
            const std::optional<std::string> agent = agentProgram();
            if (!agent)
                return cannotFindAgent(argc, argv);
            std::vector<QByteArray> words{QByteArrayLiteral("kestrova-agent")};
            for (const QString& argument : arguments)
                words.push_back(argument.toLocal8Bit());
            std::vector<char*> pointers;
            for (QByteArray& word : words)
                pointers.push_back(word.data());
            pointers.push_back(nullptr);
            ::execv(agent->c_str(), pointers.data());
            std::fprintf(stderr, "kestrova: cannot start %s: %s\n", agent->c_str(),
                         std::strerror(errno));
            return 1;
        });
    }
    const std::optional<std::string> agent = agentProgram();
    if (!agent)
        return cannotFindAgent(argc, argv);
    ::execv(agent->c_str(), argv);
    std::fprintf(stderr, "kestrova: cannot start %s: %s\n", agent->c_str(), std::strerror(errno));
    return 1;
}

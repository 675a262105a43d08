// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/AgentProtocol.h"
#include "cli/TextFilters.h"

#include <QStringList>
#include <variant>

// Turns the program's arguments into what to do, without doing it.
namespace CommandParser {

struct ShowText
{
    QString text; // help or version, for standard output
};

struct AgentCommand
{
    AgentProtocol::Request request;
    bool readsInput = false; // standard input travels with the request
};

struct FilterCommand
{
    TextFilters::Filter filter;
    // Absent: read standard input.
    std::optional<QString> text;
};

struct ShortcutCommand
{
    bool remove = false;
};

struct UsageError
{
    QString message;
};

using Invocation = std::variant<ShowText, AgentCommand, FilterCommand, ShortcutCommand, UsageError>;

// `arguments` without the program name, and not empty.
Invocation parse(const QStringList& arguments);

} // namespace CommandParser

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <optional>

// Reformats a JSON document without changing any value: numbers keep the
// digits they were written with, strings keep every character.
namespace JsonFormat {

struct Forms
{
    QByteArray pretty;  // indented, object members sorted by key
    QByteArray compact; // no added white space, members in document order
};

// Absent when `utf8` is not a JSON array or object, is nested deeper than
// a reader can follow safely, or is not valid UTF-8 JSON.
// `utf8` is let go once read, before the pretty form is written.
std::optional<Forms> reformat(QByteArray utf8);

} // namespace JsonFormat

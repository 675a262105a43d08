// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringView>

// Appends compact JSON to a byte buffer in the exact form the data files use:
// no white space, "/" escaped as "\/", every other non-ASCII character as
// raw UTF-8. The caller places commas, colons and brackets.
namespace JsonWriter {

void appendString(QByteArray& out, QStringView text);
// The same without the quotes, for a string written a piece at a time; a
// piece must not end between the two halves of a surrogate pair.
void appendStringContent(QByteArray& out, QStringView text);
// Shortest form that reads back to the same double; whole values have no fraction.
void appendNumber(QByteArray& out, double value);
void appendBool(QByteArray& out, bool value);
// `"key":` — the key must be plain ASCII without characters that need escaping.
void appendKey(QByteArray& out, const char* key);

} // namespace JsonWriter

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// Recognises source code and shell commands, and colours any common
// language with one set of expressions, without knowing which it is.
namespace Code {

enum class Role
{
    plain,
    keyword,
    number,
    string,
    comment
};

struct Rgba
{
    double r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A run of characters of one role, as UTF-16 positions in the highlighted text.
struct Span
{
    qsizetype start;
    qsizetype length;
    Role role;
    friend bool operator==(const Span&, const Span&) = default;
};

struct Highlighted
{
    QString text;      // the input cut to 12,000 characters
    QList<Span> spans; // cover the text in order, without gaps
};

// `text` must already be trimmed of surrounding white space.
bool looksLikeCode(QStringView text);
Highlighted highlight(const QString& text);
Rgba colorOf(Role role);

} // namespace Code

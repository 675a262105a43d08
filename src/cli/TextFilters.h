// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/TextTransform.h"

#include <QString>
#include <optional>

// The panel's text tools as filters for the command line: no display, no
// running agent.
namespace TextFilters {

enum class Kind
{
    fixLayout,
    transform,
    calc,
    cleanUrl,
    json,
    color
};

struct Filter
{
    Kind kind;
    TextTransform transform = TextTransform::layout; // for `transform`
    bool pretty = false;                             // for `json`
};

// The filtered text; absent when the text is not what the filter works on.
std::optional<QString> apply(const Filter& filter, QStringView text);
// Why `apply` gave nothing, in the interface language.
QString refusal(Kind kind);

} // namespace TextFilters

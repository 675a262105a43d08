// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QUuid>
#include <optional>
#include <string_view>

// UUIDs as the data files write them: 8-4-4-4-12 hexadecimal digits.
namespace UuidText {

// The quoted JSON string with upper-case digits.
void appendJson(QByteArray& out, const QUuid& id);
// Either case; nothing else (no braces, no missing hyphens).
std::optional<QUuid> parse(std::string_view text);

} // namespace UuidText

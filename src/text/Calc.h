// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// Recognises a one-line arithmetic expression and computes its value.
// Conservative: phone numbers, dates, ranges and plain numbers are not
// arithmetic.
namespace Calc {

// The value as display text ("42", "3,5" when the text used decimal commas),
// or nothing when the text is not an expression with a finite value.
std::optional<QString> evaluate(QStringView text);

} // namespace Calc

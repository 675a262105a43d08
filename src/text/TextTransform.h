// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <optional>

// The one-click transforms the preview offers for a text clip, in chip order.
enum class TextTransform
{
    layout,
    translit,
    upper,
    lower,
    sentence,
    oneLine
};

namespace TextTransforms {

const QList<TextTransform>& allCases();
QString id(TextTransform transform);
QString title(TextTransform transform);
bool available(TextTransform transform, QStringView text);
QString apply(TextTransform transform, QStringView text);

} // namespace TextTransforms

// Russian letters in Latin script, letter by letter.
namespace Translit {

QString convert(QStringView text);

} // namespace Translit

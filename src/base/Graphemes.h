#pragma once

#include <QString>

// Lengths of user-visible text counted in user-perceived characters
// (extended grapheme clusters), so an emoji or a letter with combining marks
// is one character.
namespace Graphemes {

qsizetype count(QStringView text);
// The first `n` user-perceived characters of `text` (all of it when shorter).
QString prefix(const QString& text, qsizetype n);

} // namespace Graphemes

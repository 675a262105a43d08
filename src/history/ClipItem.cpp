// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/ClipItem.h"

#include "base/Graphemes.h"
#include "base/TextTrim.h"
#include "history/ClipStore.h"

#include <QCoreApplication>

namespace {

// Bounds the work for a title: only the start of a huge text is split into pieces.
constexpr qsizetype titleSourceLength = 400;
constexpr qsizetype ocrLineLength = 120;

// Non-empty pieces of `text` split where `isSeparator` holds, trimmed of
// horizontal white space, pieces that trim to nothing dropped.
template <typename Separator>
QList<QStringView> trimmedPieces(QStringView text, Separator isSeparator)
{
    QList<QStringView> pieces;
    qsizetype start = 0;
    // Runs one step past the last character, so that the end of the text closes the last piece as
    // a separator would. The size check comes first to keep text[i] in range.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isSeparator(text[i].unicode()))
            continue;
        const QStringView piece = TextTrim::horizontally(text.sliced(start, i - start));
        if (!piece.isEmpty())
            pieces.append(piece);
        start = i + 1;
    }
    return pieces;
}

QString lastPathComponent(const QString& path)
{
    // Trailing slashes do not count, but a lone "/" stays. For "/home/docs/" end becomes 10 and
    // slash is 5, which leaves the four characters of "docs".
    qsizetype end = path.size();
    while (end > 1 && path[end - 1] == u'/')
        --end;
    const qsizetype slash = path.lastIndexOf(u'/', end - 1);
    // Without a slash the path is its own name. The root "/" also stops here, as it would come out
    // empty below.
    if (slash < 0 || end == 1)
        return path.left(end);
    return path.sliced(slash + 1, end - slash - 1);
}

// Whole pixels for the title; a size read from a damaged file may be anything.
QString wholeNumber(double value)
{
    // Negated so that NaN, which fails both comparisons, also gives "0"; converting it or a number
    // too large for qint64 would be undefined.
    if (!(value > -1e15 && value < 1e15))
        return QStringLiteral("0");
    return QString::number(static_cast<qint64>(value));
}

QString textTitle(const QString& text)
{
    const QString head = Graphemes::prefix(text, titleSourceLength);
    const auto pieces =
        trimmedPieces(head, [](char16_t c) { return c == u'\t' || TextTrim::isNewline(c); });
    QString title;
    for (const QStringView piece : pieces) {
        // The mark goes only between pieces, so a title neither starts nor ends with it.
        if (!title.isEmpty())
            title += u" \u23CE ";
        title += piece;
    }
    return title;
}

} // namespace

ClipItem ClipItem::ofText(const QString& text)
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.kind = ClipKind::text;
    item.text = text;
    // The prefix keeps the kinds apart: a copied path and a copy of that file hash the same
    // characters, yet get different keys.
    item.hash = u"t:" + ClipStore::hashText(text);
    return item;
}

ClipItem ClipItem::ofFiles(const QStringList& paths)
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.kind = ClipKind::files;
    // Joined with the character that paths() splits on, so the two must change together. The key
    // depends on the order of the paths.
    item.text = paths.join(u'\n');
    item.hash = u"f:" + ClipStore::hashText(*item.text);
    return item;
}

ClipItem ClipItem::ofImage(const QString& digest, PixelSize size)
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.kind = ClipKind::image;
    // ClipStore::removeUnnamedImages recognises its own pictures by these 24 hex digits and
    // ".png"; change the two together, or leftover files stay in the folder.
    item.imageName = digest.left(24) + u".png";
    item.imageSize = size;
    item.hash = u"i:" + digest;
    return item;
}

QString clipKindName(ClipKind kind)
{
    switch (kind) {
    case ClipKind::text:
        return QStringLiteral("text");
    case ClipKind::image:
        return QStringLiteral("image");
    case ClipKind::files:
        return QStringLiteral("files");
    }
    return {};
}

// The reverse of clipKindName, so the spellings must agree. An unknown name gives nothing rather
// than a default kind.
std::optional<ClipKind> clipKindFromName(QStringView name)
{
    if (name == u"text")
        return ClipKind::text;
    if (name == u"image")
        return ClipKind::image;
    if (name == u"files")
        return ClipKind::files;
    return std::nullopt;
}

QString ClipItem::title() const
{
    switch (kind) {
    case ClipKind::text:
        // Checked before the plain title is built, so a secret's text does not reach textTitle.
        if (secret)
            return SecretText::masked(*secret, text.value_or(QString()));
        return textTitle(text.value_or(QString()));
    case ClipKind::image: {
        //: a picture entry's title; its size may follow ("Image 800×600")
        QString title = QCoreApplication::translate("ClipItem", "Image");
        if (imageSize) {
            title +=
                u' ' + wholeNumber(imageSize->width) + u'\u00D7' + wholeNumber(imageSize->height);
        }
        return title;
    }
    case ClipKind::files: {
        QStringList names;
        for (const QString& path : paths())
            names.append(lastPathComponent(path));
        // A single file shows its bare name, without a count.
        if (names.size() == 1)
            return names.first();
        //: a copy of several files: how many, then their names
        return QCoreApplication::translate("ClipItem", "%n files: %1", nullptr, int(names.size()))
            .arg(names.join(QStringLiteral(", ")));
    }
    }
    return {};
}

std::optional<QString> ClipItem::ocrLine() const
{
    if (!ocrText)
        return std::nullopt;
    // Only the first non-empty piece counts, even when it trims to nothing.
    const QStringView recognised = *ocrText;
    // With "\n\n Total 5 \nnext", start stops at 2 and end at 11, and trimming leaves "Total 5".
    qsizetype start = 0;
    while (start < recognised.size() && TextTrim::isNewline(recognised[start].unicode()))
        ++start;
    if (start == recognised.size())
        return std::nullopt;
    qsizetype end = start;
    while (end < recognised.size() && !TextTrim::isNewline(recognised[end].unicode()))
        ++end;
    const QStringView line = TextTrim::horizontally(recognised.sliced(start, end - start));
    if (line.isEmpty())
        return std::nullopt;
    return Graphemes::prefix(line.toString(), ocrLineLength);
}

QStringList ClipItem::paths() const
{
    // The kind is checked because a text entry uses the same member, and its lines are not paths.
    if (kind != ClipKind::files || !text)
        return {};
    return text->split(u'\n', Qt::SkipEmptyParts);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ClipboardTargets.h"

#include <QImageReader>
#include <QStringDecoder>
#include <algorithm>

namespace {

const QString concealedType = QStringLiteral("org.nspasteboard.ConcealedType");
const QString gnomeFiles = QStringLiteral("x-special/gnome-copied-files");
const QString uriList = QStringLiteral("text/uri-list");
const QString utf8String = QStringLiteral("UTF8_STRING");
const QString png = QStringLiteral("image/png");
const QString tiff = QStringLiteral("image/tiff");

// Text targets by preference; STRING is Latin-1, the others UTF-8.
const QStringList& textTargets()
{
    static const QStringList targets = {utf8String, QStringLiteral("text/plain;charset=utf-8"),
                                        QStringLiteral("text/plain"), QStringLiteral("STRING")};
    return targets;
}

// Local files whose paths hold no control character: a path with one is
// no file a person named, and would show and paste as garbage.
QList<QUrl> localFiles(const QList<QUrl>& urls)
{
    QList<QUrl> files;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        const bool plain = std::none_of(path.cbegin(), path.cend(), [](QChar c) {
            return c.unicode() < 0x20 || c.unicode() == 0x7f;
        });
        if (url.isLocalFile() && plain)
            files.append(url);
    }
    return files;
}

// Calls `take` with each URL line of a URI list (one URL per line; lines
// starting with '#' are comments) until it returns false. A NUL ends a
// line too: some file managers end the list with one.
template <typename Take> void forEachUriLine(QByteArrayView bytes, Take take)
{
    while (!bytes.isEmpty()) {
        const auto lineEnd =
            std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\0'; });
        const qsizetype end = lineEnd - bytes.begin();
        const QByteArrayView line = bytes.first(end).trimmed();
        if (!line.isEmpty() && !line.startsWith('#') && !take(line))
            return;
        bytes = bytes.sliced(std::min(end + 1, bytes.size()));
    }
}

QList<QUrl> parseUriList(QByteArrayView bytes)
{
    QList<QUrl> urls;
    forEachUriLine(bytes, [&](QByteArrayView line) {
        urls.append(QUrl::fromEncoded(line.toByteArray()));
        return true;
    });
    return urls;
}

// Stops at the first local file: deciding what to fetch must not parse a
// list of 100,000 files whole (the list is parsed again when recorded).
bool listsLocalFile(QByteArrayView bytes)
{
    bool found = false;
    forEachUriLine(bytes, [&](QByteArrayView line) {
        found = QUrl::fromEncoded(line.toByteArray()).isLocalFile();
        return !found;
    });
    return found;
}

// "copy" or "cut", then one URL per line.
QByteArrayView gnomeFileLines(QByteArrayView bytes)
{
    const qsizetype firstLineEnd = bytes.indexOf('\n');
    return firstLineEnd < 0 ? QByteArrayView() : bytes.sliced(firstLineEnd + 1);
}

bool hasFiles(const SelectionContent& content)
{
    const auto uris = content.data.constFind(uriList);
    const auto gnome = content.data.constFind(gnomeFiles);
    return (uris != content.data.cend() && listsLocalFile(*uris)) ||
           (gnome != content.data.cend() && listsLocalFile(gnomeFileLines(*gnome)));
}

// A password manager's mark. Fails closed: a listed hint the owner does not
// hand over (refused, empty) counts as secret.
bool isSecret(const SelectionContent& content)
{
    if (!content.targets.contains(ClipboardTargets::passwordHint()))
        return false;
    const QByteArray value =
        content.data.value(ClipboardTargets::passwordHint()).trimmed().toLower();
    return value.isEmpty() || value == "secret";
}

// The first target of `wanted` on offer.
QString offered(const SelectionContent& content, const QStringList& wanted)
{
    for (const QString& target : wanted) {
        if (content.targets.contains(target))
            return target;
    }
    return {};
}

// Any other image encoding Qt can decode stands in for TIFF.
QString otherImageTarget(const SelectionContent& content)
{
    if (content.targets.contains(tiff))
        return tiff;
    const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
    for (const QString& target : content.targets) {
        if (target != png && target.startsWith(u"image/") && readable.contains(target.toLatin1()))
            return target;
    }
    return {};
}

// Whether the text holds anything but white space, decoded a piece at a time
// so a huge text is not converted whole just to decide.
bool hasVisibleText(const SelectionContent& content)
{
    const QString target = offered(content, textTargets());
    const auto bytes = content.data.constFind(target);
    if (target.isEmpty() || bytes == content.data.cend())
        return false;
    QStringDecoder decoder(target == u"STRING" ? QStringDecoder::Latin1 : QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom);
    constexpr qsizetype piece = 1 << 16;
    for (qsizetype at = 0; at < bytes->size(); at += piece) {
        const QString decoded = decoder.decode(
            QByteArrayView(*bytes).sliced(at).first(std::min(piece, bytes->size() - at)));
        if (!QStringView(decoded).trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

namespace ClipboardTargets {

const QString& passwordHint()
{
    static const QString hint = QStringLiteral("x-kde-passwordManagerHint");
    return hint;
}

bool consulted(const QString& target)
{
    return textTargets().contains(target) || target.startsWith(u"image/") ||
           target == passwordHint() || target == uriList || target == gnomeFiles ||
           Pasteboard::ignoredTypes().contains(target);
}

QString next(const SelectionContent& content)
{
    const auto fetched = [&](const QString& target) { return content.data.contains(target); };
    for (const QString& type : Pasteboard::ignoredTypes()) {
        if (content.targets.contains(type))
            return {};
    }
    if (content.targets.contains(passwordHint())) {
        if (!fetched(passwordHint()))
            return passwordHint();
        if (isSecret(content))
            return {}; // the text of a secret is never fetched
    }
    for (const QString& list : {uriList, gnomeFiles}) {
        if (!content.targets.contains(list))
            continue;
        if (!fetched(list))
            return list;
        if (hasFiles(content))
            return {};
    }
    if (const QString target = offered(content, textTargets()); !target.isEmpty()) {
        if (!fetched(target))
            return target;
        if (hasVisibleText(content))
            return {};
    }
    if (content.targets.contains(png)) {
        if (!fetched(png))
            return png;
        if (!content.data.value(png).isEmpty())
            return {};
    }
    const QString other = otherImageTarget(content);
    return other.isEmpty() || fetched(other) ? QString() : other;
}

QStringList types(const SelectionContent& content)
{
    QStringList result = content.targets;
    if (isSecret(content))
        result.append(concealedType);
    return result;
}

QList<QUrl> files(const SelectionContent& content)
{
    if (const auto list = content.data.constFind(uriList); list != content.data.cend()) {
        if (const QList<QUrl> found = localFiles(parseUriList(*list)); !found.isEmpty())
            return found;
    }
    if (const auto list = content.data.constFind(gnomeFiles); list != content.data.cend())
        return localFiles(parseUriList(gnomeFileLines(*list)));
    return {};
}

std::optional<QString> text(const SelectionContent& content)
{
    const QString target = offered(content, textTargets());
    const auto bytes = content.data.constFind(target);
    if (target.isEmpty() || bytes == content.data.cend())
        return std::nullopt;
    return target == u"STRING" ? QString::fromLatin1(*bytes) : QString::fromUtf8(*bytes);
}

std::optional<QByteArray> image(const SelectionContent& content, Pasteboard::ImageType type)
{
    const QString target = type == Pasteboard::ImageType::png ? png : otherImageTarget(content);
    const QByteArray bytes = content.data.value(target);
    if (target.isEmpty() || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

SelectionContent written(const std::optional<QString>& text, const QList<QUrl>& files,
                         const std::optional<QByteArray>& pngBytes,
                         const std::optional<QByteArray>& tiffBytes)
{
    SelectionContent content;
    const auto add = [&](const QString& target, const QByteArray& bytes) {
        content.targets.append(target);
        content.data.insert(target, bytes);
    };
    if (text)
        add(utf8String, text->toUtf8());
    if (!files.isEmpty()) {
        QByteArray list;
        for (const QUrl& url : files)
            list += url.toEncoded() + "\r\n";
        add(uriList, list);
    }
    if (pngBytes)
        add(png, *pngBytes);
    if (tiffBytes)
        add(tiff, *tiffBytes);
    return content;
}

} // namespace ClipboardTargets

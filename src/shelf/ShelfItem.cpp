// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shelf/ShelfItem.h"

#include "base/Graphemes.h"
#include "base/TextTrim.h"
#include "text/DisplayHost.h"

#include <QFileInfo>

namespace {

// Works out from an entry's kind, path and text where it opens, what its tile shows and whether
// its file is still there. Both url() and name() parse a link through strictUrl(), but url() also
// demands a web scheme while name() asks just for a host. Two free functions map kinds to names
// and back.
constexpr qsizetype nameLength = 60;

std::optional<QUrl> strictUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // "example.com/a" is valid to QUrl but has no scheme, so it counts as relative and is refused.
    if (!url.isValid() || url.isRelative())
        return std::nullopt;
    return url;
}

} // namespace

bool ShelfItem::isWebLink(const QUrl& url)
{
    return url.scheme() == u"http" || url.scheme() == u"https";
}

std::optional<QUrl> ShelfItem::url() const
{
    switch (kind) {
    case Kind::file:
        return path ? std::optional(QUrl::fromLocalFile(*path)) : std::nullopt;
    case Kind::link: {
        // Only web links open, whatever a shelf file of an earlier version holds.
        const auto parsed = text ? strictUrl(*text) : std::nullopt;
        return parsed && isWebLink(*parsed) ? parsed : std::nullopt;
    }
    case Kind::text:
        return std::nullopt;
    }
    return std::nullopt;
}

QString ShelfItem::name() const
{
    switch (kind) {
    case Kind::file:
        return path ? QFileInfo(*path).fileName() : QString();
    case Kind::link: {
        if (!text)
            return {};
        const auto parsed = strictUrl(*text);
        // A link without a host, such as "mailto:a@b", shows its whole text.
        return parsed && !parsed->host().isEmpty() ? DisplayHost::of(*parsed) : *text;
    }
    case Kind::text: {
        if (!text)
            return {};
        const QStringView all = *text;
        qsizetype start = 0;
        // Finds the first non-empty line: for "\n\nab\ncd", start moves 0, 1, 2, then end stops at
        // 4 and "ab" is taken. A line of spaces counts as non-empty.
        while (start < all.size()) {
            qsizetype end = start;
            while (end < all.size() && !TextTrim::isNewline(all[end].unicode()))
                ++end;
            if (end > start)
                return Graphemes::prefix(all.sliced(start, end - start).toString(), nameLength);
            start = end + 1;
        }
        return {};
    }
    }
    return {};
}

bool ShelfItem::exists() const
{
    if (kind != Kind::file)
        return true;
    // A symbolic link counts by its target: a dangling link is a missing file.
    return path && !path->isEmpty() && QFileInfo::exists(*path);
}

QString shelfKindName(ShelfItem::Kind kind)
{
    switch (kind) {
    case ShelfItem::Kind::file:
        return QStringLiteral("file");
    case ShelfItem::Kind::link:
        return QStringLiteral("link");
    case ShelfItem::Kind::text:
        return QStringLiteral("text");
    }
    return {};
}

// Exact, case-sensitive inverse of shelfKindName(): "File" gives nothing. A new kind needs its
// name in both.
std::optional<ShelfItem::Kind> shelfKindFromName(QStringView name)
{
    if (name == u"file")
        return ShelfItem::Kind::file;
    if (name == u"link")
        return ShelfItem::Kind::link;
    if (name == u"text")
        return ShelfItem::Kind::text;
    return std::nullopt;
}

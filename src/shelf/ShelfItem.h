// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <optional>

// One thing kept on the shelf: a file, a web link or a piece of text.
struct ShelfItem
{
    enum class Kind
    {
        file,
        link,
        text
    };

    QUuid id = QUuid::createUuid();
    Kind kind = Kind::file;
    std::optional<QString> path; // file: the absolute path
    std::optional<QString> text; // link: the URL; text: the text
    bool owned = false;          // the file lives in the shelf folder and goes with the entry
    QDateTime date = QDateTime::currentDateTimeUtc();

    // Where it opens: a file, or a web link; none for a text, or for a link
    // of another scheme, which shows as the text it is.
    std::optional<QUrl> url() const;
    static bool isWebLink(const QUrl& url);
    // What the tile shows: file name, link host, or the first line of a text.
    QString name() const;
    bool exists() const;

    friend bool operator==(const ShelfItem&, const ShelfItem&) = default;
};

QString shelfKindName(ShelfItem::Kind kind);
std::optional<ShelfItem::Kind> shelfKindFromName(QStringView name);

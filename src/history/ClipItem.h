// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/SecretText.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>

enum class ClipKind
{
    text,
    image,
    files
};

QString clipKindName(ClipKind kind);
std::optional<ClipKind> clipKindFromName(QStringView name);

// Pixel dimensions of a captured bitmap; compared exactly, unlike QSizeF.
struct PixelSize
{
    double width = 0;
    double height = 0;
    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// One history entry: a text, an image or a list of files the user copied.
struct ClipItem
{
    QUuid id;
    ClipKind kind = ClipKind::text;
    std::optional<QString> text;      // text, or the files' paths one per line
    std::optional<QString> imageName; // PNG file in the images folder
    std::optional<PixelSize> imageSize;
    QDateTime date;
    bool pinned = false;
    std::optional<QString> app;
    std::optional<QString> appBundle;
    QString hash;                   // de-duplication key: "t:", "i:" or "f:" + SHA-256 hex
    std::optional<QString> ocrText; // absent: not recognised yet; empty: no text found
    // A text that looks like a secret (or the user said it is one): kept in
    // memory only, shown masked, forgotten on time. Never stored.
    std::optional<SecretKind> secret;

    // A new entry of each kind with its de-duplication key; the caller adds
    // the time and the application.
    static ClipItem ofText(const QString& text);
    static ClipItem ofFiles(const QStringList& paths);
    // `digest`: the SHA-256 of the PNG bytes (ClipStore::hash), which also
    // names the picture's file.
    static ClipItem ofImage(const QString& digest, PixelSize size);

    // One line for lists and menus, in the current interface language; a
    // secret's kind and tail only.
    QString title() const;
    // The first recognised line of an image, for the line under its title.
    std::optional<QString> ocrLine() const;
    // The copied paths of a files entry; empty for other kinds.
    QStringList paths() const;

    friend bool operator==(const ClipItem&, const ClipItem&) = default;
};

// Every member can be moved in memory as bytes, which keeps moving entries
// to the front of a long history cheap.
Q_DECLARE_TYPEINFO(ClipItem, Q_RELOCATABLE_TYPE);

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QString>

// Decodes copied pictures whatever their pixel count: Qt refuses images over
// its allocation limit (128 MB of pixels by default, an 8000 x 6000 screenshot
// already), with a warning on stderr. The limit is raised for each read just
// as far as the picture needs, up to `maxDecodedBytes`; a picture larger than
// that is refused quietly.
namespace ImageDecode {

// At most this many bytes of decoded pixels: a 12,000 x 9,000 picture at
// 64 bits per pixel fits.
constexpr qint64 maxDecodedBytes = qint64(1024) * 1024 * 1024;

// Copies with more pixels than this are not recorded: decoding one costs
// hundreds of megabytes and a second or more. An 8000 x 8000 picture fits.
constexpr qint64 maxRecordedPixels = qint64(64) * 1000 * 1000;

// A null image when the bytes are no picture or too large a one.
QImage fromData(const QByteArray& bytes, const char* format = nullptr);
QImage fromFile(const QString& path);
// Reads with whatever the caller set on `reader` (a scaled size decodes
// the whole picture first for some formats, so the raise is for the whole).
QImage read(QImageReader& reader);
// The size the picture's header gives, without decoding it; invalid when
// the bytes are no picture or the header does not say.
QSize headerSize(const QByteArray& bytes);

} // namespace ImageDecode

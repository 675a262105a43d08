// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCache>
#include <QImage>
#include <QString>

// Pictures decoded once at the size they are shown, cropped to fill a
// square, so that painting never decodes a full image. Main thread only.
class Thumbnails final
{
public:
    static Thumbnails& shared();

    // The picture at `path` scaled to fill `pixels` x `pixels` (cropping the
    // overflow, aspect kept); a null image when it cannot be read.
    QImage square(const QString& path, int pixels);

private:
    QCache<QString, QImage> m_cache{16 * 1024 * 1024}; // cost: bytes
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Thumbnails.h"

#include "history/ImageDecode.h"
#include <QImageReader>
#include <algorithm>

Thumbnails& Thumbnails::shared()
{
    static Thumbnails thumbnails;
    return thumbnails;
}

QImage Thumbnails::square(const QString& path, int pixels)
{
    const QString key = path + QLatin1Char('@') + QString::number(pixels);
    if (const QImage* cached = m_cache.object(key))
        return *cached;
    QImageReader reader(path);
    const QSize full = reader.size();
    if (!full.isValid() || full.isEmpty() || pixels <= 0)
        return {};
    const double scale = std::max(double(pixels) / full.width(), double(pixels) / full.height());
    const QSize scaled(std::max(pixels, int(full.width() * scale + 0.5)),
                       std::max(pixels, int(full.height() * scale + 0.5)));
    // Qt scales a palette or one-bit picture in its own format, which
    // dithers a solid colour into dots: such a picture (small as a file,
    // one byte a pixel at most) is read whole and scaled in full colour.
    const QImage::Format format = reader.imageFormat();
    const bool palette = format == QImage::Format_Mono || format == QImage::Format_MonoLSB ||
                         format == QImage::Format_Indexed8;
    if (!palette)
        reader.setScaledSize(scaled);
    QImage image = ImageDecode::read(reader);
    if (image.isNull())
        return {};
    if (palette)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                    .scaled(scaled, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image = image.copy((image.width() - pixels) / 2, (image.height() - pixels) / 2, pixels, pixels)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_cache.insert(key, new QImage(image), int(std::min<qsizetype>(image.sizeInBytes(), INT_MAX)));
    return image;
}

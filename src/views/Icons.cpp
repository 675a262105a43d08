// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Icons.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <cmath>
#include <cstdio>

namespace {

// Draws named SVG resources as tinted images centred in a box. A name without a resource is
// reported once and skipped before the cache is reached; otherwise the size becomes device pixels
// and the rendering is fetched or made. The cache and the set of reported names are unguarded
// statics shared by all callers, so drawing has to stay on one thread.
QString resourcePath(const QString& name)
{
    return QStringLiteral(":/icons/") + name + QStringLiteral(".svg");
}

void reportMissing(const QString& name)
{
    static QSet<QString> reported;
    if (reported.contains(name))
        return;
    reported.insert(name);
    std::fprintf(stderr, "kestrova: no icon named \"%s\"\n", qUtf8Printable(name));
}

// Tinted glyphs by name, pixel size and colour: each is rendered from its
// SVG once, never per paint.
const QImage& tinted(const QString& name, int pixels, const QColor& color)
{
    static QHash<QString, QImage> cache;
    const QString key = name + QLatin1Char('/') + QString::number(pixels) + QLatin1Char('/') +
                        QString::number(color.rgba(), 16);
    auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Clearing it also means that an SVG that fails to load
    // is cached as a blank image.
    image.fill(Qt::transparent);
    QSvgRenderer svg(resourcePath(name));
    if (svg.isValid()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, pixels, pixels));
        // SourceIn keeps the coverage of what was rendered and replaces its colour, so the SVG's
        // own colours do not show.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(image.rect(), color);
    }
    // The reference holds only until a later insertion rehashes the table; draw copies the image
    // at once.
    return *cache.insert(key, image);
}

} // namespace

bool Icons::exists(const QString& name)
{
    return QFile::exists(resourcePath(name));
}

void Icons::draw(QPainter& painter, const QString& name, const QRectF& box, double size,
                 const QColor& color)
{
    if (!exists(name)) {
        reportMissing(name);
        return;
    }
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const int pixels = std::max(1, int(std::lround(size * scale)));
    QImage image = tinted(name, pixels, color);
    image.setDevicePixelRatio(scale);
    // Taken from the rounded pixels, not from size, so the image is not resampled: 13 at scale
    // 1.25 gives 16 pixels, drawn 12.8 wide.
    const QSizeF logical(pixels / scale, pixels / scale);
    const QPointF topLeft(box.center().x() - logical.width() / 2,
                          box.center().y() - logical.height() / 2);
    painter.drawImage(QRectF(topLeft, logical), image);
}

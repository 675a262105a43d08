// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ItemIcon.h"

#include "history/ClipStore.h"
#include "notch/SmartCache.h"
#include "views/Colors.h"
#include "views/Icons.h"
#include "views/Thumbnails.h"
#include "views/ViewContext.h"

#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// Paints a clip's icon by its kind inside a rounded square, with a glyph on a tile where nothing
// better is found. Pictures come from the thumbnails, files from the icon theme, and text from its
// smart value or else the source application's icon. The helpers change the pen and draw freely
// because paint sets the clip first and restores the painter at the end.
QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// A glyph on a faint tile.
void symbol(QPainter& painter, const QRectF& square, const QString& name)
{
    painter.fillRect(square, Colors::white(0.08));
    Icons::draw(painter, name, square, square.width() * 0.5, Colors::white(0.6));
}

// Turns a logical length into whole device pixels, at least one, so images are requested at the
// sharpness of the screen: 32 at scale 1.25 asks for 40.
int devicePixels(const QPainter& painter, double logical)
{
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    return std::max(1, int(std::lround(logical * scale)));
}

// Keeps the proportions and centres the rest: a 64 by 32 image in a square of 32 is drawn 32 by
// 16, with 8 left free above and below.
void drawFitted(QPainter& painter, const QRectF& square, const QImage& image)
{
    const QSizeF size = QSizeF(image.size()).scaled(square.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRectF(square.center() - QPointF(size.width(), size.height()) / 2, size),
                      image);
}

// The icon theme's icon of a file, the generic one when the file is gone or
// its type has none.
bool fileIcon(QPainter& painter, const QRectF& square, const QString& path)
{
    static QMimeDatabase mimes;
    const QFileInfo info(path);
    QIcon icon;
    // Folders are tested first because they also pass exists() and would otherwise go through the
    // MIME lookup.
    if (info.isDir())
        icon = QIcon::fromTheme(QStringLiteral("folder"));
    else if (info.exists()) {
        const QMimeType type = mimes.mimeTypeForFile(info);
        // The second argument is the theme's fallback, used when it has no icon under the type's
        // specific name.
        icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    }
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    // Nothing has been drawn yet, so the caller can put its own glyph in the square.
    if (icon.isNull())
        return false;
    const int pixels = devicePixels(painter, square.width());
    drawFitted(painter, square, icon.pixmap(QSize(pixels, pixels)).toImage());
    return true;
}

void colorSwatch(QPainter& painter, const QRectF& square, const SmartColor& color)
{
    const double size = square.width();
    painter.fillRect(square, Colors::white(0.08));
    // A square of 50 leaves 6 on each side, for a swatch 38 wide with corners of 9. The tile
    // painted before it shows through a translucent colour.
    const QRectF inner = square.adjusted(size * 0.12, size * 0.12, -size * 0.12, -size * 0.12);
    const QPainterPath swatch = rounded(inner, size * 0.18);
    painter.fillPath(
        swatch, QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a)));
    painter.setPen(QPen(Colors::white(0.25), 1));
    // Moved in by half the pen's width, so the outline stays within the swatch's edge.
    painter.drawPath(rounded(inner.adjusted(0.5, 0.5, -0.5, -0.5), size * 0.18));
}

void textIcon(QPainter& painter, const QRectF& square, const ClipItem& item,
              const ViewContext& context)
{
    // A smart value takes precedence over the application's icon; only a colour gets a swatch, the
    // other kinds show their symbol.
    if (const auto smart = context.smart.smart(item)) {
        if (const auto* color = std::get_if<SmartColor>(&smart->value))
            colorSwatch(painter, square, *color);
        else
            symbol(painter, square, smart->symbol());
        return;
    }
    if (const auto icon = context.history.appIcon(item))
        drawFitted(painter, square, *icon);
    else
        symbol(painter, square, QStringLiteral("text.alignleft"));
}

} // namespace

void ItemIcon::paint(QPainter& painter, const QRectF& square, const ClipItem& item,
                     const ViewContext& context)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Intersects with the caller's clip instead of replacing it, so an icon cannot paint outside
    // an area the caller has already limited.
    painter.setClipPath(rounded(square, square.width() * 0.22), Qt::IntersectClip);
    switch (item.kind) {
    case ClipKind::image: {
        const auto path = context.history.imageURL(item);
        const QImage picture =
            path ? context.thumbnails.square(*path, devicePixels(painter, square.width()))
                 : QImage();
        // Covers both a clip without an image path and a thumbnail that came back null.
        if (picture.isNull())
            symbol(painter, square, QStringLiteral("photo"));
        else
            painter.drawImage(square, picture);
        break;
    }
    case ClipKind::files: {
        const QStringList paths = item.paths();
        // The first path alone decides the icon. The empty check has to come first, since first()
        // must not be called on an empty list.
        if (paths.isEmpty() || !fileIcon(painter, square, paths.first()))
            symbol(painter, square, QStringLiteral("doc"));
        break;
    }
    case ClipKind::text:
        textIcon(painter, square, item, context);
        break;
    }
    painter.restore();
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ShelfTile.h"

#include "shelf/ShelfStore.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/Icons.h"
#include "views/ShelfText.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Paints a shelf tile and says where its remove button sits, keeping nothing between calls but a
// cache of rounded icons. A caller takes the text from `captionText`, breaks it with
// `captionLines` and hands the lines to `paint`, so the wrapping can be kept from frame to frame.
// `paint` fills the background, chooses a thumbnail by the item's kind and sets the caption below
// it. `removeButton` gives one rectangle for both drawing and hit testing.
constexpr double top = 8;
constexpr double side = 5;
constexpr double spacing = 6;
// Top, thumbnail, spacing and caption add up to 8 + 58 + 6 + 28 = 100, inside the tile's height of
// 104.
constexpr double captionHeight = 28;

QPainterPath rounded(const QRectF& rect, double radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// Shared by `captionLines`, which measures, and `paint`, which draws: with different fonts the
// broken lines might no longer fit.
QFont captionFont()
{
    return Fonts::system(10.5, QFont::Medium);
}

void symbol(QPainter& painter, const QRectF& square, const QString& name, QColor tint)
{
    painter.fillPath(rounded(square, 12), Colors::white(0.08));
    tint.setAlphaF(0.85f);
    Icons::draw(painter, name, square, 24, tint);
}

// A miniature page of the text's beginning, black on white.
void textPage(QPainter& painter, const QRectF& square, const QString& text)
{
    const QRectF page(square.center().x() - 24, square.top(), 48, square.height());
    painter.fillPath(rounded(page, 4), Colors::white(0.92));
    const QFont font = Fonts::system(7.5);
    const double lineHeight = QFontMetricsF(font).lineSpacing();
    const QRectF inner = page.adjusted(5, 5, -5, -5);
    painter.save();
    // Shows six lines at most, or fewer when the inner height of 48 runs out first. Intersecting
    // keeps the clip the caller has set; replacing it would let the page spill out of the grid.
    painter.setClipRect(
        QRectF(inner.topLeft(), QSizeF(inner.width(), std::min(inner.height(), 6 * lineHeight))),
        Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(Colors::black(0.75));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text.left(80));
    painter.restore();
}

// The icon scaled to fit `pixels` with its corners rounded, made once per
// path and size: an antialiased clip for every tile of every frame costs
// more than the rest of the tile.
QImage roundedIcon(const QString& path, const QImage& icon, int pixels, double scale)
{
    // Costs are bytes, so the limit is 8 MiB: a 116 by 116 icon takes 53,824 bytes, and about 155
    // of them fit.
    static QCache<QString, QImage> cache(8 * 1024 * 1024);
    const QString key = path + u'@' + QString::number(pixels);
    if (const QImage* cached = cache.object(key))
        return *cached;
    const QSize size = icon.size().scaled(pixels, pixels, Qt::KeepAspectRatio);
    // A very thin icon can scale to a side of 0, and a null image cannot be painted on, so each
    // side is at least 1.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipPath(rounded(image.rect(), 6 * scale));
    painter.drawImage(QRectF(image.rect()), icon);
    painter.end();
    // The cache owns the new image and may delete it at any insert, which is why callers get a
    // copy, not a pointer.
    cache.insert(key, new QImage(image), int(image.sizeInBytes()));
    return image;
}

void fileThumb(QPainter& painter, const QRectF& square, const ShelfItem& item,
               const ShelfStore& shelf)
{
    const auto icon = shelf.icon(item);
    if (!icon || icon->isNull()) {
        symbol(painter, square, u"questionmark.folder"_s, Qt::white);
        return;
    }
    // The icon is made in device pixels to stay sharp: at a ratio of 2 it is 116 pixels wide, then
    // divided back to 58 for drawing.
    const double scale = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QImage image =
        roundedIcon(*item.path, *icon, int(std::lround(square.width() * scale)), scale);
    const QSizeF size = QSizeF(image.size()) / scale;
    painter.drawImage(QRectF(square.center() - QPointF(size.width(), size.height()) / 2, size),
                      image);
}

} // namespace

QString ShelfTile::captionText(const ShelfItem& item, bool exists)
{
    return exists ? item.name() : QCoreApplication::translate("ShelfTile", "File is missing");
}

QStringList ShelfTile::captionLines(const QString& text)
{
    // The width of 90 and the two lines match the caption box in `paint`.
    return ShelfText::caption(text, captionFont(), width - 2 * side, 2);
}

void ShelfTile::paint(QPainter& painter, const QRectF& tile, const ShelfItem& item,
                      const ShelfStore& shelf, bool selected, bool exists,
                      const QStringList& caption)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillPath(rounded(tile, 12), Colors::white(selected ? 0.13 : 0.04));

    const QRectF square(tile.center().x() - thumbSize / 2, tile.top() + top, thumbSize, thumbSize);
    painter.setOpacity(exists ? 1 : 0.35);
    switch (item.kind) {
    case ShelfItem::Kind::file:
        fileThumb(painter, square, item, shelf);
        break;
    case ShelfItem::Kind::link:
        symbol(painter, square, u"link"_s, Colors::blue);
        break;
    case ShelfItem::Kind::text:
        textPage(painter, square, item.text.value_or(QString()));
        break;
    }
    // The fade for a missing file covers the thumbnail alone; the caption has its own paler pen.
    painter.setOpacity(1);

    const QFont font = captionFont();
    const double lineHeight = QFontMetricsF(font).height();
    painter.setFont(font);
    painter.setPen(Colors::white(exists ? 0.85 : 0.4));
    const QRectF box(tile.left() + side, square.bottom() + spacing, width - 2 * side,
                     captionHeight);
    for (qsizetype i = 0; i < caption.size(); ++i)
        painter.drawText(QRectF(box.left(), box.top() + i * lineHeight, box.width(), lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, caption[i]);
    painter.restore();
}

QRectF ShelfTile::removeButton(const QRectF& tile)
{
    constexpr double size = 18;
    // Sticks out 4 beyond the tile's top and right edges. A tile at (14, 10) gets a button from
    // (100, 6) to (118, 24).
    return {tile.right() + 4 - size, tile.top() - 4, size, size};
}

void ShelfTile::paintRemoveButton(QPainter& painter, const QRectF& tile)
{
    const QRectF button = removeButton(tile);
    const QPointF centre = button.center();
    // The disc is smaller than the 18 wide button, so clicks just beside it still count.
    constexpr double disc = 15;
    constexpr double arm = 2.8;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colors::white(0.25));
    painter.drawEllipse(centre, disc / 2, disc / 2);
    painter.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
    painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    painter.restore();
}

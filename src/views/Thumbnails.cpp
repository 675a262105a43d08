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
    reader.setScaledSize(scaled);
    QImage image = ImageDecode::read(reader);
    if (image.isNull())
        return {};
    image = image.copy((image.width() - pixels) / 2, (image.height() - pixels) / 2, pixels, pixels)
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_cache.insert(key, new QImage(image), int(std::min<qsizetype>(image.sizeInBytes(), INT_MAX)));
    return image;
}

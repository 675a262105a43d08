// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Snapshot.h"

#include "notch/NotchActions.h"
#include "notch/SmartCache.h"
#include "views/NotchRoot.h"
#include "views/Thumbnails.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>

// Renders the panel into an image and writes images out as PNG. A gradient is painted first, then
// a real NotchRoot is built over the given model and stores, with inert actions, so that nothing
// it triggers has an effect, and with static rendering on. It is sized, shown off screen and drawn
// through the same painter.
QImage Snapshot::render(NotchModel& model, const ClipStore& store, const ShelfStore& shelf,
                         std::optional<QDateTime> now)
{
    // Twice the logical size, 1620x1000 pixels; the ratio set next lets all drawing below keep to
    // 810x500 units.
    QImage image(logicalSize * int(scale), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient background(0, 0, logicalSize.width(), logicalSize.height());
    background.setColorAt(0, QColor::fromRgbF(0.36f, 0.30f, 0.62f));
    background.setColorAt(0.5, QColor::fromRgbF(0.86f, 0.45f, 0.52f));
    background.setColorAt(1, QColor::fromRgbF(0.98f, 0.74f, 0.52f));
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(logicalSize)), background);

    NotchRoot root({.model = model,
                    .history = store,
                    .shelf = shelf,
                    .actions = NotchActions::inert(),
                    .settings = Settings::standard(),
                    .smart = SmartCache::shared(),
                    .thumbnails = Thumbnails::shared(),
                    .staticRender = true,
                    .fixedNow = now},
                   NotchRoot::Options{});
    // Laid out and polished like a shown window, but never mapped.
    root.setAttribute(Qt::WA_DontShowOnScreen);
    root.resize(logicalSize);
    root.show();
    // Without the flag for the window background, so the gradient shows through.
    root.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool Snapshot::write(const QImage& image, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failed write
    // leaves an existing picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        std::fprintf(stderr, "kestrova: cannot write the snapshot to %s: %s\n",
                     qUtf8Printable(path), qUtf8Printable(file.errorString()));
        return false;
    }
    return true;
}

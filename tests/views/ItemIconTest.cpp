// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ItemIcon.h"
#include "ViewFixture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// A 28-point icon painted at double density, as rows and snapshots draw it.
QImage paintIcon(const ClipItem& item, const ViewContext& context)
{
    QImage image(56, 56, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::black);
    QPainter painter(&image);
    ItemIcon::paint(painter, QRectF(0, 0, 28, 28), item, context);
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

TEST_F(ViewFixture, ImageIconFillsTheSquareWithThePictureAndRoundsItsCorners)
{
    // Wider than tall: cropped to fill, so the middle is the picture's middle.
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    for (int x = 100; x < 200; ++x)
        for (int y = 0; y < 100; ++y)
            picture.setPixelColor(x, y, Qt::red);
    ClipItem item;
    item.id = QUuid::createUuid();
    item.kind = ClipKind::image;
    item.hash = u"i:red"_s;
    item.imageName = u"red.png"_s;
    const ClipItem stored = *m_store.addImage(item, png(picture));

    const QImage icon = paintIcon(stored, context());
    EXPECT_EQ(icon.pixelColor(28, 28), QColor(Qt::red));
    EXPECT_EQ(icon.pixelColor(2, 28), QColor(Qt::red));  // the crop keeps only the middle third
    EXPECT_EQ(icon.pixelColor(0, 0), QColor(Qt::black)); // outside the 0.22 corner radius
}

TEST_F(ViewFixture, ColourTextGetsASwatchOfItsColour)
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.text = u"#00FF00"_s;
    item.hash = u"t:green"_s;
    const QImage icon = paintIcon(item, context());
    EXPECT_EQ(icon.pixelColor(28, 28), QColor(Qt::green));
}

TEST_F(ViewFixture, IconsWithoutTheirSourceStillDrawSomething)
{
    ClipItem missingFile;
    missingFile.id = QUuid::createUuid();
    missingFile.kind = ClipKind::files;
    missingFile.text = u"/nonexistent/folder/report.pdf"_s;
    ClipItem missingImage;
    missingImage.id = QUuid::createUuid();
    missingImage.kind = ClipKind::image;
    missingImage.imageName = u"gone.png"_s;
    ClipItem plain;
    plain.id = QUuid::createUuid();
    plain.text = u"see you at noon"_s;
    for (const ClipItem& item : {missingFile, missingImage, plain}) {
        const QImage icon = paintIcon(item, context());
        // The faint tile behind a glyph, or a file icon: not the bare background.
        EXPECT_NE(icon.pixelColor(28, 4), QColor(Qt::black))
            << clipKindName(item.kind).toStdString();
    }
}

} // namespace

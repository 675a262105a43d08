// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/Thumbnails.h"
#include "CaseName.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Checks that a picture of one solid colour keeps it when reduced to a small square tile,
// whichever PNG pixel format it was stored in. Each case's bytes are written to a temporary file,
// since the thumbnailer takes a path, and each pixel of the tile is compared with this colour. The
// fixed bytes below contain the same colour, so a change here needs new bytes there.
const QColor solid(200, 30, 60);

// 300 x 200 of the colour above as an image tool saves it: a 1-bit palette
// (the colour and white) with gamma and chromaticity chunks.
const QByteArray oneBitPalette = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d494844520000012c000000c8010300000068114e16000000"
    "0467414d410000b18f0bfc6105000000206348524d00007a26000080840000fa00000080"
    "e8000075300000ea6000003a98000017709cba513c00000006504c5445c81e3cffffff3d"
    "4f6dfe00000001624b474401ff022dde0000001e4944415458c3edc13101000000c2a0f5"
    "4f6d076fa000000000000000e0371e7800011728dd990000000049454e44ae426082");

QByteArray saved(QImage::Format format)
{
    QImage picture(300, 200, format);
    // An indexed image stores palette positions, not colours: the table is set first and the fill
    // value 0 then picks its first entry, the solid colour.
    if (format == QImage::Format_Indexed8) {
        picture.setColorTable({solid.rgb(), qRgb(255, 255, 255)});
        picture.fill(0);
    } else {
        picture.fill(solid);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

struct PictureCase
{
    const char* name;
    QByteArray png;
};

class ThumbnailColours : public ::testing::TestWithParam<PictureCase>
{
};

// A solid colour must stay that colour in its tile, not turn into dots.
TEST_P(ThumbnailColours, KeepASolidColour)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/solid.png"_s;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().png);
    // Closing flushes what QFile still buffers; the thumbnailer opens the path separately and
    // could otherwise read a cut-off picture.
    file.close();

    const QImage tile = Thumbnails::shared().square(path, 40);
    // The source is 300 x 200, so this also shows that the tile is a full square and not a fitted
    // 40 x 27.
    ASSERT_EQ(tile.size(), QSize(40, 40));
    for (int y = 0; y < tile.height(); ++y) {
        for (int x = 0; x < tile.width(); ++x) {
            // The three channel differences are added up: (202, 28, 61) is off by 2 + 2 + 1 = 5
            // and passes, while a white dot is off by 55 + 225 + 195 = 475. ASSERT stops at the
            // first bad pixel instead of reporting up to 1600.
            const QColor pixel = tile.pixelColor(x, y);
            ASSERT_LE(std::abs(pixel.red() - solid.red()) + std::abs(pixel.green() - solid.green()) +
                          std::abs(pixel.blue() - solid.blue()),
                      6)
                << x << "," << y << ": " << pixel.name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ThumbnailColours,
                         ::testing::Values(PictureCase{"OneBitPalette", oneBitPalette},
                                           PictureCase{"EightBitPalette",
                                                       saved(QImage::Format_Indexed8)},
                                           PictureCase{"TrueColour", saved(QImage::Format_RGB32)}),
                         CaseName());

} // namespace

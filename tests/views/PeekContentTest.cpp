// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/PeekContent.h"
#include "ViewFixture.h"
#include "ScopedLanguage.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// Checks the short notice shown after a copy: which content its right part picks, the label on the
// left, and its size. Each case builds a PeekContent from one clip and a view context, reads its
// parts back, then paints it once. This helper makes an image clip whose recognised text may be
// missing, empty or filled, three states that the notice has to tell apart.
ClipItem imageClip(std::optional<QString> ocrText)
{
    ClipItem item;
    item.id = QUuid::createUuid();
    item.kind = ClipKind::image;
    item.hash = u"i:"_s + ocrText.value_or(u"none"_s);
    item.ocrText = ocrText;
    return item;
}

struct RightCase
{
    const char* name;
    ClipItem item;
    PeekContent::Right right;
    // Empty for the icon cases, where the right part has no words.
    QString text;
    QString left;
};

class PeekContentTest : public ViewFixture, public testing::WithParamInterface<RightCase>
{
protected:
    // A member rather than a local, so English is set before the test body starts and stays until
    // the fixture is destroyed.
    ScopedLanguage m_english{"en"};
};

TEST_P(PeekContentTest, RightPartTakesTheFirstCaseThatApplies)
{
    const RightCase& c = GetParam();
    const ViewContext view = context();
    const PeekContent peek(c.item, view, QSizeF(185, 32), 130);
    EXPECT_EQ(peek.right(), c.right);
    EXPECT_EQ(peek.rightText(), c.text);
    EXPECT_EQ(peek.leftLabel(), c.left);
    // Both wings with their insets and the free middle: w + 272.
    EXPECT_EQ(peek.size(), QSizeF(185 + 272, 32));

    // Painting is exercised without checking pixels. The notice is 457 wide and starts at x = 20,
    // so it ends at 477, inside the 500 of the image.
    QImage image(500, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter painter(&image);
    peek.paint(painter, QRectF(QPointF(20, 0), peek.size()));
}

// The left label changes for a wrong layout alone; the other cases say Copied. An image not yet
// read and an image read without finding text both fall back to the icon, so "has text" appears
// once there is text to back it.
INSTANTIATE_TEST_SUITE_P(
    Peek, PeekContentTest,
    testing::Values(
        // "привет мир" typed with the English layout; the real spell checker decides.
        RightCase{"WrongLayout", ClipItem::ofText(u"ghbdtn vbh"_s), PeekContent::Right::layoutFix,
                  u"привет мир"_s, u"Wrong layout?"_s},
        RightCase{"Arithmetic", ClipItem::ofText(u"2+2"_s), PeekContent::Right::math, u"= 4"_s,
                  u"Copied"_s},
        RightCase{"ImageWithText", imageClip(u"Invoice 42\nTotal"_s), PeekContent::Right::hasText,
                  u"has text"_s, u"Copied"_s},
        RightCase{
            "ImageNotReadYet", imageClip(std::nullopt), PeekContent::Right::icon, {}, u"Copied"_s},
        RightCase{"ImageWithoutText", imageClip(u""_s), PeekContent::Right::icon, {}, u"Copied"_s},
        RightCase{"Colour", ClipItem::ofText(u"#FF0000"_s), PeekContent::Right::color, u"#FF0000"_s,
                  u"Copied"_s},
        RightCase{"PlainText",
                  ClipItem::ofText(u"see you at noon"_s),
                  PeekContent::Right::icon,
                  {},
                  u"Copied"_s}),
    [](const testing::TestParamInfo<RightCase>& param) { return std::string(param.param.name); });

TEST_F(ViewFixture, PeekLabelsFollowTheLanguage)
{
    // Set before the notices are built, so that both the left label and the right text are read in
    // Russian.
    ScopedLanguage russian("ru");
    const ViewContext view = context();
    EXPECT_EQ(PeekContent(ClipItem::ofText(u"2+2"_s), view, QSizeF(185, 32), 130).leftLabel(),
              u"Скопировано"_s);
    EXPECT_EQ(PeekContent(imageClip(u"text"_s), view, QSizeF(185, 32), 130).rightText(),
              u"есть текст"_s);
}

} // namespace

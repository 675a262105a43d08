// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "Program.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// A data folder of three entries, newest first: a colour, a JSON object and
// a picture whose text has been recognised.
void writeHistory(const QTemporaryDir& home)
{
    QDir().mkpath(home.path() + u"/own/images"_s);
    QImage picture(480, 320, QImage::Format_RGB32);
    // A plain colour without writing: the words expected for this entry can come only from its
    // stored ocrText.
    picture.fill(QColor(40, 90, 160));
    ASSERT_TRUE(picture.save(home.path() + u"/own/images/scan.png"_s));
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    // The invoice number has 20 digits, more than a double holds exactly, so a card that passed it
    // through one would show other digits.
    history.write(
        R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"text","text":"#ff8800",)"
        R"("date":"2026-12-16T10:00:03Z","pinned":false,"hash":"t:1"},)"
        R"({"id":"00000000-0000-4000-8000-000000000002","kind":"text",)"
        R"("text":"{\"invoice\": 12345678901234567890, \"status\": \"paid\"}",)"
        R"("date":"2026-12-16T10:00:02Z","pinned":false,"hash":"t:2"},)"
        R"({"id":"00000000-0000-4000-8000-000000000003","kind":"image",)"
        R"("imageName":"scan.png","imageSize":[480,320],"ocrText":"Quarterly invoice paid",)"
        R"("date":"2026-12-16T10:00:01Z","pinned":false,"hash":"i:3"}])");
}

// The words tesseract reads in the preview pane of a snapshot: right of the
// list, below the search row (pixels at scale 2).
QString previewText(const QString& png)
{
    const QString crop = png + u".preview.png"_s;
    // In pixels this is 770 by 660, starting at 760, 160. Without a snapshot the crop is empty
    // too, no text is read and the word checks fail.
    QImage(png).copy(QRect(2 * 380, 2 * 80, 2 * 385, 2 * 330)).save(crop);
    return readText(crop);
}

struct CardCase
{
    const char* name;
    // The entry's place in the history, counted from 0 at the newest, handed over in
    // KESTROVA_SELECT.
    const char* select;
    QStringList words;
};

class PreviewSnapshot : public testing::TestWithParam<CardCase>
{
};

TEST_P(PreviewSnapshot, ShowsTheCardsTexts)
{
    const CardCase& c = GetParam();
    QTemporaryDir home;
    writeHistory(home);
    const QString path = home.path() + u"/shot.png"_s;
    // The extra variables are inserted last and so win over inherited ones. With the offscreen
    // platform no panel appears on the X server, so there is no warm-up to wait for.
    Program program(home, true,
                    {{u"KESTROVA_SNAPSHOT"_s, path},
                     {u"KESTROVA_SELECT"_s, QString::fromLatin1(c.select)},
                     {u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
    // The program ends by itself here; the picture is read only after that, when it has been
    // written.
    ASSERT_TRUE(program.process().waitForFinished(20000));
    const QString text = previewText(path);
    // Line breaks were already turned into single spaces by readText, so phrases such as "Text
    // from image" can match. Every missing word is reported, not just the first.
    for (const QString& word : c.words)
        EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive))
            << word.toStdString() << " not in: " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Snapshot, PreviewSnapshot,
    testing::Values(
        CardCase{"Colour", "0", {u"HEX"_s, u"#FF8800"_s, u"rgb(255, 136, 0)"_s, u"HSL"_s}},
        CardCase{"Json",
                 "1",
                 {u"invoice"_s, u"12345678901234567890"_s, u"paid"_s, u"Pretty"_s, u"One Line"_s}},
        CardCase{"ImageText",
                 "2",
                 {u"Text from image"_s, u"Quarterly invoice paid"_s, u"Paste Text"_s, u"Copy"_s}}),
    CaseName());

} // namespace

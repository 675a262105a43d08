// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFiles.h"
#include "Program.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// A data folder holding one text entry.
void writeHistory(const QTemporaryDir& home, const QByteArray& text)
{
    // The text goes into the JSON unescaped, so callers must pass none with quotes, backslashes or
    // line breaks. The file is closed when the function returns, which puts the entry on disk
    // before a test starts the program.
    QDir().mkpath(home.path() + u"/own"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(R"([{"id":"00000000-0000-4000-8000-000000000001","kind":"text","text":")" + text +
                  R"(","date":"2026-12-16T10:00:03Z","pinned":false,"hash":"t:1"}])");
}

// Runs the program once with the picture's path and the wanted state in its environment, waits up
// to 20 s for it to exit and loads the picture it wrote. Without an output path the picture goes
// to shot.png in the home folder. The exit code is stored only for callers that pass a pointer.
QImage snapshot(const QTemporaryDir& home, const QString& state, int* exitCode = nullptr,
                const QString& output = {})
{
    const QString path = output.isEmpty() ? home.path() + u"/shot.png"_s : output;
    Program program(home, true,
                    {{u"KESTROVA_SNAPSHOT"_s, path},
                     {u"KESTROVA_STATE"_s, state},
                     {u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
    program.process().waitForFinished(20000);
    if (exitCode)
        *exitCode = program.process().exitCode();
    // A file that is missing or does not decode gives a null image, so callers compare the size
    // before they look at pixels.
    return QImage(path);
}

// Allows for slight deviations from pure black: (7, 7, 7) still counts, (8, 0, 0) does not.
bool isBlack(QColor c)
{
    return c.red() < 8 && c.green() < 8 && c.blue() < 8;
}

// The gradient's corners: the first and last of its three colours.
void expectGradientCorners(const QImage& image)
{
    // Both samples lie two pixels in from their corner: in a picture of 1620 x 1000 the second is
    // at (1617, 997), where the last pixel is (1619, 999). The tolerance of 0.03 is about 7 of the
    // 255 colour levels.
    const QColor topLeft = image.pixelColor(2, 2);
    const QColor bottomRight = image.pixelColor(image.width() - 3, image.height() - 3);
    EXPECT_NEAR(topLeft.redF(), 0.36, 0.03);
    EXPECT_NEAR(topLeft.blueF(), 0.62, 0.03);
    EXPECT_NEAR(bottomRight.redF(), 0.98, 0.03);
    EXPECT_NEAR(bottomRight.greenF(), 0.74, 0.03);
}

TEST(Snapshot, OpenStateIsTheBlackPanelOverTheGradient)
{
    QTemporaryDir home;
    writeHistory(home, "hello");
    int exitCode = -1;
    const QImage image = snapshot(home, u"open"_s, &exitCode);
    EXPECT_EQ(exitCode, 0);
    // 810 x 500 points at scale 2. The positions below are pixels, with 810 as the horizontal
    // middle.
    ASSERT_EQ(image.size(), QSize(1620, 1000));
    expectGradientCorners(image);
    // The 720 x 440 panel hangs from the top centre (pixels at scale 2).
    EXPECT_TRUE(isBlack(image.pixelColor(810, 10)));
    // Half the panel is 360 points or 720 pixels wide, so 680 from the middle is still inside and
    // 740 is outside. Its height of 440 points ends at pixel 880, which puts y = 990 below it.
    EXPECT_TRUE(isBlack(image.pixelColor(810 - 680, 400)));
    EXPECT_TRUE(isBlack(image.pixelColor(810 + 680, 400)));
    EXPECT_FALSE(isBlack(image.pixelColor(810 - 740, 400)));
    EXPECT_FALSE(isBlack(image.pixelColor(810, 990)));
}

TEST(Snapshot, PeekOfArithmeticShowsCopiedAndTheResult)
{
    QTemporaryDir home;
    writeHistory(home, "2+2");
    const QImage image = snapshot(home, u"peek"_s);
    ASSERT_EQ(image.size(), QSize(1620, 1000));
    expectGradientCorners(image);
    // The 190-point notch widened to 464 x 34 points.
    EXPECT_TRUE(isBlack(image.pixelColor(810, 30)));
    // The shape is 68 pixels tall and reaches 464 pixels to either side of the middle, so y = 80
    // is just below it and 480 to the left is just beside it.
    EXPECT_FALSE(isBlack(image.pixelColor(810, 80)));
    EXPECT_FALSE(isBlack(image.pixelColor(810 - 480, 20)));
    // Light text on the left wing ("Copied") and on the right ("= 4"); the
    // middle under the camera stays empty.
    const auto lightPixels = [&](int from, int to) {
        // Counts the bright pixels in columns from `from` up to but not including `to`. Rows 10 to
        // 59 stay within the 68-pixel height of the shape, so the gradient below cannot add to the
        // count.
        int count = 0;
        for (int x = from; x < to; ++x)
            for (int y = 10; y < 60; ++y)
                count += image.pixelColor(x, y).lightness() > 160;
        return count;
    };
    // The minimum counts show that something light is drawn on each wing, not what it says. The
    // notch spans 190 pixels to either side of the middle; the strip that must stay empty keeps 40
    // pixels inside that.
    EXPECT_GT(lightPixels(810 - 420, 810 - 200), 50);
    EXPECT_GT(lightPixels(810 + 300, 810 + 440), 20);
    EXPECT_EQ(lightPixels(810 - 150, 810 + 150), 0);
}

TEST(Snapshot, PeekWithAnEmptyHistoryIsTheBareShape)
{
    QTemporaryDir home;
    // The data folder exists but holds no history.json, so there is no newest entry to show.
    QDir().mkpath(home.path() + u"/own"_s);
    const QImage image = snapshot(home, u"peek"_s);
    ASSERT_EQ(image.size(), QSize(1620, 1000));
    int light = 0;
    // One row of pixels through the shape, 880 wide and 24 short of the shape's edge at both ends,
    // so that the background is not counted.
    for (int x = 810 - 440; x < 810 + 440; ++x)
        light += image.pixelColor(x, 30).lightness() > 160;
    EXPECT_EQ(light, 0);
    // The absence of light pixels alone would not prove that the shape was drawn. This point lies
    // far out on the left wing, so it also shows that the peek has its widened form.
    EXPECT_TRUE(isBlack(image.pixelColor(810 - 400, 30)));
}

TEST(Snapshot, AnUnwritablePathSaysSoAndStillExits)
{
    QTemporaryDir home;
    writeHistory(home, "hello");
    // The program is started here directly, not through snapshot(), because the test needs the
    // process itself to read its error output. The parent folders of the path are never created,
    // so the picture cannot be written there.
    Program program(home, true,
                    {{u"KESTROVA_SNAPSHOT"_s, home.path() + u"/missing/folder/shot.png"_s},
                     {u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
    ASSERT_TRUE(program.process().waitForFinished(20000));
    // A picture that cannot be written still counts as a normal exit; the error output is the only
    // sign of it that the test looks for.
    EXPECT_EQ(program.process().exitCode(), 0);
    const QString errors = QString::fromUtf8(program.process().readAllStandardError());
    EXPECT_TRUE(errors.contains(u"cannot write the snapshot"_s)) << errors.toStdString();
}

TEST(Snapshot, RecordsNothingFromTheClipboard)
{
    QTemporaryDir home;
    writeHistory(home, "hello");
    run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, "copied meanwhile");
    snapshot(home, u"open"_s);
    const QByteArray saved = e2e::savedHistoryBytes(home.path() + u"/own"_s);
    EXPECT_TRUE(saved.contains("hello"));
    EXPECT_FALSE(saved.contains("copied meanwhile"));
}

void writeRows(const QTemporaryDir& home)
{
    QDir().mkpath(home.path() + u"/own"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    // The dates are counted back from the present, so the rows have the same ages whenever the
    // test runs: date(5) is 300 seconds ago and date(120) is 7200.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const auto date = [&](int minutes) {
        return now.addSecs(-60 * minutes).toString(Qt::ISODate).toUtf8();
    };
    history.write("[{\"id\":\"00000000-0000-4000-8000-000000000001\",\"kind\":\"text\","
                  "\"text\":\"Quarterly report draft\",\"date\":\"" +
                  date(5) +
                  "\",\"pinned\":true,\"app\":\"Firefox\",\"hash\":\"t:1\"},"
                  "{\"id\":\"00000000-0000-4000-8000-000000000002\",\"kind\":\"text\","
                  "\"text\":\"Meeting moved to Thursday\",\"date\":\"" +
                  date(120) + "\",\"pinned\":false,\"hash\":\"t:2\"}]");
}

// One run of the program in a given language and the words that must be readable in its picture.
// The name ends the test's name, so it may hold only letters and digits.
struct OpenCase
{
    const char* name;
    const char* language;
    // The Russian case needs "rus+eng", because the copied texts in the rows stay English.
    const char* tesseractLanguages;
    bool empty;
    QStringList words;
};

class OpenSnapshot : public testing::TestWithParam<OpenCase>
{
};

TEST_P(OpenSnapshot, ShowsTabsCountsRowsAndHints)
{
    const OpenCase& c = GetParam();
    QTemporaryDir home;
    // Both branches create the data folder; the empty case just leaves it without a history.json.
    if (c.empty)
        QDir().mkpath(home.path() + u"/own"_s);
    else
        writeRows(home);
    const QString path = home.path() + u"/shot.png"_s;
    Program program(home, true,
                    {{u"KESTROVA_SNAPSHOT"_s, path},
                     {u"KESTROVA_LANG"_s, QString::fromLatin1(c.language)},
                     {u"KESTROVA_SELECT"_s, u"1"_s},
                     {u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
    ASSERT_TRUE(program.process().waitForFinished(20000));
    const QString text = readText(path, QString::fromLatin1(c.tesseractLanguages));
    // Each missing word is reported with the whole recognised text, which helps to tell a misread
    // letter from a text that is not shown.
    for (const QString& word : c.words)
        EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive))
            << word.toStdString() << " not in: " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Snapshot, OpenSnapshot,
    testing::Values(OpenCase{"English",
                             "en",
                             "eng",
                             false,
                             {u"History"_s, u"Shelf"_s, u"2 in history"_s, u"Search history"_s,
                              u"Quarterly report draft"_s, u"Firefox"_s,
                              u"Meeting moved to Thursday"_s, u"paste"_s, u"layout"_s, u"close"_s}},
                    OpenCase{"Russian",
                             "ru",
                             "rus+eng",
                             false,
                             {u"История"_s, u"Полка"_s, u"в истории"_s, u"Поиск в истории"_s,
                              u"Quarterly report draft"_s, u"вставить"_s, u"закрыть"_s}},
                    OpenCase{"Ukrainian",
                             "uk",
                             "ukr+eng",
                             false,
                             {u"Історія"_s, u"Полиця"_s, u"в історії"_s, u"Пошук в історії"_s,
                              u"Quarterly report draft"_s, u"вставити"_s, u"закрити"_s}},
                    OpenCase{"EmptyHistory",
                             "en",
                             "eng",
                             true,
                             {u"0 in history"_s, u"Copy something"_s, u"show up here"_s}}),
    [](const testing::TestParamInfo<OpenCase>& param) { return std::string(param.param.name); });

// A shelf of five: a red picture kept in the shelf folder, a text, a link, a
// file that is gone and a file with a long name, newest first.
void writeShelf(const QTemporaryDir& home)
{
    // The entries are written in the order 1 to 5, and tests pick tiles by that order counted from
    // 0: the picture is tile 0 and the text, selected through KESTROVA_SELECT, is tile 1.
    const QString shelf = home.path() + u"/own/shelf"_s;
    QDir().mkpath(shelf);
    QImage picture(80, 60, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(shelf + u"/red.png"_s));
    const QString longName =
        home.path() + u"/Quarterly planning meeting notes with every decision taken.pdf"_s;
    QFile pdf(longName);
    // Opening the file creates it, and that is enough: it stays empty, but its entry points at
    // something that exists, unlike entry 4.
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    // The number ends both the id and the seconds of the date, so it must be a single digit: n = 3
    // gives an id ending in 0003 and the time 10:00:03Z.
    const auto entry = [](int n, const QByteArray& rest) -> QByteArray {
        return "{\"id\":\"00000000-0000-4000-8000-00000000000" + QByteArray::number(n) + "\"," +
               rest + ",\"date\":\"2026-12-16T10:00:0" + QByteArray::number(n) + "Z\"}";
    };
    QFile file(shelf + u"/shelf.json"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[" +
        entry(1, "\"kind\":\"file\",\"path\":\"" + shelf.toUtf8() + "/red.png\",\"owned\":true") +
        "," + entry(2, "\"kind\":\"text\",\"text\":\"Remember the milk\",\"owned\":false") + "," +
        entry(3, "\"kind\":\"link\",\"text\":\"https://example.com/page\",\"owned\":false") + "," +
        entry(4, "\"kind\":\"file\",\"path\":\"/nonexistent/gone.txt\",\"owned\":false") + "," +
        entry(5, "\"kind\":\"file\",\"path\":\"" + longName.toUtf8() + "\",\"owned\":false") + "]");
}

// One picture of the shelf tab: what the shelf holds, whether a drop is shown over it, and which
// words must and must not be readable.
struct ShelfCase
{
    const char* name;
    const char* language;
    const char* tesseractLanguages;
    bool empty;
    bool drop;
    QStringList words;
    // Looked for in the same text as the words above. Since an empty text would pass this check, a
    // case needs some expected words too.
    QStringList absent;
};

class ShelfSnapshot : public testing::TestWithParam<ShelfCase>
{
};

TEST_P(ShelfSnapshot, ShowsTheShelfTab)
{
    const ShelfCase& c = GetParam();
    QTemporaryDir home;
    QDir().mkpath(home.path() + u"/own"_s);
    // An empty case has only the data folder, without a shelf folder or shelf.json in it.
    if (!c.empty)
        writeShelf(home);
    const QString path = home.path() + u"/shot.png"_s;
    QList<std::pair<QString, QString>> environment = {
        {u"KESTROVA_SNAPSHOT"_s, path},
        {u"KESTROVA_LANG"_s, QString::fromLatin1(c.language)},
        {u"KESTROVA_TAB"_s, u"shelf"_s},
        {u"KESTROVA_SELECT"_s, u"1"_s},
        {u"QT_QPA_PLATFORM"_s, u"offscreen"_s}};
    // The variable is added to the list only for the cases that show a drop; the others run
    // without it in the list.
    if (c.drop)
        environment.append({u"KESTROVA_DROP"_s, u""_s});
    Program program(home, true, environment);
    ASSERT_TRUE(program.process().waitForFinished(20000));
    const QString text = readText(path, QString::fromLatin1(c.tesseractLanguages));
    for (const QString& word : c.words)
        EXPECT_TRUE(text.contains(word, Qt::CaseInsensitive))
            << word.toStdString() << " not in: " << text.toStdString();
    for (const QString& word : c.absent)
        EXPECT_FALSE(text.contains(word, Qt::CaseInsensitive))
            << word.toStdString() << " in: " << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Snapshot, ShelfSnapshot,
    testing::Values(
        ShelfCase{"English",
                  "en",
                  "eng",
                  false,
                  false,
                  {u"5 items on the shelf"_s, u"Clear"_s, u"Remember the"_s, u"example.com"_s,
                   u"File is missing"_s, u"Quarterly"_s, u".pdf"_s, u"red.png"_s, u"remove"_s},
                  {u"Drop files"_s, u"AirDrop"_s}},
        ShelfCase{"Russian",
                  "ru",
                  "rus+eng",
                  false,
                  false,
                  {u"5 вещей"_s, u"полке"_s, u"Очистить"_s, u"Файл пропал"_s, u"example.com"_s},
                  {}},
        ShelfCase{"Ukrainian",
                  "uk",
                  "ukr+eng",
                  false,
                  false,
                  {u"5 речей"_s, u"полиці"_s, u"Очистити"_s, u"Файл зник"_s, u"example.com"_s},
                  {}},
        ShelfCase{"Empty",
                  "en",
                  "eng",
                  true,
                  false,
                  {u"Drop files, images, links or text here"_s, u"opens by itself"_s,
                   u"drag things out into any app"_s},
                  {u"on the shelf"_s, u"Clear"_s}},
        ShelfCase{"Drop",
                  "en",
                  "eng",
                  false,
                  true,
                  {u"Drop it"_s, u"keep it on the shelf"_s, u"Files, images, links and text"_s},
                  {}},
        // The overlay hides what lies below it: the empty shelf's text and the hints.
        ShelfCase{"DropOnTheEmptyShelf",
                  "en",
                  "eng",
                  true,
                  true,
                  {u"Drop it"_s},
                  {u"opens by itself"_s, u"drag things out"_s, u"into any app"_s}}),
    [](const testing::TestParamInfo<ShelfCase>& param) { return std::string(param.param.name); });

// Pixels of the shelf tab: the picture in the first tile, the brighter
// background and the remove button of the selected second tile.
TEST(Snapshot, ShelfTilesShowThePictureAndTheSelection)
{
    QTemporaryDir home;
    writeShelf(home);
    const QString path = home.path() + u"/shot.png"_s;
    Program program(home, true,
                    {{u"KESTROVA_SNAPSHOT"_s, path},
                     {u"KESTROVA_TAB"_s, u"shelf"_s},
                     {u"KESTROVA_SELECT"_s, u"1"_s},
                     {u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
    ASSERT_TRUE(program.process().waitForFinished(20000));
    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(1620, 1000));
    // Tiles start 80 points from the left, 100 wide with gaps of 10; the
    // thumbnails' middles lie 75 points down.
    EXPECT_EQ(image.pixelColor(2 * 130, 2 * 75), QColor(Qt::red));
    const auto background = [&](int tile) {
        // Samples 4 points in from the tile's left edge, to stay clear of what the tile shows in
        // its middle. For tile 1 that is 80 + 110 + 4 = 194 points, or pixel 388.
        return image.pixelColor(2 * (80 + 110 * tile + 4), 2 * 100).lightness();
    };
    EXPECT_GT(background(1), background(2) + 10);
    // Two unselected tiles must look alike, which shows that the difference above comes from the
    // selection and not from the background behind the tiles.
    EXPECT_NEAR(background(2), background(3), 2);
    // The white cross of the remove button, on the selected tile only.
    const auto crossIn = [&](int tile) {
        int light = 0;
        const int right = 80 + 110 * tile + 100;
        // Searches the tile's upper right corner, from 20 points inside its right edge to 4 points
        // beyond it. For tile 1 the edge is at 290 points, so the columns are pixels 540 to 587.
        for (int x = 2 * (right - 20); x < 2 * (right + 4); ++x)
            for (int y = 2 * 20; y < 2 * 50; ++y)
                light += image.pixelColor(x, y).lightness() > 200;
        return light;
    };
    // A few bright pixels are enough for the cross, while the neighbour must have none at all; a
    // light text or line in that corner of tile 2 would break the test.
    EXPECT_GT(crossIn(1), 4);
    EXPECT_EQ(crossIn(2), 0);
}

// The pictures of the documentation and the store listing come from a
// fixture through a script; made again they are the committed ones, but for
// the ages in the rows, which move on with the clock.
TEST(Snapshot, ThePicturesScriptMakesTheDocumentationsPictures)
{
    QTemporaryDir out;
    QProcess script;
    // The script gets the program to run and a temporary folder, where the new pictures are then
    // looked for. Both KESTROVA_ names must be string literals defined by the build, as
    // QStringLiteral takes nothing else.
    script.start(u"bash"_s, {QStringLiteral(KESTROVA_SOURCE_DIR) + u"/scripts/pictures"_s,
                             QStringLiteral(KESTROVA_PROGRAM), out.path()});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    for (const QString& name : {u"open"_s, u"preview"_s, u"shelf"_s, u"peek"_s}) {
        const QImage made(out.path() + u"/"_s + name + u".png"_s);
        const QImage kept(QStringLiteral(KESTROVA_SOURCE_DIR) + u"/docs/pictures/"_s + name +
                          u".png"_s);
        ASSERT_FALSE(made.isNull()) << name.toStdString();
        // Must come before the pixel loop, which uses one set of coordinates for both images. It
        // also catches a committed picture that fails to load, because a null image has the size 0
        // x 0.
        ASSERT_EQ(made.size(), kept.size()) << name.toStdString();
        qint64 differing = 0;
        for (int y = 0; y < made.height(); ++y) {
            // Pixels are compared exactly, so a change of one colour level counts as much as a
            // different colour.
            for (int x = 0; x < made.width(); ++x)
                differing += made.pixel(x, y) != kept.pixel(x, y);
        }
        // Less than one pixel in a hundred may differ. In a picture of 1620 x 1000 that is fewer
        // than 16200, which leaves room for the ages in the rows but not for a moved or recoloured
        // panel.
        EXPECT_LT(double(differing) / (qint64(made.width()) * made.height()), 0.01)
            << name.toStdString() << ": " << differing << " pixels differ";
    }
}

} // namespace

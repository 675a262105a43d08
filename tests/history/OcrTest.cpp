// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "FakeClock.h"
#include "ScopedEnv.h"
#include "history/ClipStore.h"
#include "history/OcrLines.h"
#include "history/OcrLinks.h"
#include "history/TextRecognizer.h"
#include "platform/null/NullAppIconSource.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// A piece at (x, y) of height h in normalised, y-up coordinates.
TextObservation piece(const char16_t* text, double x, double y, double h = 0.05,
                      double confidence = 0.9)
{
    // The width is the same for every piece, so the cases differ only in position, height and
    // confidence. As y points up, the y of the rectangle is its lower edge.
    return {QString::fromUtf16(text), QRectF(x, y, 0.2, h), confidence};
}

struct LinesCase
{
    const char* name;
    QList<TextObservation> observations;
    QString text;
};

class OcrBuildLines : public ::testing::TestWithParam<LinesCase>
{
};

TEST_P(OcrBuildLines, RowsTopToBottomPiecesLeftToRight)
{
    EXPECT_EQ(OCR::buildLines(GetParam().observations), GetParam().text);
}

// Pieces at 0.50 and 0.51 share a row, are ordered by x and are joined with two spaces. In the
// slanted case b is 0.015 below a and stays with it, while c, 0.035 below a, starts a new row
// although it is only 0.02 below b. A confidence of 0.31 is kept and exactly 0.3 is dropped, so
// the limit itself is excluded.
INSTANTIATE_TEST_SUITE_P(
    Cases, OcrBuildLines,
    ::testing::Values(
        LinesCase{"Nothing", {}, QString()},
        LinesCase{
            "TwoRows", {piece(u"second", 0.1, 0.3), piece(u"first", 0.1, 0.8)}, u"first\nsecond"_s},
        LinesCase{"TwoPiecesOnOneRow",
                  {piece(u"right", 0.6, 0.5), piece(u"left", 0.1, 0.51)},
                  u"left  right"_s},
        LinesCase{"SlantedLineSplits",
                  {piece(u"a", 0.1, 0.535), piece(u"b", 0.3, 0.52), piece(u"c", 0.5, 0.50)},
                  u"a  b\nc"_s},
        LinesCase{"LowConfidenceLeftOut",
                  {piece(u"kept", 0.1, 0.5, 0.05, 0.31), piece(u"noise", 0.5, 0.5, 0.05, 0.3)},
                  u"kept"_s}),
    CaseName());

struct LinksCase
{
    const char* name;
    QString text;
    QList<OCR::Link> links;
};

class OcrFindLinks : public ::testing::TestWithParam<LinksCase>
{
};

TEST_P(OcrFindLinks, WebThenMailThenPhones)
{
    EXPECT_EQ(OCR::links(GetParam().text), GetParam().links);
}

OCR::Link link(const char16_t* title, const char* url)
{
    return {QString::fromUtf16(title), QUrl(QString::fromLatin1(url))};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OcrFindLinks,
    ::testing::Values(
        LinksCase{"Empty", QString(), {}},
        LinksCase{"LookAlikeHost",
                  u"https://\u0430pple.com/login"_s,
                  {link(u"xn--pple-43d.com", "https://xn--pple-43d.com/login")}},
        LinksCase{
            "AllKinds",
            u"Call +7 (912) 345-67-89 or write to ann@mail.ru.\nSee https://example.com/a, www.kestrova.org"_s,
            {link(u"example.com", "https://example.com/a"),
             link(u"www.kestrova.org", "http://www.kestrova.org"),
             link(u"ann@mail.ru", "mailto:ann@mail.ru"),
             link(u"+7 (912) 345-67-89", "tel:+79123456789")}},
        // Only web and mail addresses open from a picture.
        LinksCase{"OtherSchemesAreNoLinks",
                  u"file:///etc/passwd smb://server/share vscode://ext/run HTTPS://Example.com/x"_s,
                  {link(u"example.com", "https://example.com/x")}},
        LinksCase{"EightPrefixedEleven",
                  u"тел. 8 912 345 67 89"_s,
                  {link(u"8 912 345 67 89", "tel:89123456789")}},
        LinksCase{"RejectedNumbers", u"code 123-45-67, +1 234 567 89, 2024-05-01"_s, {}},
        LinksCase{
            "CutToFour",
            u"a.com/x https://a.org https://b.org https://c.org https://d.org https://e.org https://f.org"_s,
            {link(u"a.com", "http://a.com/x"), link(u"a.org", "https://a.org"),
             link(u"b.org", "https://b.org"), link(u"c.org", "https://c.org")}},
        LinksCase{"PhoneEndsWithItsLine",
                  u"Tel 8 800 555 35 35\n2024"_s,
                  {link(u"8 800 555 35 35", "tel:88005553535")}},
        LinksCase{"PhoneEndsAtAWideGap",
                  u"+7 912 345 67 89  24/7"_s,
                  {link(u"+7 912 345 67 89", "tel:+79123456789")}},
        LinksCase{"PhoneAcrossLinesIsTwoNumbers", u"+7 912\n345 67 89 01"_s, {}},
        LinksCase{"BareHosts",
                  u"Code at github.com/kestrova, docs on Example.org."_s,
                  {link(u"github.com", "http://github.com/kestrova"),
                   link(u"example.org", "http://Example.org")}},
        LinksCase{
            "FileNamesAreNotHosts", u"see README.md, main.py and libfoo.so.6 or v1.2.3"_s, {}},
        LinksCase{"BracketsOfTheAddressStay",
                  u"(see https://en.wikipedia.org/wiki/Mercury_(planet)), [www.a.org/x]"_s,
                  {link(u"en.wikipedia.org", "https://en.wikipedia.org/wiki/Mercury_(planet)"),
                   link(u"www.a.org", "http://www.a.org/x")}},
        LinksCase{"MailtoKeepsItsWholeText",
                  u"write to mailto:ann@mail.ru or bob@mail.ru"_s,
                  {link(u"mailto:ann@mail.ru", "mailto:ann@mail.ru"),
                   link(u"bob@mail.ru", "mailto:bob@mail.ru")}}),
    CaseName());

// Draws the lines into a PNG and returns its path. The name becomes the file name, so a second
// call with the same name in one directory overwrites the first picture.
QString render(const QTemporaryDir& dir, const char* name, const QStringList& lines, QSize size,
               QColor background = Qt::white, QColor ink = Qt::black)
{
    // The format needs an alpha channel, or a transparent background would be lost.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setPen(ink);
    // The y given to drawText is the baseline: lines sit at 50, 100 and so on, so two lines need a
    // picture somewhat taller than 100 pixels.
    for (qsizetype i = 0; i < lines.size(); ++i)
        painter.drawText(20, 50 + int(i) * 50, lines[i]);
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString path = dir.path() + u'/' + QLatin1StringView(name) + u".png";
    image.save(path);
    return path;
}

TEST(OcrRecognizeNow, ReadsRenderedText)
{
    QTemporaryDir dir;
    EXPECT_EQ(OCR::recognizeNow(render(dir, "english", {u"Hello world"_s}, {400, 80})),
              u"Hello world"_s);
    EXPECT_EQ(OCR::recognizeNow(render(dir, "russian", {u"Привет мир"_s}, {400, 80})),
              u"Привет мир"_s);
    EXPECT_EQ(
        OCR::recognizeNow(render(dir, "two", {u"First line"_s, u"Second line"_s}, {400, 130})),
        u"First line\nSecond line"_s);
    // Too narrow to read: no text, without asking the engine.
    EXPECT_EQ(OCR::recognizeNow(render(dir, "narrow", {u"x"_s}, {23, 100})), QString());
    // A missing file gives an empty text, not std::nullopt; the latter means that no recognition
    // was possible.
    EXPECT_EQ(OCR::recognizeNow(dir.path() + u"/missing.png"_s), QString());
}

struct ClearCase
{
    const char* name;
    QColor ink;
};

class OcrOnAClearBackground : public ::testing::TestWithParam<ClearCase>
{
};

// Copied interface elements and logos: text on fully transparent pixels.
TEST_P(OcrOnAClearBackground, ReadsTheText)
{
    QTemporaryDir dir;
    const QString path = render(dir, GetParam().name, {u"Hello world"_s}, {400, 80},
                                Qt::transparent, GetParam().ink);
    EXPECT_EQ(OCR::recognizeNow(path), u"Hello world"_s);
}

// Black and white ink are both needed: transparent pixels simply turned black would hide the
// first, and turned white the second.
INSTANTIATE_TEST_SUITE_P(Cases, OcrOnAClearBackground,
                         ::testing::Values(ClearCase{"DarkText", Qt::black},
                                           ClearCase{"LightText", Qt::white},
                                           ClearCase{"ColouredText", QColor(20, 60, 160)}),
                         CaseName());

TEST(OcrRecognizeNow, WithoutLanguageDataThereIsNoResult)
{
    QTemporaryDir dir;
    const QString path = render(dir, "english", {u"Hello world"_s}, {400, 80});
    // Tesseract looks for its language data under this variable, and the temporary directory has
    // none.
    ScopedEnv prefix("TESSDATA_PREFIX", QFile::encodeName(dir.path()));
    // Starts with a value, so std::nullopt below can only have come from the call.
    std::optional<QString> result = u"unset"_s;
    // The engine is made per thread: a fresh thread looks for the data anew.
    std::thread([&] { result = OCR::recognizeNow(path); }).join();
    EXPECT_EQ(result, std::nullopt);
}

// Holds recognitions until the test finishes them.
class HeldRecognizer final : public TextRecognizer
{
public:
    struct Job
    {
        QString path;
        Completion completion;
    };
    // Nothing is recognised here. The test itself calls a stored completion, on its own thread and
    // at a moment of its choosing, which makes overlapping requests and late results repeatable.
    // The context object is ignored.
    void recognize(const QString& path, QObject*, Completion done) override
    {
        jobs.append({path, std::move(done)});
    }
    QList<Job> jobs;
};

class OcrStoreTest : public ::testing::Test
{
protected:
    // Done in the constructor body because m_recognizer is declared after m_store and exists only
    // by then.
    OcrStoreTest() { m_store.setRecognizer(&m_recognizer); }

    // Adds a plain picture with red level n and returns the entry the store hands back. The same n
    // gives the same PNG bytes and so the same hash, but a new id; a different n gives a different
    // picture.
    ClipItem image(int n)
    {
        QImage picture(30, 20, QImage::Format_RGB32);
        picture.fill(QColor(n, 0, 0));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        ClipItem item;
        item.id = QUuid::createUuid();
        item.kind = ClipKind::image;
        // Name and hash both come from the PNG bytes, so equal pictures also share a file name.
        item.imageName = ClipStore::hash(png).left(24) + u".png";
        item.hash = u"i:"_s + ClipStore::hash(png);
        return *m_store.addImage(item, png);
    }

    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + u"/settings.json"};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    // Members are initialised in the order of declaration, so everything passed here has to be
    // declared above.
    ClipStore m_store{m_dir.path() + u"/data", m_settings, m_clock, m_icons};
    HeldRecognizer m_recognizer;
};

TEST_F(OcrStoreTest, SamePictureTwiceStartsOneRecognition)
{
    const ClipItem first = image(1);
    m_store.recognizeIfNeeded(first);
    const ClipItem again = image(1); // copied again while the first still runs
    m_store.recognizeIfNeeded(again);
    ASSERT_EQ(m_recognizer.jobs.size(), 1);
    // The pending recognition is still listed under the id of the first copy.
    EXPECT_TRUE(m_store.ocrPending().contains(first.id));

    std::optional<ClipItem> done;
    // Finishing the one job has to clear the pending set and put the text on the front entry.
    m_recognizer.jobs.first().completion(u"text"_s);
    EXPECT_TRUE(m_store.ocrPending().isEmpty());
    EXPECT_EQ(m_store.items().first().ocrText, u"text"_s);
    // Recognised once, for good; the empty result counts as done too.
    m_store.recognizeIfNeeded(m_store.items().first());
    EXPECT_EQ(m_recognizer.jobs.size(), 1);
}

TEST_F(OcrStoreTest, NoLanguageDataLeavesTheEntryWaiting)
{
    const ClipItem picture = image(3);
    m_store.recognizeIfNeeded(picture);
    ASSERT_EQ(m_recognizer.jobs.size(), 1);
    // std::nullopt means that no attempt could be made, unlike an empty text. The entry leaves the
    // pending set but its ocrText stays unset, which is what lets the backfill ask again.
    m_recognizer.jobs.first().completion(std::nullopt);
    EXPECT_TRUE(m_store.ocrPending().isEmpty());
    EXPECT_FALSE(m_store.items().first().ocrText);
    m_store.backfillOCR(); // the data may be there by now
    EXPECT_EQ(m_recognizer.jobs.size(), 2);
}

TEST_F(OcrStoreTest, BackfillQueuesFrontFirstAndDropsDeletedResults)
{
    // New entries go to the front, so after the three additions the order is text, newer, older.
    const ClipItem older = image(1);
    const ClipItem newer = image(2);
    ClipItem text;
    text.id = QUuid::createUuid();
    text.text = u"t"_s;
    text.hash = u"t:1"_s;
    m_store.add(text);

    // With the setting off the backfill must queue nothing, even though two pictures are waiting.
    m_settings.set(u"ocr"_s, false);
    m_store.backfillOCR();
    EXPECT_TRUE(m_recognizer.jobs.isEmpty());

    m_settings.set(u"ocr"_s, true);
    m_store.backfillOCR();
    // Two jobs for three entries: the text entry is passed over.
    ASSERT_EQ(m_recognizer.jobs.size(), 2);
    EXPECT_EQ(m_recognizer.jobs[0].path, *m_store.imageURL(newer));
    EXPECT_EQ(m_recognizer.jobs[1].path, *m_store.imageURL(older));

    // Deleted while its job is still held. The late result must not bring the entry back, yet its
    // id still has to leave the pending set.
    m_store.deleteItem(newer.id);
    m_recognizer.jobs[0].completion(u"lost"_s);
    m_recognizer.jobs[1].completion(QString());
    EXPECT_TRUE(m_store.ocrPending().isEmpty());
    ASSERT_EQ(m_store.items().size(), 2);
    // Index 1 is the older picture, behind the text. An unset ocrText would not equal an empty
    // QString, so this shows that the empty result was stored as a finished one.
    EXPECT_EQ(m_store.items()[1].ocrText, QString());
}

TEST(TesseractRecognizer, CompletesOnTheMainThread)
{
    QTemporaryDir dir;
    const QString path = render(dir, "bg", {u"Background"_s}, {400, 80});
    SystemClock clock;
    TesseractRecognizer recognizer(clock);
    QObject context;
    QString result;
    bool onMain = false;
    recognizer.recognize(path, &context, [&](const std::optional<QString>& text) {
        // A missing result becomes an empty string, which the wait below does not accept, so the
        // test then fails by timeout.
        result = text.value_or(QString());
        onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    // qWaitFor keeps the event loop running, and a completion handed over to the main thread
    // depends on that; a plain blocking wait would hold it up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !result.isEmpty(); }, 30000));
    EXPECT_EQ(result, u"Background"_s);
    EXPECT_TRUE(onMain);
}

TEST(TesseractRecognizer, LetsTheEngineGoWhenIdleAndLoadsItAgain)
{
    using namespace std::chrono_literals;
    QTemporaryDir dir;
    const QString path = render(dir, "idle", {u"Hello world"_s}, {400, 80});
    FakeClock clock;
    TesseractRecognizer recognizer(clock);
    // Runs one recognition to its end and returns the text. The completion writes to a local
    // variable, so the lambda has to wait for it before returning. If no text arrives within 30
    // seconds, the check fails and an empty string comes back.
    const auto recognise = [&] {
        QObject context;
        std::optional<QString> result;
        recognizer.recognize(path, &context,
                             [&](const std::optional<QString>& text) { result = text; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 30000));
        return result.value_or(QString());
    };

    // Creating the recognizer loads nothing; the engine arrives with the first request.
    EXPECT_FALSE(recognizer.holdsEngine());
    EXPECT_EQ(recognise(), u"Hello world"_s);
    EXPECT_TRUE(recognizer.holdsEngine());
    // The idle limit is 60 seconds: after 59 the release is still a pending task on the clock, and
    // one more second makes it due.
    clock.advance(59s);
    EXPECT_EQ(clock.pendingTasks(), 1);
    clock.advance(1s);
    // The engine need not be gone the moment the clock advances, so the test waits for it in real
    // time, up to 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !recognizer.holdsEngine(); }, 5000));

    EXPECT_EQ(recognise(), u"Hello world"_s);
    EXPECT_TRUE(recognizer.holdsEngine());
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/TextRecognizer.h"

#include "base/Clock.h"
#include "history/ImageDecode.h"
#include "history/OcrLines.h"
#include "history/TesseractLibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStringList>
#include <malloc.h>
#include <memory>

// An engine exists only once the library was loaded.
void TesseractDeleter::operator()(tesseract::TessBaseAPI* api) const
{
    const TesseractLibrary& library = *TesseractLibrary::get();
    library.end(api);
    library.deleteApi(api);
}

namespace {

constexpr int minimumWidth = 24;
constexpr int minimumHeight = 12;
constexpr int deadlineMs = 30000;

QString tessdataFolder()
{
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    return prefix.isEmpty() ? QStringLiteral("/usr/share/tesseract-ocr/5/tessdata") : prefix;
}

using Tesseract = std::unique_ptr<tesseract::TessBaseAPI, TesseractDeleter>;

Tesseract makeEngine()
{
    const TesseractLibrary* library = TesseractLibrary::get();
    if (!library)
        return nullptr;
    const QString folder = tessdataFolder();
    QStringList languages;
    for (const char* language : {"rus", "eng", "ukr"}) {
        if (QFile::exists(folder + u'/' + QLatin1StringView(language) + u".traineddata"))
            languages.append(QLatin1StringView(language));
    }
    if (languages.isEmpty())
        return nullptr;
    Tesseract made(library->create());
    if (library->init(made.get(), QFile::encodeName(folder).constData(),
                      languages.join(u'+').toLatin1().constData(), tesseract::OEM_LSTM_ONLY) != 0)
        return nullptr;
    library->setPageSegMode(made.get(), tesseract::PSM_AUTO);
    return made;
}

// Transparent pixels have no colour of their own: dark text on a clear
// background would turn black on black when the alpha is dropped. The
// picture is laid on white, or on black when what it shows is mostly light.
QImage onContrastingBackground(const QImage& picture)
{
    if (!picture.hasAlphaChannel())
        return picture;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    double weighted = 0;
    double weight = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const double alpha = qAlpha(line[x]);
            weighted += alpha * qGray(line[x]);
            weight += alpha;
        }
    }
    const bool light = weight > 0 && weighted / weight > 127;
    QImage laid(argb.size(), QImage::Format_RGB32);
    laid.fill(light ? Qt::black : Qt::white);
    QPainter painter(&laid);
    painter.drawImage(0, 0, argb);
    return laid;
}

// Recognises with `engine`, made first when there is none: loading the
// language models takes far longer than recognising a screenshot. Without
// language data it is tried again at the next use, so data installed while
// the program runs is found.
std::optional<QString> recognizeWith(Tesseract& engine, const QString& imagePath)
{
    QImage image = ImageDecode::fromFile(imagePath);
    if (image.isNull() || image.width() < minimumWidth || image.height() < minimumHeight)
        return QString();
    if (!engine)
        engine = makeEngine();
    tesseract::TessBaseAPI* api = engine.get();
    if (!api)
        return std::nullopt;
    const TesseractLibrary& library = *TesseractLibrary::get();
    image = onContrastingBackground(image).convertToFormat(QImage::Format_Grayscale8);
    library.setImage(api, image.constBits(), image.width(), image.height(), 1,
                     int(image.bytesPerLine()));
    library.setSourceResolution(api, 96); // screen pixels
    const std::unique_ptr<ETEXT_DESC, decltype(library.deleteMonitor)> monitor(
        library.createMonitor(), library.deleteMonitor);
    library.setDeadline(monitor.get(), deadlineMs);
    if (library.recognize(api, monitor.get()) != 0) {
        library.clear(api);
        return QString();
    }
    QList<TextObservation> observations;
    const std::unique_ptr<TessResultIterator, decltype(library.deleteIterator)> it(
        library.iterator(api), library.deleteIterator);
    const double width = image.width();
    const double height = image.height();
    if (it) {
        do {
            const std::unique_ptr<char, decltype(library.deleteText)> text(
                library.text(it.get(), tesseract::RIL_TEXTLINE), library.deleteText);
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!text ||
                !library.boundingBox(library.pageIterator(it.get()), tesseract::RIL_TEXTLINE, &left,
                                     &top, &right, &bottom))
                continue;
            const QString line = QString::fromUtf8(text.get()).trimmed();
            if (line.isEmpty())
                continue;
            // Pixel boxes, y downwards, to normalised boxes with y upwards.
            const QRectF box(left / width, 1.0 - bottom / height, (right - left) / width,
                             (bottom - top) / height);
            observations.append(
                {line, box, library.confidence(it.get(), tesseract::RIL_TEXTLINE) / 100.0});
        } while (library.next(it.get(), tesseract::RIL_TEXTLINE));
    }
    library.clear(api);
    return OCR::buildLines(observations);
}

} // namespace

namespace OCR {

std::optional<QString> recognizeNow(const QString& imagePath)
{
    // One engine per thread, kept for the life of the thread.
    thread_local Tesseract engine;
    return recognizeWith(engine, imagePath);
}

} // namespace OCR

TesseractRecognizer::TesseractRecognizer(Clock& clock, std::chrono::milliseconds idleRelease)
    : m_clock(clock), m_idleRelease(idleRelease)
{
    m_thread.setObjectName(QStringLiteral("kestrova.ocr"));
    m_worker.moveToThread(&m_thread);
    m_thread.start(QThread::LowestPriority);
}

TesseractRecognizer::~TesseractRecognizer()
{
    m_thread.quit();
    m_thread.wait();
}

void TesseractRecognizer::recognize(const QString& imagePath, QObject* context,
                                    Completion completion)
{
    ++m_running;
    m_release.reset();
    QPointer<QObject> target(context);
    QMetaObject::invokeMethod(
        &m_worker,
        [this, imagePath, target, completion = std::move(completion)] {
            const std::optional<QString> text = recognizeWith(m_engine, imagePath);
            m_holdsEngine = m_engine != nullptr;
            // Whether the context is still there is asked on the main thread,
            // where it is destroyed: asking here could race with that. The
            // recognizer outlives its thread's queued calls, not the main
            // thread's, hence the application as the receiver.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [this, alive = QPointer<QObject>(&m_worker), target, completion, text] {
                    if (alive && --m_running == 0)
                        m_release = m_clock.after(m_idleRelease, [this] { releaseEngine(); });
                    if (target)
                        completion(text);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void TesseractRecognizer::releaseEngine()
{
    m_release.reset();
    // Only scheduled while no recognition is under way; one asked for after
    // this is queued behind it and loads the engine again.
    QMetaObject::invokeMethod(
        &m_worker,
        [this] {
            m_engine.reset();
            m_holdsEngine = false;
            // glibc keeps freed pages in this thread's arena; hand them back.
            ::malloc_trim(0);
        },
        Qt::QueuedConnection);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class ScheduledTask;
namespace tesseract {
class TessBaseAPI;
}

// Ends and deletes a Tesseract engine.
struct TesseractDeleter
{
    void operator()(tesseract::TessBaseAPI* api) const;
};

// Recognises the text in image files in the background, one at a time.
class TextRecognizer
{
public:
    virtual ~TextRecognizer() = default;
    // `completion` runs on the main thread with the text (empty when there is
    // none), unless `context` is gone by then. No text at all (absent) means
    // nothing could be recognised here, not even nothing: no language data.
    using Completion = std::function<void(const std::optional<QString>&)>;
    virtual void recognize(const QString& imagePath, QObject* context, Completion completion) = 0;
};

namespace OCR {

// Blocking recognition with Tesseract (Russian, English, Ukrainian, as far
// as installed) on the calling thread. Given up after 30 s. Absent when no
// language data can be loaded.
std::optional<QString> recognizeNow(const QString& imagePath);

} // namespace OCR

// Recognises like OCR::recognizeNow on one worker thread of lowest priority.
// The engine holds tens of megabytes of language models: it is let go when
// nothing has been recognised for a while and loaded again for the next image.
class TesseractRecognizer final : public TextRecognizer
{
public:
    static constexpr std::chrono::milliseconds defaultIdleRelease{60000};

    explicit TesseractRecognizer(Clock& clock,
                                 std::chrono::milliseconds idleRelease = defaultIdleRelease);
    ~TesseractRecognizer() override;
    void recognize(const QString& imagePath, QObject* context, Completion completion) override;
    // Whether the language models are loaded at this moment.
    bool holdsEngine() const { return m_holdsEngine; }

private:
    void releaseEngine();

    Clock& m_clock;
    const std::chrono::milliseconds m_idleRelease;
    int m_running = 0;
    std::unique_ptr<ScheduledTask> m_release;
    std::unique_ptr<tesseract::TessBaseAPI, TesseractDeleter> m_engine; // used on m_thread only
    std::atomic<bool> m_holdsEngine = false;
    QThread m_thread;
    QObject m_worker; // lives on m_thread; queued calls to it run there in order
};

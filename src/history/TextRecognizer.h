#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <functional>
#include <optional>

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

// Runs OCR::recognizeNow on one worker thread of lowest priority.
class TesseractRecognizer final : public TextRecognizer
{
public:
    TesseractRecognizer();
    ~TesseractRecognizer() override;
    void recognize(const QString& imagePath, QObject* context, Completion completion) override;

private:
    QThread m_thread;
    QObject m_worker; // lives on m_thread; queued calls to it run there in order
};

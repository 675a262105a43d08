// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Text recognition figures: our recognition against the tesseract program on
// the same screenshot, and the character error rate on rendered screenshots.
#include "SampleHistory.h"
#include "base/Clock.h"
#include "history/ClipStore.h"
#include "history/HistoryFile.h"
#include "history/TextRecognizer.h"
#include "platform/null/NullAppIconSource.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Measures text recognition on screenshots that are drawn here from fixed phrases. The phrases are
// numbered, painted in two columns, saved as a PNG in a temporary directory, and the path then
// goes to the recogniser or to the tesseract program. The number at the end of a line is what
// later ties recognised text back to the line that was drawn. The last benchmark leaves timing
// aside and follows the memory of the process while an engine is loaded and then left idle.
// Drawing text needs a QGuiApplication to exist before the benchmarks run.
const QStringList english = {u"The quarterly report is due on Friday morning"_s,
                             u"Please review the attached invoice"_s,
                             u"Meeting moved to the second floor"_s,
                             u"Build finished with two warnings"_s,
                             u"Remember to back up your files"_s,
                             u"Open the settings and choose a theme"_s,
                             u"Delivery expected between nine and noon"_s,
                             u"Your password will expire soon"_s};
const QStringList russian = {
    u"Отчёт за квартал нужно сдать в пятницу"_s, u"Проверьте приложенный счёт"_s,
    u"Встреча перенесена на второй этаж"_s,      u"Сборка завершена с двумя предупреждениями"_s,
    u"Не забудьте сохранить свои файлы"_s,       u"Откройте настройки и выберите тему"_s,
    u"Доставка ожидается с девяти до полудня"_s, u"Срок действия пароля скоро истечёт"_s};
const QStringList ukrainian = {
    u"Звіт за квартал треба здати в пʼятницю"_s,    u"Перевірте доданий рахунок"_s,
    u"Зустріч перенесено на другий поверх"_s,       u"Збірку завершено з двома попередженнями"_s,
    u"Не забудьте зберегти свої файли"_s,           u"Відкрийте налаштування та оберіть тему"_s,
    u"Доставка очікується з девʼятої до полудня"_s, u"Термін дії пароля скоро мине"_s};

// A 1920 x 1080 screenshot of `lines` in two columns at `pixels` high text.
QImage screenshot(const QStringList& lines, int pixels)
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(250, 250, 250));
    QPainter painter(&image);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int column = i < lines.size() / 2 ? 0 : 1;
        const int row = int(column == 0 ? i : i - lines.size() / 2);
        painter.drawText(60 + column * 960, 80 + row * (pixels * 2), lines[i]);
    }
    return image;
}

QStringList sample(const QStringList& phrases, int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(phrases[i % phrases.size()] + u' ' + QString::number(i + 1));
    return lines;
}

// Levenshtein distance in UTF-16 units, keeping two rows instead of the full table: "floor"
// against "flor" gives 1.
int distance(const QString& a, const QString& b)
{
    std::vector<int> previous(size_t(b.size()) + 1), current(size_t(b.size()) + 1);
    // Row zero: reaching the first j characters of b from nothing takes j insertions. It is also
    // the answer when a is empty.
    for (qsizetype j = 0; j <= b.size(); ++j)
        previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        current[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            // The diagonal step is free when the characters match. The other two candidates below
            // are a deletion from a and an insertion from b, at one edit each.
            const int substitution = previous[size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[size_t(j)] =
                std::min({previous[size_t(j)] + 1, current[size_t(j - 1)] + 1, substitution});
        }
        // The finished row becomes `previous`, which is why the result is read from there after
        // the loop. The old row is overwritten in the next round.
        std::swap(previous, current);
    }
    return previous[size_t(b.size())];
}

// Pairs every rendered line with the recognised piece that ends in the same
// line number, and counts the edits between them; a line not found at all
// counts as wholly wrong.
double characterErrorRate(const QStringList& truth, const QString& recognised)
{
    QHash<QString, QString> byNumber;
    for (const QString& line : recognised.split(u'\n', Qt::SkipEmptyParts)) {
        // Text from both columns can come back on one output line, separated by a wider gap.
        // Splitting at two spaces parts them, while the single spaces inside a phrase survive.
        for (const QString& part : line.split(QStringLiteral("  "), Qt::SkipEmptyParts)) {
            const QString piece = part.simplified();
            // Keyed by the last word, so "Please review the attached invoice 2" is stored under
            // "2". A later piece with the same last word replaces the earlier one.
            byNumber.insert(piece.section(u' ', -1), piece);
        }
    }
    qsizetype characters = 0;
    qsizetype errors = 0;
    for (const QString& line : truth) {
        characters += line.size();
        const auto found = byNumber.constFind(line.section(u' ', -1));
        // Surplus recognised characters count as edits too, so the rate can exceed 1 when a piece
        // is much longer than its line.
        errors += found == byNumber.cend() ? line.size() : distance(line, *found);
    }
    return double(errors) / double(characters);
}

void BM_RecognizeScreenshot(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/shot.png";
    screenshot(sample(english + russian, 40), 14).save(path);
    OCR::recognizeNow(path); // the engine loads once per process
    for (auto _ : state)
        benchmark::DoNotOptimize(OCR::recognizeNow(path));
}
BENCHMARK(BM_RecognizeScreenshot)->Unit(benchmark::kMillisecond)->Iterations(3);

// Uses the same picture as BM_RecognizeScreenshot, but a new process starts in each iteration, so
// program start and loading the language data are part of the figure.
void BM_TesseractProgram(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/shot.png";
    screenshot(sample(english + russian, 40), 14).save(path);
    for (auto _ : state) {
        QProcess tesseract;
        tesseract.start(QStringLiteral("tesseract"),
                        {path, u"stdout"_s, u"-l"_s, u"rus+eng+ukr"_s, u"--dpi"_s, u"96"_s});
        // Blocks for up to two minutes, well beyond QProcess's default of 30 seconds, and collects
        // the output meanwhile.
        tesseract.waitForFinished(120000);
        benchmark::DoNotOptimize(tesseract.readAllStandardOutput());
    }
}
BENCHMARK(BM_TesseractProgram)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CharacterErrorRate(benchmark::State& state)
{
    // Indexed by the "lang" argument: 0 English, 1 Russian, 2 Ukrainian. The order must match the
    // values passed at registration.
    const QStringList* languages[] = {&english, &russian, &ukrainian};
    const QStringList truth = sample(*languages[state.range(0)], 24);
    const int pixels = int(state.range(1));
    QTemporaryDir dir;
    const QString path = dir.path() + u"/cer.png";
    screenshot(truth, pixels).save(path);
    double rate = 0;
    // No result becomes an empty string, in which no line is found, so it reports 100 percent.
    for (auto _ : state)
        rate = characterErrorRate(truth, OCR::recognizeNow(path).value_or(QString()));
    state.counters["CERpercent"] = rate * 100;
}
BENCHMARK(BM_CharacterErrorRate)
    ->ArgsProduct({{0, 1, 2}, {13, 16}})
    ->ArgNames({"lang", "px"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100.
// Returns 0 if the file cannot be read.
double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(::sysconf(_SC_PAGESIZE)) / 1048576.0
                             : 0;
}

// Waits while still delivering timers and queued calls, which a plain sleep would hold up.
void runEventLoop(std::chrono::milliseconds duration)
{
    QEventLoop loop;
    QTimer::singleShot(duration, &loop, &QEventLoop::quit);
    loop.exec();
}

// Resident memory of a program holding 5,000 entries: before any
// recognition, right after one screenshot, and once the idle engine has gone.
void BM_ResidentMemoryOfRecognition(benchmark::State& state)
{
    QTemporaryDir dir;
    {
        // The enclosing block destroys the file object, which flushes and closes it before a
        // ClipStore is built on this directory.
        QFile file(dir.path() + u"/history.json");
        file.open(QIODevice::WriteOnly);
        file.write(HistoryFile::encode(sampleHistory(5000)));
    }
    const QString path = dir.path() + u"/shot.png";
    screenshot(sample(english + russian, 40), 14).save(path);
    SystemClock clock;
    NullAppIconSource icons;
    for (auto _ : state) {
        Settings settings(dir.path() + u"/settings.json");
        settings.set(u"maxItems"_s, 5000);
        ClipStore store(dir.path(), settings, clock, icons);
        TesseractRecognizer recognizer(clock);
        runEventLoop(std::chrono::milliseconds(500));
        state.counters["idleMB"] = residentMegabytes();
        QEventLoop recognised;
        // The callback has to arrive through the event loop, since a quit() issued before exec()
        // has no effect.
        recognizer.recognize(path, &recognised,
                             [&](const std::optional<QString>&) { recognised.quit(); });
        recognised.exec();
        state.counters["recognisedMB"] = residentMegabytes();
        runEventLoop(std::chrono::seconds(70));
        state.counters["after70sMB"] = residentMegabytes();
        // Reported as 1 or 0, which tells whether the last memory figure was taken with the engine
        // still loaded.
        state.counters["engineHeld"] = recognizer.holdsEngine();
    }
}
BENCHMARK(BM_ResidentMemoryOfRecognition)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

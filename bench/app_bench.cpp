// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on the display in DISPLAY, with 5,000 text entries in its
// history (KESTROVA_BENCH_ENTRIES sets another number): time from starting
// the process until it watches the clipboard, its resident memory and CPU
// once it is idle, how soon a copy is recorded and what a copy costs it in
// CPU and bytes written. KESTROVA_BENCH_PROGRAM runs another build of the
// program instead, to compare two versions in one run. Each launch is the
// program's second start on its history: the first one took the history
// file in.
#include "SampleHistory.h"
#include "history/HistoryFile.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

// One start of the program with its own folders and the sample history.
class Launch
{
public:
    explicit Launch(const QList<ClipItem>& items = sampleHistory(benchEntries()))
    {
        QFile::setPermissions(m_home.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile history(m_home.path() + u"/history.json"_s);
        history.open(QIODevice::WriteOnly);
        history.write(HistoryFile::encode(items));
        history.close();
        writeLargeLimit(m_home.path() + u"/config"_s);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(
            u"QT_QPA_PLATFORM"_s); // ours is offscreen; the program needs the display
        environment.insert(u"KESTROVA_DATA_DIR"_s, m_home.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, m_home.path() + u"/config"_s);
        environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
        environment.insert(u"QT_LOGGING_RULES"_s, u"kestrova.startup.debug=true"_s);
        environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
        m_process.setProcessEnvironment(environment);
        m_process.setReadChannel(QProcess::StandardError);
        if (startAndWaitUntilWatching() >= 0 && command(u"quit"_s))
            m_process.waitForFinished(60000);
    }

    // Bytes the process has caused to be written to storage so far.
    qint64 writtenBytes() const
    {
        QFile io(u"/proc/%1/io"_s.arg(m_process.processId()));
        io.open(QIODevice::ReadOnly);
        for (const QByteArray& line : io.readAll().split('\n')) {
            if (line.startsWith("write_bytes:"))
                return line.mid(12).trimmed().toLongLong();
        }
        return -1;
    }

    // Runs a command of the command line against this program.
    bool command(const QString& name) const
    {
        QProcess client;
        client.setProcessEnvironment(m_process.processEnvironment());
        client.start(program(), {name});
        return client.waitForFinished(10000) && client.exitCode() == 0;
    }
    ~Launch()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Starts the program; returns the seconds until it reported watching the clipboard.
    double startAndWaitUntilWatching()
    {
        QElapsedTimer timer;
        timer.start();
        m_process.start(program(), {});
        QByteArray output;
        while (!output.contains("watching the clipboard")) {
            if (!m_process.waitForReadyRead(10000))
                return -1;
            output += m_process.readAllStandardError();
        }
        return double(timer.nsecsElapsed()) / 1e9;
    }

    // CPU seconds the process has used so far, all threads.
    double cpuSeconds() const
    {
        QFile stat(u"/proc/%1/stat"_s.arg(m_process.processId()));
        stat.open(QIODevice::ReadOnly);
        const QByteArray text = stat.readAll();
        // Fields after the command name, which is in parentheses.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

    // Times any thread of the process was switched in after waiting or being preempted.
    qint64 wakeUps() const
    {
        qint64 total = 0;
        const QString tasks = u"/proc/%1/task"_s.arg(m_process.processId());
        for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile status(tasks + u'/' + task + u"/status"_s);
            status.open(QIODevice::ReadOnly);
            for (const QByteArray& line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:") ||
                    line.startsWith("nonvoluntary_ctxt_switches:"))
                    total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
            }
        }
        return total;
    }

    double residentMegabytes() const
    {
        QFile status(u"/proc/%1/status"_s.arg(m_process.processId()));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
        }
        return -1;
    }

private:
    static QString program()
    {
        return qEnvironmentVariable("KESTROVA_BENCH_PROGRAM", QStringLiteral(KESTROVA_PROGRAM));
    }

    QTemporaryDir m_home;
    QProcess m_process;
};

void BM_StartupUntilWatchingTheClipboard(benchmark::State& state)
{
    for (auto _ : state) {
        Launch launch;
        const double seconds = launch.startAndWaitUntilWatching();
        if (seconds < 0) {
            state.SkipWithError("the program did not start watching the clipboard");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartupUntilWatchingTheClipboard)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_IdleResidentMemory(benchmark::State& state)
{
    for (auto _ : state) {
        Launch launch;
        if (launch.startAndWaitUntilWatching() < 0) {
            state.SkipWithError("the program did not start watching the clipboard");
            return;
        }
        // Past the delayed recognition pass at three seconds.
        QThread::sleep(5);
        state.counters["rss_MB"] = launch.residentMegabytes();
    }
}
BENCHMARK(BM_IdleResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// Whether the program shows its panel (the peek after a copy): a window of
// that name is mapped.
class PanelWatch
{
public:
    PanelWatch() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {}

    bool shown()
    {
        if (m_windows.isEmpty()) {
            QProcess xdotool;
            xdotool.start(u"xdotool"_s, {u"search"_s, u"--name"_s, u"^Kestrova$"_s});
            xdotool.waitForFinished(5000);
            for (const QByteArray& id : xdotool.readAllStandardOutput().split('\n')) {
                if (id.toUInt() != 0)
                    m_windows.append(id.toUInt());
            }
        }
        return std::any_of(m_windows.cbegin(), m_windows.cend(), [this](xcb_window_t window) {
            const auto cookie = xcb_get_window_attributes(m_connection.get(), window);
            const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
                xcb_get_window_attributes_reply(m_connection.get(), cookie, nullptr), free);
            return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
        });
    }

    // Milliseconds until shown() is `wanted`, polled every millisecond; -1 past 5 s.
    double waitUntil(bool wanted, const QElapsedTimer& since)
    {
        while (shown() != wanted) {
            if (since.elapsed() > 5000)
                return -1;
            QThread::usleep(1000);
        }
        return double(since.nsecsElapsed()) / 1e6;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    QList<xcb_window_t> m_windows;
};

bool copy(const QString& type, const QByteArray& bytes)
{
    QProcess xclip;
    xclip.start(u"xclip"_s, {u"-selection"_s, u"clipboard"_s, u"-t"_s, type, u"-i"_s});
    xclip.write(bytes);
    xclip.closeWriteChannel();
    return xclip.waitForFinished(10000) && xclip.exitCode() == 0;
}

// Started, watching, past the delayed recognition pass, the pointer far from the top.
bool settle(Launch& launch)
{
    QProcess::execute(u"xdotool"_s, {u"mousemove"_s, u"10"_s, u"700"_s});
    if (launch.startAndWaitUntilWatching() < 0)
        return false;
    QThread::sleep(5);
    return true;
}

void BM_IdleMinute(benchmark::State& state)
{
    for (auto _ : state) {
        Launch launch;
        if (!settle(launch)) {
            state.SkipWithError("the program did not start watching the clipboard");
            return;
        }
        const double cpu = launch.cpuSeconds();
        const qint64 wakeUps = launch.wakeUps();
        QThread::sleep(60);
        state.counters["cpu_ms"] = (launch.cpuSeconds() - cpu) * 1000;
        state.counters["wakeups_per_s"] = double(launch.wakeUps() - wakeUps) / 60;
    }
}
BENCHMARK(BM_IdleMinute)->Iterations(1)->Unit(benchmark::kSecond);

// A history of English sentences: the preview's wrong-layout check of the
// selected entry opens the English dictionary.
QList<ClipItem> englishHistory()
{
    QList<ClipItem> items = sampleHistory();
    for (qsizetype i = 0; i < items.size(); ++i) {
        items[i] = ClipItem::ofText(
            u"Entry %1: please send the signed invoice for the spring order before Friday, thanks"_s
                .arg(i));
        items[i].date = QDateTime::currentDateTimeUtc().addSecs(-i);
    }
    return items;
}

// Resident memory 3 s after the panel opens once (by the command line, as
// the hot key would), and a minute after it closes again.
void BM_ResidentAroundOpening(benchmark::State& state)
{
    for (auto _ : state) {
        Launch launch(state.range(0) == 1 ? englishHistory() : sampleHistory());
        if (!settle(launch)) {
            state.SkipWithError("the program did not start watching the clipboard");
            return;
        }
        if (!launch.command(u"open"_s)) {
            state.SkipWithError("the panel did not open");
            return;
        }
        QThread::sleep(3);
        state.counters["open_rss_MB"] = launch.residentMegabytes();
        if (!launch.command(u"close"_s)) {
            state.SkipWithError("the panel did not close");
            return;
        }
        QThread::sleep(60);
        state.counters["closed_rss_MB"] = launch.residentMegabytes();
    }
}
BENCHMARK(BM_ResidentAroundOpening)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"english"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// From taking the clipboard (xclip's start, a few milliseconds early) until
// the peek of the recorded copy is on screen; the median of ten copies.
void BM_CaptureLatency(benchmark::State& state)
{
    for (auto _ : state) {
        Launch launch;
        PanelWatch panel;
        if (!settle(launch)) {
            state.SkipWithError("the program did not start watching the clipboard");
            return;
        }
        // The panel's window is made at the first peek, and looked up after it.
        if (!copy(u"UTF8_STRING"_s, "warm up")) {
            state.SkipWithError("xclip failed");
            return;
        }
        QThread::msleep(2500);
        QList<double> latencies;
        for (int i = 0; i < 10; ++i) {
            QElapsedTimer timer;
            timer.start();
            if (!copy(u"UTF8_STRING"_s, "latency " + QByteArray::number(i))) {
                state.SkipWithError("xclip failed");
                return;
            }
            const double ms = panel.waitUntil(true, timer);
            if (ms < 0) {
                state.SkipWithError("no peek");
                return;
            }
            latencies.append(ms);
            QElapsedTimer gone;
            gone.start();
            panel.waitUntil(false, gone);
        }
        std::sort(latencies.begin(), latencies.end());
        state.SetIterationTime((latencies[4] + latencies[5]) / 2000);
        state.counters["median_ms"] = (latencies[4] + latencies[5]) / 2;
        state.counters["worst_ms"] = latencies.last();
    }
}
BENCHMARK(BM_CaptureLatency)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// A 3840 x 2160 picture with screen-like content: flat areas, lines of text.
QByteArray screenshotPng()
{
    QImage image(3840, 2160, QImage::Format_RGB32);
    image.fill(QColor(236, 239, 244));
    QPainter painter(&image);
    painter.fillRect(0, 0, 3840, 80, QColor(40, 44, 52));
    QFont font;
    font.setPixelSize(28);
    painter.setFont(font);
    for (int y = 140; y < 2100; y += 44)
        painter.drawText(120, y,
                         u"Line %1 of a document with numbers 0123456789 and words"_s.arg(y));
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// Process CPU for one recorded copy: reading, hashing, adding, saving and the
// peek, measured over the copy and the 2.5 s that follow it; five copies
// after one that loads what the first copy needs (the spell checker's
// dictionaries for the peek's layout check).
void BM_CpuPerCopy(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const QString type = kind == 2 ? u"image/png"_s : u"UTF8_STRING"_s;
    for (auto _ : state) {
        Launch launch;
        if (!settle(launch)) {
            state.SkipWithError("the program did not start watching the clipboard");
            return;
        }
        const QByteArray text =
            QByteArray("0123456789").repeated(kind == 0 ? 10 : 1024 * 1024 / 10);
        const QByteArray picture = kind == 2 ? screenshotPng() : QByteArray();
        if (!copy(u"UTF8_STRING"_s, "warm up")) {
            state.SkipWithError("xclip failed");
            return;
        }
        QThread::msleep(2500);
        const double before = launch.cpuSeconds();
        for (int i = 0; i < 5; ++i) {
            QByteArray bytes = kind == 2 ? picture : text;
            // A different copy each time, so each is recorded anew.
            if (kind == 2)
                bytes.append(QByteArray(i + 1, '\0'));
            else
                bytes.append(QByteArray::number(i));
            if (!copy(type, bytes)) {
                state.SkipWithError("xclip failed");
                return;
            }
            QThread::msleep(2500);
        }
        state.counters["cpu_ms_per_copy"] = (launch.cpuSeconds() - before) * 1000 / 5;
    }
}
// Bytes written to storage per recorded copy (the history's files, their
// journal and its checkpoints), averaged over 200 short texts copied 0.45 s
// apart, each saved before the next.
void BM_WrittenPerCopy(benchmark::State& state)
{
    constexpr int copies = 200;
    for (auto _ : state) {
        Launch launch;
        if (!settle(launch)) {
            state.SkipWithError("the program did not start watching the clipboard");
            return;
        }
        const qint64 before = launch.writtenBytes();
        const double cpuBefore = launch.cpuSeconds();
        for (int i = 0; i < copies; ++i) {
            if (!copy(u"UTF8_STRING"_s, "a copied line of text, number " + QByteArray::number(i))) {
                state.SkipWithError("xclip failed");
                return;
            }
            QThread::msleep(450);
        }
        QThread::msleep(1000);
        state.counters["written_kb_per_copy"] =
            double(launch.writtenBytes() - before) / 1024 / copies;
        state.counters["cpu_ms_per_copy"] = (launch.cpuSeconds() - cpuBefore) * 1000 / copies;
    }
}
BENCHMARK(BM_WrittenPerCopy)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK(BM_CpuPerCopy)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgNames({"kind"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

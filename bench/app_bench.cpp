// The real program on the display in DISPLAY, with 5,000 text entries in its
// history: time from starting the process until it watches the clipboard, and
// its resident memory once it is idle.
#include "SampleHistory.h"
#include "history/HistoryFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// One start of the program with its own folders and the sample history.
class Launch
{
public:
    Launch()
    {
        QFile::setPermissions(m_home.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile history(m_home.path() + u"/history.json"_s);
        history.open(QIODevice::WriteOnly);
        history.write(HistoryFile::encode(sampleHistory()));
        history.close();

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
        m_process.start(QStringLiteral(KESTROVA_PROGRAM), {});
        QByteArray output;
        while (!output.contains("watching the clipboard")) {
            if (!m_process.waitForReadyRead(10000))
                return -1;
            output += m_process.readAllStandardError();
        }
        return double(timer.nsecsElapsed()) / 1e9;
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

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line against a real agent on the display in DISPLAY with
// 5,000 text entries (KESTROVA_BENCH_ENTRIES sets another number): `kestrova
// list --limit 20` and `kestrova search` from process start to exit, and
// `kestrova toggle` until the panel window is mapped. KESTROVA_BENCH_PROGRAM
// runs another build of the program instead, to compare two versions in one run.
#include "SampleHistory.h"
#include "history/HistoryFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <memory>
#include <xcb/xcb.h>

using namespace Qt::StringLiterals;

namespace {

QString program()
{
    return qEnvironmentVariable("KESTROVA_BENCH_PROGRAM", QStringLiteral(KESTROVA_PROGRAM));
}

// An agent with its own folders and the sample history, ready for commands.
class Agent
{
public:
    Agent()
    {
        QFile::setPermissions(m_home.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile history(m_home.path() + u"/history.json"_s);
        history.open(QIODevice::WriteOnly);
        history.write(HistoryFile::encode(sampleHistory()));
        history.close();
        writeLargeLimit(m_home.path() + u"/config"_s);
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.remove(
            u"QT_QPA_PLATFORM"_s); // ours is offscreen; the agent needs the display
        m_environment.insert(u"KESTROVA_DATA_DIR"_s, m_home.path());
        m_environment.insert(u"XDG_CONFIG_HOME"_s, m_home.path() + u"/config"_s);
        m_environment.insert(u"XDG_RUNTIME_DIR"_s, m_home.path());
        m_process.setProcessEnvironment(m_environment);
        QProcess::execute(u"xdotool"_s, {u"mousemove"_s, u"10"_s, u"700"_s});
        m_process.start(program(), {});
        m_ready = QTest::qWaitFor(
            [&] {
                return command({u"list"_s, u"--limit"_s, u"1"_s});
            },
            20000);
    }
    ~Agent()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    bool ready() const { return m_ready; }

    bool command(const QStringList& arguments)
    {
        QProcess client;
        client.setProcessEnvironment(m_environment);
        client.start(program(), arguments);
        return client.waitForFinished(10000) && client.exitCode() == 0;
    }

private:
    QTemporaryDir m_home;
    QProcessEnvironment m_environment;
    QProcess m_process;
    bool m_ready = false;
};

// One command against a ready agent, from process start to exit, each iteration.
void timeCommand(benchmark::State& state, const QStringList& arguments)
{
    Agent agent;
    if (!agent.ready()) {
        state.SkipWithError("the agent did not answer");
        return;
    }
    for (auto _ : state) {
        if (!agent.command(arguments)) {
            state.SkipWithError("the command failed");
            return;
        }
    }
}

void BM_ListTwentyOfFiveThousand(benchmark::State& state)
{
    timeCommand(state, {u"list"_s, u"--limit"_s, u"20"_s});
}
BENCHMARK(BM_ListTwentyOfFiveThousand)->Iterations(50)->Unit(benchmark::kMillisecond);

// `kestrova search WORD` for a number a few entries hold: start to exit.
void BM_SearchAWord(benchmark::State& state)
{
    timeCommand(state, {u"search"_s, u"4200"_s});
}
BENCHMARK(BM_SearchAWord)->Iterations(50)->Unit(benchmark::kMillisecond);

// The panel window, found by name once it exists, and asked for its map state.
class PanelWatch
{
public:
    PanelWatch() : m_connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {}

    // The open panel among the program's windows of that name.
    bool find()
    {
        QProcess xdotool;
        xdotool.start(u"xdotool"_s, {u"search"_s, u"--name"_s, u"^Kestrova$"_s});
        xdotool.waitForFinished(5000);
        for (const QByteArray& id : xdotool.readAllStandardOutput().split('\n')) {
            m_window = id.toUInt();
            if (m_window != 0 && mapped())
                return true;
        }
        return false;
    }
    bool mapped() const
    {
        const auto cookie = xcb_get_window_attributes(m_connection.get(), m_window);
        const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> reply(
            xcb_get_window_attributes_reply(m_connection.get(), cookie, nullptr), free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> m_connection;
    xcb_window_t m_window = 0;
};

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > 5000)
            return false;
    }
    return true;
}

void BM_ToggleUntilThePanelIsMapped(benchmark::State& state)
{
    Agent agent;
    PanelWatch panel;
    // The first opening creates the window.
    if (!agent.ready() || !agent.command({u"toggle"_s}) || !waitFor([&] { return panel.find(); })) {
        state.SkipWithError("the agent did not open its panel");
        return;
    }
    agent.command({u"close"_s});
    for (auto _ : state) {
        state.PauseTiming();
        if (!waitFor([&] { return !panel.mapped(); })) {
            state.SkipWithError("the panel did not close");
            return;
        }
        state.ResumeTiming();
        agent.command({u"toggle"_s});
        if (!waitFor([&] { return panel.mapped(); })) {
            state.SkipWithError("the panel did not open");
            return;
        }
        state.PauseTiming();
        agent.command({u"close"_s});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ToggleUntilThePanelIsMapped)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

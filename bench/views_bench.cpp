// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Panel view figures: the peek strip's paint, opening the panel to its first
// frame, the shelf tab's paint, and a whole snapshot run of the built program.
#include "FakeClock.h"
#include "FakePlatform.h"
#include "SampleHistory.h"
#include "history/ClipStore.h"
#include "history/HistoryFile.h"
#include "notch/NotchController.h"
#include "notch/NotchModel.h"
#include "notch/SmartCache.h"
#include "platform/null/NullAppIconSource.h"
#include "platform/null/NullServices.h"
#include "shelf/ShelfStore.h"
#include "views/ClipList.h"
#include "views/HistoryBody.h"
#include "views/NotchRoot.h"
#include "views/OpenContent.h"
#include "views/PeekContent.h"
#include "views/PreviewPane.h"
#include "views/ShelfView.h"
#include "views/Thumbnails.h"
#include "window/PanelWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <array>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

struct Parts
{
    explicit Parts(bool fill)
    {
        settings.set(u"maxItems"_s, 1000000);
        if (!fill)
            return;
        const QList<ClipItem> items = sampleHistory();
        for (auto it = items.crbegin(); it != items.crend(); ++it)
            store.add(*it);
        // Searched in the database from here on, as in the program.
        store.saveNow();
        QCoreApplication::processEvents();
        screens.list = {notchedScreen()};
    }
    QTemporaryDir dir;
    Settings settings{dir.path() + u"/settings.json"};
    FakeClock clock;
    NullAppIconSource icons;
    ClipStore store{dir.path() + u"/data", settings, clock, icons};
    FakePasteboard pasteboard;
    ShelfStore shelf{dir.path() + u"/data", pasteboard, clock};
    FakeScreens screens;
    FakeWorkspace workspace;
    NullWindowInput windowInput;

    // Combines the caller's model with the stores of this struct. The detection cache and the
    // thumbnails come from shared(), so a fresh Parts does not empty them.
    ViewContext context(NotchModel& model, NotchActions actions = NotchActions::inert())
    {
        return {.model = model,
                .history = store,
                .shelf = shelf,
                .actions = std::move(actions),
                .settings = settings,
                .smart = SmartCache::shared(),
                .thumbnails = Thumbnails::shared()};
    }
};

void BM_PaintPeekStrip(benchmark::State& state)
{
    Parts parts(false);
    ClipItem item;
    item.id = QUuid::createUuid();
    item.text = u"2+2"_s;
    item.hash = u"t:math"_s;
    NotchModel model(parts.store);
    const ViewContext context = parts.context(model);
    const PeekContent warm(item, context, QSizeF(185, 32), 130); // detection is cached
    // 920 x 68 device pixels. With the ratio of 2 set below, the painter still works in logical
    // coordinates of 460 x 34.
    QImage image(460 * 2, 34 * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    for (auto _ : state) {
        QPainter painter(&image);
        // Built anew in each round, so the cost of laying out the strip is measured along with its
        // painting.
        const PeekContent peek(item, context, QSizeF(185, 32), 130);
        peek.paint(painter, QRectF(QPointF(0, 0), peek.size()));
    }
}
BENCHMARK(BM_PaintPeekStrip)->Unit(benchmark::kMicrosecond);

// Resident memory of this process, in MB.
double residentMegabytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    // The value follows the six characters of "VmRSS:" and is in kilobytes; stod skips the leading
    // blanks and stops at the unit, so "VmRSS:  204800 kB" gives 200. Without such a line the
    // result is 0.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// The real panel window with its views over 5,000 entries, opened once.
struct OpenPanel
{
    // Connects the panel and sets its content before opening, so that open() acts on a complete
    // window. The root stays reachable through `root` for list().
    OpenPanel() : parts(true)
    {
        connectPanel(panel, controller);
        root = new NotchRoot(parts.context(controller.model(), controller.makeActions()),
                             {.motion = &panel.motion(), .drawsShadow = false, .showMenu = {}});
        panel.setContent(root);
        controller.open(false);
        QCoreApplication::processEvents();
        // The fake clock stands still unless advanced. One second is added after opening, so that
        // work timed on it within that second is due before the repaint.
        parts.clock.advance(std::chrono::seconds(1));
        panel.repaint();
    }
    ClipList& list() { return root->openContent().history().list(); }

    // The order matters: the model needs the store in `parts`, the panel needs the model, and the
    // controller needs all of them. Destruction runs the other way, controller first.
    Parts parts;
    NotchModel model{parts.store};
    PanelWidget panel{parts.workspace, parts.windowInput, model};
    NotchController controller{model, parts.store, parts.shelf,   parts.screens,
                               panel, parts.clock, parts.settings};
    NotchRoot* root = nullptr;
};

// Keystrokes in the search field, the queries typed in turn: filtering and
// the repainted window.
void typeInTurn(benchmark::State& state, const std::array<QString, 4>& queries)
{
    OpenPanel open;
    size_t i = 0;
    for (auto _ : state) {
        open.controller.model().setQuery(queries[i++ % queries.size()]);
        open.panel.repaint();
    }
}

// Every entry holds each query but the empty one.
void BM_KeystrokeToRepaintedList(benchmark::State& state)
{
    typeInTurn(state, {u"b"_s, u"бу"_s, u"бул"_s, u""_s});
}
BENCHMARK(BM_KeystrokeToRepaintedList)->Unit(benchmark::kMillisecond);

// A query that fewer entries hold with every letter.
void BM_KeystrokeNarrowingDown(benchmark::State& state)
{
    typeInTurn(state, {u"entry 1"_s, u"entry 12"_s, u"entry 123"_s, u"entry 1234"_s});
}
BENCHMARK(BM_KeystrokeNarrowingDown)->Unit(benchmark::kMillisecond);

// Scrolling the list by one page: the painting of the rows that come into view.
void BM_ScrollOnePage(benchmark::State& state)
{
    OpenPanel open;
    QScrollBar* bar = open.list().verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        // Starts again at the top once a full page would pass the end. With a maximum of 1000 and
        // a page of 300 the positions are 0, 300, 600, 900, then 0.
        bar->setValue(next > bar->maximum() ? 0 : next);
        // repaint() paints at once, where a scheduled update would wait for the event loop and
        // fall outside the round.
        open.list().viewport()->repaint();
    }
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);

// The figure is read while the panel is still alive. It covers the whole process, including memory
// kept from benchmarks that ran earlier, so comparable numbers need a filter that runs this one
// alone.
void BM_ResidentAfterOpening(benchmark::State& state)
{
    for (auto _ : state) {
        OpenPanel open;
        state.counters["rss_MB"] = residentMegabytes();
    }
}
BENCHMARK(BM_ResidentAfterOpening)->Unit(benchmark::kMillisecond)->Iterations(1);

// Building and painting the preview of one clip; with `firstTime` every
// round is a clip never seen (detection, layout check and all), as when the
// selection moves onto it, else its detection is already cached.
void previewOf(benchmark::State& state, const QString& text, bool firstTime = false)
{
    Parts parts(false);
    ClipItem item;
    item.id = QUuid::createUuid();
    item.text = text;
    item.hash = u"t:preview"_s;
    item.date = QDateTime::currentDateTimeUtc();
    // Fills the cache for this id and hash in advance, so rounds without `firstTime` measure only
    // building and painting.
    SmartCache::shared().smart(item);
    NotchModel model(parts.store);
    const ViewContext context = parts.context(model);
    PreviewPane pane(context);
    pane.resize(361, 380);
    // A hidden widget ignores repaint(), so the pane has to be shown before the loop.
    pane.show();
    int round = 0;
    for (auto _ : state) {
        if (firstTime) {
            // A new id and a new hash make the clip unknown to the detection cache although its
            // text is unchanged.
            item.id = QUuid::createUuid();
            item.hash = u"t:preview-%1"_s.arg(++round);
        }
        // Clearing first makes each round go from an empty pane to the clip, even when the clip is
        // the same as in the round before.
        pane.setItem(std::nullopt);
        pane.setItem(item);
        pane.repaint();
    }
}

void BM_PreviewJson1MB(benchmark::State& state)
{
    QString json = u"["_s;
    while (json.size() < 1'000'000)
        json += u"{\"id\": 12345678901234567890, \"name\": \"entry\"},"_s;
    // The loop leaves a trailing comma, so an empty object is added before the bracket to keep the
    // array valid JSON.
    json += u"{}]"_s;
    previewOf(state, json, state.range(0) != 0);
}
BENCHMARK(BM_PreviewJson1MB)->Arg(0)->Arg(1)->ArgName("firstTime")->Unit(benchmark::kMillisecond);

void BM_PreviewText20k(benchmark::State& state)
{
    QString text;
    while (text.size() < 20'000)
        text += u"The quick brown fox jumps over the lazy dog; съешь же ещё этих мягких булок. "_s;
    previewOf(state, text, state.range(0) != 0);
}
BENCHMARK(BM_PreviewText20k)->Arg(0)->Arg(1)->ArgName("firstTime")->Unit(benchmark::kMillisecond);

// Moving the selection between two ordinary text rows: list and preview repainted.
void BM_MoveSelection(benchmark::State& state)
{
    OpenPanel open;
    int row = 0;
    for (auto _ : state) {
        // Alternates between rows 1 and 0, starting with 1, so the selection differs from the
        // previous round's.
        open.controller.model().setSelected(row ^= 1);
        open.panel.repaint();
    }
}
BENCHMARK(BM_MoveSelection)->Unit(benchmark::kMillisecond);

// From the command to open until the window's first frame of the open state is painted.
void BM_OpenToFirstFrame(benchmark::State& state)
{
    // Assembles the panel by hand because OpenPanel would already have opened it, and opening is
    // what is timed here.
    Parts parts(true);
    NotchModel model(parts.store);
    PanelWidget panel(parts.workspace, parts.windowInput, model);
    NotchController controller(model, parts.store, parts.shelf, parts.screens, panel, parts.clock,
                               parts.settings);
    connectPanel(panel, controller);
    panel.setContent(
        new NotchRoot(parts.context(controller.model(), controller.makeActions()),
                      {.motion = &panel.motion(), .drawsShadow = false, .showMenu = {}}));
    for (auto _ : state) {
        controller.open(false);
        QCoreApplication::processEvents();
        panel.repaint();
        // Closing is kept out of the figure. The clock step and the event processing let the close
        // finish, so that the next round opens from the closed state again.
        state.PauseTiming();
        controller.close();
        parts.clock.advance(std::chrono::seconds(1));
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

// The shelf tab with 60 items, half of them pictures, painted once their
// thumbnails are cached: what every hover or selection change costs.
void BM_PaintShelfTab(benchmark::State& state)
{
    Parts parts(false);
    QList<ShelfItem> items;
    for (int i = 0; i < 60; ++i) {
        ShelfItem item;
        // Even numbers become 30 pictures, odd multiples of three 10 links, and the other odd
        // numbers 20 notes.
        if (i % 2 == 0) {
            const QString path = parts.dir.path() + u"/picture "_s + QString::number(i) + u".png"_s;
            QImage picture(1600, 1200, QImage::Format_RGB32);
            // The hue runs from 0 to 348, inside the range of 0 to 359 that fromHsv() accepts, and
            // gives each picture its own colour.
            picture.fill(QColor::fromHsv(i * 6, 200, 220));
            picture.save(path);
            item.kind = ShelfItem::Kind::file;
            item.path = path;
        } else if (i % 3 == 0) {
            item.kind = ShelfItem::Kind::link;
            item.text = u"https://example.com/page/"_s + QString::number(i);
        } else {
            item.kind = ShelfItem::Kind::text;
            item.text = u"A note kept on the shelf, number "_s + QString::number(i) +
                        u", long enough to fill the miniature page of its tile."_s;
        }
        items.append(item);
    }
    parts.shelf.add(items);
    NotchModel model(parts.store);
    model.setShelfSelected(3);
    const ViewContext context = parts.context(model);
    ShelfView view(context);
    view.resize(692, 377);
    view.show();
    QCoreApplication::processEvents();
    view.repaint(); // decodes the thumbnails once
    for (auto _ : state)
        view.repaint();
}
BENCHMARK(BM_PaintShelfTab)->Unit(benchmark::kMillisecond);

// The built program: start, load 5,000 entries, render the open state, write, exit.
void BM_SnapshotRun(benchmark::State& state)
{
    QTemporaryDir dir;
    // QFile does not create missing directories, so the path must exist before the history is
    // written.
    QDir().mkpath(dir.path() + u"/data"_s);
    QFile history(dir.path() + u"/data/history.json"_s);
    history.open(QIODevice::WriteOnly);
    history.write(HistoryFile::encode(sampleHistory()));
    // Closed explicitly because the object lives until the end of the function, while the program
    // must find the complete file on disk.
    history.close();
    // Starts from the inherited environment and points data, settings and output into the
    // temporary directory. The offscreen platform needs no display server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"KESTROVA_DATA_DIR"_s, dir.path() + u"/data"_s);
    environment.insert(u"KESTROVA_SNAPSHOT"_s, dir.path() + u"/shot.png"_s);
    environment.insert(u"XDG_CONFIG_HOME"_s, dir.path());
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    for (auto _ : state) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(KESTROVA_PROGRAM), {});
        program.waitForFinished(20000);
        if (program.exitCode() != 0)
            state.SkipWithError("the snapshot run failed");
    }
}
// Measured in wall time, because the work happens in a child process and hardly shows in the CPU
// time of this one.
BENCHMARK(BM_SnapshotRun)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

} // namespace

// Written out instead of using BENCHMARK_MAIN() because widgets need a QApplication, which must
// exist before the first benchmark runs.
int main(int argc, char** argv)
{
    // Has to come before the QApplication, which picks its platform plugin when constructed. A
    // platform already set by the caller is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

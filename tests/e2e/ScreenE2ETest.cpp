// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Program.h"
#include "platform/x11/X11WindowInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

const QColor backdrop(0x6a, 0x7f, 0xa8);

// A coloured window over most of the screen, under the panel.
class Backdrop
{
public:
    Backdrop()
    {
        // Short of the whole screen, so the window manager does not treat it
        // as a full-screen window and raise it above the panel.
        m_window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnBottomHint);
        QPalette palette = m_window.palette();
        palette.setColor(QPalette::Window, backdrop);
        m_window.setPalette(palette);
        m_window.setAutoFillBackground(true);
        m_window.setGeometry(
            QGuiApplication::primaryScreen()->geometry().adjusted(100, 0, -100, -80));
        m_window.show();
        exposed = QTest::qWaitForWindowExposed(&m_window);
        // A window with a colormap of its own makes xwd read every window
        // as its whole rectangle; like most X clients, this one shares the
        // screen's, so xwd shows the screen as it is.
        X11WindowInput(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection())
            .useScreenColormap(m_window.windowHandle());
    }

    bool exposed = false;

private:
    QWidget m_window;
};

// What the X server shows: the root window's pixels, as a screenshot tool reads them.
QImage screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The same, as `xwd -root` reads it: xwd walks the windows' colormaps and,
// for a window with a colormap of its own, takes its whole rectangle,
// whatever its shape. Only the 24-bit TrueColor form that Xvfb gives is read.
QImage xwdScreen()
{
    QProcess xwd;
    xwd.start(u"xwd"_s, {u"-root"_s, u"-silent"_s});
    if (!xwd.waitForFinished(10000))
        return {};
    const QByteArray data = xwd.readAllStandardOutput();
    const auto field = [&](int index) {
        const auto* p = reinterpret_cast<const uchar*>(data.constData()) + 4 * index;
        return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
    };
    if (data.size() < 100 || field(11) != 32)
        return {};
    const quint32 headerSize = field(0), width = field(4), height = field(5);
    const quint32 lsbFirst = field(7) == 0, bytesPerLine = field(12), colors = field(19);
    const qsizetype pixels = qsizetype(headerSize) + qsizetype(colors) * 12;
    if (data.size() < pixels + qsizetype(bytesPerLine) * height)
        return {};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    for (quint32 y = 0; y < height; ++y) {
        const auto* row =
            reinterpret_cast<const uchar*>(data.constData()) + pixels + y * bytesPerLine;
        for (quint32 x = 0; x < width; ++x) {
            const uchar* p = row + 4 * x;
            const QRgb value = lsbFirst ? qRgb(p[2], p[1], p[0]) : qRgb(p[1], p[2], p[3]);
            image.setPixel(int(x), int(y), value);
        }
    }
    return image;
}

bool isBlack(QColor c)
{
    return c.red() < 16 && c.green() < 16 && c.blue() < 16;
}

// The backdrop, perhaps under a faint shadow: nearer to it than to black.
bool isBackdrop(QColor c)
{
    const auto distance = [&](QColor to) {
        return std::abs(c.red() - to.red()) + std::abs(c.green() - to.green()) +
               std::abs(c.blue() - to.blue());
    };
    return distance(backdrop) < distance(Qt::black);
}

struct Probe
{
    const char* where;
    QPoint offset; // from the top centre of the screen
    bool inside;
};

// Waits until every probe shows what it should, then reports the ones that do not.
std::string mismatches(const QList<Probe>& probes, QImage (*capture)() = screen)
{
    const QPoint topCentre(QGuiApplication::primaryScreen()->geometry().center().x(), 0);
    std::string failed;
    (void)QTest::qWaitFor(
        [&] {
            const QImage shot = capture();
            failed.clear();
            for (const Probe& probe : probes) {
                const QColor seen = shot.pixelColor(topCentre + probe.offset);
                if (probe.inside ? !isBlack(seen) : !isBackdrop(seen))
                    failed +=
                        std::string(probe.where) + " shows " + seen.name().toStdString() + "; ";
            }
            return failed.empty();
        },
        1200);
    return failed;
}

// The peek shape is the notch (190 x 24 here, no top panel) widened by 274
// and 2 taller: 464 x 26. The open shape is 720 x 440.
const QList<Probe> peekProbes = {
    {"the free middle of the peek", {0, 12}, true},
    {"the peek beside the middle", {-80, 12}, true},
    {"just below the peek", {0, 30}, false},
    {"just left of the peek", {-236, 8}, false},
    {"just right of the peek", {236, 8}, false},
    {"far below the peek, inside the window", {0, 300}, false},
};
const QList<Probe> openProbes = {
    {"the middle of the panel", {0, 200}, true},
    {"inside the left edge", {-340, 200}, true},
    {"inside the right edge", {340, 200}, true},
    {"inside the bottom edge", {0, 430}, true},
    {"just left of the panel", {-364, 200}, false},
    {"just right of the panel", {364, 200}, false},
    {"below the panel, inside the window", {0, 490}, false},
};

class ScreenTest : public testing::TestWithParam<bool>
{
};

TEST_P(ScreenTest, OnlyTheShapeCoversTheWindowsBelow)
{
    const bool composited = GetParam();
    QProcess compositor;
    if (composited) {
        const QString xcompmgr = QStandardPaths::findExecutable(u"xcompmgr"_s);
        ASSERT_FALSE(xcompmgr.isEmpty()) << "xcompmgr is not installed";
        compositor.start(xcompmgr, {});
        ASSERT_TRUE(compositor.waitForStarted(5000));
        QTest::qWait(500); // until it owns the compositing selection
    }
    Backdrop backdropWindow;
    ASSERT_TRUE(backdropWindow.exposed);
    QTemporaryDir home;
    Program program(home, true);

    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, "2+2");
            return QTest::qWaitFor(panelShown, 1000);
        },
        20000));
    EXPECT_EQ(mismatches(peekProbes), "");
    // A compositor's translucent window is always a whole rectangle to xwd.
    if (!composited) {
        EXPECT_EQ(mismatches(peekProbes, xwdScreen), "") << "as xwd -root reads the screen";
    }

    ASSERT_TRUE(QTest::qWaitFor([] { return !panelShown(); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor(
        [] {
            run(u"xdotool"_s, {u"key"_s, u"super+shift+v"_s});
            return QTest::qWaitFor([] { return activeWindowName() == u"Kestrova"; }, 1500);
        },
        20000));
    EXPECT_EQ(mismatches(openProbes), "");
    if (!composited) {
        EXPECT_EQ(mismatches(openProbes, xwdScreen), "") << "as xwd -root reads the screen";
    }

    if (composited) {
        compositor.kill();
        compositor.waitForFinished(3000);
    }
}

std::string compositorName(const testing::TestParamInfo<bool>& param)
{
    return param.param ? "WithCompositor" : "WithoutCompositor";
}

INSTANTIATE_TEST_SUITE_P(Screen, ScreenTest, testing::Values(false, true), compositorName);

} // namespace

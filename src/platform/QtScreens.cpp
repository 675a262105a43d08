// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QtScreens.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// Turns Qt's screen list into the geometry and scale records the panel placement uses, and reports
// when that list goes out of date. The primary screen is put first, and primaryOf relies on that
// order instead of asking Qt again.
constexpr double minimumTopPanel = 24;

} // namespace

QtScreens listQtScreens()
{
    QtScreens result;
    QScreen* primary = QGuiApplication::primaryScreen();
    QList<QScreen*> ordered = QGuiApplication::screens();
    // Qt has no primary screen when no display is connected; the list then keeps Qt's order.
    if (primary) {
        ordered.removeAll(primary);
        ordered.prepend(primary);
    }
    for (QScreen* screen : std::as_const(ordered)) {
        ScreenInfo info;
        info.frame = screen->geometry();
        info.visibleFrame = screen->availableGeometry();
        // A top panel 32 high gives an inset of 32; with no panel the minimum of 24 applies. Other
        // screens keep 0, which means no notch.
        if (screen == primary)
            info.topInset = std::max(minimumTopPanel, info.visibleFrame.top() - info.frame.top());
        result.screens.append(info);
        const double ratio = screen->devicePixelRatio();
        // Only the size is multiplied: 1920x1080 at ratio 2 gives 3840x2160, while the corner
        // stays as Qt reports it.
        result.scales.append({info.frame.topLeft(), info.frame.size() * ratio, ratio});
    }
    return result;
}

std::optional<ScreenInfo> primaryOf(const QList<ScreenInfo>& screens)
{
    if (screens.isEmpty())
        return std::nullopt;
    return screens.first();
}

void watchQtScreens(QObject* context, std::function<void()> changed)
{
    const auto watch = [context, changed](QScreen* screen) {
        QObject::connect(screen, &QScreen::geometryChanged, context, changed);
        QObject::connect(screen, &QScreen::availableGeometryChanged, context, changed);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    QObject::connect(qGuiApp, &QGuiApplication::screenAdded, context,
                     [watch, changed](QScreen* screen) {
                         // Screens added later need their own geometry connections, as the loop
                         // above covered only those present at the call.
                         watch(screen);
                         changed();
                     });
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, context, changed);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, context, changed);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/SelectionTimeGuard.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <qpa/qplatformnativeinterface.h>
#include <xcb/xcb.h>

namespace {

// Clocks of X clients and the server are not that far apart.
constexpr qint64 slackMs = 10'000;

} // namespace

SelectionTimeGuard::SelectionTimeGuard() = default;

bool SelectionTimeGuard::fromTheFuture(quint32 requestTime, quint32 serverTime, qint64 elapsedMs)
{
    // Zero asks the server to use its own present time, so it is no clock reading to compare.
    if (requestTime == XCB_CURRENT_TIME)
        return false;
    const quint32 now = serverTime + quint32(elapsedMs);
    // The wrapped difference, read as signed, stays right across the wrap: with now at 0x100, a
    // request at 0xFFFFFF00 is 512 ms old, not weeks ahead. Times more than half a cycle ahead
    // read as past.
    return qint32(requestTime - now) > slackMs;
}

std::pair<quint32, quint32> SelectionTimeGuard::clockSteps(quint32 ahead, quint32 now)
{
    // 0x7FFFFFFF is the largest step that still counts as forward. With `now` 1000 and `ahead`
    // 50001000, halfway is 2197484647, and from there `now` lies 2097483649 ms on, past the wrap,
    // again less than half a cycle.
    return {ahead + 0x7FFF'FFFFu, now};
}

bool SelectionTimeGuard::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != QByteArrayView("xcb_generic_event_t"))
        return false;
    auto* event = static_cast<xcb_generic_event_t*>(message);
    const bool synthetic = event->response_type & 0x80;
    switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
    case XCB_KEY_RELEASE:
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
    case XCB_MOTION_NOTIFY:
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
        if (!synthetic) {
            m_serverTime = reinterpret_cast<xcb_key_press_event_t*>(event)->time;
            m_since.start();
        }
        break;
    case XCB_PROPERTY_NOTIFY:
        if (!synthetic) {
            m_serverTime = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
            m_since.start();
        }
        break;
    case XCB_SELECTION_REQUEST: {
        const quint32 time = reinterpret_cast<xcb_selection_request_event_t*>(event)->time;
        if (m_serverTime && fromTheFuture(time, *m_serverTime, m_since.elapsed()) &&
            (!m_ahead || qint32(time - *m_ahead) > 0))
            m_ahead = time;
        break;
    }
    default:
        break;
    }
    return false;
}

void SelectionTimeGuard::putQtClockBack()
{
    if (!m_ahead || !m_serverTime)
        return;
    const auto [halfway, now] = clockSteps(*m_ahead, *m_serverTime + quint32(m_since.elapsed()));
    // Cleared first, because `tellQt` runs the event loop: a request from the future that arrives
    // meanwhile is noted afresh and not wiped.
    m_ahead.reset();
    tellQt(halfway);
    tellQt(now);
}

void SelectionTimeGuard::tellQt(quint32 time)
{
    // Qt's X11 back-end takes a time this way only when it lies ahead of its
    // clock, as it does for the times in events; hence the two steps.
    using SetAppTime = void (*)(QScreen*, xcb_timestamp_t);
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!native || !screen)
        return;
    // Through the generic function type, as the interface hands out every function that way.
    const auto set = reinterpret_cast<SetAppTime>(
        reinterpret_cast<void (*)()>(native->nativeResourceFunctionForScreen("setapptime")));
    if (set)
        set(screen, time);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ScreenEnvironment.h"
#include "platform/ScreenScale.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSocketNotifier>
#include <memory>
#include <xcb/xcb.h>

// Screens from Qt, with a virtual notch on the primary screen (no Linux
// screen has a camera housing); the pointer from the X server; drags
// counted by ownership changes of XdndSelection (XFixes); the next pointer
// motion from raw input events (XInput 2), selected only while waited for.
class X11ScreenEnvironment final : public QObject,
                                   public ScreenEnvironment,
                                   public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit X11ScreenEnvironment(xcb_connection_t* connection, QObject* parent = nullptr);
    ~X11ScreenEnvironment() override;

    QList<ScreenInfo> screens() const override { return m_screens; }
    std::optional<ScreenInfo> mainScreen() const override;
    Pointer pointer() const override;
    qint64 dragChangeCount() const override { return m_dragCount; }
    bool waitForPointerMotion(std::function<void()> callback) override;
    void setOnScreensChanged(std::function<void()> callback) override
    {
        m_onChange = std::move(callback);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void refresh();
    void openMotionConnection();
    void selectRawInput(bool on);
    void takeMotionEvents();

    xcb_connection_t* m_connection;
    xcb_window_t m_root = XCB_NONE;
    uint8_t m_xfixesEvent = 0;
    xcb_connection_t* m_motion = nullptr; // raw input events only
    xcb_window_t m_motionRoot = XCB_NONE;
    std::unique_ptr<QSocketNotifier> m_motionNotifier; // absent: no XInput 2
    std::function<void()> m_onMotion;
    QList<ScreenInfo> m_screens; // cached: handed out without copying
    QList<ScreenScale> m_scales; // each screen's own device pixel ratio
    qint64 m_dragCount = 0;
    std::function<void()> m_onChange;
};

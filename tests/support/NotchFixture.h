// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakeClock.h"
#include "FakePlatform.h"
#include "history/ClipStore.h"
#include "notch/NotchModel.h"
#include "notch/PanelWindow.h"
#include "platform/null/NullAppIconSource.h"
#include "shelf/ShelfStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The panel window as the controller drives it, remembered for checking.
class FakePanel final : public PanelWindow
{
public:
    QRectF frame;
    double alpha = 1;
    bool ignoresMouse = false;
    bool focusable = false;
    bool key = false;
    int raised = 0;

    void setFrame(const QRectF& f) override { frame = f; }
    double opacity() const override { return alpha; }
    void setOpacity(double o) override { alpha = o; }
    void setIgnoresMouse(bool i) override { ignoresMouse = i; }
    void setFocusable(bool a) override { focusable = a; }
    bool isActive() const override { return key; }
    void activate() override { key = focusable; }
    // With `slowKeyboard`, held until the test says the keyboard reached
    // the window in front.
    bool slowKeyboard = false;
    std::function<void()> keyboardBack;
    void deactivate(std::function<void()> back) override
    {
        if (std::exchange(key, false) && slowKeyboard)
            keyboardBack = std::move(back);
        else if (back)
            back();
    }
    void raiseWindow() override { ++raised; }
};

// What a notch controller is built from: a history, a shelf, screens and a
// panel, all fake or in a temporary folder.
class NotchFixture : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    Settings m_settings{m_dir.path() + QStringLiteral("/settings.json")};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    ClipStore m_store{m_dir.path() + QStringLiteral("/data"), m_settings, m_clock, m_icons};
    FakePasteboard m_pasteboard;
    ShelfStore m_shelf{m_dir.path() + QStringLiteral("/data"), m_pasteboard, m_clock};
    FakeScreens m_screens;
    FakePanel m_panel;
    NotchModel m_model{m_store};
};

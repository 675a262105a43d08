// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "notch/KeyTable.h"
#include "notch/PanelWindow.h"
#include "platform/KeySynthesizer.h"
#include "window/ShapeMotion.h"

#include <QElapsedTimer>
#include <QWidget>
#include <memory>
#include <optional>

class NotchController;
class QTimer;
class WindowInput;
class Workspace;

// The one frameless, always-on-top panel window. It hosts the view tree,
// keeps everything outside the notch shape clear (a shape mask, and a
// translucent window where a compositor blends one), and watches every key
// and click while the panel is shown.
class PanelWidget final : public QWidget, public PanelWindow
{
    Q_OBJECT

public:
    PanelWidget(Workspace& workspace, WindowInput& input, const NotchModel& model);
    // The root view, which paints the shape and everything in it.
    void setContent(QWidget* content);
    const ShapeMotion& motion() const { return *m_motion; }
    // Whether a compositor blends the window, so that a shadow can show.
    bool composited() const { return m_composited; }

    void setFrame(const QRectF& frame) override;
    double opacity() const override { return m_opacity; }
    void setOpacity(double opacity) override;
    void setIgnoresMouse(bool ignores) override;
    void setFocusable(bool allow) override;
    bool isActive() const override;
    void activate() override;
    void deactivate(std::function<void()> keyboardBack) override;
    void raiseWindow() override;

    // The shape as currently drawn, in window coordinates.
    QRectF shapeRect() const;

Q_SIGNALS:
    // A key for the panel, seen before the focused view sees it; whoever
    // takes it as a command sets `taken`, and no view gets it then.
    void keyPressed(const KeyPress& press, bool* taken);
    // The same key as the keyboard made it, first; `kept` when it is kept
    // for the window in front and no one else gets it.
    void keyStroke(const KeyStroke& key, bool* kept);
    // Any click inside the panel.
    void clicked();
    // The window gained or lost keyboard focus.
    void activated();
    void deactivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void updateMask();
    void place();
    // The window of a peek alone, where frames cost the whole window.
    QRect peekFrame() const;
    void watchInput(bool watch);
    void checkKeyboardBack();
    void keyboardIsBack();

    Workspace& m_workspace;
    WindowInput& m_input;
    const NotchModel& m_model;
    std::unique_ptr<ShapeMotion> m_motion;
    QWidget* m_content = nullptr;
    double m_opacity = 0;
    bool m_ignoresMouse = true;
    QRectF m_frame;           // the whole window's place on the screen
    bool m_peekSized = false; // shown at the peek's size
    struct MaskKey
    {
        QRect rect;
        int top = 0;
        int bottom = 0;
        bool shadow = false;
        friend bool operator==(const MaskKey&, const MaskKey&) = default;
    };
    MaskKey m_maskKey;
    bool m_composited = false;
    bool m_watching = false;
    bool m_placing = false; // asked to show, waiting for the compositor
    std::optional<quint64> m_previousFocus;
    // Until keys no longer reach the window after it gave the keyboard back.
    std::function<void()> m_keyboardBack;
    QTimer* m_keyboardWatch = nullptr;
    QElapsedTimer m_keyboardWatchSince;
};

// Lets the controller drive the window and hear its keys, clicks and focus.
void connectPanel(PanelWidget& window, NotchController& controller);

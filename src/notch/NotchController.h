// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Clock.h"
#include "base/Settings.h"
#include "notch/Dwell.h"
#include "notch/KeyTable.h"
#include "notch/NotchActions.h"
#include "notch/NotchModel.h"
#include "notch/SnapshotRequest.h"
#include "platform/KeySynthesizer.h"
#include "platform/ScreenEnvironment.h"

#include <functional>
#include <memory>
#include <vector>

class ClipStore;
class PanelWindow;
class ShelfStore;
struct ShelfItem;

// Decides when the panel is hidden, peeking or open: polls the pointer every
// 0.07 s for hover and drag opening and for closing a hover-opened panel
// while that can matter, else sleeps until the pointer moves, and takes
// commands from the shell, the keys and the views. Main thread only.
class NotchController final : public QObject
{
    Q_OBJECT

public:
    NotchController(NotchModel& model, ClipStore& store, ShelfStore& shelf,
                    ScreenEnvironment& screens, PanelWindow& panel, Clock& clock,
                    Settings settings);
    ~NotchController() override;

    NotchModel& model() { return m_model; }
    ShelfStore& shelf() { return m_shelf; }

    void open(bool byHover, std::optional<NotchTab> tab = std::nullopt);
    // The keyboard goes back to the window in front as closing starts, after
    // `keepKeyboard`; `then` runs once it is there, and keys that reached the
    // panel meanwhile are typed into that window after it.
    void close(std::function<void()> then = {},
               std::chrono::milliseconds keepKeyboard = std::chrono::milliseconds(0));
    // True when the panel is now open and taking the keyboard.
    bool toggle();
    void peek(const ClipItem& item);
    void refreshPeek(const ClipItem& item);
    bool isShown() const;
    void tick();
    // Whether the pointer is polled now (false while asleep until it moves).
    bool ticking() const { return m_mouseTimer != nullptr; }

    // False, with the panel left open and nothing pasted, when the entry
    // could not be put on the clipboard.
    bool pick(const ClipItem& item, bool paste);
    void pickText(const QString& text, bool paste);
    void deleteItem(const ClipItem& item);
    void removeShelf(const ShelfItem& item);

    // A click or key in the panel: a hover-opened panel stays open from now on.
    void makeSticky() { m_sticky = true; }
    void clearSticky() { m_sticky = false; }
    // The panel window gained or lost keyboard focus.
    void windowActivated();
    void windowDeactivated();
    // Open, or opening: keys are the panel's from the moment it is asked to open.
    bool takesKeys() const;
    // Runs `then` once keys reach the panel: at once when it has them or is
    // not to take them, else when its window gets them, a second at most.
    void whenTakingKeys(std::function<void()> then);

    // A key pressed while the panel is open and in front; true when it was a
    // command and must not reach the search field.
    bool handleKey(const KeyPress& press);
    // A key that reached the panel while it was giving the keyboard back:
    // true when it is kept, to be typed into the window in front.
    bool keepTypedKey(const KeyStroke& key);
    // Any click or key seen for the panel while it is open.
    void noteInteraction();

    // Sets the model up for a picture without a window: the notch screen's
    // size, the newest entry for a peek, and the row, tab and drop highlight
    // asked for.
    void prepareSnapshot(const SnapshotRequest& request);

    // The record of view commands; its closures do nothing once the controller is gone.
    NotchActions makeActions();

    // False when the entry or text could not be put on the clipboard.
    std::function<bool(const ClipItem&)> onCopy;
    std::function<bool(const QString&)> onCopyText;
    // `sinceCopy`: how long ago the entry was put on the clipboard.
    std::function<void(std::chrono::milliseconds sinceCopy)> onPaste;
    // Keys to type into the window in front; `afterPaste`: a paste went to it
    // just before.
    std::function<void(const QList<KeyStroke>&, bool afterPaste)> onRetype;
    std::function<void(const QUrl&)> onOpenURL;
    std::function<void(const QString& path)> onReveal;

    // Places the window on a screen and takes that screen's notch size.
    void place(const ScreenInfo& screen);
    const std::optional<ScreenInfo>& screen() const { return m_screen; }

private:
    void takeKeysBack();
    void hideWindow();
    void giveKeyboardBack();
    void keyboardBack();
    void closeThenPaste(bool paste);
    void keysReachThePanel();
    void placeIfNeeded(const std::optional<ScreenInfo>& target);
    bool tryDragOpen(QPointF mouse);
    bool runHistoryCommand(const KeyBinding& binding, const KeyPress& press);
    void runShelfCommand(KeyCommand command, const KeyPress& press);
    void hoverOpen(QPointF mouse, int buttons);
    // Tells the screens where a resting pointer opens the panel.
    void watchHoverZones();
    void follow(const ScreenEnvironment::Pointer& pointer);
    bool pointerMatters(const ScreenEnvironment::Pointer& pointer) const;
    void startTicking();

    ClipStore& m_store;
    ShelfStore& m_shelf;
    ScreenEnvironment& m_screens;
    PanelWindow& m_panel;
    Clock& m_clock;
    Settings m_settings;
    NotchModel& m_model;

    bool m_opening = false; // asked to open, the open state not yet set
    Dwell m_hover;
    Dwell m_outside;
    bool m_openedByHover = false;
    bool m_sticky = false;
    std::unique_ptr<ScheduledTask> m_peekWork;
    std::unique_ptr<ScheduledTask> m_hideWork;
    // From closing until the keyboard is back in the window in front.
    bool m_handingOver = false;
    std::unique_ptr<ScheduledTask> m_handOver;
    std::function<void()> m_afterHandOver;
    bool m_pasteFollows = false; // the hand-over ends in a paste
    QList<KeyStroke> m_typedWhileClosing;
    std::vector<std::function<void()>> m_waitingForKeys;
    std::unique_ptr<ScheduledTask> m_waitingForKeysLimit;
    std::unique_ptr<ScheduledTask> m_deferred; // the next turn of the main loop
    std::unique_ptr<ScheduledTask> m_mouseTimer;
    std::optional<ScreenInfo> m_screen;
    std::optional<qint64> m_dragBase;
    std::optional<qint64> m_upDragCount; // at the last tick with the left button up
    bool m_dragging = false;
};

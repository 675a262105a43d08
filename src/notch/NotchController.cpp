// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "notch/NotchController.h"

#include "history/AutoPaste.h"
#include "history/ClipStore.h"
#include "notch/PanelWindow.h"
#include "notch/Placement.h"
#include "shelf/ShelfStore.h"

#include <QPointer>
#include <cmath>

namespace {

using namespace std::chrono_literals;

constexpr auto tickInterval = 70ms;
constexpr auto tickTolerance = 30ms;
constexpr auto peekDuration = 1500ms;
constexpr auto closeHideDelay = 300ms;
constexpr auto peekHideDelay = 350ms;
constexpr qint64 hoverDwellMs = 120;
constexpr qint64 outsideCloseMs = 300;
// Below the notch, the pointer this close to a screen's top edge is polled:
// it may be on its way to the hover zone.
constexpr double nearTopBand = 100;

bool isHidden(const PanelWindow& panel)
{
    return panel.opacity() <= 0.01;
}

} // namespace

NotchController::NotchController(NotchModel& model, ClipStore& store, ShelfStore& shelf,
                                 ScreenEnvironment& screens, PanelWindow& panel, Clock& clock,
                                 Settings settings)
    : m_store(store), m_shelf(shelf), m_screens(screens), m_panel(panel), m_clock(clock),
      m_settings(std::move(settings)), m_model(model)
{
    m_panel.setOpacity(0);
    m_panel.setIgnoresMouse(true);
    if (const auto screen = Placement::notchScreen(m_screens))
        place(*screen);
    m_panel.raiseWindow();
    watchHoverZones();
    startTicking();
    // A visible panel stays where it is; a hidden one follows the notch screen.
    // Cleared by the destructor, so `this` is alive whenever it runs.
    m_screens.setOnScreensChanged([this] {
        watchHoverZones();
        if (!isHidden(m_panel))
            return;
        if (const auto screen = Placement::notchScreen(m_screens))
            place(*screen);
    });
}

NotchController::~NotchController()
{
    m_screens.setOnScreensChanged({});
}

void NotchController::startTicking()
{
    if (!m_mouseTimer)
        m_mouseTimer = m_clock.every(tickInterval, tickTolerance, [this] { tick(); });
}

void NotchController::place(const ScreenInfo& screen)
{
    m_screen = screen;
    m_model.setNotchSize(Placement::notchSize(screen));
    m_panel.setFrame(Placement::windowFrame(screen));
}

bool NotchController::isShown() const
{
    return m_panel.opacity() > 0.01;
}

void NotchController::placeIfNeeded(const std::optional<ScreenInfo>& target)
{
    if (!target)
        return;
    if (isHidden(m_panel) || !m_screen || *target != *m_screen) {
        m_model.setState(NotchState::closed);
        place(*target);
    }
}

void NotchController::open(bool byHover, std::optional<NotchTab> tab)
{
    // Keys count from here on, though the open state (and its motion) comes
    // with the next turn of the loop: keys typed right after the hot key
    // may arrive before it.
    m_opening = true;
    m_hideWork.reset();
    m_peekWork.reset();
    // A pick's paste still waiting is lost, as is what was typed for it.
    m_handingOver = false;
    m_handOver.reset();
    m_afterHandOver = {};
    m_typedWhileClosing.clear();
    auto target = Placement::screenUnderMouse(m_screens);
    if (!target && byHover)
        target = Placement::notchScreen(m_screens);
    placeIfNeeded(target);

    m_model.setQuery(QString());
    m_model.setSelected(0);
    m_model.setShelfSelected(0);
    m_model.setTab(tab.value_or(NotchTab::history));
    m_openedByHover = byHover;
    m_sticky = !byHover;
    m_outside.reset();

    m_panel.setFocusable(true);
    m_panel.setIgnoresMouse(false);
    m_panel.setOpacity(1);
    m_panel.raiseWindow();
    // A hover-opened panel does not take the keyboard from the application in front.
    if (!byHover) {
        m_panel.activate();
        m_model.requestSearchFocus();
    }
    startTicking();
    m_deferred = m_clock.after(0ms, [this] {
        m_opening = false;
        m_model.setState(NotchState::open, true);
    });
}

void NotchController::takeKeysBack()
{
    // A drop target may have taken the focus: typing must go on reaching
    // the search field of a panel that stays open.
    if (!takesKeys())
        return;
    m_panel.activate();
    m_model.requestSearchFocus();
}

bool NotchController::takesKeys() const
{
    return m_opening || m_model.state() == NotchState::open;
}

void NotchController::whenTakingKeys(std::function<void()> then)
{
    if (!takesKeys() || m_panel.isActive()) {
        then();
        return;
    }
    m_waitingForKeys.push_back(std::move(then));
    if (!m_waitingForKeysLimit)
        m_waitingForKeysLimit = m_clock.after(1s, [this] { keysReachThePanel(); });
}

void NotchController::keysReachThePanel()
{
    m_waitingForKeysLimit.reset();
    for (const auto& then : std::exchange(m_waitingForKeys, {}))
        then();
}

void NotchController::close(std::function<void()> then, std::chrono::milliseconds keepKeyboard)
{
    if (!takesKeys()) {
        if (then)
            then();
        return;
    }
    if (std::exchange(m_opening, false))
        m_deferred.reset();
    m_model.setState(NotchState::closed, true);
    keysReachThePanel(); // nobody waits for a panel that closes
    m_hideWork = m_clock.after(closeHideDelay, [this] {
        if (m_model.state() == NotchState::closed)
            hideWindow();
    });
    // Keys typed from here on belong to the window in front: the panel
    // keeps those that still reach it and types them there afterwards.
    m_handingOver = true;
    m_pasteFollows = false;
    m_afterHandOver = std::move(then);
    m_typedWhileClosing.clear();
    if (keepKeyboard > 0ms)
        m_handOver = m_clock.after(keepKeyboard, [this] { giveKeyboardBack(); });
    else
        giveKeyboardBack();
}

void NotchController::giveKeyboardBack()
{
    m_handOver.reset();
    m_panel.setFocusable(false);
    m_panel.deactivate([self = QPointer(this)] {
        if (self)
            self->keyboardBack();
    });
}

void NotchController::keyboardBack()
{
    if (!std::exchange(m_handingOver, false))
        return;
    const auto then = std::exchange(m_afterHandOver, {});
    const auto typed = std::exchange(m_typedWhileClosing, {});
    const bool pasted = std::exchange(m_pasteFollows, false);
    if (then)
        then();
    if (!typed.isEmpty() && onRetype)
        onRetype(typed, pasted);
}

bool NotchController::keepTypedKey(const KeyStroke& key)
{
    if (!m_handingOver)
        return false;
    m_typedWhileClosing.append(key);
    return true;
}

void NotchController::hideWindow()
{
    m_panel.setFocusable(false);
    m_panel.setIgnoresMouse(true);
    m_panel.setOpacity(0);
    if (m_panel.isActive())
        m_panel.deactivate({});
}

bool NotchController::toggle()
{
    if (takesKeys() && m_panel.isActive()) {
        close();
        return false;
    }
    // A panel the pointer opened (by hover, or the shelf by a drag) opens
    // afresh, as if it had been closed.
    open(false);
    return true;
}

void NotchController::peek(const ClipItem& item)
{
    if (takesKeys())
        return;
    m_hideWork.reset();
    m_peekWork.reset();
    if (isHidden(m_panel)) {
        if (const auto screen = Placement::notchScreen(m_screens)) {
            m_model.setState(NotchState::closed);
            place(*screen);
            m_panel.setFocusable(false);
            m_panel.setIgnoresMouse(true);
            m_panel.setOpacity(1);
            m_panel.raiseWindow();
        }
    }
    m_model.setPeekItem(item);
    startTicking();
    m_deferred = m_clock.after(0ms, [this] { m_model.setState(NotchState::peek, true); });
    m_peekWork = m_clock.after(peekDuration, [this] {
        if (m_model.state() != NotchState::peek)
            return;
        m_model.setState(NotchState::closed, true);
        m_hideWork = m_clock.after(peekHideDelay, [this] {
            if (m_model.state() == NotchState::closed)
                hideWindow();
        });
    });
}

void NotchController::refreshPeek(const ClipItem& item)
{
    if (m_model.state() == NotchState::peek && m_model.peekItem() &&
        m_model.peekItem()->id == item.id)
        m_model.setPeekItem(item);
}

void NotchController::tick()
{
    const ScreenEnvironment::Pointer pointer = m_screens.pointer();
    follow(pointer);
    if (pointerMatters(pointer))
        return;
    // Nothing can happen until the pointer moves or a button goes down.
    const bool sleeps = m_screens.waitForPointerMotion([self = QPointer(this)] {
        if (!self)
            return;
        self->startTicking();
        self->tick();
    });
    if (sleeps)
        m_mouseTimer.reset();
}

bool NotchController::pointerMatters(const ScreenEnvironment::Pointer& pointer) const
{
    // A peek or a closing panel waits for the pointer like a closed one: only
    // the open panel watches where the pointer goes.
    if (m_model.state() == NotchState::open || pointer.buttons != 0 || m_hover.running() ||
        m_outside.running() || m_dragBase)
        return true;
    const QPointF mouse = pointer.location;
    for (const ScreenInfo& screen : m_screens.screens()) {
        const QRectF& frame = screen.frame;
        if (mouse.x() >= frame.left() && mouse.x() <= frame.right() &&
            mouse.y() - frame.top() <= Placement::notchSize(screen).height() + nearTopBand)
            return true;
    }
    return false;
}

void NotchController::follow(const ScreenEnvironment::Pointer& pointer)
{
    const QPointF mouse = pointer.location;
    const int buttons = pointer.buttons;
    if (buttons & ScreenEnvironment::left) {
        // The base is the count of the last tick before the press: a drag
        // often starts 20-30 ms after the press, before the first tick that
        // sees the button down.
        if (!m_dragBase)
            m_dragBase = m_upDragCount.value_or(m_screens.dragChangeCount());
        m_dragging = m_screens.dragChangeCount() != *m_dragBase;
    } else {
        m_dragBase.reset();
        m_dragging = false;
        m_upDragCount = m_screens.dragChangeCount();
    }

    if (m_model.state() == NotchState::open) {
        if (buttons & ScreenEnvironment::left) {
            m_outside.reset();
            return;
        }
        if (m_openedByHover && !m_sticky && m_screen) {
            // The open shape reaching 4 points above the top edge, plus 24 points all round.
            const QRectF around =
                QRectF(m_screen->frame.center().x() - 360, m_screen->frame.top() - 4, 720, 444)
                    .adjusted(-24, -24, 24, 24);
            if (m_outside.heldLongerThan(!around.contains(mouse), m_clock.now(), outsideCloseMs))
                close();
            return;
        }
        m_outside.reset();
        return;
    }
    if (m_dragging && m_settings.flag(SettingsKey::dragOpen) && tryDragOpen(mouse))
        return;
    hoverOpen(mouse, buttons);
}

bool NotchController::tryDragOpen(QPointF mouse)
{
    for (const ScreenInfo& screen : m_screens.screens()) {
        const QRectF& frame = screen.frame;
        const bool onTopEdge = std::abs(mouse.y() - frame.top()) < 1 && mouse.x() >= frame.left() &&
                               mouse.x() <= frame.right();
        if (!frame.contains(mouse) && !onTopEdge)
            continue;
        const QSizeF notch = Placement::notchSize(screen);
        if (std::abs(mouse.x() - frame.center().x()) <= notch.width() * 0.5 + 70 &&
            mouse.y() - frame.top() <= notch.height() + 36) {
            m_hover.reset();
            open(true, NotchTab::shelf);
            return true;
        }
        return false;
    }
    return false;
}

void NotchController::hoverOpen(QPointF mouse, int buttons)
{
    if (!m_settings.flag(SettingsKey::hoverOpen)) {
        m_hover.reset();
        return;
    }
    for (const ScreenInfo& screen : m_screens.screens()) {
        const auto zone = Placement::hoverZone(screen);
        if (!zone || mouse.x() < screen.frame.left() || mouse.x() > screen.frame.right())
            continue;
        const bool inZone = zone->contains(mouse) && buttons == 0;
        if (m_hover.heldLongerThan(inZone, m_clock.now(), hoverDwellMs))
            open(true);
        return;
    }
    m_hover.reset();
}

void NotchController::watchHoverZones()
{
    QList<QRectF> zones;
    for (const ScreenInfo& screen : m_screens.screens()) {
        if (const auto zone = Placement::hoverZone(screen))
            zones.append(*zone);
    }
    m_screens.watchZones(zones);
}

bool NotchController::pick(const ClipItem& item, bool paste)
{
    if (onCopy && !onCopy(item))
        return false;
    closeThenPaste(paste);
    return true;
}

void NotchController::pickText(const QString& text, bool paste)
{
    if (onCopyText && !onCopyText(text))
        return; // nothing new to paste
    closeThenPaste(paste);
}

void NotchController::closeThenPaste(bool paste)
{
    if (!paste) {
        close();
        return;
    }
    // The panel keeps the keyboard while the clipboard's new owner reaches
    // the window in front, so that what the user types meanwhile is typed
    // after the paste rather than before it.
    const QDateTime copied = m_clock.now();
    close(
        [this, copied] {
            if (onPaste)
                onPaste(std::chrono::milliseconds(copied.msecsTo(m_clock.now())));
        },
        AutoPaste::delay);
    m_pasteFollows = m_handingOver;
}

void NotchController::deleteItem(const ClipItem& item)
{
    m_store.deleteItem(item.id);
    const int last = std::max(int(m_model.visible().size()) - 1, 0);
    m_model.setSelected(std::min(m_model.selected(), last));
}

void NotchController::removeShelf(const ShelfItem& item)
{
    m_shelf.remove(item.id);
    const int last = std::max(int(m_shelf.items().size()) - 1, 0);
    m_model.setShelfSelected(std::min(m_model.shelfSelected(), last));
}

void NotchController::windowActivated()
{
    m_model.requestSearchFocus();
    keysReachThePanel();
}

void NotchController::windowDeactivated()
{
    if (m_model.state() == NotchState::open)
        close();
}

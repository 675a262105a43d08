// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/X11KeySynthesizer.h"

#include "platform/x11/X11Pasteboard.h"
#include "platform/x11/X11Workspace.h"

#include <QList>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

// Sends pastes and key strokes to the focused window as fake XTest key events. The constructor
// asks once whether the server has XTest; pressPaste and typeKeys do nothing without it, which
// also covers a null display. Both hand keycodes to pressChord with the modifiers first, then
// flush, because Xlib only queues the events.
X11KeySynthesizer::X11KeySynthesizer(Display* display, const X11Workspace& workspace,
                                     X11Pasteboard& pasteboard, std::function<void()> explain)
    : m_display(display), m_workspace(workspace), m_pasteboard(pasteboard),
      m_explain(std::move(explain))
{
    int event = 0, error = 0, major = 0, minor = 0;
    m_hasXTest = m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
}

bool X11KeySynthesizer::canPaste() const
{
    return m_hasXTest;
}

void X11KeySynthesizer::askForAccessibility()
{
    if (m_explain)
        m_explain();
}

void X11KeySynthesizer::pressPaste()
{
    if (!m_hasXTest)
        return;
    const PasteKeys keys = m_workspace.frontmostPasteKeys();
    // Shift+Insert takes PRIMARY, not CLIPBOARD, in these windows, so our content has to be
    // offered there before the keys go out.
    if (keys == PasteKeys::shiftInsertPrimary)
        m_pasteboard.offerAsPrimary();
    QList<KeySym> chord;
    switch (keys) {
    case PasteKeys::ctrlV:
        chord = {XK_Control_L, XK_v};
        break;
    case PasteKeys::ctrlShiftV:
        chord = {XK_Control_L, XK_Shift_L, XK_v};
        break;
    case PasteKeys::shiftInsertPrimary:
        chord = {XK_Shift_L, XK_Insert};
        break;
    }
    QList<KeyCode> codes;
    for (const KeySym key : std::as_const(chord)) {
        const KeyCode code = XKeysymToKeycode(m_display, key);
        // A keysym missing from the keyboard mapping gives 0; the paste is dropped before anything
        // is pressed, so no modifier stays down.
        if (!code)
            return;
        codes.append(code);
    }
    pressChord(codes);
    XFlush(m_display);
}

void X11KeySynthesizer::typeKeys(const QList<KeyStroke>& keys)
{
    if (!m_hasXTest)
        return;
    for (const KeyStroke& key : keys) {
        QList<KeyCode> codes;
        const auto hold = [&](bool held, KeySym modifier) {
            if (const KeyCode code = XKeysymToKeycode(m_display, modifier); held && code)
                codes.append(code);
        };
        hold(key.ctrl, XK_Control_L);
        hold(key.alt, XK_Alt_L);
        hold(key.shift, XK_Shift_L);
        // Already a keycode, so no lookup. It goes last to be pressed inside its modifiers: Ctrl,
        // Shift, key going down, then key, Shift, Ctrl coming up.
        codes.append(KeyCode(key.keycode));
        pressChord(codes);
    }
    XFlush(m_display);
}

void X11KeySynthesizer::pressChord(const QList<KeyCode>& codes)
{
    // Held down in this order, let go in the reverse one.
    for (const KeyCode code : codes)
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    for (auto code = codes.crbegin(); code != codes.crend(); ++code)
        XTestFakeKeyEvent(m_display, *code, False, CurrentTime);
}

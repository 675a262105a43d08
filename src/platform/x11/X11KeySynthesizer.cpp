#include "platform/x11/X11KeySynthesizer.h"

#include "platform/x11/X11Workspace.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

X11KeySynthesizer::X11KeySynthesizer(Display* display, const X11Workspace& workspace,
                                     std::function<void()> explain)
    : m_display(display), m_workspace(workspace), m_explain(std::move(explain))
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
    const KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
    const KeyCode shift = XKeysymToKeycode(m_display, XK_Shift_L);
    const KeyCode v = XKeysymToKeycode(m_display, XK_v);
    if (!control || !v)
        return;
    const bool terminal = m_workspace.frontmostIsTerminal() && shift;
    XTestFakeKeyEvent(m_display, control, True, CurrentTime);
    if (terminal)
        XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
    XTestFakeKeyEvent(m_display, v, True, CurrentTime);
    XTestFakeKeyEvent(m_display, v, False, CurrentTime);
    if (terminal)
        XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
    XTestFakeKeyEvent(m_display, control, False, CurrentTime);
    XFlush(m_display);
}

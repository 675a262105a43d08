#pragma once

#include "platform/KeySynthesizer.h"

#include <functional>

typedef struct _XDisplay Display;
class X11Workspace;

// Ctrl+V (Ctrl+Shift+V for terminals) through the XTest extension, which
// delivers the keys to the focused window like a real keyboard would.
class X11KeySynthesizer final : public KeySynthesizer
{
public:
    // `explain` tells the user why pasting is not possible; the program's
    // shell decides how (a message box).
    X11KeySynthesizer(Display* display, const X11Workspace& workspace,
                      std::function<void()> explain);

    void pressPaste() override;
    bool canPaste() const override;
    void askForAccessibility() override;

private:
    Display* m_display;
    const X11Workspace& m_workspace;
    std::function<void()> m_explain;
    bool m_hasXTest = false;
};

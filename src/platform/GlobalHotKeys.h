#pragma once

#include <functional>

// System-wide key combinations, whatever window has the keyboard.
class GlobalHotKeys
{
public:
    virtual ~GlobalHotKeys() = default;
    // Grabs Super+Shift+V; `pressed` runs on the main thread after the key
    // event. Returns false when another client owns the combination.
    virtual bool grabSuperShiftV(std::function<void()> pressed) = 0;
    virtual void ungrab() = 0;
};

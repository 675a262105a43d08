#pragma once

#include <Qt>
#include <QtGlobal>
#include <functional>
#include <optional>

// System-wide key combinations, whatever window has the keyboard.
class GlobalHotKeys
{
public:
    virtual ~GlobalHotKeys() = default;

    // Grabs `key` (a letter, Qt::Key_A to Qt::Key_Z) with exactly
    // `modifiers`, reported as `id` when pressed. Returns the registration, or
    // nothing when the key cannot be grabbed (another client owns it).
    virtual std::optional<quint64> grab(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                        quint32 id) = 0;
    virtual void ungrab(quint64 registration) = 0;

    // The one receiver of every press, called from the event loop while the
    // key event is being handled, with the id of the pressed registration.
    void setPressedHandler(std::function<void(quint32 id)> handler)
    {
        m_pressed = std::move(handler);
    }
    bool hasPressedHandler() const { return bool(m_pressed); }

protected:
    void reportPressed(quint32 id) const
    {
        if (m_pressed)
            m_pressed(id);
    }

private:
    std::function<void(quint32)> m_pressed;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/LayerShell.h"

#include "qwayland-wlr-layer-shell-unstable-v1.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWaylandClientExtensionTemplate>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

namespace {

// Looks up a native object by name, for the window if one is given and otherwise for the whole
// connection. Null when the platform plugin offers no native interface.
void* nativeResource(const char* name, QWindow* window = nullptr)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return nullptr;
    return window ? native->nativeResourceForWindow(name, window)
                  : native->nativeResourceForIntegration(name);
}

class Shell final : public QWaylandClientExtensionTemplate<Shell>,
                    public QtWayland::zwlr_layer_shell_v1
{
public:
    // 4 is the highest version to bind, the first that knows on-demand keyboard focus. An older
    // compositor gives a lower one, which `setInteractivity` checks for.
    Shell() : QWaylandClientExtensionTemplate<Shell>(4)
    {
        // Binds now when Qt's registry already lists the global.
        initialize();
    }
};

Shell* shell()
{
    // Tested before the static below, so that on other platforms no Shell is ever constructed.
    if (QGuiApplication::platformName() != u"wayland")
        return nullptr;
    static Shell* bound = new Shell; // Qt's connection outlives every window
    // Checked on each call, since the extension is active only while the global is bound.
    return bound->isActive() ? bound : nullptr;
}

// Owns the layer role object, while `m_surface` is only borrowed from the Qt window.
class Surface final : public LayerSurface, public QtWayland::zwlr_layer_surface_v1
{
public:
    Surface(::zwlr_layer_surface_v1* object, wl_surface* surface, std::function<void()> configured)
        : QtWayland::zwlr_layer_surface_v1(object), m_surface(surface),
          m_configured(std::move(configured))
    {
    }
    ~Surface() override { destroy(); }

    // Layer state stays pending until the surface is committed. `setInteractivity` leaves the
    // commit out so that `place` can send it together with the size and anchor.
    void setKeyboard(WindowInput::Keyboard keyboard) override
    {
        setInteractivity(keyboard);
        wl_surface_commit(m_surface);
    }

    void setInteractivity(WindowInput::Keyboard keyboard)
    {
        switch (keyboard) {
        case WindowInput::Keyboard::none:
            set_keyboard_interactivity(keyboard_interactivity_none);
            break;
        case WindowInput::Keyboard::onClick:
            // Before version 4 a surface either holds the keyboard or never gets it.
            set_keyboard_interactivity(version() >= 4 ? keyboard_interactivity_on_demand
                                                      : keyboard_interactivity_none);
            break;
        case WindowInput::Keyboard::now:
            set_keyboard_interactivity(keyboard_interactivity_exclusive);
            break;
        }
    }

    // Pointer input outside the region goes to whatever lies beneath, so an empty region lets all
    // of it through.
    void setInputRegion(const QRegion& region) override
    {
        auto* compositor = static_cast<wl_compositor*>(nativeResource("compositor"));
        if (!compositor)
            return;
        wl_region* input = wl_compositor_create_region(compositor);
        for (const QRect& rect : region)
            wl_region_add(input, rect.x(), rect.y(), rect.width(), rect.height());
        wl_surface_set_input_region(m_surface, input);
        // Setting the region copied it, so it can go before the commit.
        wl_region_destroy(input);
        wl_surface_commit(m_surface);
    }

protected:
    void zwlr_layer_surface_v1_configure(uint32_t serial, uint32_t, uint32_t) override
    {
        // The compositor requires this acknowledgement before the first frame may be attached.
        ack_configure(serial);
        // Emptied before it is called, so the callback runs once, for the first configure; later
        // ones are only acknowledged.
        if (m_configured)
            std::exchange(m_configured, {})();
    }

private:
    wl_surface* m_surface;
    std::function<void()> m_configured;
};

} // namespace

bool LayerShell::available()
{
    return shell() != nullptr;
}

// Turns the window into a layer surface on the overlay layer. The window's native surface is
// recreated on the way, so pointers to the old one become invalid. `configured` runs later, when
// the compositor first answers. Null means no layer shell or no surface.
std::unique_ptr<LayerSurface> LayerShell::place(QWindow& window, const Placement& placement,
                                                std::function<void()> configured)
{
    Shell* layers = shell();
    if (!layers)
        return nullptr;
    // A fresh platform window has a surface that never carried a frame,
    // the only kind that may take a role.
    window.setFlag(Qt::BypassWindowManagerHint);
    window.destroy();
    window.create();
    auto* surface = static_cast<wl_surface*>(nativeResource("surface", &window));
    if (!surface)
        return nullptr;
    // A null output leaves the choice of screen to the compositor.
    auto* output = placement.screen
                       ? static_cast<wl_output*>(
                             QGuiApplication::platformNativeInterface()->nativeResourceForScreen(
                                 "output", placement.screen))
                       : nullptr;
    auto made = std::make_unique<Surface>(
        layers->get_layer_surface(surface, output, QtWayland::zwlr_layer_shell_v1::layer_overlay,
                                  QString::fromLatin1(placement.scope)),
        surface, std::move(configured));
    // Both sizes must be above zero: the protocol accepts 0 only along an axis where both opposite
    // edges are anchored. With the top edge alone, the surface is centred horizontally.
    made->set_size(uint32_t(placement.size.width()), uint32_t(placement.size.height()));
    made->set_anchor(QtWayland::zwlr_layer_surface_v1::anchor_top);
    // Over whatever other layers keep clear, such as a top bar.
    made->set_exclusive_zone(-1);
    made->setInteractivity(placement.keyboard);
    // This first commit carries no frame. It makes the compositor send the configure event, so
    // everything set above has to come before it.
    wl_surface_commit(surface);
    return made;
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PlatformServices.h"

#include "platform/desktop/DesktopAppIconSource.h"
#include "platform/desktop/KGlobalAccelHotKeys.h"
#include "platform/desktop/PortalHotKeys.h"
#include "platform/null/NullServices.h"

#include <QGuiApplication>

#ifdef KESTROVA_HAVE_X11
#include "platform/x11/X11GlobalHotKeys.h"
#include "platform/x11/X11KeySynthesizer.h"
#include "platform/x11/X11Pasteboard.h"
#include "platform/x11/X11ScreenEnvironment.h"
#include "platform/x11/X11WindowInput.h"
#include "platform/x11/X11Workspace.h"
#endif
#ifdef KESTROVA_HAVE_WAYLAND
#include "platform/wayland/LayerShell.h"
#include "platform/wayland/WaylandKeySynthesizer.h"
#include "platform/wayland/WaylandPasteboard.h"
#include "platform/wayland/WaylandScreenEnvironment.h"
#include "platform/wayland/WaylandWindowInput.h"
#include "platform/wayland/WaylandWorkspace.h"
#endif

// Picks the back-ends by the name of the platform Qt runs on and hands them over as one set. The
// X11 and Wayland branches exist only in builds with that support and return their own set;
// whatever is left gets the null services. Whichever way it goes, every member is filled, so
// callers find no null pointer. On Wayland the hot keys and the screens depend further on what the
// session offers. Some services refer to others, which fixes the order of construction and of the
// moves.
PlatformServices PlatformServices::create([[maybe_unused]] std::function<void()> explainPaste)
{
    PlatformServices services;
    services.appIcons = std::make_unique<DesktopAppIconSource>();
#ifdef KESTROVA_HAVE_X11
    if (QGuiApplication::platformName() == u"xcb") {
        // Qt has this interface only on its X11 platforms, so the name is tested first.
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        auto workspace = std::make_unique<X11Workspace>(x11->connection());
        auto pasteboard = std::make_unique<X11Pasteboard>(QGuiApplication::clipboard());
        // Built while the local pointers still own the workspace and the pasteboard; after the
        // moves below, dereferencing them would be dereferencing null. The moves pass on ownership
        // without moving the objects, so references to them stay good.
        services.keys = std::make_unique<X11KeySynthesizer>(x11->display(), *workspace, *pasteboard,
                                                            std::move(explainPaste));
        services.workspace = std::move(workspace);
        services.pasteboard = std::move(pasteboard);
        services.screens = std::make_unique<X11ScreenEnvironment>(x11->connection());
        services.hotKeys = std::make_unique<X11GlobalHotKeys>(x11->connection(), x11->display());
        services.windowInput = std::make_unique<X11WindowInput>(x11->connection());
        return services;
    }
#endif
#ifdef KESTROVA_HAVE_WAYLAND
    if (QGuiApplication::platformName() == u"wayland") {
        auto workspace = std::make_unique<WaylandWorkspace>();
        // Taken before the move below empties `workspace`; the screens' callback needs the object
        // later. The members are destroyed in reverse order of declaration, so the screens go
        // before the workspace.
        WaylandWorkspace* windows = workspace.get();
        services.keys =
            std::make_unique<WaylandKeySynthesizer>(*workspace, std::move(explainPaste));
        services.workspace = std::move(workspace);
        services.pasteboard = std::make_unique<WaylandPasteboard>();
        // The portal is asked only when KGlobalAccel is not available; with neither, the null hot
        // keys stand in.
        if (KGlobalAccelHotKeys::available())
            services.hotKeys = std::make_unique<KGlobalAccelHotKeys>();
        else if (PortalHotKeys::available())
            services.hotKeys = std::make_unique<PortalHotKeys>();
        else
            services.hotKeys = std::make_unique<NullGlobalHotKeys>();
        // Without a layer shell no window of this program can stay above
        // the others at the top centre: the panel opens as an ordinary one.
        if (LayerShell::available()) {
            // The workspace lives as long as the screens: both are the services'.
            services.screens = std::make_unique<WaylandScreenEnvironment>(
                [windows] { return windows->frontWindowAt(); });
            // Goes with the layer-shell screens: both members take the Wayland version or both the
            // null one.
            services.windowInput = std::make_unique<WaylandWindowInput>();
        } else {
            services.screens = std::make_unique<NullScreenEnvironment>();
            services.windowInput = std::make_unique<NullWindowInput>();
        }
        return services;
    }
#endif
    // Reached on any other Qt platform, such as offscreen, and on X11 or Wayland when support for
    // it was not built in. `explainPaste` goes unused here.
    services.pasteboard = std::make_unique<NullPasteboard>();
    services.workspace = std::make_unique<NullWorkspace>();
    services.keys = std::make_unique<NullKeySynthesizer>();
    services.screens = std::make_unique<NullScreenEnvironment>();
    services.hotKeys = std::make_unique<NullGlobalHotKeys>();
    services.windowInput = std::make_unique<NullWindowInput>();
    return services;
}

bool PlatformServices::waylandClipboardOffered()
{
#ifdef KESTROVA_HAVE_WAYLAND
    return DataControl::offered();
#else
    // A build without Wayland support answers no without asking any compositor.
    return false;
#endif
}

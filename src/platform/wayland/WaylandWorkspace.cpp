// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/WaylandWorkspace.h"

#include "kde-fake-input-client.h"
#include "plasma-window-management-client.h"
#include "platform/desktop/DesktopEntries.h"
#include "virtual-keyboard-unstable-v1-client.h"
#include "wlr-foreign-toplevel-management-unstable-v1-client.h"
#include "xdg-output-unstable-v1-client.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cstring>
#include <wayland-client.h>

using Handle = zwlr_foreign_toplevel_handle_v1;

namespace {

constexpr uint32_t fakeKeysVersion = 4;
// Windows are asked for by uuid from 13 on; every event up to 16 is known.
constexpr uint32_t kdeWindowsByUuid = 13;
// An upper bound for the bind, not a requirement: an older compositor is bound at its own version.
// Going higher would let in events that the listeners below have no handler for, and libwayland
// aborts on those.
constexpr uint32_t kdeWindowsVersion = 16;

} // namespace

// The C callbacks of the workspace's connection. `data` is the WaylandWorkspace throughout, and
// the handlers run inside its wl_display_roundtrip() and wl_display_dispatch() calls, on the
// calling thread. They fill two maps of the same Toplevel type, `toplevels` for the wlroots list
// and `kdeWindows` for KDE's, which the query methods then read without asking the compositor.
struct WaylandWorkspaceBinder
{
    // Not needed, but each event that can arrive must have a handler, so the ignored ones get
    // empty functions.
    static void onTitle(void*, Handle*, const char*) {}
    static void onAppId(void* data, Handle* handle, const char* appId)
    {
        static_cast<WaylandWorkspace*>(data)->toplevels[handle].appId = QString::fromUtf8(appId);
    }
    static void onOutputEnter(void* data, Handle* handle, wl_output* output)
    {
        static_cast<WaylandWorkspace*>(data)->toplevels[handle].output = output;
    }
    static void onOutputLeave(void* data, Handle* handle, wl_output* output)
    {
        auto& toplevel = static_cast<WaylandWorkspace*>(data)->toplevels[handle];
        // A window moved from output A to B may enter B before it leaves A. The late leave must
        // not wipe out B.
        if (toplevel.output == output)
            toplevel.output = nullptr;
    }
    static void onState(void* data, Handle* handle, wl_array* states)
    {
        // The array is the complete set of states each time, so a missing "activated" means the
        // window has lost it.
        bool activated = false;
        const auto* state = static_cast<const uint32_t*>(states->data);
        for (size_t i = 0; i < states->size / sizeof(uint32_t); ++i)
            activated = activated || state[i] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
        // Held back until onDone(), which marks the end of a batch of changes. Application id and
        // output are not staged; they apply at once.
        static_cast<WaylandWorkspace*>(data)->toplevels[handle].activatedPending = activated;
    }
    static void onDone(void* data, Handle* handle)
    {
        auto& toplevel = static_cast<WaylandWorkspace*>(data)->toplevels[handle];
        toplevel.activated = toplevel.activatedPending;
    }
    static void onClosed(void* data, Handle* handle)
    {
        // Erasing the entry invalidates pointers front() has returned, so those must not be kept
        // across a dispatch.
        static_cast<WaylandWorkspace*>(data)->toplevels.erase(handle);
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    }
    // The order is that of the protocol's events. The manager is bound at version 1, so events
    // added later do not arrive and need no entry.
    static constexpr zwlr_foreign_toplevel_handle_v1_listener handleListener = {
        onTitle, onAppId, onOutputEnter, onOutputLeave, onState, onDone, onClosed};

    // wlroots says where an output lies only through xdg-output.
    static void onPlace(void* data, zxdg_output_v1* place, int32_t x, int32_t y)
    {
        auto* workspace = static_cast<WaylandWorkspace*>(data);
        // Replaces the QPoint() that onGlobal() entered as a placeholder. The output is found
        // through the map that watchOutput() fills.
        workspace->outputs[workspace->outputPlaces[place]] = QPoint(x, y);
    }
    static void onPlaceSize(void*, zxdg_output_v1*, int32_t, int32_t) {}
    static void onPlaceDone(void*, zxdg_output_v1*) {}
    static constexpr zxdg_output_v1_listener placeListener = {onPlace, onPlaceSize, onPlaceDone};

    static void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, Handle* handle)
    {
        // The listener is attached within the same event, before the handle's own events are
        // dispatched, so none of them is missed.
        static_cast<WaylandWorkspace*>(data)->toplevels[handle] = {};
        zwlr_foreign_toplevel_handle_v1_add_listener(handle, &handleListener, data);
    }
    static void onFinished(void* data, zwlr_foreign_toplevel_manager_v1* manager)
    {
        // Cleared so that the destructor does not destroy the manager a second time.
        static_cast<WaylandWorkspace*>(data)->m_windows = nullptr;
        zwlr_foreign_toplevel_manager_v1_destroy(manager);
    }
    static constexpr zwlr_foreign_toplevel_manager_v1_listener managerListener = {onToplevel,
                                                                                  onFinished};

    // KDE's window list: the application, whether it is active and where it is.
    static void onKdeTitle(void*, org_kde_plasma_window*, const char*) {}
    static void onKdeAppId(void* data, org_kde_plasma_window* window, const char* appId)
    {
        static_cast<WaylandWorkspace*>(data)->kdeWindows[window].appId = QString::fromUtf8(appId);
    }
    static void onKdeState(void* data, org_kde_plasma_window* window, uint32_t flags)
    {
        // The flags are a bit set with the whole state. KDE's changes apply at once, with no
        // pending value as in the wlroots list.
        static_cast<WaylandWorkspace*>(data)->kdeWindows[window].activated =
            flags & ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE;
    }
    static void onKdeNumber(void*, org_kde_plasma_window*, int32_t) {}
    static void onKdeText(void*, org_kde_plasma_window*, const char*) {}
    static void onKdeNothing(void*, org_kde_plasma_window*) {}
    static void onKdeUnmapped(void* data, org_kde_plasma_window* window)
    {
        auto* workspace = static_cast<WaylandWorkspace*>(data);
        workspace->kdeWindows.erase(window);
        org_kde_plasma_window_destroy(window);
    }
    static void onKdeParent(void*, org_kde_plasma_window*, org_kde_plasma_window*) {}
    static void onKdeGeometry(void* data, org_kde_plasma_window* window, int32_t x, int32_t y,
                              uint32_t width, uint32_t height)
    {
        // Halved while unsigned, then cast: x = 100 with width 801 gives 100 + 400 = 500. Only KDE
        // windows get a centre, and frontWindowAt() prefers it to the output's corner.
        static_cast<WaylandWorkspace*>(data)->kdeWindows[window].centre =
            QPoint(x + int32_t(width / 2), y + int32_t(height / 2));
    }
    static void onKdePid(void*, org_kde_plasma_window*, uint32_t) {}
    static void onKdeMenu(void*, org_kde_plasma_window*, const char*, const char*) {}
    // The entries follow the protocol's event order, and one empty handler serves several events
    // with the same signature. Swapping two of those would still compile, so check the order
    // against the protocol when adding one.
    static constexpr org_kde_plasma_window_listener kdeWindowListener = {
        onKdeTitle,   onKdeAppId,  onKdeState,    onKdeNumber,  onKdeText, onKdeUnmapped,
        onKdeNothing, onKdeParent, onKdeGeometry, onKdeNothing, onKdePid,  onKdeText,
        onKdeText,    onKdeMenu,   onKdeText,     onKdeText,    onKdeText};

    static void watchKdeWindow(WaylandWorkspace* workspace, org_kde_plasma_window* window)
    {
        workspace->kdeWindows[window] = {};
        org_kde_plasma_window_add_listener(window, &kdeWindowListener, workspace);
    }
    static void onKdeShowDesktop(void*, org_kde_plasma_window_management*, uint32_t) {}
    static void onKdeWindow(void* data, org_kde_plasma_window_management* manager, uint32_t id)
    {
        auto* workspace = static_cast<WaylandWorkspace*>(data);
        // From that version on windows are taken by uuid in onKdeWindowWithUuid(); acting on both
        // events could list one window twice.
        if (workspace->m_kdeVersion < kdeWindowsByUuid)
            watchKdeWindow(workspace, org_kde_plasma_window_management_get_window(manager, id));
    }
    static void onKdeStacking(void*, org_kde_plasma_window_management*, wl_array*) {}
    static void onKdeStackingUuids(void*, org_kde_plasma_window_management*, const char*) {}
    static void onKdeWindowWithUuid(void* data, org_kde_plasma_window_management* manager, uint32_t,
                                    const char* uuid)
    {
        watchKdeWindow(static_cast<WaylandWorkspace*>(data),
                       org_kde_plasma_window_management_get_window_by_uuid(manager, uuid));
    }
    static constexpr org_kde_plasma_window_management_listener kdeManagerListener = {
        onKdeShowDesktop, onKdeWindow, onKdeStacking, onKdeStackingUuids, onKdeWindowWithUuid};

    // Runs once for each global the compositor announces, in an order it chooses. Branches that
    // depend on another global must therefore work whichever comes first.
    static void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
                         uint32_t version)
    {
        auto* workspace = static_cast<WaylandWorkspace*>(data);
        if (std::strcmp(interface, wl_output_interface.name) == 0) {
            auto* output =
                static_cast<wl_output*>(wl_registry_bind(registry, name, &wl_output_interface, 1));
            // Entered before watchOutput(), so the output is known, at (0, 0), even when no
            // position ever arrives.
            workspace->outputs[output] = QPoint();
            workspace->watchOutput(output);
        } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0) {
            workspace->m_outputPlaces = static_cast<zxdg_output_manager_v1*>(
                wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, 1));
            // Catches up on outputs announced before the manager; for those watchOutput() returned
            // without doing anything. Outputs announced later are watched in the branch above.
            for (const auto& [output, at] : workspace->outputs)
                workspace->watchOutput(output);
        } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !workspace->m_seat) {
            workspace->m_seat =
                static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
            // Only the name is noted. bindWindows() binds it after the first round trip, when the
            // outputs are bound, because a window's output events refer to those wl_output
            // objects.
            workspace->m_windowsGlobal = name;
        } else if (std::strcmp(interface, org_kde_plasma_window_management_interface.name) == 0 &&
                   !workspace->m_windowsGlobal) {
            // Offered only to programs allowed to see it, like fake input.
            workspace->m_kdeVersion = std::min(version, kdeWindowsVersion);
            workspace->m_kdeWindows = static_cast<org_kde_plasma_window_management*>(
                wl_registry_bind(registry, name, &org_kde_plasma_window_management_interface,
                                 workspace->m_kdeVersion));
            org_kde_plasma_window_management_add_listener(workspace->m_kdeWindows,
                                                          &kdeManagerListener, workspace);
        } else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
            workspace->m_keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(
                wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
        } else if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 &&
                   version >= fakeKeysVersion) {
            // Offered only to programs allowed to use it; keys came with version 4.
            workspace->m_fakeInput = static_cast<org_kde_kwin_fake_input*>(wl_registry_bind(
                registry, name, &org_kde_kwin_fake_input_interface, fakeKeysVersion));
        }
    }
    static void onGlobalRemove(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener registryListener = {onGlobal, onGlobalRemove};
};

// Opens a connection of its own, apart from Qt's. If that fails everything stays null and the maps
// stay empty, so the queries answer "nothing". The round trips block, so the window list is filled
// before the constructor returns.
WaylandWorkspace::WaylandWorkspace()
{
    m_display = wl_display_connect(nullptr);
    if (!m_display)
        return;
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &WaylandWorkspaceBinder::registryListener, this);
    // The globals and where the outputs are, then the windows already open,
    // then (KDE) their states.
    wl_display_roundtrip(m_display);
    // Has to follow the first round trip, which delivers the globals and binds the outputs.
    bindWindows();
    wl_display_roundtrip(m_display);
    // One more for KDE: its window objects are requested in answer to events of the previous round
    // trip, so their states can only come after it.
    if (m_kdeWindows)
        wl_display_roundtrip(m_display);
    // From here on events arrive through the Qt event loop.
    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WaylandWorkspace::dispatch);
}

// Objects go before the managers they came from, and all of them before the connection. The
// virtual keyboard and fake input handed out to other classes are unusable after this.
WaylandWorkspace::~WaylandWorkspace()
{
    if (!m_display)
        return;
    for (const auto& [handle, toplevel] : toplevels)
        zwlr_foreign_toplevel_handle_v1_destroy(handle);
    // Null when the list was never offered or when onFinished() has already destroyed it.
    if (m_windows)
        zwlr_foreign_toplevel_manager_v1_destroy(m_windows);
    for (const auto& [window, toplevel] : kdeWindows)
        org_kde_plasma_window_destroy(window);
    for (const auto& [place, output] : outputPlaces)
        zxdg_output_v1_destroy(place);
    if (m_outputPlaces)
        zxdg_output_manager_v1_destroy(m_outputPlaces);
    for (const auto& [output, at] : outputs)
        wl_output_destroy(output);
    if (m_kdeWindows)
        org_kde_plasma_window_management_destroy(m_kdeWindows);
    if (m_keyboards)
        zwp_virtual_keyboard_manager_v1_destroy(m_keyboards);
    if (m_fakeInput)
        org_kde_kwin_fake_input_destroy(m_fakeInput);
    if (m_seat)
        wl_seat_destroy(m_seat);
    wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

// Does nothing until the xdg-output manager is known; onGlobal() calls it again for the outputs
// seen so far once it is.
void WaylandWorkspace::watchOutput(wl_output* output)
{
    if (!m_outputPlaces)
        return;
    zxdg_output_v1* place = zxdg_output_manager_v1_get_xdg_output(m_outputPlaces, output);
    outputPlaces[place] = output;
    zxdg_output_v1_add_listener(place, &WaylandWorkspaceBinder::placeListener, this);
}

void WaylandWorkspace::bindWindows()
{
    // Zero means that no wlroots window list was announced; registry names start at 1.
    if (!m_windowsGlobal)
        return;
    m_windows = static_cast<zwlr_foreign_toplevel_manager_v1*>(wl_registry_bind(
        m_registry, m_windowsGlobal, &zwlr_foreign_toplevel_manager_v1_interface, 1));
    zwlr_foreign_toplevel_manager_v1_add_listener(m_windows,
                                                  &WaylandWorkspaceBinder::managerListener, this);
}

void WaylandWorkspace::dispatch()
{
    // A negative result is final for the connection. Left enabled, the notifier would keep firing
    // on the closed socket.
    if (wl_display_dispatch(m_display) < 0)
        m_notifier->setEnabled(false); // the compositor is gone
}

// Looks through the wlroots windows, then KDE's; normally only one of the lists is filled. The
// pointer leads into the map and holds only until the next events are dispatched.
const WaylandWorkspace::Toplevel* WaylandWorkspace::front() const
{
    for (const auto& [handle, toplevel] : toplevels) {
        if (toplevel.activated)
            return &toplevel;
    }
    for (const auto& [window, toplevel] : kdeWindows) {
        if (toplevel.activated)
            return &toplevel;
    }
    return nullptr;
}

// Falls back step by step: own id, desktop entry, then the bare application id. A window "foo"
// without an entry is reported with "foo" as both name and id.
std::optional<RunningApplication> WaylandWorkspace::frontmostApplication() const
{
    const Toplevel* toplevel = front();
    if (!toplevel || toplevel->appId.isEmpty())
        return std::nullopt;
    if (toplevel->appId == ownId())
        return RunningApplication{QStringLiteral("Kestrova"), ownId()};
    if (const auto entry =
            DesktopEntries::shared().forWindowClass(toplevel->appId, toplevel->appId))
        return RunningApplication{entry->name, entry->id};
    return RunningApplication{toplevel->appId, toplevel->appId};
}

QString WaylandWorkspace::ownId() const
{
    return QStringLiteral("kestrova");
}

// The proxy's address serves as the window's number. It means something only to activate(), and
// only while the window is open.
std::optional<quint64> WaylandWorkspace::activeWindow() const
{
    for (const auto& [handle, toplevel] : toplevels) {
        if (toplevel.activated)
            return quint64(reinterpret_cast<quintptr>(handle));
    }
    for (const auto& [window, toplevel] : kdeWindows) {
        if (toplevel.activated)
            return quint64(reinterpret_cast<quintptr>(window));
    }
    return std::nullopt;
}

// The number is turned back into a pointer of both kinds, but only looked up, never followed,
// until one of the maps contains it. A window closed since activeWindow() is thus ignored.
void WaylandWorkspace::activate(quint64 window)
{
    auto* handle = reinterpret_cast<Handle*>(quintptr(window));
    auto* kdeWindow = reinterpret_cast<org_kde_plasma_window*>(quintptr(window));
    if (m_seat && toplevels.contains(handle)) {
        zwlr_foreign_toplevel_handle_v1_activate(handle, m_seat);
    } else if (kdeWindows.contains(kdeWindow)) {
        // The first mask says which states to change and the second gives their new values; a zero
        // there would switch the active state off.
        org_kde_plasma_window_set_state(kdeWindow, ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE,
                                        ORG_KDE_PLASMA_WINDOW_MANAGEMENT_STATE_ACTIVE);
    } else {
        return; // closed meanwhile
    }
    // Without the flush the request would wait in the client's buffer until something else sends
    // it.
    wl_display_flush(m_display);
}

std::optional<QPoint> WaylandWorkspace::frontWindowAt() const
{
    const Toplevel* toplevel = front();
    if (!toplevel)
        return std::nullopt;
    // The middle of the window, when KDE told it. The wlroots list gives no geometry, so there the
    // answer is the top-left corner of the window's output, for instance (1920, 0) for one right
    // of a 1920 pixel wide screen.
    if (toplevel->centre)
        return toplevel->centre;
    const auto output = outputs.find(toplevel->output);
    // Also taken when the window is on no output, since a null output is never in the map.
    if (output == outputs.end())
        return std::nullopt;
    return output->second;
}

// Waits for the compositor, unlike the other queries. Without a value pressPaste() types nothing
// and leaves the clip on the clipboard.
std::optional<PasteKeys> WaylandWorkspace::frontmostPasteKeys()
{
    // The focus has just come back from the panel: its news may be on the way.
    if (m_display && listsWindows())
        wl_display_roundtrip(m_display);
    const Toplevel* toplevel = front();
    if (!toplevel || toplevel->appId.isEmpty())
        return std::nullopt;
    // Our own windows need no desktop entry to be looked up.
    if (toplevel->appId == ownId())
        return PasteKeys::ctrlV;
    const auto entry = DesktopEntries::shared().forWindowClass(toplevel->appId, toplevel->appId);
    // An application without a desktop entry counts as no terminal here; its id is still passed on
    // for pasteKeysFor() to judge.
    return pasteKeysFor(toplevel->appId, toplevel->appId, entry && entry->terminal);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TinyCompositor.h"

#include "ext-data-control-v1-server.h"
#include "kde-fake-input-server.h"
#include "wlr-foreign-toplevel-management-unstable-v1-server.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <fcntl.h>
#include <future>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wayland-server.h>

namespace {

// What the clipboard holds: either bytes of "another program" the
// compositor serves itself, or a client's data source.
struct Selection
{
    // Served by receive() when source is null; a selection set by a client leaves it empty.
    QMap<QString, QByteArray> bytes;
    QStringList types;
    // Not owned: the resource belongs to its client, and destroySource() clears this pointer when
    // it goes.
    wl_resource* source = nullptr;
};

struct Source
{
    // A reference, so the State must outlive every source; the destructor of TinyCompositor
    // destroys the clients first for that reason.
    TinyCompositor::State& state;
    QStringList types;
};

} // namespace

// Everything the protocol handlers share. Once the loop thread runs, the handlers use it there,
// and the public methods reach the clipboard and the records through call(), so it needs no lock
// of its own.
struct TinyCompositor::State
{
    wl_display* display = nullptr;
    QTemporaryDir runtime;
    std::vector<wl_resource*> devices;
    // Null means an empty clipboard. Offers hold further references, so a replaced selection lives
    // on until the last offer of it is destroyed.
    std::shared_ptr<Selection> selection;
    QStringList authentications;
    std::vector<Key> keys;

    void announce(wl_resource* device);
    void setSelection(std::shared_ptr<Selection> selection);
};

namespace {

// Valid just for resources created with the State as user data: data-control managers and devices,
// and fake inputs. Sources and offers carry other types, and the seat and window resources carry
// null.
TinyCompositor::State& stateOf(wl_resource* resource)
{
    return *static_cast<TinyCompositor::State*>(wl_resource_get_user_data(resource));
}

void destroyResource(wl_client*, wl_resource* resource)
{
    // Also runs the resource's destroy handler, so an explicit destroy request and a lost
    // connection clean up the same way.
    wl_resource_destroy(resource);
}

// The seat: only a name the data-control requests refer to.
void seatNothing(wl_client*, wl_resource*, uint32_t) {}
const struct wl_seat_interface seatImplementation = {seatNothing, seatNothing, seatNothing,
                                                     destroyResource};

void bindSeat(wl_client* client, void*, uint32_t version, uint32_t id)
{
    wl_resource* seat = wl_resource_create(client, &wl_seat_interface, int(version), id);
    wl_resource_set_implementation(seat, &seatImplementation, nullptr, nullptr);
    // No capabilities, so clients have no reason to ask for a pointer, keyboard or touch, which
    // the handlers above would not create.
    wl_seat_send_capabilities(seat, 0);
}

// An offer of the selection it was made for; reading it serves the bytes or
// asks the source's client to write them.
void receive(wl_client*, wl_resource* offer, const char* type, int32_t fd)
{
    // Each offer owns its own shared_ptr, so it still reads the selection it was made for after
    // the clipboard has moved on.
    const auto* selection =
        static_cast<std::shared_ptr<Selection>*>(wl_resource_get_user_data(offer));
    if (wl_resource* source = (*selection)->source) {
        // The event carries a duplicate of fd. Our copy is closed below, or the reader would never
        // see the end of the data.
        ext_data_control_source_v1_send_send(source, type, fd);
    } else {
        // An unknown type gives an empty array: nothing is written, and the reader gets the end of
        // the data at once.
        const QByteArray bytes = (*selection)->bytes.value(QString::fromUtf8(type));
        const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
        (void)written;
    }
    ::close(fd);
}
const struct ext_data_control_offer_v1_interface offerImplementation = {receive, destroyResource};

void destroyOffer(wl_resource* offer)
{
    // Drops this offer's reference; the selection itself goes with the last one.
    delete static_cast<std::shared_ptr<Selection>*>(wl_resource_get_user_data(offer));
}

void sourceOffer(wl_client*, wl_resource* source, const char* type)
{
    static_cast<Source*>(wl_resource_get_user_data(source))->types << QString::fromUtf8(type);
}
const struct ext_data_control_source_v1_interface sourceImplementation = {sourceOffer,
                                                                          destroyResource};

// A client that lets go of its source empties the clipboard, as when it exits.
void destroySource(wl_resource* resource)
{
    auto* source = static_cast<Source*>(wl_resource_get_user_data(resource));
    // Taken before the delete, as the State is used after the Source is gone.
    TinyCompositor::State& state = source->state;
    delete source;
    if (state.selection && state.selection->source == resource) {
        // Cleared first, so that State::setSelection() does not send "cancelled" to a resource
        // being destroyed. Offers still holding this selection then serve empty bytes instead of
        // following a dead pointer.
        state.selection->source = nullptr;
        state.setSelection(nullptr);
    }
}

void setSelection(wl_client*, wl_resource* device, wl_resource* source)
{
    auto selection = std::make_shared<Selection>();
    if (source) {
        selection->source = source;
        // Copied now: types the client adds to the source later do not reach this selection.
        selection->types = static_cast<Source*>(wl_resource_get_user_data(source))->types;
    }
    stateOf(device).setSelection(std::move(selection));
}
void setPrimary(wl_client*, wl_resource*, wl_resource*) {}
const struct ext_data_control_device_v1_interface deviceImplementation = {
    setSelection, destroyResource, setPrimary};

void forgetDevice(wl_resource* device)
{
    auto& devices = stateOf(device).devices;
    // Runs on a destroy request and on disconnect alike; a device left in the list would be sent
    // the next selection after it was freed.
    devices.erase(std::remove(devices.begin(), devices.end(), device), devices.end());
}

void createSource(wl_client* client, wl_resource* manager, uint32_t id)
{
    wl_resource* source = wl_resource_create(client, &ext_data_control_source_v1_interface,
                                             wl_resource_get_version(manager), id);
    // The resource owns the Source, which destroySource() deletes.
    wl_resource_set_implementation(source, &sourceImplementation, new Source{stateOf(manager), {}},
                                   destroySource);
}

// The seat argument is ignored, since there is one clipboard for all devices. The device gets the
// manager's State as its user data, which stateOf() and forgetDevice() rely on.
void getDevice(wl_client* client, wl_resource* manager, uint32_t id, wl_resource*)
{
    wl_resource* device = wl_resource_create(client, &ext_data_control_device_v1_interface,
                                             wl_resource_get_version(manager), id);
    TinyCompositor::State& state = stateOf(manager);
    wl_resource_set_implementation(device, &deviceImplementation, &state, forgetDevice);
    state.devices.push_back(device);
    // As KDE's compositor does, an empty clipboard is not announced to a new device.
    if (state.selection)
        state.announce(device);
}
const struct ext_data_control_manager_v1_interface managerImplementation = {createSource, getDevice,
                                                                            destroyResource};

void bindDataControl(wl_client* client, void* state, uint32_t version, uint32_t id)
{
    wl_resource* manager =
        wl_resource_create(client, &ext_data_control_manager_v1_interface, int(version), id);
    wl_resource_set_implementation(manager, &managerImplementation, state, nullptr);
}

// Records "application: reason" for authentications() and sends no answer. key() does not look at
// this record, so a test has to check both.
void authenticate(wl_client*, wl_resource* input, const char* application, const char* reason)
{
    stateOf(input).authentications
        << QString::fromUtf8(application) + QStringLiteral(": ") + QString::fromUtf8(reason);
}
void motion(wl_client*, wl_resource*, wl_fixed_t, wl_fixed_t) {}
void button(wl_client*, wl_resource*, uint32_t, uint32_t) {}
void axis(wl_client*, wl_resource*, uint32_t, wl_fixed_t) {}
void touchAt(wl_client*, wl_resource*, uint32_t, wl_fixed_t, wl_fixed_t) {}
void touchUp(wl_client*, wl_resource*, uint32_t) {}
void touchNothing(wl_client*, wl_resource*) {}
void key(wl_client*, wl_resource* input, uint32_t code, uint32_t state)
{
    // Kept raw and in order of arrival, so a press and its release are two entries.
    stateOf(input).keys.push_back({code, state});
}
// The table is positional and must follow the request order of the protocol. touchAt stands for
// touch down and touch motion, touchNothing for cancel and frame, and motion for relative and
// absolute movement.
const struct org_kde_kwin_fake_input_interface fakeInputImplementation = {
    authenticate, motion,       button,       axis,   touchAt, touchAt,
    touchUp,      touchNothing, touchNothing, motion, key};

void bindFakeInput(wl_client* client, void* state, uint32_t version, uint32_t id)
{
    wl_resource* input =
        wl_resource_create(client, &org_kde_kwin_fake_input_interface, int(version), id);
    wl_resource_set_implementation(input, &fakeInputImplementation, state, nullptr);
}

void windowNothing(wl_client*, wl_resource*) {}
void windowActivate(wl_client*, wl_resource*, wl_resource*) {}
void windowRectangle(wl_client*, wl_resource*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {}
const struct zwlr_foreign_toplevel_handle_v1_interface windowImplementation = {
    windowNothing,  windowNothing, windowNothing,   windowNothing,
    windowActivate, windowNothing, windowRectangle, destroyResource};
const struct zwlr_foreign_toplevel_manager_v1_interface windowsImplementation = {windowNothing};

// Each client that binds is told of one window, "editor", already activated. Requests to activate
// or change it do nothing, so its state stays as sent here.
void bindWindows(wl_client* client, void*, uint32_t version, uint32_t id)
{
    wl_resource* manager =
        wl_resource_create(client, &zwlr_foreign_toplevel_manager_v1_interface, int(version), id);
    wl_resource_set_implementation(manager, &windowsImplementation, nullptr, nullptr);
    // Id 0 lets the server allocate the id, as the client did not ask for this object.
    wl_resource* window =
        wl_resource_create(client, &zwlr_foreign_toplevel_handle_v1_interface, int(version), 0);
    wl_resource_set_implementation(window, &windowImplementation, nullptr, nullptr);
    // The manager must introduce the handle before any event on it; "done" at the end tells the
    // client that the description is complete.
    zwlr_foreign_toplevel_manager_v1_send_toplevel(manager, window);
    zwlr_foreign_toplevel_handle_v1_send_app_id(window, "editor");
    wl_array states;
    wl_array_init(&states);
    *static_cast<uint32_t*>(wl_array_add(&states, sizeof(uint32_t))) =
        ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED;
    zwlr_foreign_toplevel_handle_v1_send_state(window, &states);
    wl_array_release(&states);
    zwlr_foreign_toplevel_handle_v1_send_done(window);
}

} // namespace

// The protocol fixes the order: the offer is introduced, then its types are listed, then it is
// named as the selection. A null offer tells the device that the clipboard is empty.
void TinyCompositor::State::announce(wl_resource* device)
{
    if (!selection) {
        ext_data_control_device_v1_send_selection(device, nullptr);
        return;
    }
    wl_resource* offer =
        wl_resource_create(wl_resource_get_client(device), &ext_data_control_offer_v1_interface,
                           wl_resource_get_version(device), 0);
    wl_resource_set_implementation(offer, &offerImplementation,
                                   new std::shared_ptr<Selection>(selection), destroyOffer);
    ext_data_control_device_v1_send_data_offer(device, offer);
    for (const QString& type : selection->types)
        ext_data_control_offer_v1_send_offer(offer, type.toUtf8().constData());
    ext_data_control_device_v1_send_selection(device, offer);
}

// The old source is cancelled before it is replaced, and each device then gets a new offer,
// including those of the client that set the selection.
void TinyCompositor::State::setSelection(std::shared_ptr<Selection> next)
{
    if (selection && selection->source)
        ext_data_control_source_v1_send_cancelled(selection->source);
    selection = std::move(next);
    for (wl_resource* device : devices)
        announce(device);
}

TinyCompositor::TinyCompositor(bool offersFakeInput, bool listsWindows)
    : m_state(std::make_unique<State>())
{
    State& state = *m_state;
    const QByteArray runtime = QFile::encodeName(state.runtime.path());
    ::chmod(runtime.constData(), 0700);
    // libwayland creates its socket in XDG_RUNTIME_DIR, so this has to come before the socket is
    // added.
    m_runtimeVariable.emplace("XDG_RUNTIME_DIR", runtime);
    state.display = wl_display_create();
    const char* socket = wl_display_add_socket_auto(state.display);
    m_displayVariable.emplace("WAYLAND_DISPLAY", QByteArray(socket ? socket : ""));
    wl_global_create(state.display, &wl_seat_interface, 1, &state, bindSeat);
    wl_global_create(state.display, &ext_data_control_manager_v1_interface, 1, &state,
                     bindDataControl);
    // Version 4 is the first with keyboard_key, the last request in the table above.
    if (offersFakeInput)
        wl_global_create(state.display, &org_kde_kwin_fake_input_interface, 4, &state,
                         bindFakeInput);
    // Version 1 leaves out the fullscreen requests, for which the window table has no handlers.
    if (listsWindows)
        wl_global_create(state.display, &zwlr_foreign_toplevel_manager_v1_interface, 1, &state,
                         bindWindows);
    // Started last: from here on the display belongs to the loop thread.
    m_thread = std::thread([this] { run(); });
}

TinyCompositor::~TinyCompositor()
{
    m_running = false;
    // Joined before any teardown, as libwayland's server objects must not be used from two threads
    // at once.
    m_thread.join();
    // Destroying the display does not destroy its clients. Their destroy handlers still use the
    // State, which is alive until the members go.
    wl_display_destroy_clients(m_state->display);
    wl_display_destroy(m_state->display);
}

void TinyCompositor::run()
{
    wl_event_loop* loop = wl_display_get_event_loop(m_state->display);
    while (m_running) {
        std::vector<std::function<void()>> work;
        {
            const std::lock_guard lock(m_mutex);
            // Taken out under the lock and run without it, so another thread can queue work while
            // jobs run.
            work.swap(m_work);
        }
        for (const auto& job : work)
            job();
        // Events sent by the jobs just run, or by handlers in the last dispatch, wait in buffers
        // until this flush.
        wl_display_flush_clients(m_state->display);
        // Waits at most 5 ms for client requests, which bounds how long an idle loop leaves queued
        // work or a stop unnoticed.
        wl_event_loop_dispatch(loop, 5);
    }
}

// Runs work on the loop thread and blocks until it is done, which is why callers may capture their
// locals by reference. Calling it from the loop thread would wait forever for a job that only that
// thread can run.
void TinyCompositor::call(const std::function<void()>& work)
{
    std::promise<void> done;
    {
        const std::lock_guard lock(m_mutex);
        m_work.push_back([&] {
            work();
            done.set_value();
        });
    }
    done.get_future().wait();
}

// Acts as another program copying: a client that owned the clipboard gets "cancelled", and the
// devices are offered the types in the map's sorted key order.
void TinyCompositor::copy(const QMap<QString, QByteArray>& content)
{
    call([&] {
        auto selection = std::make_shared<Selection>();
        selection->bytes = content;
        selection->types = content.keys();
        m_state->setSelection(std::move(selection));
    });
}

void TinyCompositor::dropClients()
{
    // The display and its socket stay, so clients can connect again. If one of those dropped owned
    // the clipboard, destroySource() empties it.
    call([&] { wl_display_destroy_clients(m_state->display); });
}

QStringList TinyCompositor::offeredTypes()
{
    QStringList types;
    call([&] {
        if (m_state->selection)
            types = m_state->selection->types;
    });
    return types;
}

// Asks the client that owns the clipboard for its data. Gives nullopt when no client owns it, as
// after copy(), or when the type is not offered; an empty array means the client was asked but
// nothing arrived.
std::optional<QByteArray> TinyCompositor::paste(const QString& type)
{
    int pipe[2];
    // Close-on-exec keeps a child process started meanwhile from inheriting the write end, which
    // would hold the pipe open.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return std::nullopt;
    bool asked = false;
    call([&] {
        const auto& selection = m_state->selection;
        if (selection && selection->source && selection->types.contains(type)) {
            ext_data_control_source_v1_send_send(selection->source, type.toUtf8().constData(),
                                                 pipe[1]);
            asked = true;
        }
    });
    ::close(pipe[1]);
    QByteArray bytes;
    char buffer[4096];
    pollfd ready{pipe[0], POLLIN, 0};
    // The 2 seconds apply to each wait, not to the whole transfer. On a timeout the bytes read so
    // far are returned; normally the loop ends when the client closes its end and read() gives 0.
    while (asked && ::poll(&ready, 1, 2000) == 1) {
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        bytes.append(buffer, got);
    }
    ::close(pipe[0]);
    if (!asked)
        return std::nullopt;
    return bytes;
}

QStringList TinyCompositor::authentications()
{
    QStringList result;
    // Copied inside the job, so the caller's list is not touched by requests that come in later.
    call([&] { result = m_state->authentications; });
    return result;
}

std::vector<TinyCompositor::Key> TinyCompositor::keys()
{
    std::vector<Key> result;
    call([&] { result = m_state->keys; });
    return result;
}

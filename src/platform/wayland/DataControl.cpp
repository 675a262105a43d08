// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/DataControl.h"

#include "platform/PipeWriter.h"

#include "ext-data-control-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"

#include <wayland-client.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

// The ext protocol is the wlroots one renamed, message for message; both are
// spoken through the wlroots names, and only binding the manager tells the
// compositor which one it is.
using Manager = zwlr_data_control_manager_v1;
using Device = zwlr_data_control_device_v1;
using Offer = zwlr_data_control_offer_v1;
using Source = zwlr_data_control_source_v1;
using Clock = std::chrono::steady_clock;

const QString DataControl::ownType = QStringLiteral("application/x-kestrova-own");

namespace {

// What is kept of an offer's list of types: a source may offer thousands, of
// any length, and real ones offer a few dozen short ones at most. Past the
// first ones, only those the capture rules look at are kept.
constexpr qsizetype maxOfferedTypes = 256;
constexpr size_t maxTypeLength = 255;

// How a call of `waitFor` ended. `fetch` hands the value on through `why`, and `run` acts on it:
// `stop` ends the thread, `ready` delivers the change, and the other two drop what was read so
// far.
enum class Wait
{
    ready,   // the file descriptor asked for can be read
    newer,   // a newer selection came
    timeout, // the deadline passed
    stop,    // the connection is gone or the object is going
};

} // namespace

struct DataControl::Connection
{
    explicit Connection(Shared& outliving) : shared(outliving) {}

    Shared& shared;
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    Manager* manager = nullptr;
    bool standard = false; // the manager is the ext one
    Device* device = nullptr;

    // Offers announced and the MIME types of each.
    std::map<Offer*, QStringList> offers;
    Offer* selection = nullptr; // the newest selection, not yet read
    quint64 selectionNumber = 0;
    // The clipboard as it is when the device is made is no change: what the
    // compositor announces before answering the sync sent right after making
    // it. (Some announce an empty clipboard, some say nothing then.)
    bool skipSelection = true;
    wl_callback* deviceSettled = nullptr;
    // A request sent as each offer is announced. A compositor that could not
    // send an offer whole (thousands of types) may mark the connection
    // broken and stop sending, yet close it only when it next hears from us:
    // this makes it do so, and the connection is made again.
    wl_callback* offerHeard = nullptr;
    // Whether the device has settled: the compositor took us as we are.
    bool settled = false;
    // What we put on the clipboard, kept for `onSend` until the compositor cancels the source.
    std::map<Source*, SelectionContent> sources;

    ~Connection()
    {
        for (const auto& [offer, types] : offers)
            zwlr_data_control_offer_v1_destroy(offer);
        for (const auto& [source, content] : sources)
            zwlr_data_control_source_v1_destroy(source);
        if (deviceSettled)
            wl_callback_destroy(deviceSettled);
        if (offerHeard)
            wl_callback_destroy(offerHeard);
        if (device)
            zwlr_data_control_device_v1_destroy(device);
        if (manager)
            zwlr_data_control_manager_v1_destroy(manager);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
        if (display)
            wl_display_disconnect(display);
    }

    // Accepts null, which is how an empty clipboard arrives. The map entry goes together with the
    // offer, so the destructor cannot destroy the same offer a second time.
    void forget(Offer* offer)
    {
        if (!offer)
            return;
        offers.erase(offer);
        zwlr_data_control_offer_v1_destroy(offer);
    }

    bool connect();
    void makeDevice(bool skipCurrent);
    Wait waitFor(int fd, std::optional<Clock::time_point> deadline, quint64 number);
    void takePublishing();
    std::optional<QByteArray> fetch(Offer* offer, const QString& type, quint64 number,
                                    Clock::time_point changeDeadline, qsizetype room, Wait& why);
};

namespace {

// The result does not depend on the order in which the managers are announced. If the wlroots one
// comes first, it is bound and then replaced when the ext one appears; if the ext one comes first,
// the wlroots one is passed over because `manager` is already set. Only the first seat is used.
void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    (void)version;
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !wl->seat) {
        wl->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    } else if (std::strcmp(interface, ext_data_control_manager_v1_interface.name) == 0) {
        if (wl->manager && !wl->standard)
            zwlr_data_control_manager_v1_destroy(wl->manager);
        wl->manager = static_cast<Manager*>(
            wl_registry_bind(registry, name, &ext_data_control_manager_v1_interface, 1));
        wl->standard = true;
    } else if (std::strcmp(interface, zwlr_data_control_manager_v1_interface.name) == 0 &&
               !wl->manager) {
        wl->manager = static_cast<Manager*>(
            wl_registry_bind(registry, name, &zwlr_data_control_manager_v1_interface, 1));
    }
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {onGlobal, onGlobalRemove};

void onOfferType(void* data, Offer* offer, const char* type)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    QStringList& types = wl->offers[offer];
    if (std::strlen(type) > maxTypeLength || types.size() >= 2 * maxOfferedTypes)
        return;
    const QString name = QString::fromUtf8(type);
    if (types.size() < maxOfferedTypes || ClipboardTargets::consulted(name))
        types.append(name);
}

const zwlr_data_control_offer_v1_listener offerListener = {onOfferType};

void onOfferHeard(void* data, wl_callback* callback, uint32_t)
{
    wl_callback_destroy(callback);
    static_cast<DataControl::Connection*>(data)->offerHeard = nullptr;
}

const wl_callback_listener offerHeardListener = {onOfferHeard};

void onDataOffer(void* data, Device*, Offer* offer)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    wl->offers[offer] = {};
    zwlr_data_control_offer_v1_add_listener(offer, &offerListener, wl);
    if (!wl->offerHeard) {
        wl->offerHeard = wl_display_sync(wl->display);
        wl_callback_add_listener(wl->offerHeard, &offerHeardListener, wl);
    }
}

// Destroys only an offer that nobody has begun to read. The one being read was moved out of
// `selection` by `run`, which destroys it itself, so this callback may run in the middle of a
// `fetch`. The number is raised before the skip test, so a waiting `fetch` also notices a
// selection that is skipped.
void onSelection(void* data, Device*, Offer* offer)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    wl->forget(wl->selection);
    wl->selection = nullptr;
    ++wl->selectionNumber;
    if (wl->skipSelection) {
        wl->forget(offer);
        return;
    }
    wl->selection = offer; // none: the clipboard was emptied, nothing to record
}

void onDeviceSettled(void* data, wl_callback* callback, uint32_t)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    wl_callback_destroy(callback);
    wl->deviceSettled = nullptr;
    wl->skipSelection = false;
    wl->settled = true;
}

const wl_callback_listener deviceSettledListener = {onDeviceSettled};

void onFinished(void* data, Device*)
{
    // The seat went away or was replaced: start over on the current one.
    static_cast<DataControl::Connection*>(data)->makeDevice(true);
}

// Primary selection offers are announced through `onDataOffer` too. They are never read, and
// without this they would pile up in `offers`.
void onPrimarySelection(void* data, Device*, Offer* offer)
{
    static_cast<DataControl::Connection*>(data)->forget(offer);
}

const zwlr_data_control_device_v1_listener deviceListener = {onDataOffer, onSelection, onFinished,
                                                             onPrimarySelection};

void onSend(void* data, Source* source, const char* type, int32_t fd)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    const auto found = wl->sources.find(source);
    const QString wanted = QString::fromUtf8(type);
    if (found == wl->sources.end() || !found->second.data.contains(wanted)) {
        ::close(fd);
        return;
    }
    wl->shared.writer.write(fd, found->second.data.value(wanted));
    if (wl->shared.served)
        wl->shared.served();
}

// Another client took the clipboard, or a newer source of ours replaced this one. Nobody can ask
// for the content any more, so it is released.
void onCancelled(void* data, Source* source)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    wl->sources.erase(source);
    zwlr_data_control_source_v1_destroy(source);
}

const zwlr_data_control_source_v1_listener sourceListener = {onSend, onCancelled};

} // namespace

bool DataControl::Connection::connect()
{
    display = wl_display_connect(nullptr);
    if (!display)
        return false;
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, this);
    return wl_display_roundtrip(display) >= 0 && seat && manager;
}

void DataControl::Connection::makeDevice(bool skipCurrent)
{
    forget(selection);
    selection = nullptr;
    if (device)
        zwlr_data_control_device_v1_destroy(device);
    device = zwlr_data_control_manager_v1_get_data_device(manager, seat);
    zwlr_data_control_device_v1_add_listener(device, &deviceListener, this);
    skipSelection = skipCurrent;
    if (deviceSettled)
        wl_callback_destroy(deviceSettled);
    deviceSettled = wl_display_sync(display);
    wl_callback_add_listener(deviceSettled, &deviceSettledListener, this);
}

void DataControl::Connection::takePublishing()
{
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t drained = ::read(shared.wake, &count, sizeof count);
    std::optional<SelectionContent> content;
    {
        const std::lock_guard guard(shared.lock);
        content = std::exchange(shared.toPublish, std::nullopt);
    }
    if (!content)
        return;
    Source* source = zwlr_data_control_manager_v1_create_data_source(manager);
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, this);
    for (const QString& type : std::as_const(content->targets))
        zwlr_data_control_source_v1_offer(source, type.toUtf8().constData());
    zwlr_data_control_source_v1_offer(source, ownType.toUtf8().constData());
    content->data.insert(ownType, QByteArray());
    sources.emplace(source, std::move(*content));
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_flush(display);
}

Wait DataControl::Connection::waitFor(int fd, std::optional<Clock::time_point> deadline,
                                      quint64 number)
{
    for (;;) {
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                return Wait::stop;
        }
        wl_display_flush(display);
        pollfd fds[3] = {
            {wl_display_get_fd(display), POLLIN, 0}, {shared.wake, POLLIN, 0}, {fd, POLLIN, 0}};
        int timeout = -1;
        if (deadline) {
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(*deadline - Clock::now());
            timeout = int(std::max<qint64>(0, left.count()));
        }
        const int ready = ::poll(fds, fd >= 0 ? 3 : 2, timeout);
        if (ready > 0 && (fds[0].revents & POLLIN))
            wl_display_read_events(display);
        else
            wl_display_cancel_read(display);
        if (wl_display_dispatch_pending(display) < 0 || (fds[0].revents & (POLLERR | POLLHUP)))
            return Wait::stop;
        if (fds[1].revents & POLLIN) {
            if (shared.stopping())
                return Wait::stop;
            takePublishing();
        }
        if (selectionNumber != number)
            return Wait::newer;
        if (fd >= 0 && fds[2].revents != 0)
            return Wait::ready;
        if (deadline && Clock::now() >= *deadline)
            return Wait::timeout;
    }
}

std::optional<QByteArray> DataControl::Connection::fetch(Offer* offer, const QString& type,
                                                         quint64 number,
                                                         Clock::time_point changeDeadline,
                                                         qsizetype room, Wait& why)
{
    // Only our end waits on nothing: the source's writes to its end block as
    // a plain pipe's do, since many a source stops at its first failed write.
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        why = Wait::timeout;
        return std::nullopt;
    }
    ::fcntl(pipe[0], F_SETFL, O_NONBLOCK);
    zwlr_data_control_offer_v1_receive(offer, type.toUtf8().constData(), pipe[1]);
    wl_display_flush(display);
    ::close(pipe[1]);
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        why = waitFor(pipe[0], std::min(changeDeadline, Clock::now() + answerTimeout), number);
        if (why != Wait::ready)
            break;
        const ssize_t n = ::read(pipe[0], buffer, sizeof buffer);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0) {
            ::close(pipe[0]);
            // A pipe ends the same way when its sender dies half-way; then
            // the compositor drops the selection, which a round trip shows.
            // Two: a dying sender's connection closes before the pipe does,
            // but the compositor may answer the first in the same turn of its
            // loop before it handles that close; the second comes after it.
            if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) {
                why = Wait::stop;
                return std::nullopt;
            }
            if (selectionNumber != number) {
                why = Wait::newer;
                return std::nullopt;
            }
            return bytes;
        }
        if (bytes.size() + n > room) {
            why = Wait::timeout; // over the limit: the change is dropped like a silent one
            break;
        }
        bytes.append(buffer, n);
    }
    ::close(pipe[0]);
    return std::nullopt;
}

bool DataControl::Shared::stopping()
{
    const std::lock_guard guard(lock);
    return stop;
}

void DataControl::Shared::wakeUp() const
{
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = ::write(wake, &one, sizeof one);
}

DataControl::DataControl(Plan plan, Delivery deliver, StateChange stateChanged)
    : m_plan(std::move(plan)), m_deliver(std::move(deliver)),
      m_stateChanged(std::move(stateChanged))
{
    m_shared.wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

DataControl::~DataControl()
{
    if (m_thread.joinable()) {
        {
            const std::lock_guard guard(m_shared.lock);
            m_shared.stop = true;
        }
        m_shared.wakeUp();
        m_thread.join();
    }
    m_wl.reset();
    if (m_shared.wake >= 0)
        ::close(m_shared.wake);
}

bool DataControl::offered()
{
    Shared shared;
    Connection wl(shared);
    return wl.connect();
}

bool DataControl::start()
{
    m_wl = std::make_unique<Connection>(m_shared);
    if (m_shared.wake < 0 || !m_wl->connect())
        return false;
    m_wl->makeDevice(true);
    m_connected = true;
    m_thread = std::thread(&DataControl::run, this);
    return true;
}

void DataControl::publish(SelectionContent content)
{
    {
        const std::lock_guard guard(m_shared.lock);
        m_shared.toPublish = std::move(content);
    }
    m_shared.wakeUp();
}

void DataControl::run()
{
    auto pause = firstReconnectPause;
    for (;;) {
        watch(*m_wl);
        if (m_shared.stopping())
            return;
        // The compositor dropped us (one that cannot send a huge offer in
        // time does so) or went away: recording is down until a new
        // connection has settled. The user is told once, not at every try.
        m_connected = false;
        m_wl.reset();
        if (m_stateChanged)
            m_stateChanged(false);
        for (;;) {
            pollfd wake = {m_shared.wake, POLLIN, 0};
            ::poll(&wake, 1, int(pause.count()));
            if (m_shared.stopping())
                return;
            {
                // Nothing can be published while down; publish() said so.
                const std::lock_guard guard(m_shared.lock);
                m_shared.toPublish.reset();
            }
            uint64_t count = 0;
            [[maybe_unused]] const ssize_t drained = ::read(m_shared.wake, &count, sizeof count);
            pause = std::min(pause * 2, lastReconnectPause);
            m_wl = std::make_unique<Connection>(m_shared);
            // What is on the clipboard now may have been copied while we
            // were away: it is read as a change. Back only once the device
            // has settled: the content that made the compositor drop us
            // drops us again as the device is made.
            if (m_wl->connect()) {
                m_wl->makeDevice(false);
                if (wl_display_roundtrip(m_wl->display) >= 0 && m_wl->settled)
                    break;
            }
            m_wl.reset();
        }
        pause = firstReconnectPause;
        m_connected = true;
        if (m_stateChanged)
            m_stateChanged(true);
    }
}

void DataControl::watch(Connection& wl)
{
    for (;;) {
        if (wl.selection) {
            Offer* offer = std::exchange(wl.selection, nullptr);
            const quint64 number = wl.selectionNumber;
            SelectionContent content;
            content.targets = wl.offers[offer];
            if (content.targets.contains(ownType)) { // ours, read back: not a change
                wl.forget(offer);
                continue;
            }
            const Clock::time_point deadline = Clock::now() + changeTimeout;
            qsizetype total = 0;
            Wait why = Wait::ready;
            for (QString type = m_plan(content); !type.isEmpty(); type = m_plan(content)) {
                const auto bytes = wl.fetch(offer, type, number, deadline, byteLimit - total, why);
                if (!bytes)
                    break;
                total += bytes->size();
                content.data.insert(type, *bytes);
            }
            wl.forget(offer);
            if (why == Wait::stop)
                return;
            if (why == Wait::ready)
                m_deliver(std::move(content));
            continue; // a newer selection, if one came, is read next
        }
        if (wl.waitFor(-1, std::nullopt, wl.selectionNumber) == Wait::stop)
            return;
    }
}

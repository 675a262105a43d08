// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/DataControl.h"

#include "ext-data-control-v1-client.h"
#include "wlr-data-control-unstable-v1-client.h"

#include <wayland-client.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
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

// Writes `bytes` to `fd` and closes it, off the connection's thread: a reader
// that takes its time must not hold up the clipboard.
void serve(int fd, QByteArray bytes)
{
    std::thread([fd, bytes = std::move(bytes)] {
        // A reader that goes away early must not end the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        // The mask applies to this thread alone. A write to a closed pipe then fails with EPIPE
        // instead of raising the signal, and the loop below ends.
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        qsizetype written = 0;
        // One write may take only part of the bytes. Of 100000 bytes a first call might take
        // 65536; the next then starts at offset 65536 with 34464 left.
        while (written < bytes.size()) {
            const ssize_t n =
                ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            written += n;
        }
        ::close(fd);
    }).detach();
}

} // namespace

// The state behind the listeners: each gets a pointer to this struct as its `data`. Callbacks run
// on whichever thread dispatches the display, which is the caller of `start` during its round trip
// and the object's own thread afterwards. Other threads may touch only the fields under `lock` and
// write to `wake`.
struct DataControl::Connection
{
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    Manager* manager = nullptr;
    bool standard = false; // the manager is the ext one
    Device* device = nullptr;
    // An eventfd that `publish` and the destructor write to, so that the poll in `waitFor`
    // returns. It is -1 until `start` creates it.
    int wake = -1;

    // Offers announced and the MIME types of each.
    std::map<Offer*, QStringList> offers;
    Offer* selection = nullptr; // the newest selection, not yet read
    // Raised by each selection event, including skipped and empty ones. A reader remembers the
    // number it began with, and a different number later means its offer is out of date.
    quint64 selectionNumber = 0;
    // The clipboard as it is when the device is made is no change: what the
    // compositor announces before answering the sync sent right after making
    // it. (Some announce an empty clipboard, some say nothing then.)
    bool skipSelection = true;
    // Set while the answer to the sync is outstanding, null afterwards.
    wl_callback* deviceSettled = nullptr;
    // What we put on the clipboard, kept for `onSend` until the compositor cancels the source.
    std::map<Source*, SelectionContent> sources;

    // Guards `toPublish` and `stopping`, the two fields that other threads write.
    std::mutex lock;
    // A single slot, not a queue: if two contents are published before the thread wakes, only the
    // second reaches the clipboard.
    std::optional<SelectionContent> toPublish;
    bool stopping = false;

    // The objects go before the display, since they need an open connection to be destroyed. The
    // null checks matter because `offered` and a `start` that failed leave some members unset.
    ~Connection()
    {
        for (const auto& [offer, types] : offers)
            zwlr_data_control_offer_v1_destroy(offer);
        for (const auto& [source, content] : sources)
            zwlr_data_control_source_v1_destroy(source);
        if (deviceSettled)
            wl_callback_destroy(deviceSettled);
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
        if (wake >= 0)
            ::close(wake);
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

    void makeDevice();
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
    wl->offers[offer].append(QString::fromUtf8(type));
}

const zwlr_data_control_offer_v1_listener offerListener = {onOfferType};

// The listener has to be attached here, because the events naming the offer's MIME types follow
// directly and would otherwise be lost.
void onDataOffer(void* data, Device*, Offer* offer)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    wl->offers[offer] = {};
    zwlr_data_control_offer_v1_add_listener(offer, &offerListener, wl);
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
}

const wl_callback_listener deviceSettledListener = {onDeviceSettled};

void onFinished(void* data, Device*)
{
    // The seat went away or was replaced: start over on the current one.
    static_cast<DataControl::Connection*>(data)->makeDevice();
}

// Primary selection offers are announced through `onDataOffer` too. They are never read, and
// without this they would pile up in `offers`.
void onPrimarySelection(void* data, Device*, Offer* offer)
{
    static_cast<DataControl::Connection*>(data)->forget(offer);
}

const zwlr_data_control_device_v1_listener deviceListener = {onDataOffer, onSelection, onFinished,
                                                             onPrimarySelection};

// The descriptor is ours from here on and must be closed on either path, or the reader would wait
// for an end that never comes. `serve` closes it once the bytes are written.
void onSend(void* data, Source* source, const char* type, int32_t fd)
{
    auto* wl = static_cast<DataControl::Connection*>(data);
    const auto found = wl->sources.find(source);
    const QString wanted = QString::fromUtf8(type);
    if (found == wl->sources.end() || !found->second.data.contains(wanted)) {
        ::close(fd);
        return;
    }
    // `serve` gets its own QByteArray, so a transfer under way survives the source being cancelled
    // and erased.
    serve(fd, found->second.data.value(wanted));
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

// Needs `manager` and `seat` to be bound. It serves both the first start and a restart, so it
// first drops what belonged to the previous device. That includes an unanswered sync, whose late
// answer would otherwise end the skipping too early for the new device.
void DataControl::Connection::makeDevice()
{
    forget(selection);
    selection = nullptr;
    if (device)
        zwlr_data_control_device_v1_destroy(device);
    device = zwlr_data_control_manager_v1_get_data_device(manager, seat);
    zwlr_data_control_device_v1_add_listener(device, &deviceListener, this);
    skipSelection = true;
    if (deviceSettled)
        wl_callback_destroy(deviceSettled);
    deviceSettled = wl_display_sync(display);
    wl_callback_add_listener(deviceSettled, &deviceSettledListener, this);
}

// Runs on the connection's thread, called by `waitFor` when `wake` is readable.
void DataControl::Connection::takePublishing()
{
    uint64_t count = 0;
    // Reading resets the eventfd; left unread, it would make each later poll return at once. It
    // comes before the slot is emptied: content published in between writes to `wake` again, so it
    // is never left lying without a wake-up.
    [[maybe_unused]] const ssize_t drained = ::read(wake, &count, sizeof count);
    std::optional<SelectionContent> content;
    {
        const std::lock_guard guard(lock);
        content = std::exchange(toPublish, std::nullopt);
    }
    if (!content)
        return;
    Source* source = zwlr_data_control_manager_v1_create_data_source(manager);
    zwlr_data_control_source_v1_add_listener(source, &sourceListener, this);
    for (const QString& type : std::as_const(content->targets))
        zwlr_data_control_source_v1_offer(source, type.toUtf8().constData());
    zwlr_data_control_source_v1_offer(source, ownType.toUtf8().constData());
    // The marker type needs an entry, though an empty one, for `onSend` to find it like any other
    // type.
    content->data.insert(ownType, QByteArray());
    sources.emplace(source, std::move(*content));
    zwlr_data_control_device_v1_set_selection(device, source);
    wl_display_flush(display);
}

// Dispatches Wayland events until one of the `Wait` outcomes holds. An `fd` of -1 waits for events
// alone, and no deadline means waiting without limit. `number` is the selection the caller is
// working on. The checks run in a fixed order, so a newer selection wins over readable data, and
// readable data wins over a passed deadline.
Wait DataControl::Connection::waitFor(int fd, std::optional<Clock::time_point> deadline,
                                      quint64 number)
{
    for (;;) {
        // Preparing to read fails while events are still queued. They are dispatched first, since
        // the poll below watches only the socket and could sleep on events already received. Once
        // it succeeds, it must be followed by exactly one read or cancel.
        while (wl_display_prepare_read(display) != 0) {
            if (wl_display_dispatch_pending(display) < 0)
                return Wait::stop;
        }
        wl_display_flush(display);
        pollfd fds[3] = {
            {wl_display_get_fd(display), POLLIN, 0}, {wake, POLLIN, 0}, {fd, POLLIN, 0}};
        int timeout = -1;
        if (deadline) {
            // Rounded up, so that 0.4 ms left becomes a wait of 1 ms; rounded down it would be 0,
            // and the loop would spin until the deadline. A deadline already passed gives a
            // negative value, which is raised to 0, because poll takes a negative timeout as
            // endless.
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
            {
                const std::lock_guard guard(lock);
                if (stopping)
                    return Wait::stop;
            }
            takePublishing();
        }
        if (selectionNumber != number)
            return Wait::newer;
        // Any event counts, not only POLLIN: when the writer closes an empty pipe, poll may report
        // only POLLHUP, and the caller must still read to see the end.
        if (fd >= 0 && fds[2].revents != 0)
            return Wait::ready;
        if (deadline && Clock::now() >= *deadline)
            return Wait::timeout;
    }
}

// Asks the offer's owner for one type and collects the bytes from a pipe. `room` is how many bytes
// this type may still take. An empty result comes with the reason in `why`, which is then never
// `ready`.
std::optional<QByteArray> DataControl::Connection::fetch(Offer* offer, const QString& type,
                                                         quint64 number,
                                                         Clock::time_point changeDeadline,
                                                         qsizetype room, Wait& why)
{
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Counted as a timeout, so that this change is dropped but the thread keeps watching.
        why = Wait::timeout;
        return std::nullopt;
    }
    zwlr_data_control_offer_v1_receive(offer, type.toUtf8().constData(), pipe[1]);
    // Our copy of the write end is closed right after: while it stayed open, the pipe would never
    // report its end. libwayland holds a duplicate of the descriptor for sending.
    wl_display_flush(display);
    ::close(pipe[1]);
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        // Each wait for more data gets a fresh `answerTimeout`, but none goes past the deadline of
        // the whole change. A slow sender may go on as long as it keeps sending, until that
        // deadline.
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
            // The round trips dispatch events, so `onSelection` may have raised the number just
            // now.
            if (selectionNumber != number) {
                why = Wait::newer;
                return std::nullopt;
            }
            return bytes;
        }
        // With room for 10 bytes, 6 already read and 4 more are accepted, while 5 more would make
        // 11 and end the read.
        if (bytes.size() + n > room) {
            why = Wait::timeout; // over the limit: the change is dropped like a silent one
            break;
        }
        bytes.append(buffer, n);
    }
    ::close(pipe[0]);
    return std::nullopt;
}

DataControl::DataControl(Plan plan, Delivery deliver)
    : m_plan(std::move(plan)), m_deliver(std::move(deliver)), m_wl(std::make_unique<Connection>())
{
}

// The thread is joinable only if `start` succeeded, and then `wake` is valid. `stopping` is set
// before the write, so the woken thread is sure to see it. The join comes before the members are
// destroyed, since the thread uses them to the end.
DataControl::~DataControl()
{
    if (m_thread.joinable()) {
        {
            const std::lock_guard guard(m_wl->lock);
            m_wl->stopping = true;
        }
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t woken = ::write(m_wl->wake, &one, sizeof one);
        m_thread.join();
    }
}

// Uses a short-lived connection of its own without device or thread, which closes on return. A
// missing seat does not matter here, whereas `start` requires one.
bool DataControl::offered()
{
    Connection wl;
    wl.display = wl_display_connect(nullptr);
    if (!wl.display)
        return false;
    wl.registry = wl_display_get_registry(wl.display);
    wl_registry_add_listener(wl.registry, &registryListener, &wl);
    return wl_display_roundtrip(wl.display) >= 0 && wl.manager;
}

bool DataControl::start()
{
    Connection& wl = *m_wl;
    wl.display = wl_display_connect(nullptr);
    if (!wl.display)
        return false;
    wl.registry = wl_display_get_registry(wl.display);
    wl_registry_add_listener(wl.registry, &registryListener, &wl);
    // One round trip is enough: the compositor announces its globals before it answers.
    if (wl_display_roundtrip(wl.display) < 0 || !wl.seat || !wl.manager)
        return false;
    wl.makeDevice();
    wl.wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wl.wake < 0)
        return false;
    // The thread starts last, because it uses the connection without a lock and everything above
    // must be in place by then.
    m_thread = std::thread(&DataControl::run, this);
    return true;
}

void DataControl::publish(SelectionContent content)
{
    {
        const std::lock_guard guard(m_wl->lock);
        m_wl->toPublish = std::move(content);
    }
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t woken = ::write(m_wl->wake, &one, sizeof one);
}

// The thread's loop: read the waiting selection if there is one, otherwise sleep in `waitFor`. An
// emptied clipboard also ends that wait, but leaves `selection` null, so the loop simply sleeps
// again.
void DataControl::run()
{
    Connection& wl = *m_wl;
    for (;;) {
        if (wl.selection) {
            // Takes the offer over from `onSelection`, so each path below has to `forget` it.
            Offer* offer = std::exchange(wl.selection, nullptr);
            const quint64 number = wl.selectionNumber;
            SelectionContent content;
            content.targets = wl.offers[offer];
            if (content.targets.contains(ownType)) { // ours, read back: not a change
                wl.forget(offer);
                continue;
            }
            // Set once for the change, so all its types share the same time, just as `total` makes
            // them share `byteLimit`.
            const Clock::time_point deadline = Clock::now() + changeTimeout;
            qsizetype total = 0;
            Wait why = Wait::ready;
            // The plan is asked again after each type and sees what has been read so far, so its
            // choice can depend on it. An empty type ends the reading. If the first answer is
            // empty, `why` is still `ready` and the content is delivered with its targets alone.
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
            // Runs on this thread, and only for a change read completely; a partial one is never
            // delivered.
            if (why == Wait::ready)
                m_deliver(std::move(content));
            continue; // a newer selection, if one came, is read next
        }
        if (wl.waitFor(-1, std::nullopt, wl.selectionNumber) == Wait::stop)
            return;
    }
}

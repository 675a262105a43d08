// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/SelectionReader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How often run() asks for the clipboard's owner when the server lacks XFixes; with XFixes it
// sleeps until a notice comes.
constexpr auto ownerPollInterval = 350ms;

// xcb hands out replies and events from malloc, and the caller must free() them. A null one is
// fine: the deleter is not called for it.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T* pointer)
{
    return Reply<T>(pointer, &std::free);
}

// Waits for the server's answer. The 0 asks it to create an atom that does not exist yet, so None
// comes back only when the request fails.
xcb_atom_t intern(xcb_connection_t* c, const QByteArray& name)
{
    const auto answer = reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr));
    return answer ? answer->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Why a wait ended without the event it waited for.
enum class Interrupt
{
    none,
    // Also returned by fetch() when a transfer exceeds the size limit.
    timeout,
    newerChange,
    // Also a broken connection, which ends the thread the same way.
    stop,
};

// One change of the clipboard's owner. The time stays XCB_CURRENT_TIME when polling found the
// change, as polling yields no timestamp.
struct Change
{
    xcb_window_t owner = XCB_NONE;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
};

} // namespace

// The X connection and all that the reading thread keeps between events. start() fills it before
// the thread exists; after that the thread alone uses it, except for `wake`, which the destructor
// writes. run() waits for a change with waitFor(), then reads each target with fetch().
struct SelectionReader::Connection
{
    xcb_connection_t* c = nullptr;
    int wake = -1; // eventfd: the destructor asks the thread to stop
    xcb_window_t root = XCB_NONE;
    xcb_window_t window = XCB_NONE; // receives the converted data
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t targets = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;
    uint8_t xfixesEvent = 0; // 0: the server lacks XFixes
    // The latest change not yet handled; a newer one overwrites it.
    std::optional<Change> pending;
    xcb_window_t polledOwner = XCB_NONE;
    // Names already asked for, so that a known atom costs no further round trip.
    QHash<xcb_atom_t, QString> names;

    ~Connection()
    {
        // xcb_connect returns an object even when it fails, and that one must be released as well.
        if (c)
            xcb_disconnect(c);
        if (wake >= 0)
            close(wake);
    }

    // An owner whose transfer was abandoned may go on writing parts into the
    // window's property, where the next owner's answer would be read; a new
    // window leaves it writing into one that no longer exists.
    void replaceWindow()
    {
        if (window != XCB_NONE)
            xcb_destroy_window(c, window);
        window = xcb_generate_id(c);
        // The values follow the order of the mask bits: override-redirect first, then the event
        // mask. Without property events an incremental transfer would never be seen to progress.
        const uint32_t values[] = {1, XCB_EVENT_MASK_PROPERTY_CHANGE};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, root, -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                          XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    }

    bool isChangeNotice(const xcb_generic_event_t* event) const
    {
        return xfixesEvent != 0 &&
               (event->response_type & 0x7f) == xfixesEvent + XCB_XFIXES_SELECTION_NOTIFY;
    }

    // Notices for other selections leave `pending` as it was.
    void notice(const xcb_generic_event_t* event)
    {
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection == clipboard)
            pending = Change{notify->owner, notify->selection_timestamp};
    }

    // Waits for the first event `accept` takes, keeping change notices aside.
    template <typename Accept>
    std::pair<Reply<xcb_generic_event_t>, Interrupt> waitFor(Accept accept,
                                                             Clock::time_point deadline)
    {
        for (;;) {
            // The queue is emptied before sleeping: xcb may have read events from the socket while
            // it waited for a reply, and poll() would not wake for those. Events that are neither
            // notices nor accepted are freed here.
            while (xcb_generic_event_t* raw = xcb_poll_for_event(c)) {
                auto event = reply(raw);
                if (isChangeNotice(event.get())) {
                    notice(event.get());
                    // A newer change makes the current read pointless, so the wait ends at once
                    // and run() turns to the new owner.
                    if (pending)
                        return {reply<xcb_generic_event_t>(nullptr), Interrupt::newerChange};
                } else if (accept(event.get())) {
                    return {std::move(event), Interrupt::none};
                }
            }
            // A broken connection would otherwise keep poll() returning at once in an endless
            // loop.
            if (xcb_connection_has_error(c))
                return {reply<xcb_generic_event_t>(nullptr), Interrupt::stop};
            int ms = -1; // no deadline: sleep until something happens
            if (deadline != Clock::time_point::max()) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                // Whole milliseconds only: 0.4 ms left rounds to 0 and counts as passed.
                if (left <= 0ms)
                    return {reply<xcb_generic_event_t>(nullptr), Interrupt::timeout};
                // Capped so that it fits an int. With 90 s left it sleeps at most 60 s, then the
                // loop works out the remaining 30.
                ms = int(std::min<long long>(left.count(), 60'000));
            }
            if (waitReadable(ms) == Interrupt::stop)
                return {reply<xcb_generic_event_t>(nullptr), Interrupt::stop};
        }
    }

    // Sleeps until the connection has input, `ms` passed (-1: forever) or a stop.
    Interrupt waitReadable(int ms)
    {
        pollfd fds[2] = {{xcb_get_file_descriptor(c), POLLIN, 0}, {wake, POLLIN, 0}};
        // An interrupted poll() is no error: `revents` is still 0, and waitFor() goes round again
        // with the time that is left.
        if (poll(fds, 2, ms) < 0 && errno != EINTR)
            return Interrupt::stop;
        // The eventfd is never read back, so once written it ends every later wait too.
        return fds[1].revents ? Interrupt::stop : Interrupt::none;
    }

    // Targets the owner listed are already in `names`, so this asks the server only for others.
    xcb_atom_t atom(const QString& name)
    {
        const xcb_atom_t known = names.key(name, XCB_ATOM_NONE);
        return known != XCB_ATOM_NONE ? known : intern(c, name.toLatin1());
    }

    QString name(xcb_atom_t atom)
    {
        if (const auto found = names.constFind(atom); found != names.cend())
            return *found;
        const auto answer = reply(xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr));
        const QString text = answer
                                 ? QString::fromLatin1(xcb_get_atom_name_name(answer.get()),
                                                       xcb_get_atom_name_name_length(answer.get()))
                                 : QString();
        // A failed lookup is remembered as an empty name, which run() skips.
        names.insert(atom, text);
        return text;
    }

    // Reads the property and deletes it in one request; in an incremental transfer that deletion
    // asks for the next part. A value too long for the request leaves bytes_after above 0.
    Reply<xcb_get_property_reply_t> takeProperty()
    {
        // The whole value at once: the length is in 4-byte units.
        return reply(xcb_get_property_reply(c,
                                            xcb_get_property(c, 1, window, property,
                                                             XCB_GET_PROPERTY_TYPE_ANY, 0,
                                                             uint32_t(byteLimit / 4 + 1)),
                                            nullptr));
    }

    // Bytes without an interrupt are a success, no bytes without an interrupt a refusal, and no
    // bytes with an interrupt a read cut short, after which the window must be replaced.
    struct Fetched
    {
        std::optional<QByteArray> bytes; // absent: the owner refused
        Interrupt interrupt = Interrupt::none;
    };

    // Asks the owner to convert the selection into our property, waits for its answer, and takes
    // the value whole or, if the owner announces INCR, part by part.
    Fetched fetch(xcb_atom_t target, const Change& change, Clock::time_point changeDeadline)
    {
        xcb_convert_selection(c, window, clipboard, target, property, change.time);
        // waitFor() does not flush, so without this it could sleep with the request still unsent.
        xcb_flush(c);
        const auto answerDeadline = [&] {
            // Worked out anew for each wait: an owner that keeps sending parts may take longer
            // than answerTimeout in total, but never longer than the whole change is allowed.
            return std::min(changeDeadline, Clock::now() + answerTimeout);
        };
        auto [event, interrupt] = waitFor(
            [this, target](const xcb_generic_event_t* e) {
                // The mask drops the top bit, which marks events sent by another client: a
                // SelectionNotify arriving as 159 becomes 31.
                if ((e->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
                    return false;
                // An answer to an earlier, abandoned request is not this one.
                const auto* n = reinterpret_cast<const xcb_selection_notify_event_t*>(e);
                return n->requestor == window && n->target == target;
            },
            answerDeadline());
        if (!event)
            return {std::nullopt, interrupt};
        if (reinterpret_cast<const xcb_selection_notify_event_t*>(event.get())->property ==
            XCB_ATOM_NONE)
            return {};
        const auto value = takeProperty();
        if (!value)
            return {};
        // For INCR, takeProperty() has already deleted the announcement, which tells the owner to
        // write the first part.
        if (value->type != incr) {
            if (value->bytes_after > 0)
                return {std::nullopt, Interrupt::timeout}; // over the limit
            return {bytesOf(value.get()), Interrupt::none};
        }
        // Incremental transfer: each deletion of the property asks for the next part;
        // an empty part ends it.
        QByteArray bytes;
        for (;;) {
            auto [part, why] = waitFor(
                [this](const xcb_generic_event_t* e) {
                    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
                        return false;
                    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
                    // Our own deletions raise notices as well; only a new value is a part.
                    return p->window == window && p->atom == property &&
                           p->state == XCB_PROPERTY_NEW_VALUE;
                },
                answerDeadline());
            if (!part)
                return {std::nullopt, why};
            const auto chunk = takeProperty();
            if (!chunk)
                return {std::nullopt, Interrupt::timeout};
            // A property already taken (a notice that came late) is no part;
            // only an empty value the owner wrote ends the transfer.
            if (chunk->type == XCB_ATOM_NONE)
                continue;
            const QByteArray piece = bytesOf(chunk.get());
            if (piece.isEmpty())
                return {bytes, Interrupt::none};
            // Checked before appending, so `bytes` never grows past the limit. What was gathered
            // so far is dropped.
            if (bytes.size() + piece.size() > byteLimit)
                return {std::nullopt, Interrupt::timeout};
            bytes += piece;
        }
    }

    // Copies the value, since the reply is freed when its holder goes out of scope.
    static QByteArray bytesOf(const xcb_get_property_reply_t* value)
    {
        const int length = xcb_get_property_value_length(value);
        return QByteArray(static_cast<const char*>(xcb_get_property_value(value)), length);
    }
};

SelectionReader::SelectionReader(Plan plan, Delivery deliver)
    : m_plan(std::move(plan)), m_deliver(std::move(deliver))
{
}

// Wakes the thread and waits for it, so neither the plan nor the delivery runs once this returns.
// The connection is released only after the join.
SelectionReader::~SelectionReader()
{
    if (m_thread.joinable()) {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = write(m_x->wake, &one, sizeof one);
        m_thread.join();
    }
}

// On failure m_x stays null and no thread runs; the local Connection cleans up after itself.
bool SelectionReader::start()
{
    auto x = std::make_unique<Connection>();
    int screenNumber = 0;
    x->c = xcb_connect(nullptr, &screenNumber);
    x->wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (xcb_connection_has_error(x->c) || x->wake < 0)
        return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(x->c));
    // The setup lists the screens in order, so the one the display name selects is reached by
    // stepping: number 1 takes one step.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    x->root = screens.data->root;
    x->replaceWindow();
    x->clipboard = intern(x->c, "CLIPBOARD");
    x->targets = intern(x->c, "TARGETS");
    x->incr = intern(x->c, "INCR");
    x->property = intern(x->c, "KESTROVA_SELECTION");

    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(x->c, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // XFixes requires the client to state its version before it makes other requests.
        const auto version = reply(
            xcb_xfixes_query_version_reply(x->c, xcb_xfixes_query_version(x->c, 5, 0), nullptr));
        if (version) {
            x->xfixesEvent = xfixes->first_event;
            xcb_xfixes_select_selection_input(x->c, x->root, x->clipboard,
                                              XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
        }
    }
    // What is on the clipboard already counts as handled.
    const auto owner = reply(
        xcb_get_selection_owner_reply(x->c, xcb_get_selection_owner(x->c, x->clipboard), nullptr));
    x->polledOwner = owner ? owner->owner : xcb_window_t(XCB_NONE);
    xcb_flush(x->c);
    // Set before the thread starts, because run() reads it straight away.
    m_x = std::move(x);
    m_thread = std::thread([this] { run(); });
    return true;
}

bool SelectionReader::eventDriven() const
{
    return m_x && m_x->xfixesEvent != 0;
}

// The thread's loop: wait for a change, fetch the target list, fetch what the plan asks for,
// deliver. It returns only on a stop.
void SelectionReader::run()
{
    Connection& x = *m_x;
    for (;;) {
        if (!x.pending) {
            // Events other than change notices are answers that came too late.
            auto [event, why] = x.waitFor([](const xcb_generic_event_t*) { return false; },
                                          x.xfixesEvent ? Clock::time_point::max()
                                                        : Clock::now() + ownerPollInterval);
            if (why == Interrupt::stop)
                return;
            // Reached only without XFixes, as the wait has no deadline otherwise.
            if (why == Interrupt::timeout) {
                const auto owner = reply(xcb_get_selection_owner_reply(
                    x.c, xcb_get_selection_owner(x.c, x.clipboard), nullptr));
                const xcb_window_t now = owner ? owner->owner : xcb_window_t(XCB_NONE);
                if (now != x.polledOwner)
                    x.pending = Change{now, XCB_CURRENT_TIME};
                x.polledOwner = now;
            }
            continue;
        }
        // Emptied before reading, so that a change noticed during the read is kept for the next
        // round.
        const Change change = *std::exchange(x.pending, std::nullopt);
        if (change.owner == XCB_NONE)
            continue; // the owner went away: nothing to read
        // One deadline covers the target list and all the data of this change.
        const auto deadline = Clock::now() + changeTimeout;
        SelectionContent content;
        content.owner = change.owner;
        auto listed = x.fetch(x.targets, change, deadline);
        if (listed.interrupt == Interrupt::stop)
            return;
        // A refusal is no interrupt and keeps the window, for that owner has nothing left to
        // write.
        if (listed.interrupt != Interrupt::none)
            x.replaceWindow();
        if (!listed.bytes)
            continue; // silent, refused or replaced by a newer change
        // The list is an array of 4-byte atoms: 12 bytes are three targets.
        const auto* atoms = reinterpret_cast<const xcb_atom_t*>(listed.bytes->constData());
        for (qsizetype i = 0; i < listed.bytes->size() / qsizetype(sizeof(xcb_atom_t)); ++i) {
            const QString name = x.name(atoms[i]);
            if (!name.isEmpty() && !content.targets.contains(name))
                content.targets.append(name);
        }
        bool complete = true;
        // The plan is asked again after each fetch with all that has been read so far, and an
        // empty name ends the loop. If it is empty at once, the target list alone is delivered.
        for (QString target = m_plan(content); !target.isEmpty(); target = m_plan(content)) {
            auto fetched = x.fetch(x.atom(target), change, deadline);
            if (fetched.interrupt == Interrupt::stop)
                return;
            if (fetched.interrupt != Interrupt::none) {
                x.replaceWindow();
                complete = false;
                break;
            }
            // A refused target is stored as empty bytes, so the plan can see that it was tried.
            content.data.insert(target, fetched.bytes.value_or(QByteArray()));
        }
        // Content cut short is not delivered. The delivery runs on this thread, so the receiver
        // must pass it on to its own.
        if (complete)
            m_deliver(std::move(content));
    }
}

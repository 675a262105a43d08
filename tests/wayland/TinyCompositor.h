// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScopedEnv.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

struct wl_display;

// A compositor of the tests' own for what no compositor packaged here
// offers: a seat, the ext data-control manager and KDE's fake input, and
// nothing else. It runs on a thread of its own under a socket in a private
// runtime folder; the tests give the clipboard content of "another program"
// and read what was typed.
class TinyCompositor
{
public:
    struct Key
    {
        quint32 code;
        quint32 state;
        bool operator==(const Key&) const = default;
    };

    // Listens at once; WAYLAND_DISPLAY and XDG_RUNTIME_DIR of this process
    // then point at it, until it ends.
    // `listsWindows`: a window list (wlroots foreign-toplevel) with one
    // window, "editor", in front.
    explicit TinyCompositor(bool offersFakeInput = true, bool listsWindows = true);
    ~TinyCompositor();

    // Another program copies: MIME types and their bytes.
    void copy(const QMap<QString, QByteArray>& content);
    // The types offered by the program that last set the clipboard.
    QStringList offeredTypes();
    // Reads one type from the program that set the clipboard, as a paste would.
    std::optional<QByteArray> paste(const QString& type);

    // Closes the connection of every client, as a compositor does with one it
    // cannot keep up with; new ones are taken as before.
    void dropClients();

    QStringList authentications();
    std::vector<Key> keys();

    struct State;

private:
    // Runs `work` on the compositor's thread and waits for it.
    void call(const std::function<void()>& work);
    void run();

    std::unique_ptr<State> m_state;
    std::optional<ScopedEnv> m_runtimeVariable;
    std::optional<ScopedEnv> m_displayVariable;
    std::atomic<bool> m_running{true};
    std::mutex m_mutex;
    std::vector<std::function<void()>> m_work;
    std::thread m_thread;
};

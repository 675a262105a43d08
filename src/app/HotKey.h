// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeyCombination>
#include <functional>
#include <optional>

class GlobalHotKeys;

// One system-wide key combination and what it does. Several keys are told
// apart by their id; all share one dispatcher on the hot-key service,
// installed with the first, and each handler runs on the main thread after
// the key event has been handled.
class HotKey final
{
public:
    // Letter keys only: the service grabs them by their keysym.
    HotKey(GlobalHotKeys& service, quint32 id, QKeyCombination keys, std::function<void()> handler);
    // Removes the registration; the handler stays stored under its id.
    ~HotKey();
    HotKey(const HotKey&) = delete;
    HotKey& operator=(const HotKey&) = delete;

    bool registered() const { return m_ref.has_value(); }

private:
    GlobalHotKeys& m_service;
    std::optional<quint64> m_ref;
};

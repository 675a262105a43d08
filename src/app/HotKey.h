// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>
#include <functional>
#include <optional>

class GlobalHotKeys;

// One system-wide key combination and what it does. The combination is
// given as on the keyboard layout the shortcut tables use: an ANSI virtual
// key code and a mask of command (256), shift (512), option (2048) and
// control (4096); command is the Super key here. Several keys are told apart
// by their id; all share one dispatcher on the hot-key service, installed
// with the first, and each handler runs on the main thread after the key
// event has been handled.
class HotKey final
{
public:
    HotKey(GlobalHotKeys& service, quint32 id, quint32 keyCode, quint32 modifiers,
           std::function<void()> handler);
    // Removes the registration; the handler stays stored under its id.
    ~HotKey();
    HotKey(const HotKey&) = delete;
    HotKey& operator=(const HotKey&) = delete;

    bool registered() const { return m_ref.has_value(); }

private:
    GlobalHotKeys& m_service;
    std::optional<quint64> m_ref;
};

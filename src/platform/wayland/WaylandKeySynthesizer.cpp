// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/WaylandKeySynthesizer.h"

#include "platform/wayland/WaylandWorkspace.h"
#include "virtual-keyboard-unstable-v1-client.h"

#include <QElapsedTimer>
#include <cstring>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {

// Evdev codes, as the protocol takes them.
constexpr uint32_t keyV = 47;
constexpr uint32_t keyInsert = 110;
constexpr uint32_t pressed = 1;
constexpr uint32_t released = 0;

} // namespace

WaylandKeySynthesizer::WaylandKeySynthesizer(WaylandWorkspace& workspace,
                                             std::function<void()> explain)
    : m_workspace(workspace), m_explain(std::move(explain))
{
    if (!workspace.keyboards() || !workspace.seat())
        return;
    // A plain US keymap: the keys sent are positions, so only V and Insert matter.
    const std::unique_ptr<xkb_context, decltype(&xkb_context_unref)> context(
        xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref);
    const xkb_rule_names names = {"evdev", "pc105", "us", "", ""};
    const std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)> keymap(
        context ? xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS)
                : nullptr,
        xkb_keymap_unref);
    if (!keymap)
        return;
    const std::unique_ptr<char, decltype(&free)> text(
        xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1), free);
    const size_t size = std::strlen(text.get()) + 1;
    const int fd = ::memfd_create("kestrova-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (::write(fd, text.get(), size) != ssize_t(size)) {
        ::close(fd);
        return;
    }
    m_ctrl = 1u << xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_CTRL);
    m_shift = 1u << xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_SHIFT);
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(workspace.keyboards(),
                                                                         workspace.seat());
    zwp_virtual_keyboard_v1_keymap(m_keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd, uint32_t(size));
    wl_display_flush(workspace.display());
    ::close(fd);
}

WaylandKeySynthesizer::~WaylandKeySynthesizer()
{
    if (m_keyboard)
        zwp_virtual_keyboard_v1_destroy(m_keyboard);
}

void WaylandKeySynthesizer::askForAccessibility()
{
    if (m_explain)
        m_explain();
}

void WaylandKeySynthesizer::pressPaste()
{
    if (!m_keyboard)
        return;
    uint32_t modifiers = m_ctrl;
    uint32_t key = keyV;
    switch (m_workspace.frontmostPasteKeys()) {
    case PasteKeys::ctrlV:
        break;
    case PasteKeys::ctrlShiftV:
        modifiers = m_ctrl | m_shift;
        break;
    case PasteKeys::shiftInsertPrimary:
        modifiers = m_shift;
        key = keyInsert;
        break;
    }
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const auto time = uint32_t(clock.elapsed());
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, modifiers, 0, 0, 0);
    zwp_virtual_keyboard_v1_key(m_keyboard, time, key, pressed);
    zwp_virtual_keyboard_v1_key(m_keyboard, time, key, released);
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
    wl_display_flush(m_workspace.display());
}

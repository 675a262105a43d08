// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/wayland/WaylandKeySynthesizer.h"

#include "kde-fake-input-client.h"
#include "platform/wayland/WaylandWorkspace.h"
#include "virtual-keyboard-unstable-v1-client.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

namespace {

// Evdev codes, as the protocol takes them.
constexpr uint32_t keyLeftCtrl = 29;
constexpr uint32_t keyLeftShift = 42;
constexpr uint32_t keyLeftAlt = 56;
constexpr uint32_t keyV = 47;
constexpr uint32_t keyInsert = 110;
constexpr uint32_t pressed = 1;
constexpr uint32_t released = 0;

} // namespace

// Picks one way of typing for the object's whole life: a virtual keyboard when the workspace has
// both a manager and a seat, else KDE's fake input. With neither, both pointers stay null and
// canPaste() is false. The workspace is held by reference and its connection carries all requests,
// so it must outlive this object.
WaylandKeySynthesizer::WaylandKeySynthesizer(WaylandWorkspace& workspace,
                                             std::function<void()> explain)
    : m_workspace(workspace), m_explain(std::move(explain))
{
    if (workspace.keyboards() && workspace.seat()) {
        makeVirtualKeyboard();
    } else if (workspace.fakeInput()) {
        // Borrowed: the workspace destroys it, so the destructor here leaves it alone.
        m_fakeInput = workspace.fakeInput();
        org_kde_kwin_fake_input_authenticate(
            m_fakeInput, "Kestrova", "Pastes the chosen clip into the application in front");
        wl_display_flush(workspace.display());
    }
}

// When no keymap can be compiled this returns before the keyboard is created, so m_keyboard stays
// null and type() sends nothing.
void WaylandKeySynthesizer::makeVirtualKeyboard()
{
    // A plain US keymap: the keys sent are positions, so V and Insert are
    // where they are on every layout.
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
    // The protocol takes modifiers as bit masks, so each index becomes a bit: Control has index 2
    // in XKB, which gives 1 << 2 = 4. typeKeys() uses the same masks with its generated keymaps.
    m_ctrl = 1u << xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_CTRL);
    m_shift = 1u << xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_SHIFT);
    m_alt = 1u << xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_ALT);
    // Copied, because `text` is freed on return while typeKeys() has to send this keymap again
    // later.
    m_keymap = text.get();
    m_keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(m_workspace.keyboards(),
                                                                         m_workspace.seat());
    sendKeymap(m_keymap);
    wl_display_flush(m_workspace.display());
}

// The keymap travels as a file descriptor, with its size beside it. libwayland duplicates the
// descriptor when it queues the request, so it can be closed here before anything is flushed.
void WaylandKeySynthesizer::sendKeymap(const std::string& text)
{
    // Counts the terminating NUL, which belongs to the text format the compositor reads.
    const size_t size = text.size() + 1;
    const int fd = ::memfd_create("kestrova-keymap", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (::write(fd, text.c_str(), size) == ssize_t(size))
        zwp_virtual_keyboard_v1_keymap(m_keyboard, XKB_KEYMAP_FORMAT_TEXT_V1, fd, uint32_t(size));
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

// A way to type is not enough: without a window list pressPaste() could not tell which shortcut
// the application in front expects.
bool WaylandKeySynthesizer::canPaste() const
{
    return (m_keyboard || m_fakeInput) && m_workspace.listsWindows();
}

void WaylandKeySynthesizer::pressPaste()
{
    // This waits for a round trip to the compositor, so the answer reflects a focus change that
    // has only just happened.
    const std::optional<PasteKeys> keys = m_workspace.frontmostPasteKeys();
    if (!keys) {
        // The clip stays on the clipboard for the user to paste.
        if (!std::exchange(m_toldFrontUnknown, true) && m_explain)
            m_explain();
        return;
    }
    bool ctrl = true;
    bool shift = false;
    uint32_t key = keyV;
    switch (*keys) {
    case PasteKeys::ctrlV:
        break;
    case PasteKeys::ctrlShiftV:
        shift = true;
        break;
    case PasteKeys::shiftInsertPrimary:
        ctrl = false;
        shift = true;
        key = keyInsert;
        break;
    }
    type(key, ctrl, shift, false);
    wl_display_flush(m_workspace.display());
}

// Fake input gets the keycodes as they are; the virtual keyboard gets a temporary keymap built
// from the keysyms. The two paths read different fields of KeyStroke.
void WaylandKeySynthesizer::typeKeys(const QList<KeyStroke>& keys)
{
    if (m_fakeInput) {
        // The compositor reads these through the user's own keymap. XKB
        // keycodes are the evdev codes plus 8.
        for (const KeyStroke& key : keys) {
            // Codes up to 8 have no evdev key behind them, and the subtraction must not wrap. XKB
            // code 55 becomes 47, the V key.
            if (key.keycode > 8)
                sendFakeKeys(key.keycode - 8, key.ctrl, key.shift, key.alt);
        }
        wl_display_flush(m_workspace.display());
        return;
    }
    if (!m_keyboard)
        return;
    // The seat reads a virtual keyboard's keys through that keyboard's
    // keymap: one made of the keysyms to type gives each as the user's
    // keymap made it, whatever the layout. The plain one comes back after.
    std::vector<quint32> symbols;
    // Each keysym gets one key however often it is typed: for a, b, a the list is a, b and the
    // keys sent are 1, 2, 1.
    for (const KeyStroke& key : keys) {
        if (key.keysym && std::find(symbols.begin(), symbols.end(), key.keysym) == symbols.end())
            symbols.push_back(key.keysym);
    }
    if (symbols.empty())
        return;
    std::string codes;
    std::string names;
    for (size_t i = 0; i < symbols.size(); ++i) {
        char name[64];
        // A keysym without a name still takes up its key, so the numbering of those after it stays
        // in step with `symbols`.
        if (xkb_keysym_get_name(symbols[i], name, sizeof name) < 0)
            std::snprintf(name, sizeof name, "NoSymbol");
        // XKB codes start at 9 so that evdev codes start at 1: symbol 0 is <K0> = 9 here and is
        // sent as key 1 below.
        codes += "<K" + std::to_string(i) + "> = " + std::to_string(i + 9) + ";\n";
        names += "key <K" + std::to_string(i) + "> {[ " + name + " ]};\n";
    }
    sendKeymap("xkb_keymap {\nxkb_keycodes \"kestrova\" { minimum = 8; maximum = " +
               std::to_string(symbols.size() + 9) + ";\n" + codes +
               "};\nxkb_types \"kestrova\" { include \"complete\" };\n"
               "xkb_compatibility \"kestrova\" { include \"complete\" };\n"
               "xkb_symbols \"kestrova\" {\n" +
               names + "};\n};\n");
    for (const KeyStroke& key : keys) {
        const auto found = std::find(symbols.begin(), symbols.end(), key.keysym);
        // Strokes without a keysym were never put in the list and are skipped.
        if (found == symbols.end())
            continue;
        // The keysym is already the shifted one; Shift matters only to shortcuts.
        const bool shortcut = key.ctrl || key.alt;
        type(uint32_t(found - symbols.begin()) + 1, key.ctrl, shortcut && key.shift, key.alt);
    }
    // Requests are handled in order, so this takes effect after the keys above. Without it the
    // next paste would send code 47 through the temporary keymap, where it is not V.
    sendKeymap(m_keymap);
    wl_display_flush(m_workspace.display());
}

// One full press and release. It only queues the requests; callers flush once after their last
// key.
void WaylandKeySynthesizer::type(uint32_t key, bool ctrl, bool shift, bool alt)
{
    if (m_fakeInput) {
        sendFakeKeys(key, ctrl, shift, alt);
        return;
    }
    if (!m_keyboard)
        return;
    const uint32_t modifiers = (ctrl ? m_ctrl : 0) | (shift ? m_shift : 0) | (alt ? m_alt : 0);
    // Shared by all calls, so timestamps never restart between keys. They are milliseconds since
    // the first key typed.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    const auto time = uint32_t(clock.elapsed());
    // The mask is set directly, with no modifier key pressed, and has to precede the key it
    // applies to. The zero mask at the end keeps Ctrl from sticking to the next key.
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, modifiers, 0, 0, 0);
    zwp_virtual_keyboard_v1_key(m_keyboard, time, key, pressed);
    zwp_virtual_keyboard_v1_key(m_keyboard, time, key, released);
    zwp_virtual_keyboard_v1_modifiers(m_keyboard, 0, 0, 0, 0);
}

void WaylandKeySynthesizer::sendFakeKeys(uint32_t key, bool ctrl, bool shift, bool alt)
{
    // Fake input has no modifier state of its own: the modifier keys go
    // down around the key like a hand's.
    std::vector<uint32_t> down;
    if (ctrl)
        down.push_back(keyLeftCtrl);
    if (alt)
        down.push_back(keyLeftAlt);
    if (shift)
        down.push_back(keyLeftShift);
    down.push_back(key);
    for (const uint32_t code : down)
        org_kde_kwin_fake_input_keyboard_key(m_fakeInput, code, pressed);
    // Released in reverse, so the modifiers still hold when the main key goes up: Ctrl+Shift+V is
    // 29, 42, 47 down, then 47, 42, 29 up.
    for (auto code = down.rbegin(); code != down.rend(); ++code)
        org_kde_kwin_fake_input_keyboard_key(m_fakeInput, *code, released);
}

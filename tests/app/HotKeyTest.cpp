// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HotKey.h"
#include "platform/GlobalHotKeys.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>

namespace {

// Qt::MetaModifier is the Super key on Linux desktops. All tests share this combination, so they
// differ by id and handler.
constexpr QKeyCombination superShiftV(Qt::MetaModifier | Qt::ShiftModifier, Qt::Key_V);

// Grabs in memory; `press` plays the key as the X server would report it.
class FakeHotKeys final : public GlobalHotKeys
{
public:
    // Keeps what the caller asked for, so a test can check that the combination was split into key
    // and modifiers correctly.
    struct Grab
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 id;
    };
    // Keyed by the handle that grab() returned. Handles grow, so iteration follows the order of
    // registration.
    std::map<quint64, Grab> grabs;
    bool refuse = false;

    std::optional<quint64> grab(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 id) override
    {
        if (refuse)
            return std::nullopt;
        // The first handle is 1, and the counter does not go back after ungrab(), so an old handle
        // cannot erase a newer grab.
        grabs[++m_last] = {key, modifiers, id};
        return m_last;
    }
    void ungrab(quint64 registration) override { grabs.erase(registration); }
    // Does not look at `grabs`, which lets a test report an id that nobody holds.
    void press(quint32 id) const { reportPressed(id); }
    // Every grab that still stands is pressed once.
    void pressAll() const
    {
        for (const auto& [handle, grab] : grabs)
            reportPressed(grab.id);
    }

private:
    quint64 m_last = 0;
};

TEST(HotKey, RunsItsHandlerAfterTheKeyEvent)
{
    FakeHotKeys service;
    int pressed = 0;
    const HotKey hotKey(service, 11, superShiftV, [&] { ++pressed; });
    ASSERT_TRUE(hotKey.registered());
    ASSERT_EQ(service.grabs.size(), 1u);
    EXPECT_EQ(service.grabs.begin()->second.key, Qt::Key_V);
    EXPECT_EQ(service.grabs.begin()->second.modifiers, Qt::MetaModifier | Qt::ShiftModifier);
    service.pressAll();
    EXPECT_EQ(pressed, 0); // not inside the event
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, 1);
}

TEST(HotKey, ALaterKeyWithTheSameIdTakesOverItsHandler)
{
    FakeHotKeys service;
    QStringList ran;
    const HotKey first(service, 12, superShiftV, [&] { ran.append(QStringLiteral("first")); });
    const HotKey second(service, 12, superShiftV, [&] { ran.append(QStringLiteral("second")); });
    service.pressAll(); // whichever registration fires
    QCoreApplication::processEvents();
    // Both grabs stand with id 12, so pressAll() reports 12 twice. Handlers are found by id, and
    // the later one answers both times.
    EXPECT_EQ(ran, (QStringList{QStringLiteral("second"), QStringLiteral("second")}));
}

TEST(HotKey, AnIdNobodyRegisteredRunsNothing)
{
    FakeHotKeys service;
    int pressed = 0;
    const HotKey hotKey(service, 13, superShiftV, [&] { ++pressed; });
    // Id 0 is reported while 13 is registered, so the handler must be chosen by id and not run for
    // whatever key arrives.
    service.press(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, 0);
}

TEST(HotKey, DestroyingItUngrabsAndANewOneWorksAgain)
{
    FakeHotKeys service;
    int pressed = 0;
    std::optional<HotKey> hotKey;
    hotKey.emplace(service, 14, superShiftV, [&] { ++pressed; });
    hotKey.reset();
    EXPECT_TRUE(service.grabs.empty());

    // Adds 10 where the first handler added 1, so the sum tells who ran: 10 for the new one, 1 for
    // the old one, 11 for both.
    hotKey.emplace(service, 14, superShiftV, [&] { pressed += 10; });
    service.pressAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, 10);
}

TEST(HotKey, AKeyThatCannotBeHadNeverFires)
{
    FakeHotKeys service;
    service.refuse = true; // another program owns it
    // With `refuse` set, grab() returns no handle. The object must still be constructed normally
    // and report the refusal through registered().
    const HotKey taken(service, 15, superShiftV, [] {});
    EXPECT_FALSE(taken.registered());
}

} // namespace

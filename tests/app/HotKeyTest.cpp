// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/HotKey.h"
#include "CaseName.h"
#include "platform/GlobalHotKeys.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <map>

namespace {

// Grabs in memory; `press` plays the key as the X server would report it.
class FakeHotKeys final : public GlobalHotKeys
{
public:
    struct Grab
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        quint32 id;
    };
    std::map<quint64, Grab> grabs;
    bool refuse = false;

    std::optional<quint64> grab(Qt::Key key, Qt::KeyboardModifiers modifiers, quint32 id) override
    {
        if (refuse)
            return std::nullopt;
        grabs[++m_last] = {key, modifiers, id};
        return m_last;
    }
    void ungrab(quint64 registration) override { grabs.erase(registration); }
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
    const HotKey hotKey(service, 11, 9, 768, [&] { ++pressed; });
    ASSERT_TRUE(hotKey.registered());
    service.pressAll();
    EXPECT_EQ(pressed, 0); // not inside the event
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, 1);
}

TEST(HotKey, ALaterKeyWithTheSameIdTakesOverItsHandler)
{
    FakeHotKeys service;
    QStringList ran;
    const HotKey first(service, 12, 9, 768, [&] { ran.append(QStringLiteral("first")); });
    const HotKey second(service, 12, 9, 768, [&] { ran.append(QStringLiteral("second")); });
    service.pressAll(); // whichever registration fires
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("second"), QStringLiteral("second")}));
}

TEST(HotKey, AnIdNobodyRegisteredRunsNothing)
{
    FakeHotKeys service;
    int pressed = 0;
    const HotKey hotKey(service, 13, 9, 768, [&] { ++pressed; });
    service.press(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, 0);
}

TEST(HotKey, DestroyingItUngrabsAndANewOneWorksAgain)
{
    FakeHotKeys service;
    int pressed = 0;
    std::optional<HotKey> hotKey;
    hotKey.emplace(service, 14, 9, 768, [&] { ++pressed; });
    hotKey.reset();
    EXPECT_TRUE(service.grabs.empty());

    hotKey.emplace(service, 14, 9, 768, [&] { pressed += 10; });
    service.pressAll();
    QCoreApplication::processEvents();
    EXPECT_EQ(pressed, 10);
}

TEST(HotKey, AKeyThatCannotBeHadNeverFires)
{
    FakeHotKeys service;
    service.refuse = true; // another program owns it
    const HotKey taken(service, 15, 9, 768, [] {});
    EXPECT_FALSE(taken.registered());
}

struct KeyCase
{
    std::string name;
    quint32 keyCode;
    quint32 modifiers;
    std::optional<Qt::Key> key;
    Qt::KeyboardModifiers qtModifiers;
};

class HotKeyCombination : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(HotKeyCombination, IsGrabbedAsOnThisKeyboard)
{
    FakeHotKeys service;
    const HotKey hotKey(service, 16, GetParam().keyCode, GetParam().modifiers, [] {});
    if (!GetParam().key) {
        EXPECT_FALSE(hotKey.registered());
        return;
    }
    ASSERT_EQ(service.grabs.size(), 1u);
    const FakeHotKeys::Grab& grab = service.grabs.begin()->second;
    EXPECT_EQ(grab.key, *GetParam().key);
    EXPECT_EQ(grab.modifiers, GetParam().qtModifiers);
    EXPECT_EQ(grab.id, 16u);
}

INSTANTIATE_TEST_SUITE_P(Keys, HotKeyCombination,
                         ::testing::Values(KeyCase{"CommandShiftV", 9, 256 + 512, Qt::Key_V,
                                                   Qt::MetaModifier | Qt::ShiftModifier},
                                           KeyCase{"OptionControlQ", 12, 2048 + 4096, Qt::Key_Q,
                                                   Qt::AltModifier | Qt::ControlModifier},
                                           KeyCase{"PlainA", 0, 0, Qt::Key_A, Qt::NoModifier},
                                           KeyCase{"NotALetter", 36, 256, std::nullopt,
                                                   Qt::NoModifier}),
                         CaseName{});

} // namespace

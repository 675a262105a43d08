// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StatusMenu.h"
#include "CaseName.h"
#include "FakeClock.h"
#include "FakePlatform.h"
#include "ScopedLanguage.h"
#include "app/LoginItem.h"
#include "app/TrayIcon.h"
#include "history/AutoPaste.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "history/TextRecognizer.h"
#include "notch/KeyTable.h"
#include "platform/null/NullAppIconSource.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

class CountingRecognizer final : public TextRecognizer
{
public:
    // Counts the call and drops the completion, so recognition starts but no text ever comes back
    // to the store.
    void recognize(const QString&, QObject*, Completion) override { ++started; }
    int started = 0;
};

// One line per entry: "[x]" / "[ ]" for check marks, "(off)" for disabled
// items, "---" for separators, submenus indented under their title.
QStringList render(const std::vector<MenuEntry>& entries, const QString& indent = {})
{
    QStringList lines;
    for (const MenuEntry& entry : entries) {
        if (entry.kind == MenuEntry::Kind::separator) {
            lines.append(indent + u"---"_s);
            continue;
        }
        QString line = indent;
        // An entry without a value here cannot be checked and gets no mark, which is different
        // from the empty box of one that is switched off.
        if (entry.checked)
            line += *entry.checked ? u"[x] "_s : u"[ ] "_s;
        line += entry.title;
        if (entry.keys)
            line += u"  "_s + KeyTable::menuText(*entry.keys);
        if (!entry.enabled)
            line += u" (off)"_s;
        lines.append(line);
        // Children go right after their parent, four spaces deeper, so the size 500 under "History
        // Size" becomes "    [x] 500".
        lines += render(entry.children, indent + u"    "_s);
    }
    return lines;
}

// Searches depth first, each entry before its children, and returns the first match. The result
// points into `entries`, so it is valid no longer than that vector. History rows come before the
// fixed items, so an entry with the same title as a command would be found first.
const MenuEntry* find(const std::vector<MenuEntry>& entries, const QString& title)
{
    for (const MenuEntry& entry : entries) {
        if (entry.title == title)
            return &entry;
        if (const MenuEntry* inner = find(entry.children, title))
            return inner;
    }
    return nullptr;
}

class StatusMenuTest : public ::testing::Test
{
protected:
    // Connects the recognizer before a test can add a picture. It is declared above m_store and
    // therefore outlives it.
    StatusMenuTest() { m_store.setRecognizer(&m_recognizer); }

    ClipItem text(const QString& content, bool pinned = false)
    {
        ClipItem made = ClipItem::ofText(content);
        made.pinned = pinned;
        // Returns the item as the store gave it back, so tests use the id that the store knows.
        return m_store.add(made);
    }

    // Chooses the item titled `title` as the user would, from a fresh menu.
    void choose(const QString& title)
    {
        // Kept in a local variable because `entry` points into it until perform() is done.
        const std::vector<MenuEntry> built = m_menu.build();
        const MenuEntry* entry = find(built, title);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_NE(entry, nullptr) << title.toStdString();
        m_menu.perform(*entry);
    }

    QTemporaryDir m_dir;
    ScopedLanguage m_english{"en"};
    Settings m_settings{m_dir.path() + u"/settings.json"_s};
    FakeClock m_clock;
    NullAppIconSource m_icons;
    CountingRecognizer m_recognizer;
    ClipStore m_store{m_dir.path() + u"/data"_s, m_settings, m_clock, m_icons};
    FakePasteboard m_pasteboard;
    FakeWorkspace m_workspace;
    FakeKeySynthesizer m_keys;
    ClipboardWatcher m_watcher{m_store, m_pasteboard, m_workspace, m_clock};
    AutoPaste m_autoPaste{m_settings, m_keys, m_clock};
    LoginItem m_login{m_dir.path() + u"/autostart"_s, "[Desktop Entry]\nExec=kestrova\n",
                      u"/usr/bin/kestrova"_s};
    int m_opened = 0;
    int m_languageChanges = 0;
    int m_reveals = 0;
    int m_imports = 0;
    int m_quits = 0;
    QStringList m_alerts;
    StatusMenu m_menu{{
        .store = m_store,
        .settings = m_settings,
        .watcher = m_watcher,
        .autoPaste = m_autoPaste,
        .keys = m_keys,
        .login = m_login,
        .openHistory = [this] { ++m_opened; },
        .languageChanged = [this] { ++m_languageChanges; },
        .revealData = [this] { ++m_reveals; },
        .importHistory = [this] { ++m_imports; },
        .quit = [this] { ++m_quits; },
        .alert = [this](const QString& message, const QString&) { m_alerts.append(message); },
    }};
};

TEST_F(StatusMenuTest, EmptyHistoryInEnglish)
{
    EXPECT_EQ(render(m_menu.build()), (QStringList{
                                          u"Open History  Super+Shift+V"_s,
                                          u"---"_s,
                                          u"History is empty (off)"_s,
                                          u"---"_s,
                                          u"[ ] Pause Recording"_s,
                                          u"[x] Open on Notch Hover"_s,
                                          u"[x] Show “Copied” in the Notch"_s,
                                          u"[x] Recognize Text in Images"_s,
                                          u"[x] Open Shelf When Dragging to the Notch"_s,
                                          u"[x] Paste Immediately (Ctrl+V)"_s,
                                          u"History Size"_s,
                                          u"    [ ] 100"_s,
                                          u"    [ ] 200"_s,
                                          u"    [x] 500"_s,
                                          u"    [ ] 1000"_s,
                                          u"    [ ] 5000"_s,
                                          u"    [ ] 10000"_s,
                                          u"    [ ] 50000"_s,
                                          u"    [ ] 100000"_s,
                                          u"Protect Secrets"_s,
                                          u"    [x] Keep in Memory Only, Masked"_s,
                                          u"    [ ] Never Record Secrets"_s,
                                          u"    [ ] Off: Record Like Any Copy"_s,
                                          u"Forget Secrets After"_s,
                                          u"    [ ] 30 Seconds"_s,
                                          u"    [x] 2 Minutes"_s,
                                          u"    [ ] 10 Minutes"_s,
                                          u"    [ ] When Kestrova Quits"_s,
                                          u"    ---"_s,
                                          u"    A Pinned Secret Stays in Memory Only Until "
                                          u"Unpinned or Kestrova Quits (off)"_s,
                                          u"Language"_s,
                                          u"    [x] System"_s,
                                          u"    [ ] English"_s,
                                          u"    [ ] Русский"_s,
                                          u"    [ ] Українська"_s,
                                          u"[ ] Launch at Login"_s,
                                          u"---"_s,
                                          u"Import History…"_s,
                                          u"Clear History (Keep Pinned)"_s,
                                          u"Show Data Folder"_s,
                                          u"---"_s,
                                          u"Quit Kestrova  Ctrl+Q"_s,
                                      }));
}

TEST_F(StatusMenuTest, RussianWithoutPastePermissionAndWithStoredSettings)
{
    ScopedLanguage russian("ru");
    m_keys.permitted = false;
    m_settings.set(u"paused"_s, true);
    m_settings.set(u"autoPaste"_s, false);
    m_settings.set(u"maxItems"_s, 300); // taken over from the older product
    m_settings.set(u"language"_s, u"ru"_s);
    m_settings.set(u"secrets"_s, u"skip"_s);
    m_settings.set(u"forgetSecretsAfter"_s, 0);
    ASSERT_EQ(m_login.setRegistered(true), QString());
    text(u"запись"_s);

    EXPECT_EQ(render(m_menu.build()), (QStringList{
                                          u"Открыть историю  Super+Shift+V"_s,
                                          u"---"_s,
                                          u"запись"_s,
                                          u"---"_s,
                                          u"[x] Пауза записи"_s,
                                          u"[x] Открывать наведением на чёлку"_s,
                                          u"[x] Показывать «Скопировано» в чёлке"_s,
                                          u"[x] Распознавать текст на картинках"_s,
                                          u"[x] Открывать полку при перетаскивании к чёлке"_s,
                                          u"[ ] Вставлять сразу (Ctrl+V)"_s,
                                          u"Хранить записей"_s,
                                          u"    [ ] 100"_s,
                                          u"    [ ] 200"_s,
                                          u"    [ ] 500"_s,
                                          u"    [ ] 1000"_s,
                                          u"    [ ] 5000"_s,
                                          u"    [ ] 10000"_s,
                                          u"    [ ] 50000"_s,
                                          u"    [ ] 100000"_s,
                                          u"Защита секретов"_s,
                                          u"    [ ] Только в памяти, скрытыми"_s,
                                          u"    [x] Никогда не записывать секреты"_s,
                                          u"    [ ] Выключена: записывать как всё"_s,
                                          u"Забывать секреты через"_s,
                                          u"    [ ] 30 секунд"_s,
                                          u"    [ ] 2 минуты"_s,
                                          u"    [ ] 10 минут"_s,
                                          u"    [x] При выходе из Kestrova"_s,
                                          u"    ---"_s,
                                          u"    Закреплённый секрет — только в памяти, пока его "
                                          u"не открепят или Kestrova не закроют (off)"_s,
                                          u"Язык"_s,
                                          u"    [ ] Как в системе"_s,
                                          u"    [ ] English"_s,
                                          u"    [x] Русский"_s,
                                          u"    [ ] Українська"_s,
                                          u"[x] Запускать при входе"_s,
                                          u"Разрешить автовставку…"_s,
                                          u"---"_s,
                                          u"Импорт истории…"_s,
                                          u"Очистить историю (кроме закреплённых)"_s,
                                          u"Показать папку с историей"_s,
                                          u"---"_s,
                                          u"Выйти  Ctrl+Q"_s,
                                      }));
}

TEST_F(StatusMenuTest, RecentSectionIsTheTenNewestWhateverTheirPins)
{
    // The entries are numbered by age, and number 20 is pinned so that it falls among the ten
    // newest.
    for (int i = 1; i <= 25; ++i)
        text(u"entry %1"_s.arg(i), i == 20);
    // Skips "Open History" and the first separator, then takes ten rows and the separator that
    // closes them. The rows are 25 down to 16: the pinned one gets its mark but stays in its place
    // by age.
    const QStringList lines = render(m_menu.build()).mid(2, 11);
    EXPECT_EQ(lines, (QStringList{u"entry 25"_s, u"entry 24"_s, u"entry 23"_s, u"entry 22"_s,
                                  u"entry 21"_s, u"📌 entry 20"_s, u"entry 19"_s, u"entry 18"_s,
                                  u"entry 17"_s, u"entry 16"_s, u"---"_s}));
}

struct TitleCase
{
    std::string name;
    QString text;
    QString title;
};

class RecentTitle : public StatusMenuTest, public ::testing::WithParamInterface<TitleCase>
{
};

TEST_P(RecentTitle, IsCutAfter48Characters)
{
    text(GetParam().text);
    // Index 2 is the first history row, after "Open History" and a separator.
    EXPECT_EQ(m_menu.build()[2].title, GetParam().title);
}

// The longest title that stays whole. With one more letter, 48 characters are kept and "…" is
// added.
const QString fortyEight = QString(48, u'a');
// Three emoji of two UTF-16 units each and two joiners make 8 units. 48 such characters are 384
// units, so a cut counted in units would come after the sixth family.
const QString family = u"👨‍👩‍👧"_s; // one character of five code points

INSTANTIATE_TEST_SUITE_P(
    Titles, RecentTitle,
    ::testing::Values(TitleCase{"Sixty", QString(60, u'b'), QString(48, u'b') + u'…'},
                      TitleCase{"FortyEight", fortyEight, fortyEight},
                      TitleCase{"FortyNine", fortyEight + u'z', fortyEight + u'…'},
                      TitleCase{"Emoji", family.repeated(49), family.repeated(48) + u'…'}),
    CaseName{});

TEST_F(StatusMenuTest, PickingARecentEntryWritesAndPastesIt)
{
    text(u"older"_s);
    text(u"newer"_s);
    // The older entry is picked on purpose: it was not the first, so its move to the top can be
    // seen below.
    choose(u"older"_s);
    EXPECT_EQ(m_pasteboard.string(), u"older"_s);
    EXPECT_EQ(m_store.items().first().text, u"older"_s);
    // The paste is delayed on the fake clock, so it happens here and not inside choose(). The
    // pasteboard was already written before.
    m_clock.advance(50ms);
    EXPECT_EQ(m_keys.pastes, 1);
}

TEST_F(StatusMenuTest, PickingAnEntryDeletedSinceTheMenuOpenedDoesNothing)
{
    const ClipItem gone = text(u"gone"_s);
    // Built before the deletion, as with a menu that stays open while the history changes. The
    // entry still refers to an item that is gone by the time it is chosen.
    const std::vector<MenuEntry> built = m_menu.build();
    m_store.deleteItem(gone.id);
    m_menu.perform(built[2]);
    // No value at all means that the pasteboard was not written, not even with an empty text.
    EXPECT_EQ(m_pasteboard.string(), std::nullopt);
    // Much longer than the 50 ms in which a picked entry is pasted, so a late paste would be
    // counted.
    m_clock.advance(1s);
    EXPECT_EQ(m_keys.pastes, 0);
}

TEST_F(StatusMenuTest, PauseStopsRecordingAtOnce)
{
    choose(u"Pause Recording"_s);
    EXPECT_TRUE(m_settings.flag(SettingsKey::paused));
    m_pasteboard.offer({.string = u"secret while paused"_s});
    // Called directly, so the test need not wait for the watcher to look by itself.
    m_watcher.check();
    EXPECT_TRUE(m_store.items().isEmpty());

    choose(u"Pause Recording"_s);
    EXPECT_FALSE(m_settings.flag(SettingsKey::paused));
    m_pasteboard.offer({.string = u"recorded"_s});
    m_watcher.check();
    // One entry, not two: the text copied during the pause must not be picked up when recording
    // goes on.
    ASSERT_EQ(m_store.items().size(), 1);
}

// The menu and the watcher must agree with what is stored.
TEST_F(StatusMenuTest, AFlagThatCannotBeStoredChangesNothingAndSaysSo)
{
    // A file where the settings folder should be: the settings cannot be written.
    QFile blocker(m_dir.path() + u"/blocked"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StatusMenu menu({
        .store = m_store,
        .settings = Settings(m_dir.path() + u"/blocked/settings.json"_s),
        .watcher = m_watcher,
        .autoPaste = m_autoPaste,
        .keys = m_keys,
        .login = m_login,
        .openHistory = [] {},
        .languageChanged = [] {},
        .revealData = [] {},
        .importHistory = [] {},
        .quit = [] {},
        .alert = [this](const QString& message, const QString&) { m_alerts.append(message); },
    });
    menu.perform(*find(menu.build(), u"Pause Recording"_s));
    EXPECT_FALSE(m_watcher.paused());
    EXPECT_EQ(find(menu.build(), u"Pause Recording"_s)->checked, false);
    EXPECT_EQ(m_alerts, QStringList{u"Couldn’t save the setting"_s});
}

TEST_F(StatusMenuTest, TurningRecognitionBackOnRecognisesWaitingImages)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    ClipItem image;
    image.id = QUuid::createUuid();
    // The item is filled in by hand and has no recognized text, which makes it wait for
    // recognition.
    image.kind = ClipKind::image;
    image.imageName = u"picture.png"_s;
    image.hash = u"i:picture"_s;

    choose(u"Recognize Text in Images"_s);
    EXPECT_FALSE(m_settings.flag(SettingsKey::ocr));
    m_store.addImage(image, png);
    // Asks for recognition outright while the setting is off, so the zero below comes from the
    // setting and not from a missing call.
    m_store.recognizeIfNeeded(m_store.items().first());
    EXPECT_EQ(m_recognizer.started, 0);

    choose(u"Recognize Text in Images"_s);
    EXPECT_TRUE(m_settings.flag(SettingsKey::ocr));
    // The test makes no further request here: switching the setting on must itself go through the
    // stored pictures and start the one that waits.
    EXPECT_EQ(m_recognizer.started, 1);
}

TEST_F(StatusMenuTest, HistorySizeStoresTrimsAndMovesTheCheckMark)
{
    // 300 entries stay below the default limit of 500, so nothing is trimmed while they are added.
    for (int i = 0; i < 300; ++i)
        text(u"entry %1"_s.arg(i));
    choose(u"1000"_s);
    EXPECT_EQ(m_settings.maxItems(), 1000);
    EXPECT_EQ(find(m_menu.build(), u"1000"_s)->checked, true);
    EXPECT_EQ(find(m_menu.build(), u"500"_s)->checked, false);

    // A smaller limit takes effect at once, without a new entry. The oldest go: "entry 299" down
    // to "entry 200" remain.
    choose(u"100"_s);
    EXPECT_EQ(m_store.items().size(), 100);
    EXPECT_EQ(m_store.items().first().text, u"entry 299"_s);
}

TEST_F(StatusMenuTest, LanguageIsStoredAndThePanelToldToRedraw)
{
    choose(u"Русский"_s);
    EXPECT_EQ(m_settings.language(), u"ru"_s);
    EXPECT_EQ(m_languageChanges, 1);
    choose(u"Українська"_s);
    EXPECT_EQ(m_settings.language(), u"uk"_s);
    EXPECT_EQ(m_languageChanges, 2);
    EXPECT_EQ(find(m_menu.build(), u"Українська"_s)->checked, true);
    // The environment decides over the setting; an unknown stored language marks nothing.
    m_settings.set(u"language"_s, u"de"_s);
    const std::vector<MenuEntry> built = m_menu.build();
    for (const QString& title : {u"System"_s, u"English"_s, u"Русский"_s, u"Українська"_s})
        EXPECT_EQ(find(built, title)->checked, false) << title.toStdString();
}

TEST_F(StatusMenuTest, LaunchAtLoginTogglesAndReportsFailure)
{
    choose(u"Launch at Login"_s);
    EXPECT_TRUE(m_login.isRegistered());
    // The mark is read from a new menu, so it has to follow the autostart file and not the last
    // click.
    EXPECT_EQ(find(m_menu.build(), u"Launch at Login"_s)->checked, true);
    choose(u"Launch at Login"_s);
    EXPECT_FALSE(m_login.isRegistered());
    EXPECT_TRUE(m_alerts.isEmpty());

    // A file where the autostart folder should be.
    ASSERT_TRUE(QDir(m_dir.path() + u"/autostart"_s).removeRecursively());
    QFile blocker(m_dir.path() + u"/autostart"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    choose(u"Launch at Login"_s);
    // One alert in the whole test: the two successful switches before it raised none.
    EXPECT_EQ(m_alerts, QStringList{u"Couldn’t change Launch at Login"_s});
    EXPECT_FALSE(m_login.isRegistered());
}

TEST_F(StatusMenuTest, RemainingActionsReachTheirTargets)
{
    text(u"pinned"_s, true);
    text(u"loose"_s);
    choose(u"Clear History (Keep Pinned)"_s);
    ASSERT_EQ(m_store.items().size(), 1);
    EXPECT_EQ(m_store.items().first().text, u"pinned"_s);

    choose(u"Open History"_s);
    choose(u"Show Data Folder"_s);
    choose(u"Import History…"_s);
    choose(u"Quit Kestrova"_s);
    EXPECT_EQ(m_opened, 1);
    EXPECT_EQ(m_reveals, 1);
    EXPECT_EQ(m_imports, 1);
    EXPECT_EQ(m_quits, 1);

    // Only offered without permission; asks every time it is chosen.
    EXPECT_EQ(find(m_menu.build(), u"Allow Auto-Paste…"_s), nullptr);
    m_keys.permitted = false;
    choose(u"Allow Auto-Paste…"_s);
    choose(u"Allow Auto-Paste…"_s);
    EXPECT_EQ(m_keys.asked, 2);
}

struct ActionTextCase
{
    const char* name;
    QString title;
};

class TrayActionText : public ::testing::TestWithParam<ActionTextCase>
{
};

// A QAction's icon text is its text as a menu shows it, shortcut marks taken out.
TEST_P(TrayActionText, ShowsTheTitleAsItIs)
{
    MenuEntry entry;
    entry.title = GetParam().title;
    // The action turns the text back into what a reader sees. Qt takes a single "&" as the mark of
    // a shortcut letter, so "R&D budget" would show as "RD budget" unless the ampersand was
    // doubled first.
    const QAction action(TrayIcon::actionText(entry));
    EXPECT_EQ(action.iconText(), GetParam().title);
}

// "a && b" has to become "a &&&& b", as each ampersand is doubled by itself. "salt &" checks one
// at the very end, with no letter after it.
INSTANTIATE_TEST_SUITE_P(Cases, TrayActionText,
                         ::testing::Values(ActionTextCase{"Query", u"https://x.io/?a=1&b=2"_s},
                                           ActionTextCase{"Word", u"R&D budget"_s},
                                           ActionTextCase{"Doubled", u"a && b"_s},
                                           ActionTextCase{"Last", u"salt &"_s},
                                           ActionTextCase{"Plain", u"Open History"_s}),
                         CaseName());

TEST(TrayActionText, KeysGoToTheShortcutColumn)
{
    MenuEntry entry;
    entry.title = u"Quit Kestrova"_s;
    entry.keys = Qt::ControlModifier | Qt::Key_Q;
    // In the text of a Qt menu item, what follows a tab is drawn in the shortcut column. Without
    // keys no tab is expected, as the cases above show.
    EXPECT_EQ(TrayIcon::actionText(entry), u"Quit Kestrova\tCtrl+Q"_s);
}

} // namespace

TEST_F(StatusMenuTest, SecretChoicesAreStoredAndActAtOnce)
{
    ClipItem secret = ClipItem::ofText(u"Xk#9mP!2qR$wLz"_s);
    secret.secret = SecretKind::password;
    m_store.add(secret);
    choose(u"30 Seconds"_s);
    EXPECT_EQ(m_settings.forgetSecretsAfter(), 30);
    m_clock.advance(31s);
    EXPECT_EQ(m_store.count(), 0); // the time counts from the choice

    // Turned back on from "Off": what was recorded meanwhile leaves the disk.
    choose(u"Off: Record Like Any Copy"_s);
    ClipItem recorded = ClipItem::ofText(u"ghp_16C7e42F292c6912E7710c838347Ae178B4a"_s);
    m_store.add(recorded);
    EXPECT_FALSE(m_store.isSecret(recorded.id));
    choose(u"Keep in Memory Only, Masked"_s);
    EXPECT_EQ(m_settings.secretRule(), SecretRule::protect);
    EXPECT_TRUE(m_store.isSecret(recorded.id));
}

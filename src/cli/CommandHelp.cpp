// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandHelp.h"

#include "base/Lang.h"

#include <QCoreApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace CommandHelp {

namespace {

// Holds the table of command-line commands and builds the user-facing texts from it: the full
// help, the help for one command and the lines printed at start. The same table decides which
// names count as commands, so a new entry is recognised and listed in the help at once. Texts come
// in Russian and English pairs handed to L when a function is called. Each function returns a
// string that ends in a newline, except that help for an unknown command is empty.
struct Command
{
    const char* name;
    const char* usage;
    const char* ru;
    const char* en;
};

// The help prints the entries in this order, so an entry's place decides the heading it appears
// under. `name` and `usage` are read as Latin-1 and must stay within it; Russian text belongs in
// `ru`.
constexpr Command commands[] = {
    {"toggle", "toggle", "открыть или закрыть панель истории", "open or close the history panel"},
    {"open", "open [--shelf]", "открыть панель (--shelf: на полке)",
     "open the panel (--shelf: on the shelf)"},
    {"close", "close", "закрыть панель", "close the panel"},
    {"list", "list [--limit N] [--json]",
     "история, новые сверху, закреплённые первыми: номер, вид, закреплено, когда, заголовок",
     "the history, newest first, pinned first: number, kind, pin, age, title"},
    {"search", "search QUERY [--json]", "записи, в которых есть QUERY, с номерами, как в list",
     "the entries that contain QUERY, numbered as in list"},
    {"print", "print N", "вывести запись N как есть (картинку — в PNG, не в терминал)",
     "write entry N as stored (an image as PNG, not to a terminal)"},
    {"copy", "copy N", "положить запись N в буфер обмена и поднять наверх",
     "put entry N on the clipboard and move it to the front"},
    {"paste", "paste N", "то же и вставить в окно впереди (если включена автовставка)",
     "the same, then paste into the window in front (with Paste Immediately on)"},
    {"pin", "pin N", "закрепить запись N или открепить закреплённую",
     "pin entry N, or unpin it when pinned"},
    {"delete", "delete N", "удалить запись N", "delete entry N"},
    {"clear", "clear", "очистить историю, кроме закреплённых",
     "clear the history, keeping pinned entries"},
    {"pause", "pause", "приостановить запись буфера обмена", "pause recording the clipboard"},
    {"resume", "resume", "возобновить запись", "resume recording"},
    {"quit", "quit", "сохранить историю и выйти", "save the history and quit"},
    {"shortcut", "shortcut [--remove]",
     "назначить Super+Shift+V команде «kestrova toggle» в настройках рабочего стола (GNOME, Xfce)",
     "bind Super+Shift+V to `kestrova toggle` in the desktop's settings (GNOME, Xfce)"},
    {"add", "add", "добавить текст со стандартного ввода как новую запись",
     "add standard input as a new text entry"},
    {"fix-layout", "fix-layout [TEXT|-]", "перевести текст в другую раскладку (ЙЦУКЕН ↔ QWERTY)",
     "retype the text in the other keyboard layout (QWERTY ↔ ЙЦУКЕН)"},
    {"transform", "transform CASE [TEXT|-]",
     "CASE: layout, translit, upper, lower, sentence, oneLine",
     "CASE: layout, translit, upper, lower, sentence, oneLine"},
    {"calc", "calc [EXPRESSION|-]", "вычислить арифметическое выражение",
     "compute an arithmetic expression"},
    {"clean-url", "clean-url [URL|-]", "убрать из ссылки параметры слежения",
     "remove tracking parameters from a link"},
    {"json", "json --pretty|--compact [TEXT|-]", "переформатировать JSON, не меняя значений",
     "reformat JSON without changing any value"},
    {"color", "color [COLOR|-]", "цвет в записи hex, rgb() и hsl()",
     "a colour in hex, rgb() and hsl() notation"},
};

// Matches the whole name, case included: "list" is found, "List" and "lis" are not. The pointer
// leads into the static table, so it stays valid; null means there is no such command.
const Command* find(QStringView name)
{
    const auto found =
        std::find_if(std::begin(commands), std::end(commands),
                     [&](const Command& c) { return name == QLatin1String(c.name); });
    return found == std::end(commands) ? nullptr : found;
}

} // namespace

bool isCommand(QStringView name)
{
    return find(name) != nullptr;
}

// Builds the full help in three parts: the introduction, one line for each table entry, then the
// options and exit statuses. The introduction ends with the heading for the first group of
// commands.
QString program()
{
    QString text = L("Использование: kestrova [КОМАНДА] [АРГУМЕНТЫ]\n"
                     "Без команды запускает Kestrova (историю буфера обмена в трее).\n\n"
                     "Команды запущенной Kestrova:\n",
                     "Usage: kestrova [COMMAND] [ARGUMENTS]\n"
                     "Without a command, starts Kestrova (the clipboard history in the tray).\n\n"
                     "Commands of the running Kestrova:\n");
    for (const Command& c : commands) {
        // The second heading goes in just before this entry, so fix-layout has to stay the first
        // of the text filters. A filter placed above it would be listed among the commands of the
        // running program, and without this entry the heading would disappear.
        if (QLatin1String(c.name) == u"fix-layout")
            text += L("\nТекстовые фильтры (аргумент, или стандартный ввод без него или с «-»):\n",
                      "\nText filters (the argument, or standard input without one or with "
                      "\"-\"):\n");
        // leftJustified pads but does not cut. The longest usage now, that of json, has 32
        // characters and leaves two spaces before the description; one of 34 or more would run
        // into it.
        text += u"  "_s + QString::fromLatin1(c.usage).leftJustified(34) + L(c.ru, c.en) + u'\n';
    }
    // Status 1 is also what AgentServer puts in its own refusals, such as the one for a malformed
    // request.
    text += L("\n  --help          справка (и после команды)\n"
              "  --version       версия\n\n"
              "Код выхода: 0 — успех, 1 — ошибка, 2 — неверный вызов.\n",
              "\n  --help          this help (also after a command)\n"
              "  --version       the version\n\n"
              "Exit status: 0 success, 1 failure, 2 wrong usage.\n");
    return text;
}

// Gives two lines, for example "Usage: kestrova pause" and "pause recording the clipboard" in
// English. An unknown name gives an empty string, which a caller can tell from help because real
// help has text.
QString command(QStringView name)
{
    const Command* c = find(name);
    if (!c)
        return {};
    return L("Использование: kestrova ", "Usage: kestrova ") + QLatin1String(c->usage) + u"\n"_s +
           L(c->ru, c->en) + u'\n';
}

QString version()
{
    // The number comes from the application object's settings, so setApplicationVersion has to run
    // before this is called.
    return u"kestrova "_s + QCoreApplication::applicationVersion() + u'\n';
}

// The key is spelled out in this text, in the table's shortcut entry, in startLine and in
// alreadyRunningLine, and as Mod4+Shift+v in bindHotKeyLine. A change of key has to reach all of
// them.
QString hotKeyTakenLine()
{
    return L("kestrova: Super+Shift+V занято другой программой или рабочим столом; "
             "«kestrova shortcut» назначит его в настройках рабочего стола.\n",
             "kestrova: Super+Shift+V is taken by another program or the desktop; "
             "`kestrova shortcut` binds it in the desktop's settings.\n");
}

QString bindHotKeyLine()
{
    return L("kestrova: рабочий стол не дал Kestrova горячую клавишу: привяжите клавишу к "
             "«kestrova toggle» в его настройках клавиатуры "
             "(sway: bindsym Mod4+Shift+v exec kestrova toggle).\n",
             "kestrova: the desktop gave Kestrova no hot key: bind a key to `kestrova toggle` "
             "in its keyboard settings (sway: bindsym Mod4+Shift+v exec kestrova toggle).\n");
}

QString startLine()
{
    return L("Kestrova запущена: история — Super+Shift+V или «kestrova toggle»; выход — "
             "«kestrova quit» или меню в трее.\n",
             "Kestrova is running: Super+Shift+V or `kestrova toggle` shows the history; "
             "`kestrova quit` or the tray menu quits.\n");
}

QString alreadyRunningLine()
{
    return L("Kestrova уже запущена: история — Super+Shift+V или «kestrova toggle».\n",
             "Kestrova is already running: Super+Shift+V or `kestrova toggle` shows the "
             "history.\n");
}

QString dataFolderTakenLine(const QString& folder)
{
    // The folder is filled in after the language is chosen, so both texts need their %1.
    return L("Kestrova уже запущена с папкой данных %1; вторая не запускается.\n",
             "Another Kestrova is already running with the data folder %1; this one stops.\n")
        .arg(folder);
}

} // namespace CommandHelp

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/CommandHelp.h"

#include "base/Lang.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace CommandHelp {

namespace {

struct Command
{
    const char* name;
    const char* usage;
    const char* ru;
    const char* en;
};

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
    {"export", "export [--images FOLDER]",
     "вся история в виде JSON (как прежний history.json): id, kind, text, imageName, date, "
     "pinned, app, hash, ocrText; с --images картинки копируются в FOLDER",
     "the whole history as JSON (the form of the former history.json): id, kind, text, "
     "imageName, date, pinned, app, hash, ocrText; --images copies the pictures into FOLDER"},
    {"import", "import SOURCE [FILE] [--images FOLDER]",
     "добавить историю другой программы за своей: copyq, klipper, gpaste, clipboard-indicator "
     "(из их файлов на этой машине или из FILE) или kestrova FILE (экспорт, картинки из "
     "--images); работает и без запущенной Kestrova",
     "add another program's history behind this one: copyq, klipper, gpaste, "
     "clipboard-indicator (from their files on this machine, or FILE) or kestrova FILE (an "
     "export, its pictures from --images); works with Kestrova not running too"},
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
    {"add", "add [--secret]",
     "добавить текст со стандартного ввода как новую запись (--secret: это секрет, только в "
     "памяти)",
     "add standard input as a new text entry (--secret: it is a secret, kept in memory only)"},
    {"forget-secrets", "forget-secrets",
     "забыть все секреты сейчас (и очистить буфер обмена, если в нём секрет)",
     "forget every secret now (and clear the clipboard if it holds one)"},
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

QString program()
{
    QString text = L("Использование: kestrova [КОМАНДА] [АРГУМЕНТЫ]\n"
                     "Без команды запускает Kestrova (историю буфера обмена; в трее, где он "
                     "есть).\n\n"
                     "Команды запущенной Kestrova:\n",
                     "Usage: kestrova [COMMAND] [ARGUMENTS]\n"
                     "Without a command, starts Kestrova (the clipboard history; in the tray, "
                     "where there is one).\n\n"
                     "Commands of the running Kestrova:\n");
    for (const Command& c : commands) {
        if (QLatin1String(c.name) == u"fix-layout")
            text += L("\nТекстовые фильтры (аргумент, или стандартный ввод без него или с «-»):\n",
                      "\nText filters (the argument, or standard input without one or with "
                      "\"-\"):\n");
        text +=
            u"  "_s + QString::fromLatin1(c.usage).leftJustified(33) + u' ' + L(c.ru, c.en) + u'\n';
    }
    text += L("\n  --help          справка (и после команды)\n"
              "  --version       версия\n\n"
              "Код выхода: 0 — успех, 1 — ошибка, 2 — неверный вызов.\n",
              "\n  --help          this help (also after a command)\n"
              "  --version       the version\n\n"
              "Exit status: 0 success, 1 failure, 2 wrong usage.\n");
    return text;
}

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
    return u"kestrova "_s + QCoreApplication::applicationVersion() + u'\n';
}

QString invocation(const QString& program)
{
    // A bare name was found on the PATH.
    QFileInfo file(program.contains(u'/') ? program : QStandardPaths::findExecutable(program));
    if (file.fileName() == u"kestrova-agent") {
        const QFileInfo beside(file.dir(), u"kestrova"_s);
        file = beside.exists() ? beside : QFileInfo(QStandardPaths::findExecutable(u"kestrova"_s));
    }
    const QString onPath = QStandardPaths::findExecutable(u"kestrova"_s);
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == file.canonicalFilePath())
        return u"kestrova"_s;
    const QString path = file.absoluteFilePath();
    static const QRegularExpression plain(u"^[A-Za-z0-9_@%+=:,./-]+$"_s);
    if (plain.match(path).hasMatch())
        return path;
    // Shells (and desktops that split commands the same way) read this whole.
    return u"'"_s + QString(path).replace(u"'"_s, u"'\\''"_s) + u"'"_s;
}

QString startLine(const StartFacts& facts)
{
    const QString& c = facts.command;
    QString opens;
    if (facts.hotKey)
        opens = L("история — Super+Shift+V или «%1 toggle»",
                  "Super+Shift+V or `%1 toggle` shows the history")
                    .arg(c);
    else if (facts.hotKeyElsewhere)
        opens = L("история — «%1 toggle» (Super+Shift+V остаётся у Kestrova, запущенной раньше)",
                  "`%1 toggle` shows the history (Super+Shift+V stays with the Kestrova that "
                  "was running first)")
                    .arg(c);
    else if (facts.wayland)
        opens = L("история — «%1 toggle» (рабочий стол не дал горячую клавишу: привяжите её к "
                  "этой команде в его настройках клавиатуры; sway: bindsym Mod4+Shift+v exec %1 "
                  "toggle)",
                  "`%1 toggle` shows the history (the desktop gave no hot key: bind one to that "
                  "command in its keyboard settings; sway: bindsym Mod4+Shift+v exec %1 toggle)")
                    .arg(c);
    else
        opens = L("история — «%1 toggle» (Super+Shift+V занято другой программой; «%1 shortcut» "
                  "назначит его в настройках рабочего стола)",
                  "`%1 toggle` shows the history (Super+Shift+V is taken by another program; `%1 "
                  "shortcut` binds it in the desktop's settings)")
                    .arg(c);
    const QString quits =
        facts.tray
            ? L("выход — «%1 quit» или меню в трее", "`%1 quit` or the tray menu quits").arg(c)
            : L("выход — «%1 quit»", "`%1 quit` quits").arg(c);
    return L("Kestrova запущена (%1): ", "Kestrova is running (%1): ").arg(facts.session) + opens +
           u"; "_s + quits + u".\n"_s;
}

QString noHotKeyLine(const StartFacts& facts)
{
    if (facts.hotKeyElsewhere)
        return L("kestrova: Super+Shift+V остаётся у Kestrova, запущенной раньше; эту "
                 "открывает «%1 toggle».\n",
                 "kestrova: Super+Shift+V stays with the Kestrova that was running first; "
                 "`%1 toggle` opens this one.\n")
            .arg(facts.command);
    if (facts.wayland)
        return L("kestrova: рабочий стол не дал Kestrova горячую клавишу: привяжите клавишу к "
                 "«%1 toggle» в его настройках клавиатуры "
                 "(sway: bindsym Mod4+Shift+v exec %1 toggle).\n",
                 "kestrova: the desktop gave Kestrova no hot key: bind a key to `%1 toggle` "
                 "in its keyboard settings (sway: bindsym Mod4+Shift+v exec %1 toggle).\n")
            .arg(facts.command);
    return L("kestrova: Super+Shift+V занято другой программой или рабочим столом; "
             "«%1 shortcut» назначит его в настройках рабочего стола.\n",
             "kestrova: Super+Shift+V is taken by another program or the desktop; "
             "`%1 shortcut` binds it in the desktop's settings.\n")
        .arg(facts.command);
}

QString alreadyRunningLine(const QString& command)
{
    // Whether that one has the hot key, only it knows.
    return L("Kestrova уже запущена: историю показывает «%1 toggle».\n",
             "Kestrova is already running: `%1 toggle` shows the history.\n")
        .arg(command);
}

QString dataFolderTakenLine(const QString& folder)
{
    return L("Kestrova уже запущена с папкой данных %1; вторая не запускается.\n",
             "Another Kestrova is already running with the data folder %1; this one stops.\n")
        .arg(folder);
}

} // namespace CommandHelp

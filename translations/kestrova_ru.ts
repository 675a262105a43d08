<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AgentCommands</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Неизвестная команда: %1</translation>
    </message>
    <message>
        <source>No entry %1</source>
        <translation>Нет записи %1</translation>
    </message>
    <message>
        <source>The image file of entry %1 is missing: the clipboard is unchanged</source>
        <translation>Файл картинки записи %1 пропал: буфер обмена не изменён</translation>
    </message>
    <message>
        <source>The Wayland compositor is not taking the clipboard now (Kestrova is reconnecting): it is unchanged</source>
        <translation>Композитор Wayland сейчас не принимает буфер обмена (Kestrova подключается снова): он не изменён</translation>
    </message>
    <message>
        <source>The X server refused the clipboard: it is unchanged</source>
        <translation>X-сервер не отдал буфер обмена: он не изменён</translation>
    </message>
    <message>
        <source>Entry %1 is an image; redirect the output to a file: kestrova print %1 &gt; picture.png</source>
        <translation>Запись %1 — картинка; перенаправьте вывод в файл: kestrova print %1 &gt; picture.png</translation>
    </message>
    <message>
        <source>The image file of entry %1 cannot be read</source>
        <translation>Файл картинки записи %1 не читается</translation>
    </message>
    <message>
        <source>Nothing added: the input is not UTF-8 text</source>
        <translation>Ничего не добавлено: на входе не текст в UTF-8</translation>
    </message>
    <message>
        <source>Nothing added: the input is empty</source>
        <translation>Ничего не добавлено: на входе пусто</translation>
    </message>
    <message>
        <source>Nothing added: the text looks like a secret, and secrets are not recorded</source>
        <translation>Ничего не добавлено: текст похож на секрет, а секреты не записываются</translation>
    </message>
    <message>
        <source>Couldn’t save the setting: the settings file %1 cannot be written</source>
        <translation>Не получилось сохранить настройку: файл %1 недоступен для записи</translation>
    </message>
    <message>
        <source>A file of the shelf cannot be written to %1</source>
        <translation>Файл полки нельзя записать в %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Папку %1 нельзя создать</translation>
    </message>
    <message>
        <source>A picture cannot be written to %1</source>
        <translation>Картинку нельзя записать в %1</translation>
    </message>
    <message>
        <source>Unknown source: %1</source>
        <translation>Неизвестный источник: %1</translation>
    </message>
    <message numerus="yes">
        <source>Put %n entries on the shelf</source>
        <translation>
            <numerusform>На полку положена %n запись</numerusform>
            <numerusform>На полку положены %n записи</numerusform>
            <numerusform>На полку положено %n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgentMain</name>
    <message>
        <source>cannot lock the data folder %1: %2</source>
        <translation>папку данных %1 нельзя заблокировать: %2</translation>
    </message>
</context>
<context>
    <name>AgentServer</name>
    <message>
        <source>another running Kestrova already listens at %1</source>
        <translation>другая запущенная Kestrova уже слушает %1</translation>
    </message>
    <message>
        <source>Too many requests at once</source>
        <translation>Слишком много одновременных запросов</translation>
    </message>
    <message>
        <source>The request did not arrive in time</source>
        <translation>Запрос не пришёл целиком вовремя</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>Запрос не распознан</translation>
    </message>
    <message>
        <source>The request is too large</source>
        <translation>Запрос слишком большой</translation>
    </message>
</context>
<context>
    <name>AgentSocket</name>
    <message>
        <source>no private folder for the socket: XDG_RUNTIME_DIR is unset or open to others, and no folder in ~/.cache can be made private</source>
        <translation>нет личной папки для сокета: XDG_RUNTIME_DIR не задан или доступен другим, и папку в ~/.cache нельзя сделать личной</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than Unix allows (%2 bytes): point XDG_RUNTIME_DIR at a folder with a shorter path</source>
        <translation>путь сокета %1 длиннее, чем позволяет Unix (%2 байт): укажите в XDG_RUNTIME_DIR папку с путём покороче</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Cannot save the history: %1</source>
        <translation>Не получается сохранить историю: %1</translation>
    </message>
    <message>
        <source>Cannot save the shelf: %1</source>
        <translation>Не получается сохранить полку: %1</translation>
    </message>
    <message>
        <source>Copied — press Ctrl V (Ctrl Shift V in a terminal): this Wayland desktop does not let Kestrova paste into the window in front.</source>
        <translation>Скопировано — нажмите Ctrl V (в терминале Ctrl Shift V): этот рабочий стол Wayland не даёт Kestrova вставлять в окно впереди.</translation>
    </message>
    <message>
        <source>Auto-paste is unavailable: this X server does not accept synthetic key presses (XTest).</source>
        <translation>Автовставка недоступна: этот X-сервер не принимает синтетические нажатия (XTest).</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image</source>
        <extracomment>a picture entry&apos;s title; its size may follow (&quot;Image 800×600&quot;)</extracomment>
        <translation>Картинка</translation>
    </message>
    <message numerus="yes">
        <source>%n files: %1</source>
        <extracomment>a copy of several files: how many, then their names</extracomment>
        <translation>
            <numerusform>%n файл(а): %1</numerusform>
            <numerusform>%n файл(а): %1</numerusform>
            <numerusform>%n файл(а): %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipList</name>
    <message>
        <source>Paste</source>
        <extracomment>an entry&apos;s context menu: paste it into the window in front</extracomment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Copy Only</source>
        <translation>Только скопировать</translation>
    </message>
    <message>
        <source>Unpin</source>
        <extracomment>an entry&apos;s context menu, a verb</extracomment>
        <translation>Открепить</translation>
    </message>
    <message>
        <source>Pin</source>
        <extracomment>an entry&apos;s context menu, a verb</extracomment>
        <translation>Закрепить</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>an entry&apos;s context menu, a verb</extracomment>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ClipRowText</name>
    <message>
        <source>“%1”</source>
        <extracomment>the first line of text read in a picture, quoted</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>image with text</source>
        <translation>картинка с текстом</translation>
    </message>
</context>
<context>
    <name>ClipStore</name>
    <message>
        <source>could not open %1: %2</source>
        <translation>не получилось открыть %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipboardIndicatorRegistry</name>
    <message>
        <source>this is not a Clipboard Indicator registry.txt (or it is damaged)</source>
        <translation>это не registry.txt Clipboard Indicator (или он повреждён)</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>open or close the history panel</source>
        <translation>открыть или закрыть панель истории</translation>
    </message>
    <message>
        <source>open the panel (--shelf: on the shelf)</source>
        <translation>открыть панель (--shelf: на полке)</translation>
    </message>
    <message>
        <source>close the panel</source>
        <translation>закрыть панель</translation>
    </message>
    <message>
        <source>the history, newest first, pinned first: number, kind, pin, age, title</source>
        <translation>история, новые сверху, закреплённые первыми: номер, вид, закреплено, когда, заголовок</translation>
    </message>
    <message>
        <source>the entries that contain QUERY, numbered as in list</source>
        <translation>записи, в которых есть QUERY, с номерами, как в list</translation>
    </message>
    <message>
        <source>write entry N as stored (an image as PNG, not to a terminal)</source>
        <translation>вывести запись N как есть (картинку — в PNG, не в терминал)</translation>
    </message>
    <message>
        <source>put entry N on the clipboard and move it to the front</source>
        <translation>положить запись N в буфер обмена и поднять наверх</translation>
    </message>
    <message>
        <source>the same, then paste into the window in front (with Paste Immediately on)</source>
        <translation>то же и вставить в окно впереди (если включена автовставка)</translation>
    </message>
    <message>
        <source>pin entry N, or unpin it when pinned</source>
        <translation>закрепить запись N или открепить закреплённую</translation>
    </message>
    <message>
        <source>delete entry N</source>
        <translation>удалить запись N</translation>
    </message>
    <message>
        <source>clear the history, keeping pinned entries</source>
        <translation>очистить историю, кроме закреплённых</translation>
    </message>
    <message>
        <source>pause recording the clipboard</source>
        <translation>приостановить запись буфера обмена</translation>
    </message>
    <message>
        <source>resume recording</source>
        <translation>возобновить запись</translation>
    </message>
    <message>
        <source>save the history and quit</source>
        <translation>сохранить историю и выйти</translation>
    </message>
    <message>
        <source>bind Super+Shift+V to `kestrova toggle` in the desktop&apos;s settings (GNOME, Xfce)</source>
        <translation>назначить Super+Shift+V команде «kestrova toggle» в настройках рабочего стола (GNOME, Xfce)</translation>
    </message>
    <message>
        <source>add standard input as a new text entry (--secret: it is a secret, kept in memory only)</source>
        <translation>добавить текст со стандартного ввода как новую запись (--secret: это секрет, только в памяти)</translation>
    </message>
    <message>
        <source>forget every secret now (and clear the clipboard if it holds one)</source>
        <translation>забыть все секреты сейчас (и очистить буфер обмена, если в нём секрет)</translation>
    </message>
    <message>
        <source>retype the text in the other keyboard layout (QWERTY ↔ ЙЦУКЕН)</source>
        <translation>перевести текст в другую раскладку (ЙЦУКЕН ↔ QWERTY)</translation>
    </message>
    <message>
        <source>CASE: layout, translit, upper, lower, sentence, oneLine</source>
        <translation>CASE: layout, translit, upper, lower, sentence, oneLine</translation>
    </message>
    <message>
        <source>compute an arithmetic expression</source>
        <translation>вычислить арифметическое выражение</translation>
    </message>
    <message>
        <source>remove tracking parameters from a link</source>
        <translation>убрать из ссылки параметры слежения</translation>
    </message>
    <message>
        <source>reformat JSON without changing any value</source>
        <translation>переформатировать JSON, не меняя значений</translation>
    </message>
    <message>
        <source>a colour in hex, rgb() and hsl() notation</source>
        <translation>цвет в записи hex, rgb() и hsl()</translation>
    </message>
    <message>
        <source>Usage: kestrova [COMMAND] [ARGUMENTS]
Without a command, starts Kestrova (the clipboard history; in the tray, where there is one).

Commands of the running Kestrova:
</source>
        <translation>Использование: kestrova [КОМАНДА] [АРГУМЕНТЫ]
Без команды запускает Kestrova (историю буфера обмена; в трее, где он есть).

Команды запущенной Kestrova:
</translation>
    </message>
    <message>
        <source>
Text filters (the argument, or standard input without one or with &quot;-&quot;):
</source>
        <translation>
Текстовые фильтры (аргумент, или стандартный ввод без него или с «-»):
</translation>
    </message>
    <message>
        <source>
  --help          this help (also after a command)
  --version       the version

Exit status: 0 success, 1 failure, 2 wrong usage.
</source>
        <translation>
  --help          справка (и после команды)
  --version       версия

Код выхода: 0 — успех, 1 — ошибка, 2 — неверный вызов.
</translation>
    </message>
    <message>
        <source>Usage: kestrova %1</source>
        <translation>Использование: kestrova %1</translation>
    </message>
    <message>
        <source>Super+Shift+V or `%1 toggle` shows the history</source>
        <extracomment>a clause of the start line: what opens the history; %1 is the command</extracomment>
        <translation>история — Super+Shift+V или «%1 toggle»</translation>
    </message>
    <message>
        <source>`%1 toggle` shows the history (Super+Shift+V stays with the Kestrova that was running first)</source>
        <translation>история — «%1 toggle» (Super+Shift+V остаётся у Kestrova, запущенной раньше)</translation>
    </message>
    <message>
        <source>`%1 toggle` shows the history (the desktop gave no hot key: bind one to that command in its keyboard settings; sway: bindsym Mod4+Shift+v exec %1 toggle)</source>
        <translation>история — «%1 toggle» (рабочий стол не дал горячую клавишу: привяжите её к этой команде в его настройках клавиатуры; sway: bindsym Mod4+Shift+v exec %1 toggle)</translation>
    </message>
    <message>
        <source>`%1 toggle` shows the history (Super+Shift+V is taken by another program; `%1 shortcut` binds it in the desktop&apos;s settings)</source>
        <translation>история — «%1 toggle» (Super+Shift+V занято другой программой; «%1 shortcut» назначит его в настройках рабочего стола)</translation>
    </message>
    <message>
        <source>`%1 quit` or the tray menu quits</source>
        <extracomment>a clause of the start line: what quits; %1 is the command</extracomment>
        <translation>выход — «%1 quit» или меню в трее</translation>
    </message>
    <message>
        <source>`%1 quit` quits</source>
        <translation>выход — «%1 quit»</translation>
    </message>
    <message>
        <source>Kestrova is running (%1): </source>
        <extracomment>the start line&apos;s beginning; %1 is the session (X11, Wayland); the clauses of what opens the history and what quits follow, joined by &quot;; &quot;</extracomment>
        <translation>Kestrova запущена (%1): </translation>
    </message>
    <message>
        <source>kestrova: Super+Shift+V stays with the Kestrova that was running first; `%1 toggle` opens this one.
</source>
        <translation>kestrova: Super+Shift+V остаётся у Kestrova, запущенной раньше; эту открывает «%1 toggle».
</translation>
    </message>
    <message>
        <source>kestrova: the desktop gave Kestrova no hot key: bind a key to `%1 toggle` in its keyboard settings (sway: bindsym Mod4+Shift+v exec %1 toggle).
</source>
        <translation>kestrova: рабочий стол не дал Kestrova горячую клавишу: привяжите клавишу к «%1 toggle» в его настройках клавиатуры (sway: bindsym Mod4+Shift+v exec %1 toggle).
</translation>
    </message>
    <message>
        <source>kestrova: Super+Shift+V is taken by another program or the desktop; `%1 shortcut` binds it in the desktop&apos;s settings.
</source>
        <translation>kestrova: Super+Shift+V занято другой программой или рабочим столом; «%1 shortcut» назначит его в настройках рабочего стола.
</translation>
    </message>
    <message>
        <source>Kestrova is already running: `%1 toggle` shows the history.
</source>
        <translation>Kestrova уже запущена: историю показывает «%1 toggle».
</translation>
    </message>
    <message>
        <source>Another Kestrova is already running with the data folder %1; this one stops.
</source>
        <translation>Kestrova уже запущена с папкой данных %1; вторая не запускается.
</translation>
    </message>
    <message>
        <source>the whole history as JSON (the form of the former history.json): id, kind, text, imageName, date, pinned, app, hash, ocrText; --images copies the pictures into FOLDER, --shelf exports the shelf instead</source>
        <translation>вся история в виде JSON (как прежний history.json): id, kind, text, imageName, date, pinned, app, hash, ocrText; с --images картинки копируются в FOLDER, с --shelf выводится полка</translation>
    </message>
    <message>
        <source>add another program&apos;s history behind this one: copyq, klipper, gpaste, clipboard-indicator (from their files on this machine, or FILE) or kestrova FILE (an export, its pictures from --images or beside it); works with Kestrova not running too</source>
        <translation>добавить историю другой программы за своей: copyq, klipper, gpaste, clipboard-indicator (из их файлов на этой машине или из FILE) или kestrova FILE (экспорт, картинки из --images или рядом с ним); работает и без запущенной Kestrova</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>kestrova: standard input is not readable as UTF-8 text up to 16 MB</source>
        <translation>kestrova: стандартный ввод не читается как текст UTF-8 до 16 МБ</translation>
    </message>
    <message>
        <source>kestrova: standard input cannot be read</source>
        <translation>kestrova: стандартный ввод не читается</translation>
    </message>
    <message>
        <source>kestrova: nothing added: the input is over 16 MB</source>
        <translation>kestrova: ничего не добавлено: на входе больше 16 МБ</translation>
    </message>
    <message>
        <source>kestrova: Kestrova is not running (start it with: %1)</source>
        <translation>kestrova: Kestrova не запущена (запустите: %1)</translation>
    </message>
    <message>
        <source>kestrova: Kestrova did not answer</source>
        <translation>kestrova: Kestrova не ответила</translation>
    </message>
</context>
<context>
    <name>CommandParser</name>
    <message>
        <source> (see kestrova %1 --help)</source>
        <extracomment>follows a usage error (&quot;kestrova list: unknown option -x&quot;); %1 is the command</extracomment>
        <translation> (kestrova %1 --help)</translation>
    </message>
    <message>
        <source>--limit takes a number</source>
        <translation>--limit ждёт число</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>takes one query</source>
        <translation>нужен один запрос</translation>
    </message>
    <message>
        <source>takes an entry number</source>
        <translation>нужен номер записи</translation>
    </message>
    <message>
        <source>an entry number is a whole number from 1</source>
        <translation>номер записи — целое число от 1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>лишний аргумент %1</translation>
    </message>
    <message>
        <source>CASE is one of layout, translit, upper, lower, sentence, oneLine</source>
        <translation>CASE — одно из: layout, translit, upper, lower, sentence, oneLine</translation>
    </message>
    <message>
        <source>takes --pretty or --compact</source>
        <translation>нужен --pretty или --compact</translation>
    </message>
    <message>
        <source>kestrova: unknown command &quot;%1&quot; (see kestrova --help)</source>
        <translation>kestrova: неизвестная команда «%1» (kestrova --help)</translation>
    </message>
    <message>
        <source>--images takes a folder</source>
        <translation>--images ждёт папку</translation>
    </message>
    <message>
        <source>takes a source and, perhaps, a file</source>
        <translation>нужен источник и, может быть, файл</translation>
    </message>
    <message>
        <source>SOURCE is one of %1</source>
        <translation>SOURCE — одно из: %1</translation>
    </message>
</context>
<context>
    <name>CopyqTab</name>
    <message>
        <source>this is not a CopyQ tab file (or it is damaged)</source>
        <translation>это не файл вкладки CopyQ (или он повреждён)</translation>
    </message>
    <message>
        <source>the CopyQ tab file is damaged (item %1)</source>
        <translation>файл вкладки CopyQ повреждён (запись %1)</translation>
    </message>
    <message>
        <source>the CopyQ tab file is damaged (bytes after its end)</source>
        <translation>файл вкладки CopyQ повреждён (лишние байты в конце)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Super+Shift+V already opens the history (&quot;%1&quot;).</source>
        <translation>Super+Shift+V уже открывает историю («%1»).</translation>
    </message>
    <message>
        <source>Could not change the desktop&apos;s settings: %1</source>
        <translation>Не удалось изменить настройки рабочего стола: %1</translation>
    </message>
    <message>
        <source>GNOME has no schema %1</source>
        <translation>в GNOME нет схемы %1</translation>
    </message>
    <message>
        <source>Super+Shift+V is already a custom shortcut of yours (&quot;%1&quot;); it is left as it is. Give &quot;%2&quot; another key in the keyboard settings.</source>
        <translation>Super+Shift+V уже занято своим сочетанием («%1»); оно оставлено как есть. Назначьте «%2» другое сочетание в настройках клавиатуры.</translation>
    </message>
    <message>
        <source>Super+Shift+V now opens the history: the custom shortcut &quot;Kestrova&quot; in GNOME&apos;s keyboard settings.</source>
        <translation>Super+Shift+V теперь открывает историю: сочетание «Kestrova» в настройках клавиатуры GNOME.</translation>
    </message>
    <message>
        <source>There is no shortcut of Kestrova in the settings.</source>
        <translation>Сочетания Kestrova в настройках нет.</translation>
    </message>
    <message>
        <source>The shortcut of Kestrova is removed.</source>
        <translation>Сочетание Kestrova убрано.</translation>
    </message>
    <message>
        <source>Super+Shift+V is already bound to &quot;%1&quot;; it is left as it is.</source>
        <translation>Super+Shift+V уже занято («%1»); оно оставлено как есть.</translation>
    </message>
    <message>
        <source>Super+Shift+V now opens the history (Xfce&apos;s keyboard shortcuts).</source>
        <translation>Super+Shift+V теперь открывает историю (комбинации клавиш Xfce).</translation>
    </message>
    <message>
        <source>On sway, add this line to ~/.config/sway/config
  bindsym Mod4+Shift+v exec %1
and reload it (swaymsg reload).</source>
        <translation>В sway добавьте в ~/.config/sway/config строку
  bindsym Mod4+Shift+v exec %1
и перечитайте его (swaymsg reload).</translation>
    </message>
    <message>
        <source>On KDE Plasma: System Settings → Shortcuts → Add New → Command &quot;%1&quot; on Meta+Shift+V.</source>
        <translation>В KDE Plasma: Параметры системы → Комбинации клавиш → Добавить команду «%1» на Meta+Shift+V.</translation>
    </message>
    <message>
        <source>This desktop cannot be set up from here: bind Super+Shift+V to the command &quot;%1&quot; in its keyboard settings.</source>
        <translation>Этот рабочий стол не настраивается отсюда: назначьте команде «%1» сочетание Super+Shift+V в его настройках клавиатуры.</translation>
    </message>
    <message>
        <source>Kestrova set no shortcut on this desktop.</source>
        <translation>Здесь Kestrova не назначала сочетаний.</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <source>Drop it — I’ll keep it on the shelf</source>
        <translation>Отпустите — положу на полку</translation>
    </message>
    <message>
        <source>Files, images, links and text</source>
        <translation>Файлы, картинки, ссылки и текст</translation>
    </message>
</context>
<context>
    <name>GpasteHistory</name>
    <message>
        <source>this is not a GPaste history.xml (or it is damaged)</source>
        <translation>это не history.xml GPaste (или он повреждён)</translation>
    </message>
</context>
<context>
    <name>HintBar</name>
    <message>
        <source>paste</source>
        <extracomment>a key hint, lower case: the verb of what the key does</extracomment>
        <translation>вставить</translation>
    </message>
    <message>
        <source>2× click</source>
        <extracomment>a gesture: clicking twice</extracomment>
        <translation>2× клик</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>a key hint, lower case: open the item</extracomment>
        <translation>открыть</translation>
    </message>
    <message>
        <source>drag</source>
        <extracomment>a gesture, lower case: drag an item out</extracomment>
        <translation>тяни</translation>
    </message>
    <message>
        <source>into any app</source>
        <translation>в любую программу</translation>
    </message>
    <message>
        <source>remove</source>
        <extracomment>a key hint, lower case: take the item off the shelf</extracomment>
        <translation>убрать</translation>
    </message>
    <message>
        <source>quick</source>
        <extracomment>a key hint, lower case: Ctrl 1–9 pick an entry at once</extracomment>
        <translation>быстро</translation>
    </message>
    <message>
        <source>layout</source>
        <extracomment>a key hint, lower case: retype in the other keyboard layout</extracomment>
        <translation>раскладка</translation>
    </message>
    <message>
        <source>pin</source>
        <extracomment>a key hint, lower case: the verb</extracomment>
        <translation>закрепить</translation>
    </message>
    <message>
        <source>delete</source>
        <extracomment>a key hint, lower case: the verb</extracomment>
        <translation>удалить</translation>
    </message>
    <message>
        <source>history</source>
        <extracomment>a key hint, lower case: switch to the history tab</extracomment>
        <translation>история</translation>
    </message>
    <message>
        <source>shelf</source>
        <extracomment>a key hint, lower case: switch to the shelf tab</extracomment>
        <translation>полка</translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>a key hint, lower case: close the panel</extracomment>
        <translation>закрыть</translation>
    </message>
</context>
<context>
    <name>HistoryBody</name>
    <message>
        <source>Nothing found</source>
        <translation>Ничего не нашлось</translation>
    </message>
    <message>
        <source>Copy something — it will show up here</source>
        <translation>Скопируйте что-нибудь — оно появится здесь</translation>
    </message>
</context>
<context>
    <name>HistoryImport</name>
    <message>
        <source>name the export file</source>
        <translation>укажите файл экспорта</translation>
    </message>
    <message>
        <source>%1 keeps no history on this machine (or not where it usually does): name the file</source>
        <translation>%1 не хранит историю на этой машине (или хранит её не там, где обычно): укажите файл</translation>
    </message>
</context>
<context>
    <name>HistoryIntake</name>
    <message numerus="yes">
        <source>%n already in the history</source>
        <translation>
            <numerusform>%n уже была в истории</numerusform>
            <numerusform>%n уже были в истории</numerusform>
            <numerusform>%n уже были в истории</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the history limit</source>
        <translation>
            <numerusform>%n сверх предела истории</numerusform>
            <numerusform>%n сверх предела истории</numerusform>
            <numerusform>%n сверх предела истории</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secrets left out</source>
        <translation>
            <numerusform>%n секрет пропущен</numerusform>
            <numerusform>%n секрета пропущено</numerusform>
            <numerusform>%n секретов пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures too large or unreadable</source>
        <translation>
            <numerusform>%n картинка слишком велика или не читается</numerusform>
            <numerusform>%n картинки слишком велики или не читаются</numerusform>
            <numerusform>%n картинок слишком велики или не читаются</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty or of other kinds</source>
        <translation>
            <numerusform>%n пустая или другого вида</numerusform>
            <numerusform>%n пустые или других видов</numerusform>
            <numerusform>%n пустых или других видов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries</source>
        <translation>
            <numerusform>Импортирована %n запись</numerusform>
            <numerusform>Импортированы %n записи</numerusform>
            <numerusform>Импортировано %n записей</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportAlone</name>
    <message>
        <source>a wrong import call</source>
        <translation>неверный вызов импорта</translation>
    </message>
    <message>
        <source>no private runtime folder</source>
        <translation>нет личной папки времени выполнения</translation>
    </message>
    <message>
        <source>Kestrova started meanwhile: run the import again</source>
        <translation>Kestrova запустилась во время импорта: повторите импорт</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>A Kestrova Export…</source>
        <translation>Экспорт Kestrova…</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Импорт истории</translation>
    </message>
    <message>
        <source>No other clipboard history was found on this machine. Import:</source>
        <translation>Других историй буфера обмена на этой машине не найдено. Импортировать:</translation>
    </message>
    <message>
        <source>Import the history of:</source>
        <translation>Импортировать историю:</translation>
    </message>
    <message>
        <source>A Kestrova Export</source>
        <translation>Экспорт Kestrova</translation>
    </message>
    <message>
        <source>History export (*.json)</source>
        <translation>Экспорт истории (*.json)</translation>
    </message>
    <message>
        <source>Nothing was imported</source>
        <translation>Ничего не импортировано</translation>
    </message>
</context>
<context>
    <name>ImportSources</name>
    <message>
        <source>a Kestrova export</source>
        <translation>экспорт Kestrova</translation>
    </message>
</context>
<context>
    <name>KestrovaExport</name>
    <message>
        <source>this is an export of the shelf: only a running Kestrova takes it</source>
        <translation>это экспорт полки: его берёт только запущенная Kestrova</translation>
    </message>
    <message>
        <source>this is not a Kestrova history export (or it is damaged)</source>
        <translation>это не экспорт истории Kestrova (или он повреждён)</translation>
    </message>
</context>
<context>
    <name>KlipperDatabase</name>
    <message>
        <source>this is not a Klipper history database (or it is damaged)</source>
        <translation>это не база истории Klipper (или она повреждена)</translation>
    </message>
    <message>
        <source>cannot be copied to be read</source>
        <translation>не копируется для чтения</translation>
    </message>
</context>
<context>
    <name>KlipperHistory</name>
    <message>
        <source>this is not a Klipper history (or it is damaged)</source>
        <translation>это не история Klipper (или она повреждена)</translation>
    </message>
</context>
<context>
    <name>Lang</name>
    <message>
        <source>English</source>
        <extracomment>the name of the language you translate into, written in that language</extracomment>
        <translation>Русский</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
</context>
<context>
    <name>PeekContent</name>
    <message>
        <source>Wrong layout?</source>
        <extracomment>the strip after a copy that looks typed in the wrong keyboard layout</extracomment>
        <translation>Не та раскладка?</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>the strip after a copy; a secret&apos;s kind may follow (&quot;a password&quot;)</extracomment>
        <translation>Скопировано</translation>
    </message>
    <message>
        <source>has text</source>
        <extracomment>the copied picture has text in it that was recognised</extracomment>
        <translation>есть текст</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>from %1</source>
        <extracomment>where the entry was copied: the name of an app</extracomment>
        <translation>из %1</translation>
    </message>
    <message numerus="yes">
        <source>%n chars</source>
        <translation>
            <numerusform>%n симв.</numerusform>
            <numerusform>%n симв.</numerusform>
            <numerusform>%n симв.</numerusform>
        </translation>
    </message>
    <message>
        <source>Paste Result</source>
        <translation>Вставить результат</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a chip: open the link in the browser</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>No Tracking</source>
        <translation>Без слежки</translation>
    </message>
    <message>
        <source>This link has tracking tags (utm etc.) — “No Tracking” pastes a clean one.</source>
        <translation>В ссылке есть метки слежки (utm и др.) — «Без слежки» вставит чистую.</translation>
    </message>
    <message>
        <source>Pretty</source>
        <extracomment>a chip: paste the JSON indented, one value a line</extracomment>
        <translation>Красиво</translation>
    </message>
    <message>
        <source>One Line</source>
        <translation>В одну строку</translation>
    </message>
    <message>
        <source>Write Email</source>
        <translation>Написать письмо</translation>
    </message>
    <message>
        <source>Pinned: kept in memory only until you unpin it or quit Kestrova</source>
        <translation>Закреплён: хранится только в памяти, пока не открепите или не выйдете из Kestrova</translation>
    </message>
    <message>
        <source>Kept in memory only, and forgotten soon</source>
        <translation>Хранится только в памяти и скоро забудется</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>a chip: hide or show the secret&apos;s characters</extracomment>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>The picture’s file is missing</source>
        <translation>Файл картинки пропал</translation>
    </message>
    <message>
        <source>Reading text in the image…</source>
        <translation>Читаю текст на картинке…</translation>
    </message>
    <message>
        <source>Text recognition is off in the menu</source>
        <translation>Распознавание текста выключено в меню</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>Текста на картинке нет</translation>
    </message>
    <message>
        <source>Text from image</source>
        <translation>Текст с картинки</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Вставить текст</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>a chip: copy the recognised text, a verb</extracomment>
        <translation>Скопировать</translation>
    </message>
</context>
<context>
    <name>PreviewParts</name>
    <message>
        <source>Looks like the wrong keyboard layout</source>
        <translation>Похоже, не та раскладка</translation>
    </message>
</context>
<context>
    <name>SearchRow</name>
    <message>
        <source>Search history</source>
        <translation>Поиск в истории</translation>
    </message>
</context>
<context>
    <name>SecretText</name>
    <message>
        <source>Private key</source>
        <translation>Закрытый ключ</translation>
    </message>
    <message>
        <source>GitHub token</source>
        <translation>Токен GitHub</translation>
    </message>
    <message>
        <source>GitLab token</source>
        <translation>Токен GitLab</translation>
    </message>
    <message>
        <source>Slack token</source>
        <translation>Токен Slack</translation>
    </message>
    <message>
        <source>AWS access key</source>
        <translation>Ключ доступа AWS</translation>
    </message>
    <message>
        <source>Stripe key</source>
        <translation>Ключ Stripe</translation>
    </message>
    <message>
        <source>Google API key</source>
        <translation>Ключ Google API</translation>
    </message>
    <message>
        <source>npm token</source>
        <translation>Токен npm</translation>
    </message>
    <message>
        <source>PyPI token</source>
        <translation>Токен PyPI</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Ключ API</translation>
    </message>
    <message>
        <source>JSON Web Token</source>
        <translation>Веб-токен (JWT)</translation>
    </message>
    <message>
        <source>Card number</source>
        <translation>Номер карты</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Secret</source>
        <translation>Секрет</translation>
    </message>
    <message>
        <source>a private key</source>
        <translation>закрытый ключ</translation>
    </message>
    <message>
        <source>a GitHub token</source>
        <translation>токен GitHub</translation>
    </message>
    <message>
        <source>a GitLab token</source>
        <translation>токен GitLab</translation>
    </message>
    <message>
        <source>a Slack token</source>
        <translation>токен Slack</translation>
    </message>
    <message>
        <source>an AWS access key</source>
        <translation>ключ доступа AWS</translation>
    </message>
    <message>
        <source>a Stripe key</source>
        <translation>ключ Stripe</translation>
    </message>
    <message>
        <source>a Google API key</source>
        <translation>ключ Google API</translation>
    </message>
    <message>
        <source>an npm token</source>
        <translation>токен npm</translation>
    </message>
    <message>
        <source>a PyPI token</source>
        <translation>токен PyPI</translation>
    </message>
    <message>
        <source>an API key</source>
        <translation>ключ API</translation>
    </message>
    <message>
        <source>a JSON Web Token</source>
        <translation>веб-токен (JWT)</translation>
    </message>
    <message>
        <source>a card number</source>
        <translation>номер карты</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>пароль</translation>
    </message>
    <message>
        <source>a secret</source>
        <translation>секрет</translation>
    </message>
</context>
<context>
    <name>SessionChoice</name>
    <message>
        <source>kestrova: this Wayland desktop lets no program watch the clipboard, so Kestrova runs through XWayland; Super+Shift+V reaches X11 windows only: bind a key to `%1 toggle` in the desktop&apos;s settings (`%1 shortcut`).
</source>
        <translation>kestrova: этот рабочий стол Wayland не даёт следить за буфером обмена, Kestrova работает через XWayland; Super+Shift+V доходит только до окон X11 — привяжите клавишу к «%1 toggle» в настройках («%1 shortcut»).
</translation>
    </message>
    <message>
        <source>kestrova: this Wayland desktop lets no program watch the clipboard and no XWayland runs (DISPLAY is not set); Kestrova cannot work here.
</source>
        <translation>kestrova: этот рабочий стол Wayland не даёт следить за буфером обмена, а XWayland не запущен (DISPLAY не задан); Kestrova здесь работать не может.
</translation>
    </message>
</context>
<context>
    <name>ShelfStore</name>
    <message>
        <source>Image</source>
        <extracomment>the start of a dropped picture&apos;s file name; the date and time follow</extracomment>
        <translation>Картинка</translation>
    </message>
    <message>
        <source>could not set the unreadable %1 aside</source>
        <translation>не получилось отложить нечитаемый %1</translation>
    </message>
</context>
<context>
    <name>ShelfText</name>
    <message numerus="yes">
        <source>%n items on the shelf</source>
        <translation>
            <numerusform>%n вещь на полке</numerusform>
            <numerusform>%n вещи на полке</numerusform>
            <numerusform>%n вещей на полке</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShelfTile</name>
    <message>
        <source>File is missing</source>
        <translation>Файл пропал</translation>
    </message>
</context>
<context>
    <name>ShelfView</name>
    <message>
        <source>Drop files, images, links or text here</source>
        <translation>Перетащите сюда файлы, картинки, ссылки или текст</translation>
    </message>
    <message>
        <source>The shelf opens by itself when you drag something to the notch.
Later, drag things out into any app.</source>
        <translation>Полка открывается сама, если тащить что-нибудь к чёлке.
Потом вытаскивайте вещи в любую программу.</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>a shelf item&apos;s context menu, a verb</extracomment>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Скопировать</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a shelf item&apos;s context menu: open the file or link</extracomment>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Убрать с полки</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>a button: take everything off the shelf</extracomment>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читается: %1</translation>
    </message>
    <message>
        <source>too large (over %1 MB)</source>
        <translation>слишком велик (больше %1 МБ)</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Open History</source>
        <translation>Открыть историю</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Пауза записи</translation>
    </message>
    <message>
        <source>Open on Notch Hover</source>
        <translation>Открывать наведением на чёлку</translation>
    </message>
    <message>
        <source>Show “Copied” in the Notch</source>
        <translation>Показывать «Скопировано» в чёлке</translation>
    </message>
    <message>
        <source>Recognize Text in Images</source>
        <translation>Распознавать текст на картинках</translation>
    </message>
    <message>
        <source>Open Shelf When Dragging to the Notch</source>
        <translation>Открывать полку при перетаскивании к чёлке</translation>
    </message>
    <message>
        <source>Paste Immediately (Ctrl+V)</source>
        <translation>Вставлять сразу (Ctrl+V)</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускать при входе</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Разрешить автовставку…</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)</source>
        <translation>Очистить историю (кроме закреплённых)</translation>
    </message>
    <message>
        <source>Show Data Folder</source>
        <translation>Показать папку с историей</translation>
    </message>
    <message>
        <source>Quit Kestrova</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>History is empty</source>
        <translation>История пуста</translation>
    </message>
    <message>
        <source>History Size</source>
        <extracomment>a submenu of numbers: how many entries the history keeps</extracomment>
        <translation>Хранить записей</translation>
    </message>
    <message>
        <source>Protect Secrets</source>
        <translation>Защита секретов</translation>
    </message>
    <message>
        <source>Keep in Memory Only, Masked</source>
        <translation>Только в памяти, скрытыми</translation>
    </message>
    <message>
        <source>Never Record Secrets</source>
        <translation>Никогда не записывать секреты</translation>
    </message>
    <message>
        <source>Off: Record Like Any Copy</source>
        <translation>Выключена: записывать как всё</translation>
    </message>
    <message>
        <source>Forget Secrets After</source>
        <extracomment>a submenu of durations (&quot;30 Seconds&quot;) and &quot;When Kestrova Quits&quot;</extracomment>
        <translation>Забывать секреты через</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 минуты</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 минут</translation>
    </message>
    <message>
        <source>When Kestrova Quits</source>
        <translation>При выходе из Kestrova</translation>
    </message>
    <message>
        <source>A Pinned Secret Stays in Memory Only Until Unpinned or Kestrova Quits</source>
        <translation>Закреплённый секрет — только в памяти, пока его не открепят или Kestrova не закроют</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language menu&apos;s choice of following the system&apos;s language</extracomment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Couldn’t save the setting</source>
        <translation>Не получилось сохранить настройку</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Файл настроек %1 недоступен для записи.</translation>
    </message>
    <message>
        <source>Couldn’t change Launch at Login</source>
        <translation>Не получилось изменить автозапуск</translation>
    </message>
    <message>
        <source>Import History…</source>
        <translation>Импорт истории…</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>History</source>
        <extracomment>a tab of the panel</extracomment>
        <translation>История</translation>
    </message>
    <message>
        <source>Shelf</source>
        <extracomment>a tab of the panel; the number of its items may follow</extracomment>
        <translation>Полка</translation>
    </message>
    <message>
        <source>⇥ switch</source>
        <translation>⇥ переключить</translation>
    </message>
    <message numerus="yes">
        <source>%n in history</source>
        <extracomment>how many entries the history holds</extracomment>
        <translation>
            <numerusform>%n в истории</numerusform>
            <numerusform>%n в истории</numerusform>
            <numerusform>%n в истории</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextFilters</name>
    <message>
        <source>Not an arithmetic expression</source>
        <translation>Это не арифметическое выражение</translation>
    </message>
    <message>
        <source>Not an http or https link</source>
        <translation>Это не ссылка http или https</translation>
    </message>
    <message>
        <source>Not a JSON object or array</source>
        <translation>Это не JSON-объект или массив</translation>
    </message>
    <message>
        <source>Not a colour</source>
        <translation>Это не цвет</translation>
    </message>
</context>
<context>
    <name>TextTransform</name>
    <message>
        <source>Fix Layout</source>
        <extracomment>a chip that retypes the text in the other keyboard layout</extracomment>
        <translation>Раскладка</translation>
    </message>
    <message>
        <source>Translit</source>
        <translation>Транслит</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>a chip that puts the text in upper case; written in upper case itself</extracomment>
        <translation>ВЕРХНИЙ</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>a chip that puts the text in lower case; written in lower case itself</extracomment>
        <translation>нижний</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Как в предложении</translation>
    </message>
    <message>
        <source>One Line</source>
        <translation>В одну строку</translation>
    </message>
</context>
<context>
    <name>WaylandPasteboard</name>
    <message>
        <source>Copies are not recorded: the Wayland compositor closed the clipboard connection; Kestrova is reconnecting</source>
        <translation>Копии не записываются: композитор Wayland закрыл соединение с буфером обмена; Kestrova подключается снова</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot find the agent program: this program&apos;s own path cannot be read (/proc/self/exe: %1)</source>
        <translation>программа агента не найдена: путь этой программы не читается (/proc/self/exe: %1)</translation>
    </message>
</context>
</TS>

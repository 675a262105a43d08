<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AgentCommands</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Невідома команда: %1</translation>
    </message>
    <message>
        <source>No entry %1</source>
        <translation>Немає запису %1</translation>
    </message>
    <message>
        <source>The image file of entry %1 is missing: the clipboard is unchanged</source>
        <translation>Файл зображення запису %1 зник: буфер обміну не змінено</translation>
    </message>
    <message>
        <source>The Wayland compositor is not taking the clipboard now (Kestrova is reconnecting): it is unchanged</source>
        <translation>Композитор Wayland зараз не приймає буфер обміну (Kestrova підключається знову): його не змінено</translation>
    </message>
    <message>
        <source>The X server refused the clipboard: it is unchanged</source>
        <translation>X-сервер не віддав буфер обміну: його не змінено</translation>
    </message>
    <message>
        <source>Entry %1 is an image; redirect the output to a file: kestrova print %1 &gt; picture.png</source>
        <translation>Запис %1 — зображення; перенаправте вивід у файл: kestrova print %1 &gt; picture.png</translation>
    </message>
    <message>
        <source>The image file of entry %1 cannot be read</source>
        <translation>Файл зображення запису %1 не читається</translation>
    </message>
    <message>
        <source>Nothing added: the input is not UTF-8 text</source>
        <translation>Нічого не додано: на вході не текст у UTF-8</translation>
    </message>
    <message>
        <source>Nothing added: the input is empty</source>
        <translation>Нічого не додано: на вході порожньо</translation>
    </message>
    <message>
        <source>Nothing added: the text looks like a secret, and secrets are not recorded</source>
        <translation>Нічого не додано: текст схожий на секрет, а секрети не записуються</translation>
    </message>
    <message>
        <source>Couldn’t save the setting: the settings file %1 cannot be written</source>
        <translation>Не вдалося зберегти налаштування: файл %1 недоступний для запису</translation>
    </message>
    <message>
        <source>A file of the shelf cannot be written to %1</source>
        <translation>Файл полиці не вдається записати в %1</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made</source>
        <translation>Теку %1 не вдається створити</translation>
    </message>
    <message>
        <source>A picture cannot be written to %1</source>
        <translation>Зображення не вдається записати в %1</translation>
    </message>
    <message>
        <source>Unknown source: %1</source>
        <translation>Невідоме джерело: %1</translation>
    </message>
    <message numerus="yes">
        <source>Put %n entries on the shelf</source>
        <translation>
            <numerusform>На полицю покладено %n запис</numerusform>
            <numerusform>На полицю покладено %n записи</numerusform>
            <numerusform>На полицю покладено %n записів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AgentMain</name>
    <message>
        <source>cannot lock the data folder %1: %2</source>
        <translation>не вдається заблокувати теку даних %1: %2</translation>
    </message>
</context>
<context>
    <name>AgentServer</name>
    <message>
        <source>another running Kestrova already listens at %1</source>
        <translation>інша запущена Kestrova вже слухає %1</translation>
    </message>
    <message>
        <source>Too many requests at once</source>
        <translation>Забагато одночасних запитів</translation>
    </message>
    <message>
        <source>The request did not arrive in time</source>
        <translation>Запит не надійшов повністю вчасно</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>Запит не розпізнано</translation>
    </message>
    <message>
        <source>The request is too large</source>
        <translation>Запит завеликий</translation>
    </message>
</context>
<context>
    <name>AgentSocket</name>
    <message>
        <source>no private folder for the socket: XDG_RUNTIME_DIR is unset or open to others, and no folder in ~/.cache can be made private</source>
        <translation>немає особистої теки для сокета: XDG_RUNTIME_DIR не задано або він доступний іншим, а теку в ~/.cache не вдається зробити особистою</translation>
    </message>
    <message>
        <source>the socket path %1 is longer than Unix allows (%2 bytes): point XDG_RUNTIME_DIR at a folder with a shorter path</source>
        <translation>шлях сокета %1 довший, ніж дозволяє Unix (%2 байт): вкажіть у XDG_RUNTIME_DIR теку з коротшим шляхом</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Cannot save the history: %1</source>
        <translation>Не вдається зберегти історію: %1</translation>
    </message>
    <message>
        <source>Cannot save the shelf: %1</source>
        <translation>Не вдається зберегти полицю: %1</translation>
    </message>
    <message>
        <source>Copied — press Ctrl V (Ctrl Shift V in a terminal): this Wayland desktop does not let Kestrova paste into the window in front.</source>
        <translation>Скопійовано — натисніть Ctrl V (у терміналі Ctrl Shift V): ця стільниця Wayland не дає Kestrova вставляти у вікно на передньому плані.</translation>
    </message>
    <message>
        <source>Auto-paste is unavailable: this X server does not accept synthetic key presses (XTest).</source>
        <translation>Автовставлення недоступне: цей X-сервер не приймає синтетичні натискання клавіш (XTest).</translation>
    </message>
</context>
<context>
    <name>ClipItem</name>
    <message>
        <source>Image</source>
        <extracomment>a picture entry&apos;s title; its size may follow (&quot;Image 800×600&quot;)</extracomment>
        <translation>Зображення</translation>
    </message>
    <message numerus="yes">
        <source>%n files: %1</source>
        <extracomment>a copy of several files: how many, then their names</extracomment>
        <translation>
            <numerusform>%n файл: %1</numerusform>
            <numerusform>%n файли: %1</numerusform>
            <numerusform>%n файлів: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipList</name>
    <message>
        <source>Paste</source>
        <extracomment>an entry&apos;s context menu: paste it into the window in front</extracomment>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Copy Only</source>
        <translation>Лише скопіювати</translation>
    </message>
    <message>
        <source>Unpin</source>
        <extracomment>an entry&apos;s context menu, a verb</extracomment>
        <translation>Відкріпити</translation>
    </message>
    <message>
        <source>Pin</source>
        <extracomment>an entry&apos;s context menu, a verb</extracomment>
        <translation>Закріпити</translation>
    </message>
    <message>
        <source>Delete</source>
        <extracomment>an entry&apos;s context menu, a verb</extracomment>
        <translation>Видалити</translation>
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
        <translation>зображення з текстом</translation>
    </message>
</context>
<context>
    <name>ClipStore</name>
    <message>
        <source>could not open %1: %2</source>
        <translation>не вдалося відкрити %1: %2</translation>
    </message>
</context>
<context>
    <name>ClipboardIndicatorRegistry</name>
    <message>
        <source>this is not a Clipboard Indicator registry.txt (or it is damaged)</source>
        <translation>це не registry.txt Clipboard Indicator (або його пошкоджено)</translation>
    </message>
</context>
<context>
    <name>CommandHelp</name>
    <message>
        <source>open or close the history panel</source>
        <translation>відкрити або закрити панель історії</translation>
    </message>
    <message>
        <source>open the panel (--shelf: on the shelf)</source>
        <translation>відкрити панель (--shelf: на полиці)</translation>
    </message>
    <message>
        <source>close the panel</source>
        <translation>закрити панель</translation>
    </message>
    <message>
        <source>the history, newest first, pinned first: number, kind, pin, age, title</source>
        <translation>історія, нові зверху, закріплені першими: номер, вид, закріплено, коли, заголовок</translation>
    </message>
    <message>
        <source>the entries that contain QUERY, numbered as in list</source>
        <translation>записи, у яких є QUERY, з номерами, як у list</translation>
    </message>
    <message>
        <source>write entry N as stored (an image as PNG, not to a terminal)</source>
        <translation>вивести запис N як є (зображення — у PNG, не в термінал)</translation>
    </message>
    <message>
        <source>put entry N on the clipboard and move it to the front</source>
        <translation>покласти запис N у буфер обміну й підняти нагору</translation>
    </message>
    <message>
        <source>the same, then paste into the window in front (with Paste Immediately on)</source>
        <translation>те саме й вставити у вікно на передньому плані (якщо ввімкнено автовставлення)</translation>
    </message>
    <message>
        <source>pin entry N, or unpin it when pinned</source>
        <translation>закріпити запис N або відкріпити закріплений</translation>
    </message>
    <message>
        <source>delete entry N</source>
        <translation>видалити запис N</translation>
    </message>
    <message>
        <source>clear the history, keeping pinned entries</source>
        <translation>очистити історію, крім закріплених</translation>
    </message>
    <message>
        <source>pause recording the clipboard</source>
        <translation>призупинити запис буфера обміну</translation>
    </message>
    <message>
        <source>resume recording</source>
        <translation>відновити запис</translation>
    </message>
    <message>
        <source>save the history and quit</source>
        <translation>зберегти історію й вийти</translation>
    </message>
    <message>
        <source>bind Super+Shift+V to `kestrova toggle` in the desktop&apos;s settings (GNOME, Xfce)</source>
        <translation>призначити Super+Shift+V команді «kestrova toggle» у налаштуваннях стільниці (GNOME, Xfce)</translation>
    </message>
    <message>
        <source>add standard input as a new text entry (--secret: it is a secret, kept in memory only)</source>
        <translation>додати текст зі стандартного вводу як новий запис (--secret: це секрет, лише в пам’яті)</translation>
    </message>
    <message>
        <source>forget every secret now (and clear the clipboard if it holds one)</source>
        <translation>забути всі секрети зараз (і очистити буфер обміну, якщо в ньому секрет)</translation>
    </message>
    <message>
        <source>retype the text in the other keyboard layout (QWERTY ↔ ЙЦУКЕН)</source>
        <translation>перевести текст в іншу розкладку (ЙЦУКЕН ↔ QWERTY)</translation>
    </message>
    <message>
        <source>CASE: layout, translit, upper, lower, sentence, oneLine</source>
        <translation>CASE: layout, translit, upper, lower, sentence, oneLine</translation>
    </message>
    <message>
        <source>compute an arithmetic expression</source>
        <translation>обчислити арифметичний вираз</translation>
    </message>
    <message>
        <source>remove tracking parameters from a link</source>
        <translation>прибрати з посилання параметри стеження</translation>
    </message>
    <message>
        <source>reformat JSON without changing any value</source>
        <translation>переформатувати JSON, не змінюючи значень</translation>
    </message>
    <message>
        <source>a colour in hex, rgb() and hsl() notation</source>
        <translation>колір у записі hex, rgb() і hsl()</translation>
    </message>
    <message>
        <source>Usage: kestrova [COMMAND] [ARGUMENTS]
Without a command, starts Kestrova (the clipboard history; in the tray, where there is one).

Commands of the running Kestrova:
</source>
        <translation>Використання: kestrova [КОМАНДА] [АРГУМЕНТИ]
Без команди запускає Kestrova (історію буфера обміну; у треї, де він є).

Команди запущеної Kestrova:
</translation>
    </message>
    <message>
        <source>
Text filters (the argument, or standard input without one or with &quot;-&quot;):
</source>
        <translation>
Текстові фільтри (аргумент, або стандартний ввід без нього чи з «-»):
</translation>
    </message>
    <message>
        <source>
  --help          this help (also after a command)
  --version       the version

Exit status: 0 success, 1 failure, 2 wrong usage.
</source>
        <translation>
  --help          довідка (і після команди)
  --version       версія

Код виходу: 0 — успіх, 1 — помилка, 2 — неправильний виклик.
</translation>
    </message>
    <message>
        <source>Usage: kestrova %1</source>
        <translation>Використання: kestrova %1</translation>
    </message>
    <message>
        <source>Super+Shift+V or `%1 toggle` shows the history</source>
        <extracomment>a clause of the start line: what opens the history; %1 is the command</extracomment>
        <translation>історія — Super+Shift+V або «%1 toggle»</translation>
    </message>
    <message>
        <source>`%1 toggle` shows the history (Super+Shift+V stays with the Kestrova that was running first)</source>
        <translation>історія — «%1 toggle» (Super+Shift+V лишається за Kestrova, запущеною раніше)</translation>
    </message>
    <message>
        <source>`%1 toggle` shows the history (the desktop gave no hot key: bind one to that command in its keyboard settings; sway: bindsym Mod4+Shift+v exec %1 toggle)</source>
        <translation>історія — «%1 toggle» (стільниця не дала гарячу клавішу: прив’яжіть її до цієї команди в налаштуваннях клавіатури; sway: bindsym Mod4+Shift+v exec %1 toggle)</translation>
    </message>
    <message>
        <source>`%1 toggle` shows the history (Super+Shift+V is taken by another program; `%1 shortcut` binds it in the desktop&apos;s settings)</source>
        <translation>історія — «%1 toggle» (Super+Shift+V зайняте іншою програмою; «%1 shortcut» призначить його в налаштуваннях стільниці)</translation>
    </message>
    <message>
        <source>`%1 quit` or the tray menu quits</source>
        <extracomment>a clause of the start line: what quits; %1 is the command</extracomment>
        <translation>вихід — «%1 quit» або меню в треї</translation>
    </message>
    <message>
        <source>`%1 quit` quits</source>
        <translation>вихід — «%1 quit»</translation>
    </message>
    <message>
        <source>Kestrova is running (%1): </source>
        <extracomment>the start line&apos;s beginning; %1 is the session (X11, Wayland); the clauses of what opens the history and what quits follow, joined by &quot;; &quot;</extracomment>
        <translation>Kestrova запущена (%1): </translation>
    </message>
    <message>
        <source>kestrova: Super+Shift+V stays with the Kestrova that was running first; `%1 toggle` opens this one.
</source>
        <translation>kestrova: Super+Shift+V лишається за Kestrova, запущеною раніше; цю відкриває «%1 toggle».
</translation>
    </message>
    <message>
        <source>kestrova: the desktop gave Kestrova no hot key: bind a key to `%1 toggle` in its keyboard settings (sway: bindsym Mod4+Shift+v exec %1 toggle).
</source>
        <translation>kestrova: стільниця не дала Kestrova гарячу клавішу: прив’яжіть клавішу до «%1 toggle» в налаштуваннях клавіатури (sway: bindsym Mod4+Shift+v exec %1 toggle).
</translation>
    </message>
    <message>
        <source>kestrova: Super+Shift+V is taken by another program or the desktop; `%1 shortcut` binds it in the desktop&apos;s settings.
</source>
        <translation>kestrova: Super+Shift+V зайняте іншою програмою або стільницею; «%1 shortcut» призначить його в налаштуваннях стільниці.
</translation>
    </message>
    <message>
        <source>Kestrova is already running: `%1 toggle` shows the history.
</source>
        <translation>Kestrova вже запущена: історію показує «%1 toggle».
</translation>
    </message>
    <message>
        <source>Another Kestrova is already running with the data folder %1; this one stops.
</source>
        <translation>Kestrova вже запущена з текою даних %1; друга не запускається.
</translation>
    </message>
    <message>
        <source>the whole history as JSON (the form of the former history.json): id, kind, text, imageName, date, pinned, app, hash, ocrText; --images copies the pictures into FOLDER, --shelf exports the shelf instead</source>
        <translation>уся історія як JSON (у формі колишнього history.json): id, kind, text, imageName, date, pinned, app, hash, ocrText; з --images зображення копіюються в FOLDER, з --shelf виводиться полиця</translation>
    </message>
    <message>
        <source>add another program&apos;s history behind this one: copyq, klipper, gpaste, clipboard-indicator (from their files on this machine, or FILE) or kestrova FILE (an export, its pictures from --images or beside it); works with Kestrova not running too</source>
        <translation>додати історію іншої програми після своєї: copyq, klipper, gpaste, clipboard-indicator (з їхніх файлів на цьому комп’ютері або з FILE) чи kestrova FILE (експорт, зображення з --images або поруч із ним); працює і без запущеної Kestrova</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>kestrova: standard input is not readable as UTF-8 text up to 16 MB</source>
        <translation>kestrova: стандартний ввід не читається як текст UTF-8 до 16 МБ</translation>
    </message>
    <message>
        <source>kestrova: standard input cannot be read</source>
        <translation>kestrova: стандартний ввід не читається</translation>
    </message>
    <message>
        <source>kestrova: nothing added: the input is over 16 MB</source>
        <translation>kestrova: нічого не додано: на вході понад 16 МБ</translation>
    </message>
    <message>
        <source>kestrova: Kestrova is not running (start it with: %1)</source>
        <translation>kestrova: Kestrova не запущена (запустіть: %1)</translation>
    </message>
    <message>
        <source>kestrova: Kestrova did not answer</source>
        <translation>kestrova: Kestrova не відповіла</translation>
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
        <translation>--limit чекає на число</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>невідомий параметр %1</translation>
    </message>
    <message>
        <source>takes one query</source>
        <translation>потрібен один запит</translation>
    </message>
    <message>
        <source>takes an entry number</source>
        <translation>потрібен номер запису</translation>
    </message>
    <message>
        <source>an entry number is a whole number from 1</source>
        <translation>номер запису — ціле число від 1</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>зайвий аргумент %1</translation>
    </message>
    <message>
        <source>CASE is one of layout, translit, upper, lower, sentence, oneLine</source>
        <translation>CASE — одне з: layout, translit, upper, lower, sentence, oneLine</translation>
    </message>
    <message>
        <source>takes --pretty or --compact</source>
        <translation>потрібен --pretty або --compact</translation>
    </message>
    <message>
        <source>kestrova: unknown command &quot;%1&quot; (see kestrova --help)</source>
        <translation>kestrova: невідома команда «%1» (kestrova --help)</translation>
    </message>
    <message>
        <source>--images takes a folder</source>
        <translation>--images чекає теку</translation>
    </message>
    <message>
        <source>takes a source and, perhaps, a file</source>
        <translation>потрібне джерело і, можливо, файл</translation>
    </message>
    <message>
        <source>SOURCE is one of %1</source>
        <translation>SOURCE — одне з: %1</translation>
    </message>
</context>
<context>
    <name>CopyqTab</name>
    <message>
        <source>this is not a CopyQ tab file (or it is damaged)</source>
        <translation>це не файл вкладки CopyQ (або його пошкоджено)</translation>
    </message>
    <message>
        <source>the CopyQ tab file is damaged (item %1)</source>
        <translation>файл вкладки CopyQ пошкоджено (запис %1)</translation>
    </message>
    <message>
        <source>the CopyQ tab file is damaged (bytes after its end)</source>
        <translation>файл вкладки CopyQ пошкоджено (зайві байти в кінці)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>Super+Shift+V already opens the history (&quot;%1&quot;).</source>
        <translation>Super+Shift+V вже відкриває історію («%1»).</translation>
    </message>
    <message>
        <source>Could not change the desktop&apos;s settings: %1</source>
        <translation>Не вдалося змінити налаштування стільниці: %1</translation>
    </message>
    <message>
        <source>GNOME has no schema %1</source>
        <translation>у GNOME немає схеми %1</translation>
    </message>
    <message>
        <source>Super+Shift+V is already a custom shortcut of yours (&quot;%1&quot;); it is left as it is. Give &quot;%2&quot; another key in the keyboard settings.</source>
        <translation>Super+Shift+V вже зайняте вашим власним сполученням («%1»); його залишено як є. Призначте «%2» інше сполучення в налаштуваннях клавіатури.</translation>
    </message>
    <message>
        <source>Super+Shift+V now opens the history: the custom shortcut &quot;Kestrova&quot; in GNOME&apos;s keyboard settings.</source>
        <translation>Super+Shift+V тепер відкриває історію: сполучення «Kestrova» в налаштуваннях клавіатури GNOME.</translation>
    </message>
    <message>
        <source>There is no shortcut of Kestrova in the settings.</source>
        <translation>Сполучення Kestrova в налаштуваннях немає.</translation>
    </message>
    <message>
        <source>The shortcut of Kestrova is removed.</source>
        <translation>Сполучення Kestrova прибрано.</translation>
    </message>
    <message>
        <source>Super+Shift+V is already bound to &quot;%1&quot;; it is left as it is.</source>
        <translation>Super+Shift+V вже зайняте («%1»); його залишено як є.</translation>
    </message>
    <message>
        <source>Super+Shift+V now opens the history (Xfce&apos;s keyboard shortcuts).</source>
        <translation>Super+Shift+V тепер відкриває історію (комбінації клавіш Xfce).</translation>
    </message>
    <message>
        <source>On sway, add this line to ~/.config/sway/config
  bindsym Mod4+Shift+v exec %1
and reload it (swaymsg reload).</source>
        <translation>У sway додайте до ~/.config/sway/config рядок
  bindsym Mod4+Shift+v exec %1
і перечитайте його (swaymsg reload).</translation>
    </message>
    <message>
        <source>On KDE Plasma: System Settings → Shortcuts → Add New → Command &quot;%1&quot; on Meta+Shift+V.</source>
        <translation>У KDE Plasma: Системні параметри → Скорочення → Додати нове → Команда «%1» на Meta+Shift+V.</translation>
    </message>
    <message>
        <source>This desktop cannot be set up from here: bind Super+Shift+V to the command &quot;%1&quot; in its keyboard settings.</source>
        <translation>Цю стільницю не налаштувати звідси: призначте команді «%1» сполучення Super+Shift+V в її налаштуваннях клавіатури.</translation>
    </message>
    <message>
        <source>Kestrova set no shortcut on this desktop.</source>
        <translation>Тут Kestrova не призначала сполучень.</translation>
    </message>
</context>
<context>
    <name>DropOverlay</name>
    <message>
        <source>Drop it — I’ll keep it on the shelf</source>
        <translation>Відпустіть — покладу на полицю</translation>
    </message>
    <message>
        <source>Files, images, links and text</source>
        <translation>Файли, зображення, посилання й текст</translation>
    </message>
</context>
<context>
    <name>GpasteHistory</name>
    <message>
        <source>this is not a GPaste history.xml (or it is damaged)</source>
        <translation>це не history.xml GPaste (або його пошкоджено)</translation>
    </message>
</context>
<context>
    <name>HintBar</name>
    <message>
        <source>paste</source>
        <extracomment>a key hint, lower case: the verb of what the key does</extracomment>
        <translation>вставити</translation>
    </message>
    <message>
        <source>2× click</source>
        <extracomment>a gesture: clicking twice</extracomment>
        <translation>2× клац</translation>
    </message>
    <message>
        <source>open</source>
        <extracomment>a key hint, lower case: open the item</extracomment>
        <translation>відкрити</translation>
    </message>
    <message>
        <source>drag</source>
        <extracomment>a gesture, lower case: drag an item out</extracomment>
        <translation>тягни</translation>
    </message>
    <message>
        <source>into any app</source>
        <translation>у будь-яку програму</translation>
    </message>
    <message>
        <source>remove</source>
        <extracomment>a key hint, lower case: take the item off the shelf</extracomment>
        <translation>прибрати</translation>
    </message>
    <message>
        <source>quick</source>
        <extracomment>a key hint, lower case: Ctrl 1–9 pick an entry at once</extracomment>
        <translation>швидко</translation>
    </message>
    <message>
        <source>layout</source>
        <extracomment>a key hint, lower case: retype in the other keyboard layout</extracomment>
        <translation>розкладка</translation>
    </message>
    <message>
        <source>pin</source>
        <extracomment>a key hint, lower case: the verb</extracomment>
        <translation>закріпити</translation>
    </message>
    <message>
        <source>delete</source>
        <extracomment>a key hint, lower case: the verb</extracomment>
        <translation>видалити</translation>
    </message>
    <message>
        <source>history</source>
        <extracomment>a key hint, lower case: switch to the history tab</extracomment>
        <translation>історія</translation>
    </message>
    <message>
        <source>shelf</source>
        <extracomment>a key hint, lower case: switch to the shelf tab</extracomment>
        <translation>полиця</translation>
    </message>
    <message>
        <source>close</source>
        <extracomment>a key hint, lower case: close the panel</extracomment>
        <translation>закрити</translation>
    </message>
</context>
<context>
    <name>HistoryBody</name>
    <message>
        <source>Nothing found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>Copy something — it will show up here</source>
        <translation>Скопіюйте щось — воно з’явиться тут</translation>
    </message>
</context>
<context>
    <name>HistoryImport</name>
    <message>
        <source>name the export file</source>
        <translation>вкажіть файл експорту</translation>
    </message>
    <message>
        <source>%1 keeps no history on this machine (or not where it usually does): name the file</source>
        <translation>%1 не зберігає історію на цьому комп’ютері (або зберігає не там, де зазвичай): вкажіть файл</translation>
    </message>
</context>
<context>
    <name>HistoryIntake</name>
    <message numerus="yes">
        <source>%n already in the history</source>
        <translation>
            <numerusform>%n вже був в історії</numerusform>
            <numerusform>%n вже були в історії</numerusform>
            <numerusform>%n вже були в історії</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n beyond the history limit</source>
        <translation>
            <numerusform>%n понад межу історії</numerusform>
            <numerusform>%n понад межу історії</numerusform>
            <numerusform>%n понад межу історії</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n secrets left out</source>
        <translation>
            <numerusform>%n секрет пропущено</numerusform>
            <numerusform>%n секрети пропущено</numerusform>
            <numerusform>%n секретів пропущено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures too large or unreadable</source>
        <translation>
            <numerusform>%n зображення завелике або не читається</numerusform>
            <numerusform>%n зображення завеликі або не читаються</numerusform>
            <numerusform>%n зображень завеликі або не читаються</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n empty or of other kinds</source>
        <translation>
            <numerusform>%n порожній або іншого виду</numerusform>
            <numerusform>%n порожні або інших видів</numerusform>
            <numerusform>%n порожніх або інших видів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries</source>
        <translation>
            <numerusform>Імпортовано %n запис</numerusform>
            <numerusform>Імпортовано %n записи</numerusform>
            <numerusform>Імпортовано %n записів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportAlone</name>
    <message>
        <source>a wrong import call</source>
        <translation>неправильний виклик імпорту</translation>
    </message>
    <message>
        <source>no private runtime folder</source>
        <translation>немає особистої теки часу виконання</translation>
    </message>
    <message>
        <source>Kestrova started meanwhile: run the import again</source>
        <translation>Kestrova запустилася під час імпорту: повторіть імпорт</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>A Kestrova Export…</source>
        <translation>Експорт Kestrova…</translation>
    </message>
    <message>
        <source>Import History</source>
        <translation>Імпорт історії</translation>
    </message>
    <message>
        <source>No other clipboard history was found on this machine. Import:</source>
        <translation>Інших історій буфера обміну на цьому комп’ютері не знайдено. Імпортувати:</translation>
    </message>
    <message>
        <source>Import the history of:</source>
        <translation>Імпортувати історію:</translation>
    </message>
    <message>
        <source>A Kestrova Export</source>
        <translation>Експорт Kestrova</translation>
    </message>
    <message>
        <source>History export (*.json)</source>
        <translation>Експорт історії (*.json)</translation>
    </message>
    <message>
        <source>Nothing was imported</source>
        <translation>Нічого не імпортовано</translation>
    </message>
</context>
<context>
    <name>ImportSources</name>
    <message>
        <source>a Kestrova export</source>
        <translation>експорт Kestrova</translation>
    </message>
</context>
<context>
    <name>KestrovaExport</name>
    <message>
        <source>this is an export of the shelf: only a running Kestrova takes it</source>
        <translation>це експорт полиці: його приймає лише запущена Kestrova</translation>
    </message>
    <message>
        <source>this is not a Kestrova history export (or it is damaged)</source>
        <translation>це не експорт історії Kestrova (або його пошкоджено)</translation>
    </message>
</context>
<context>
    <name>KlipperDatabase</name>
    <message>
        <source>this is not a Klipper history database (or it is damaged)</source>
        <translation>це не база історії Klipper (або її пошкоджено)</translation>
    </message>
    <message>
        <source>cannot be copied to be read</source>
        <translation>не вдається скопіювати для читання</translation>
    </message>
</context>
<context>
    <name>KlipperHistory</name>
    <message>
        <source>this is not a Klipper history (or it is damaged)</source>
        <translation>це не історія Klipper (або її пошкоджено)</translation>
    </message>
</context>
<context>
    <name>Lang</name>
    <message>
        <source>English</source>
        <extracomment>the name of the language you translate into, written in that language</extracomment>
        <translation>Українська</translation>
    </message>
</context>
<context>
    <name>LoginItem</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не вдалося створити теку %1</translation>
    </message>
</context>
<context>
    <name>PeekContent</name>
    <message>
        <source>Wrong layout?</source>
        <extracomment>the strip after a copy that looks typed in the wrong keyboard layout</extracomment>
        <translation>Не та розкладка?</translation>
    </message>
    <message>
        <source>Copied</source>
        <extracomment>the strip after a copy; a secret&apos;s kind may follow (&quot;a password&quot;)</extracomment>
        <translation>Скопійовано</translation>
    </message>
    <message>
        <source>has text</source>
        <extracomment>the copied picture has text in it that was recognised</extracomment>
        <translation>є текст</translation>
    </message>
</context>
<context>
    <name>PreviewPane</name>
    <message>
        <source>from %1</source>
        <extracomment>where the entry was copied: the name of an app</extracomment>
        <translation>з %1</translation>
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
        <translation>Вставити результат</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a chip: open the link in the browser</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>No Tracking</source>
        <translation>Без стеження</translation>
    </message>
    <message>
        <source>This link has tracking tags (utm etc.) — “No Tracking” pastes a clean one.</source>
        <translation>У посиланні є мітки стеження (utm тощо) — «Без стеження» вставить чисте.</translation>
    </message>
    <message>
        <source>Pretty</source>
        <extracomment>a chip: paste the JSON indented, one value a line</extracomment>
        <translation>Гарно</translation>
    </message>
    <message>
        <source>One Line</source>
        <translation>В один рядок</translation>
    </message>
    <message>
        <source>Write Email</source>
        <translation>Написати листа</translation>
    </message>
    <message>
        <source>Pinned: kept in memory only until you unpin it or quit Kestrova</source>
        <translation>Закріплено: зберігається лише в пам’яті, доки не відкріпите або не вийдете з Kestrova</translation>
    </message>
    <message>
        <source>Kept in memory only, and forgotten soon</source>
        <translation>Зберігається лише в пам’яті й незабаром забудеться</translation>
    </message>
    <message>
        <source>Hide</source>
        <extracomment>a chip: hide or show the secret&apos;s characters</extracomment>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показати</translation>
    </message>
    <message>
        <source>The picture’s file is missing</source>
        <translation>Файл зображення зник</translation>
    </message>
    <message>
        <source>Reading text in the image…</source>
        <translation>Читаю текст на зображенні…</translation>
    </message>
    <message>
        <source>Text recognition is off in the menu</source>
        <translation>Розпізнавання тексту вимкнено в меню</translation>
    </message>
    <message>
        <source>No text in this image</source>
        <translation>На зображенні немає тексту</translation>
    </message>
    <message>
        <source>Text from image</source>
        <translation>Текст із зображення</translation>
    </message>
    <message>
        <source>Paste Text</source>
        <translation>Вставити текст</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>a chip: copy the recognised text, a verb</extracomment>
        <translation>Скопіювати</translation>
    </message>
</context>
<context>
    <name>PreviewParts</name>
    <message>
        <source>Looks like the wrong keyboard layout</source>
        <translation>Схоже, не та розкладка</translation>
    </message>
</context>
<context>
    <name>SearchRow</name>
    <message>
        <source>Search history</source>
        <translation>Пошук в історії</translation>
    </message>
</context>
<context>
    <name>SecretText</name>
    <message>
        <source>Private key</source>
        <translation>Закритий ключ</translation>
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
        <translation>Ключ доступу AWS</translation>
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
        <translation>Номер картки</translation>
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
        <translation>закритий ключ</translation>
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
        <translation>ключ доступу AWS</translation>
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
        <translation>номер картки</translation>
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
        <translation>kestrova: ця стільниця Wayland не дає стежити за буфером обміну, тож Kestrova працює через XWayland; Super+Shift+V доходить лише до вікон X11 — прив’яжіть клавішу до «%1 toggle» в налаштуваннях («%1 shortcut»).
</translation>
    </message>
    <message>
        <source>kestrova: this Wayland desktop lets no program watch the clipboard and no XWayland runs (DISPLAY is not set); Kestrova cannot work here.
</source>
        <translation>kestrova: ця стільниця Wayland не дає стежити за буфером обміну, а XWayland не запущено (DISPLAY не задано); Kestrova тут працювати не може.
</translation>
    </message>
</context>
<context>
    <name>ShelfStore</name>
    <message>
        <source>Image</source>
        <extracomment>the start of a dropped picture&apos;s file name; the date and time follow</extracomment>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>could not set the unreadable %1 aside</source>
        <translation>не вдалося відкласти нечитабельний %1</translation>
    </message>
</context>
<context>
    <name>ShelfText</name>
    <message numerus="yes">
        <source>%n items on the shelf</source>
        <translation>
            <numerusform>%n річ на полиці</numerusform>
            <numerusform>%n речі на полиці</numerusform>
            <numerusform>%n речей на полиці</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShelfTile</name>
    <message>
        <source>File is missing</source>
        <translation>Файл зник</translation>
    </message>
</context>
<context>
    <name>ShelfView</name>
    <message>
        <source>Drop files, images, links or text here</source>
        <translation>Перетягніть сюди файли, зображення, посилання чи текст</translation>
    </message>
    <message>
        <source>The shelf opens by itself when you drag something to the notch.
Later, drag things out into any app.</source>
        <translation>Полиця відкривається сама, коли тягнете щось до вирізу.
Потім витягайте речі в будь-яку програму.</translation>
    </message>
    <message>
        <source>Paste</source>
        <extracomment>a shelf item&apos;s context menu, a verb</extracomment>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Скопіювати</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>a shelf item&apos;s context menu: open the file or link</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показати у файловому менеджері</translation>
    </message>
    <message>
        <source>Remove from Shelf</source>
        <translation>Прибрати з полиці</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>a button: take everything off the shelf</extracomment>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>SourceFile</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>не читається: %1</translation>
    </message>
    <message>
        <source>too large (over %1 MB)</source>
        <translation>завеликий (понад %1 МБ)</translation>
    </message>
</context>
<context>
    <name>StatusMenu</name>
    <message>
        <source>Open History</source>
        <translation>Відкрити історію</translation>
    </message>
    <message>
        <source>Pause Recording</source>
        <translation>Пауза запису</translation>
    </message>
    <message>
        <source>Open on Notch Hover</source>
        <translation>Відкривати наведенням на виріз</translation>
    </message>
    <message>
        <source>Show “Copied” in the Notch</source>
        <translation>Показувати «Скопійовано» у вирізі</translation>
    </message>
    <message>
        <source>Recognize Text in Images</source>
        <translation>Розпізнавати текст на зображеннях</translation>
    </message>
    <message>
        <source>Open Shelf When Dragging to the Notch</source>
        <translation>Відкривати полицю при перетягуванні до вирізу</translation>
    </message>
    <message>
        <source>Paste Immediately (Ctrl+V)</source>
        <translation>Вставляти одразу (Ctrl+V)</translation>
    </message>
    <message>
        <source>Launch at Login</source>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Allow Auto-Paste…</source>
        <translation>Дозволити автовставлення…</translation>
    </message>
    <message>
        <source>Clear History (Keep Pinned)</source>
        <translation>Очистити історію (крім закріплених)</translation>
    </message>
    <message>
        <source>Show Data Folder</source>
        <translation>Показати теку з історією</translation>
    </message>
    <message>
        <source>Quit Kestrova</source>
        <translation>Вийти з Kestrova</translation>
    </message>
    <message>
        <source>History is empty</source>
        <translation>Історія порожня</translation>
    </message>
    <message>
        <source>History Size</source>
        <extracomment>a submenu of numbers: how many entries the history keeps</extracomment>
        <translation>Зберігати записів</translation>
    </message>
    <message>
        <source>Protect Secrets</source>
        <translation>Захист секретів</translation>
    </message>
    <message>
        <source>Keep in Memory Only, Masked</source>
        <translation>Лише в пам’яті, прихованими</translation>
    </message>
    <message>
        <source>Never Record Secrets</source>
        <translation>Ніколи не записувати секрети</translation>
    </message>
    <message>
        <source>Off: Record Like Any Copy</source>
        <translation>Вимкнено: записувати як усе</translation>
    </message>
    <message>
        <source>Forget Secrets After</source>
        <extracomment>a submenu of durations (&quot;30 Seconds&quot;) and &quot;When Kestrova Quits&quot;</extracomment>
        <translation>Забувати секрети через</translation>
    </message>
    <message>
        <source>30 Seconds</source>
        <translation>30 секунд</translation>
    </message>
    <message>
        <source>2 Minutes</source>
        <translation>2 хвилини</translation>
    </message>
    <message>
        <source>10 Minutes</source>
        <translation>10 хвилин</translation>
    </message>
    <message>
        <source>When Kestrova Quits</source>
        <translation>Після виходу з Kestrova</translation>
    </message>
    <message>
        <source>A Pinned Secret Stays in Memory Only Until Unpinned or Kestrova Quits</source>
        <translation>Закріплений секрет — лише в пам’яті, доки його не відкріплять або Kestrova не закриють</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>the language menu&apos;s choice of following the system&apos;s language</extracomment>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Couldn’t save the setting</source>
        <translation>Не вдалося зберегти налаштування</translation>
    </message>
    <message>
        <source>The settings file %1 cannot be written.</source>
        <translation>Файл налаштувань %1 недоступний для запису.</translation>
    </message>
    <message>
        <source>Couldn’t change Launch at Login</source>
        <translation>Не вдалося змінити автозапуск</translation>
    </message>
    <message>
        <source>Import History…</source>
        <translation>Імпорт історії…</translation>
    </message>
</context>
<context>
    <name>TabBar</name>
    <message>
        <source>History</source>
        <extracomment>a tab of the panel</extracomment>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Shelf</source>
        <extracomment>a tab of the panel; the number of its items may follow</extracomment>
        <translation>Полиця</translation>
    </message>
    <message>
        <source>⇥ switch</source>
        <translation>⇥ перемкнути</translation>
    </message>
    <message numerus="yes">
        <source>%n in history</source>
        <extracomment>how many entries the history holds</extracomment>
        <translation>
            <numerusform>%n в історії</numerusform>
            <numerusform>%n в історії</numerusform>
            <numerusform>%n в історії</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextFilters</name>
    <message>
        <source>Not an arithmetic expression</source>
        <translation>Це не арифметичний вираз</translation>
    </message>
    <message>
        <source>Not an http or https link</source>
        <translation>Це не посилання http чи https</translation>
    </message>
    <message>
        <source>Not a JSON object or array</source>
        <translation>Це не JSON-об’єкт чи масив</translation>
    </message>
    <message>
        <source>Not a colour</source>
        <translation>Це не колір</translation>
    </message>
</context>
<context>
    <name>TextTransform</name>
    <message>
        <source>Fix Layout</source>
        <extracomment>a chip that retypes the text in the other keyboard layout</extracomment>
        <translation>Розкладка</translation>
    </message>
    <message>
        <source>Translit</source>
        <translation>Трансліт</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <extracomment>a chip that puts the text in upper case; written in upper case itself</extracomment>
        <translation>ВЕЛИКІ</translation>
    </message>
    <message>
        <source>lowercase</source>
        <extracomment>a chip that puts the text in lower case; written in lower case itself</extracomment>
        <translation>малі</translation>
    </message>
    <message>
        <source>Sentence case</source>
        <translation>Як у реченні</translation>
    </message>
    <message>
        <source>One Line</source>
        <translation>В один рядок</translation>
    </message>
</context>
<context>
    <name>WaylandPasteboard</name>
    <message>
        <source>Copies are not recorded: the Wayland compositor closed the clipboard connection; Kestrova is reconnecting</source>
        <translation>Копії не записуються: композитор Wayland закрив з’єднання з буфером обміну; Kestrova підключається знову</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot find the agent program: this program&apos;s own path cannot be read (/proc/self/exe: %1)</source>
        <translation>програму агента не знайдено: шлях цієї програми не читається (/proc/self/exe: %1)</translation>
    </message>
</context>
</TS>

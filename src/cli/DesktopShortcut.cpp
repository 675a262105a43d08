// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/DesktopShortcut.h"

#include "cli/GnomeSettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace DesktopShortcut {

namespace {

// Sets or removes the Super+Shift+V shortcut in the settings of the desktop named by the caller.
// bind() and unbind() let desktopOf() choose the branch: GNOME goes through GnomeSettings, Xfce
// through the xfconf-query program, and for the rest bind() returns instructions to follow by
// hand. Both writing branches look at what is bound before they change it, comparing keys through
// normalKey() and commands through toggleCommand(). The result is an Outcome whose message is
// ready to show.
const QString gnomeList = u"org.gnome.settings-daemon.plugins.media-keys"_s;
const QString gnomePath = u"/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/"_s;
// Built from gnomePath, which therefore has to be defined above it. The trailing slash is part of
// the path: GnomeSettings::open() refuses a path without one.
const QString gnomeOurs = gnomePath + u"kestrova/"_s;
const QString xfceChannel = u"xfce4-keyboard-shortcuts"_s;
// The spelling used for a new binding; xfceBinding() also recognises other spellings of the same
// key.
const QString xfceOurs = u"/commands/custom/<Super><Shift>v"_s;

// A program of the desktop run with `arguments` (never through a shell):
// its standard output, or nothing when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait also fails when the program could not be started or still runs after 10 seconds.
    // The exit status is asked before the exit code, which means nothing after a crash.
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    if (out.endsWith(u'\n'))
        out.chop(1); // the line's end, not part of the value
    return out;
}

// What the key runs: this very program, by its name when that is the one on
// the PATH (an installed package), else by its path (a build of one's own).
QString toggleCommand()
{
    // Links are resolved here and for the PATH's program below, so a link that leads to this
    // program counts as the same one.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString onPath = QStandardPaths::findExecutable(u"kestrova"_s);
    // Otherwise the full path goes into single quotes, and a quote inside it is closed, escaped
    // and opened again: /opt/it's/k gives '/opt/it'\''s/k' toggle.
    if (!onPath.isEmpty() && QFileInfo(onPath).canonicalFilePath() == self)
        return u"kestrova toggle"_s;
    // Desktops split the command like a shell does.
    return u"'"_s + QString(self).replace(u"'"_s, u"'\\''"_s) + u"' toggle"_s;
}

// "<Super><Shift>v", "<Shift><Mod4>V" and the like, as one comparable text.
QString normalKey(const QString& binding)
{
    static const QRegularExpression modifier(u"<([^>]*)>"_s);
    QStringList parts;
    auto matches = modifier.globalMatch(binding);
    while (matches.hasNext()) {
        QString name = matches.next().captured(1).toLower();
        // Mod4 and Primary are other names for Super and Control here; without this step the same
        // key would give two different texts.
        if (name == u"mod4")
            name = u"super"_s;
        if (name == u"primary")
            name = u"control"_s;
        parts.append(name);
    }
    // Modifiers may be written in any order, so they are sorted; the key is added afterwards to
    // stay last. "<Shift><Mod4>V" gives "shift" and "super", then "v": "shift+super+v".
    std::sort(parts.begin(), parts.end());
    // section() returns the whole text when it holds no ">", so a plain "F12" becomes "f12".
    parts.append(binding.section(u'>', -1).toLower());
    return parts.join(u'+');
}

// The text compared with has to be in normalKey()'s own form, lower case with sorted modifiers, or
// nothing would match.
bool isOurKey(const QString& binding)
{
    return normalKey(binding) == u"shift+super+v";
}

QString gnomeSchema()
{
    return gnomeList + u".custom-keybinding"_s;
}

// Opens the entry anew on each call. The result is absent when the entry cannot be opened or the
// key cannot be read; callers turn that into an empty text, which isOurKey() does not match.
std::optional<QString> gnomeKey(const QString& path, const char* key)
{
    const auto settings = GnomeSettings::open(gnomeSchema(), path);
    return settings ? settings->string(key) : std::nullopt;
}

// Status 0, since the key already does what was asked: binding twice is no failure.
Outcome alreadyBound(const QString& bound)
{
    return {0, QCoreApplication::translate("DesktopShortcut",
                                           "Super+Shift+V already opens the history (\"%1\").")
                   .arg(bound)};
}

Outcome failed(const QString& what)
{
    return {1, QCoreApplication::translate("DesktopShortcut",
                                           "Could not change the desktop's settings: %1")
                   .arg(what)};
}

// Checks first and writes last: nothing is written until the list of paths has been read and no
// other entry was found on the key. Kestrova's entry has one fixed path, so binding again reuses
// it and adds no second one.
Outcome bindGnome()
{
    auto list = GnomeSettings::open(gnomeList);
    const auto found = list ? list->strings("custom-keybindings") : std::nullopt;
    if (!found)
        return failed(QCoreApplication::translate("DesktopShortcut", "GNOME has no schema %1")
                          .arg(gnomeList));
    const QStringList& paths = *found;
    // All three conditions must hold. An entry with an outdated command, say after the program has
    // moved, or with another key falls through and is rewritten.
    if (paths.contains(gnomeOurs) &&
        gnomeKey(gnomeOurs, "command").value_or(QString()) == toggleCommand() &&
        isOurKey(gnomeKey(gnomeOurs, "binding").value_or(QString())))
        return alreadyBound(toggleCommand());
    for (const QString& path : paths) {
        // Kestrova's own binding is simply written again.
        if (path == gnomeOurs || !isOurKey(gnomeKey(path, "binding").value_or(QString())))
            continue;
        const QString bound = gnomeKey(path, "command").value_or(QString());
        // The plain name counts too, for a program whose own toggleCommand() is a quoted path.
        if (bound == toggleCommand() || bound == u"kestrova toggle")
            return alreadyBound(bound);
        return {1, QCoreApplication::translate(
                       "DesktopShortcut",
                       "Super+Shift+V is already a custom shortcut of yours (\"%1\"); it is left "
                       "as it is. Give \"%2\" another key in the keyboard settings.")
                       .arg(bound, toggleCommand())};
    }
    auto ours = GnomeSettings::open(gnomeSchema(), gnomeOurs);
    // The chain stops at the first refused write, before the path is listed below, so the list
    // does not gain an entry that is half filled.
    if (!ours || !ours->setString("name", u"Kestrova"_s) ||
        !ours->setString("command", toggleCommand()) ||
        !ours->setString("binding", u"<Super><Shift>v"_s))
        return failed(gnomeSchema());
    // The user's own entries stay exactly as they are, in their order.
    if (!paths.contains(gnomeOurs) &&
        !list->setStrings("custom-keybindings", paths + QStringList{gnomeOurs}))
        return failed(u"custom-keybindings"_s);
    GnomeSettings::sync();
    return {0, QCoreApplication::translate(
                   "DesktopShortcut",
                   "Super+Shift+V now opens the history: the custom shortcut \"Kestrova\" in "
                   "GNOME's keyboard settings.")};
}

// Goes by the fixed path alone: an entry the user made under another path stays, even when it runs
// the same command.
Outcome unbindGnome()
{
    auto list = GnomeSettings::open(gnomeList);
    const auto found = list ? list->strings("custom-keybindings") : std::nullopt;
    if (!found || !found->contains(gnomeOurs))
        return {0, QCoreApplication::translate(
                       "DesktopShortcut", "There is no shortcut of Kestrova in the settings.")};
    QStringList paths = *found;
    paths.removeAll(gnomeOurs);
    if (!list->setStrings("custom-keybindings", paths))
        return failed(u"custom-keybindings"_s);
    // Taking the path off the list is what unbinds; this clears the values left behind. If the
    // entry cannot be opened, the outcome is still success.
    if (auto ours = GnomeSettings::open(gnomeSchema(), gnomeOurs)) {
        for (const char* key : {"name", "command", "binding"})
            ours->reset(key);
    }
    GnomeSettings::sync();
    return {0,
            QCoreApplication::translate("DesktopShortcut", "The shortcut of Kestrova is removed.")};
}

// Xfce keeps custom commands as properties named after their keys; each
// value is asked for alone, so a line break in it cannot pass for another.
std::optional<std::pair<QString, QString>> xfceBinding()
{
    const auto listed = run(u"xfconf-query"_s, {u"-c"_s, xfceChannel, u"-l"_s});
    for (const QString& property : listed.value_or(QString()).split(u'\n')) {
        // In "/commands/custom/<Shift><Super>V" the part after the last slash is the binding
        // itself.
        if (!property.startsWith(u"/commands/custom/") || !isOurKey(property.section(u'/', -1)))
            continue;
        const auto value = run(u"xfconf-query"_s, {u"-c"_s, xfceChannel, u"-p"_s, property});
        // A value that cannot be read comes back as an empty text, so the key still counts as
        // taken.
        return std::pair{property, value.value_or(QString())};
    }
    return std::nullopt;
}

Outcome bindXfce()
{
    if (const auto bound = xfceBinding()) {
        if (bound->second == toggleCommand())
            return alreadyBound(toggleCommand());
        return {1, QCoreApplication::translate(
                       "DesktopShortcut",
                       "Super+Shift+V is already bound to \"%1\"; it is left as it is.")
                       .arg(bound->second)};
    }
    // -n creates the property when it is missing, with the type given by -t. On success run()
    // returns a text that may be empty, so this tests for failure and not for output.
    if (!run(u"xfconf-query"_s, {u"-c"_s, xfceChannel, u"-p"_s, xfceOurs, u"-n"_s, u"-t"_s,
                                 u"string"_s, u"-s"_s, toggleCommand()}))
        return failed(u"xfconf-query"_s);
    return {0, QCoreApplication::translate(
                   "DesktopShortcut",
                   "Super+Shift+V now opens the history (Xfce's keyboard shortcuts).")};
}

Outcome unbindXfce()
{
    const auto bound = xfceBinding();
    // A different command on the key belongs to the user and is not removed.
    if (!bound || bound->second != toggleCommand())
        return {0, QCoreApplication::translate(
                       "DesktopShortcut", "There is no shortcut of Kestrova in the settings.")};
    // Uses the property name that was found, not xfceOurs: it may spell the key differently, and
    // the reset needs the exact name.
    if (!run(u"xfconf-query"_s, {u"-c"_s, xfceChannel, u"-p"_s, bound->first, u"-r"_s}))
        return failed(u"xfconf-query"_s);
    return {0,
            QCoreApplication::translate("DesktopShortcut", "The shortcut of Kestrova is removed.")};
}

enum class Desktop
{
    gnome,
    xfce,
    sway,
    kde,
    other,
};

// `current` is a list split by colons: "ubuntu:GNOME" gives "ubuntu" and "gnome". For GNOME and
// Xfce the name is not enough; the means to change the settings must be there too, otherwise the
// search goes on and can end in `other`.
Desktop desktopOf(const QString& current)
{
    const QStringList names = current.toLower().split(u':');
    const auto has = [&](std::initializer_list<const char*> wanted) {
        return std::any_of(wanted.begin(), wanted.end(), [&](const char* name) {
            return names.contains(QLatin1StringView(name));
        });
    };
    if (has({"gnome", "unity", "budgie", "pantheon"}) && GnomeSettings::open(gnomeList))
        return Desktop::gnome;
    if (has({"xfce"}) && !QStandardPaths::findExecutable(u"xfconf-query"_s).isEmpty())
        return Desktop::xfce;
    if (has({"sway"}))
        return Desktop::sway;
    if (has({"kde"}))
        return Desktop::kde;
    return Desktop::other;
}

// Status 1, because nothing was changed. bind() handles gnome and xfce itself, so from there the
// default case stands for `other`.
Outcome byHand(Desktop desktop)
{
    const QString toggle = toggleCommand();
    switch (desktop) {
    case Desktop::sway:
        return {1, QCoreApplication::translate(
                       "DesktopShortcut",
                       "On sway, add this line to ~/.config/sway/config\n"
                       "  bindsym Mod4+Shift+v exec %1\nand reload it (swaymsg reload).")
                       .arg(toggle)};
    case Desktop::kde:
        return {1, QCoreApplication::translate(
                       "DesktopShortcut",
                       "On KDE Plasma: System Settings → Shortcuts → Add New → Command "
                       "\"%1\" on Meta+Shift+V.")
                       .arg(toggle)};
    default:
        return {1, QCoreApplication::translate(
                       "DesktopShortcut",
                       "This desktop cannot be set up from here: bind Super+Shift+V to the "
                       "command \"%1\" in its keyboard settings.")
                       .arg(toggle)};
    }
}

} // namespace

Outcome bind(const QString& desktop)
{
    const Desktop found = desktopOf(desktop);
    if (found == Desktop::gnome)
        return bindGnome();
    if (found == Desktop::xfce)
        return bindXfce();
    return byHand(found);
}

Outcome unbind(const QString& desktop)
{
    const Desktop found = desktopOf(desktop);
    if (found == Desktop::gnome)
        return unbindGnome();
    if (found == Desktop::xfce)
        return unbindXfce();
    // Status 0: bind() writes nothing on these desktops, so there is nothing to take back.
    return {0, QCoreApplication::translate("DesktopShortcut",
                                           "Kestrova set no shortcut on this desktop.")};
}

} // namespace DesktopShortcut

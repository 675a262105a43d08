// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LoginItem.h"

#include "base/AtomicFile.h"
#include "base/XdgPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr auto fileName = "kestrova.desktop"_L1;

// Characters the desktop entry rules let stand unquoted in an Exec argument.
bool plainExecCharacter(QChar c)
{
    return c.isLetterOrNumber() || QStringView(u"/._+-,:@").contains(c);
}

// The `kestrova` command that started this agent: beside it in a build, else
// where the package puts it.
QString commandProgram()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString beside = folder.filePath(u"kestrova"_s);
    return QFileInfo(beside).isExecutable()
               ? beside
               : QDir::cleanPath(folder.filePath(QStringLiteral(KESTROVA_COMMAND_FROM_AGENT)));
}

} // namespace

LoginItem::LoginItem(QString autostartFolder, QByteArray entry, QString executable)
    : m_folder(std::move(autostartFolder)), m_entry(std::move(entry)),
      m_executable(std::move(executable))
{
}

LoginItem LoginItem::forThisProgram()
{
    QFile entry(u":/kestrova.desktop"_s);
    entry.open(QIODevice::ReadOnly);
    return LoginItem(XdgPaths::configHome() + u"/autostart"_s, entry.readAll(), commandProgram());
}

QString LoginItem::filePath() const
{
    return m_folder + u'/' + fileName;
}

bool LoginItem::isRegistered() const
{
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the main group counts; a desktop environment switches the entry
    // off without removing it by Hidden=true, or GNOME's own key set to false.
    bool inMainGroup = false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (!inMainGroup || equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

QString LoginItem::setRegistered(bool registered)
{
    if (!registered) {
        QFile file(filePath());
        if (file.exists() && !file.remove())
            return file.errorString();
        return {};
    }
    if (!QDir().mkpath(m_folder))
        return tr("Cannot create the folder %1").arg(m_folder);
    return writeFileAtomically(filePath(), autostartEntry(),
                               QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

QByteArray LoginItem::autostartEntry() const
{
    QByteArray out;
    for (const QByteArray& line : m_entry.split('\n')) {
        if (line.startsWith("Exec="))
            out += "Exec=" + execArgument(m_executable).toUtf8() + '\n';
        else if (!line.isEmpty())
            out += line + '\n';
    }
    out += "X-GNOME-Autostart-enabled=true\n";
    return out;
}

QString LoginItem::execArgument(const QString& path)
{
    if (!path.isEmpty() && std::all_of(path.begin(), path.end(), plainExecCharacter))
        return path;
    // Quoted argument: `"`, `` ` ``, `$` and `\` take a backslash, and the
    // value's own escaping doubles every backslash once more; `%` is doubled.
    QString quoted = u"\""_s;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += u"\\\\"_s + c;
        else if (c == u'\\')
            quoted += u"\\\\\\\\"_s;
        else if (c == u'%')
            quoted += u"%%"_s;
        else
            quoted += c;
    }
    return quoted + u'"';
}

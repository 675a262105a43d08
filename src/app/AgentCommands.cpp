// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AgentCommands.h"

#include "app/EntryListing.h"
#include "history/ClipStore.h"
#include "history/ClipboardWatcher.h"
#include "history/HistoryFile.h"
#include "history/HistoryFilter.h"
#include "import/ImportJob.h"
#include "import/SourceFile.h"
#include "notch/NotchController.h"
#include "shelf/ShelfFile.h"
#include "shelf/ShelfStore.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringDecoder>

using namespace Qt::StringLiterals;
using AgentProtocol::Reply;
using AgentProtocol::Request;

namespace {

// The first field is 1 for a refusal and 0 in success(). A refusal carries only a message and a
// success only output, so no reply built by these two helpers holds both.
Reply failure(const QString& message)
{
    return {1, message, {}};
}

Reply success(QByteArray output = {})
{
    return {0, {}, std::move(output)};
}

} // namespace

// Parts holds the stores, notch, watcher and clock by reference, so they must outlive this object;
// the settings object and the quit callback are held by value.
AgentCommands::AgentCommands(Parts parts) : m_parts(std::move(parts)) {}

// Commands that return from the chain build their own reply, while the others act and fall through
// to the empty success at the end. The entry number is looked at only after every named command,
// so an unknown word with a number goes to onEntry(), which does its own refusing.
AgentServer::Answer AgentCommands::perform(const Request& request)
{
    const QString& command = request.command;
    NotchController& notch = m_parts.notch;
    if (command == u"toggle" || command == u"open") {
        if (command == u"toggle")
            notch.toggle();
        else
            notch.open(false, request.shelf ? NotchTab::shelf : NotchTab::history);
        // Answered once keys reach the panel: what the caller types next is
        // the panel's, never the window's that was in front.
        AgentServer::Answer answer = Reply{};
        // Runs after perform() has returned. Capturing the local reference is fine, because the
        // lambda refers to the controller itself and not to the local name, but the controller
        // must still exist by then.
        answer.when = [&notch](std::function<void()> send) {
            notch.whenTakingKeys(std::move(send));
        };
        return answer;
    }
    if (command == u"close")
        notch.close();
    else if (command == u"list" || command == u"search")
        return list(request);
    else if (command == u"export")
        return exportHistory(request);
    else if (command == u"import")
        return importHistory(request);
    else if (command == u"add")
        return add(request.input, request.secret);
    else if (command == u"forget-secrets")
        m_parts.store.forgetSecrets();
    else if (command == u"clear")
        m_parts.store.clear(true);
    else if (command == u"pause" || command == u"resume")
        return setPaused(command == u"pause");
    else if (command == u"quit")
        m_parts.quit();
    else if (request.index)
        return onEntry(request);
    else
        return failure(tr("Unknown command: %1").arg(command));
    return success();
}

// Serves both list and search. The whole list is built in either case, because a search result is
// numbered by its place in that list.
Reply AgentCommands::list(const Request& request)
{
    // Titles of pictures and files follow the language, which each request
    // may give: only the folded texts are worth keeping.
    m_filter.forgetList();
    const HistoryRows all = m_filter.visible(m_parts.store, {});
    const HistoryRows shown =
        request.command == u"search" ? m_filter.visible(m_parts.store, request.query) : all;
    // Without a limit INT_MAX stands in, so the row count decides.
    const qsizetype count = std::min<qsizetype>(shown.size(), request.limit.value_or(INT_MAX));
    // Numbers are positions in the whole list, so `print N` works on a search's result.
    QHash<QUuid, int> numbers;
    // Equal sizes mean the search dropped nothing, so a row's own position is its number and the
    // map stays empty. Otherwise the rows to be shown are entered with 0 first, and the walk over
    // the whole list fills in their places. With A, B, C, D and a search that finds B and D, the
    // map ends as B=2 and D=4, and those numbers are shown instead of 1 and 2.
    if (shown.size() != all.size()) {
        for (qsizetype i = 0; i < count; ++i)
            numbers.insert(shown.id(i), 0);
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (const auto number = numbers.find(all.id(i)); number != numbers.end())
                *number = int(i) + 1;
        }
    }
    QList<EntryListing::Numbered> entries;
    entries.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        // A row that no longer yields an item is left out; the others keep their numbers, which
        // don't depend on how many entries were appended.
        if (const std::optional<ClipItem> entry = shown.item(i))
            entries.append({numbers.value(shown.id(i), int(i) + 1), *entry});
    }
    return success(request.json ? EntryListing::json(entries)
                                : EntryListing::lines(entries, m_parts.clock.now()));
}

Reply AgentCommands::exportHistory(const Request& request)
{
    // In both branches the files are copied before anything is encoded, so a failed copy gives a
    // refusal and no JSON.
    if (request.shelf) {
        if (!request.imagesDir.isEmpty()) {
            if (const QString failed = m_parts.shelf.copyOwnFilesTo(request.imagesDir);
                !failed.isEmpty())
                return failure(QCoreApplication::translate(
                                   "AgentCommands", "A file of the shelf cannot be written to %1")
                                   .arg(failed));
        }
        return success(ShelfFile::encode(m_parts.shelf.items()));
    }
    const ClipRecords items = m_parts.store.items();
    if (!request.imagesDir.isEmpty()) {
        if (const QString problem = copyPictures(items, request.imagesDir); !problem.isEmpty())
            return failure(problem);
    }
    // From the store's shared records: no copy of every entry on the way.
    QByteArray json;
    // The buffer writes into `json` through a pointer, so `json` is declared first and moved out
    // only after the last write.
    QBuffer out(&json);
    out.open(QIODevice::WriteOnly);
    HistoryFile::writeRecords(out, items);
    return success(std::move(json));
}

// Stops at the first failure and leaves the pictures already copied in place; a repeated export
// skips those and goes on with the rest.
QString AgentCommands::copyPictures(const ClipRecords& items, const QString& folder) const
{
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("AgentCommands", "The folder %1 cannot be made")
            .arg(folder);
    for (const ClipItem& item : items) {
        const auto picture = m_parts.store.imageURL(item);
        if (!picture)
            continue;
        // The dereference relies on imageURL() giving a path only for an item that has an image
        // name.
        const QString copy = QDir(folder).filePath(*item.imageName);
        // The same name is the same picture: a second export into the folder adds the new ones.
        if (QFileInfo::exists(copy))
            continue;
        // A picture whose source file is gone is passed over without an error; only a failed copy
        // of an existing one ends the export. QFile::copy refuses to overwrite, so without the
        // check above a second export would fail here.
        if (QFileInfo::exists(*picture) && !QFile::copy(*picture, copy))
            return QCoreApplication::translate("AgentCommands", "A picture cannot be written to %1")
                .arg(copy);
    }
    return {};
}

AgentServer::Answer AgentCommands::importHistory(const Request& request)
{
    const std::optional<ImportSource> source = ImportSources::fromName(request.source);
    if (!source)
        return failure(
            QCoreApplication::translate("AgentCommands", "Unknown source: %1").arg(request.source));
    // A file of the program's own may hold a shelf or a history. The shelf is tried first, and an
    // absent result means the normal import below takes the file.
    if (*source == ImportSource::kestrova) {
        if (auto shelf = importShelf(request))
            return *shelf;
    }
    AgentServer::Answer answer = Reply{};
    // The job starts after this method has returned, so the request is captured by value; `this`
    // must still be alive then.
    answer.later = [this, request, source](std::function<void(Reply)> reply) {
        ImportJob::start(
            m_parts.store, *source, request.path, request.imagesDir,
            [reply](const ImportJob::Outcome& outcome) {
                if (const auto* refusal = std::get_if<ImportRefusal>(&outcome))
                    reply(failure(refusal->reason));
                else
                    reply(success(
                        (HistoryIntake::summary(std::get<HistoryIntake::Counts>(outcome)) + u'\n')
                            .toUtf8()));
            });
    };
    return answer;
}

// Each early exit gives no reply instead of a failure, so an unreadable or oversized file is left
// for the import job to report on.
std::optional<Reply> AgentCommands::importShelf(const Request& request)
{
    QFile file(request.path);
    if (file.size() > SourceFile::byteLimit || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A file that decodes as a history is left to the history import, even if the shelf decoder
    // would accept it too.
    if (HistoryFile::decode(bytes))
        return std::nullopt;
    const auto items = ShelfFile::decode(bytes);
    if (!items)
        return std::nullopt;
    const QString folder =
        request.imagesDir.isEmpty() ? QFileInfo(request.path).absolutePath() : request.imagesDir;
    const qsizetype taken = m_parts.shelf.takeIn(*items, folder);
    return success(QCoreApplication::translate("AgentCommands", "Put %n entries on the shelf",
                                               nullptr, int(taken))
                       .toUtf8() +
                   '\n');
}

// Needs a request with an index, which perform() checks before calling.
Reply AgentCommands::onEntry(const Request& request)
{
    const int index = *request.index;
    // Numbers start at 1 and rows at 0, so entry 3 is row 2 of the unfiltered list, matching what
    // list() shows. The place is looked up when the command runs, so a number from an earlier
    // listing may name another entry once the history has changed. The result is held by value and
    // stays usable after the entry is deleted.
    const std::optional<ClipItem> entry =
        HistoryFilter().visible(m_parts.store, {}).item(index - 1);
    if (!entry)
        return failure(tr("No entry %1").arg(index));
    const ClipItem& item = *entry;
    const QString& command = request.command;
    if (command == u"print")
        return print(item, request);
    if (command == u"copy" || command == u"paste") {
        // A failed pick doesn't say why, so the cause is worked out here: first a missing image
        // file, then the platform in use.
        if (!m_parts.notch.pick(item, command == u"paste")) {
            const auto picture = m_parts.store.imageURL(item);
            if (item.kind == ClipKind::image && !(picture && QFile::exists(*picture)))
                return failure(
                    tr("The image file of entry %1 is missing: the clipboard is unchanged")
                        .arg(index));
            if (QGuiApplication::platformName() == u"wayland")
                return failure(tr("The Wayland compositor is not taking the clipboard now "
                                  "(Kestrova is reconnecting): it is unchanged"));
            return failure(tr("The X server refused the clipboard: it is unchanged"));
        }
    } else if (command == u"pin")
        m_parts.store.togglePin(item.id);
    else if (command == u"delete")
        m_parts.notch.deleteItem(item);
    else
        return failure(tr("Unknown command: %1").arg(command));
    return success();
}

Reply AgentCommands::print(const ClipItem& item, const Request& request) const
{
    switch (item.kind) {
    case ClipKind::text:
        // No newline is added, so redirected output holds just the text's UTF-8 bytes.
        return success(item.text.value_or(QString()).toUtf8());
    case ClipKind::files: {
        QByteArray out;
        for (const QString& path : item.paths())
            out += QFile::encodeName(path) + '\n';
        return success(out);
    }
    case ClipKind::image:
        break;
    }
    // Only images get this far, and their raw bytes are kept off a terminal.
    if (request.outputIsTerminal)
        return failure(tr("Entry %1 is an image; redirect the output to a file: kestrova print %1 "
                          "> picture.png")
                           .arg(*request.index));
    // An entry without a picture path gives an empty file name, which cannot be opened, so it ends
    // in the same refusal as an unreadable file.
    QFile file(m_parts.store.imageURL(item).value_or(QString()));
    if (!file.open(QIODevice::ReadOnly))
        return failure(tr("The image file of entry %1 "
                          "cannot be read")
                           .arg(*request.index));
    return success(file.readAll());
}

Reply AgentCommands::add(const QByteArray& input, bool secret)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Decoding happens in this conversion to QString, so the type must be spelled out: with `auto`
    // the error check below would run before any byte was decoded.
    const QString text = decoder.decode(input);
    if (decoder.hasError())
        return failure(tr("Nothing added: the input is not UTF-8 text"));
    // Trimming serves only this check; the entry is made from the text with its outer whitespace.
    if (QStringView(text).trimmed().isEmpty())
        return failure(tr("Nothing added: the input is empty"));
    ClipItem item = ClipItem::ofText(text);
    item.date = m_parts.clock.now();
    // An explicit mark wins over detection and also bypasses the skip rule below: text the user
    // marks as secret is added even when detected secrets are not recorded.
    item.secret = secret ? std::optional(SecretKind::marked) : m_parts.store.secretIn(text);
    if (item.secret && !secret && m_parts.store.secretRule() == SecretRule::skip)
        return failure(tr("Nothing added: the text looks like a secret, and secrets are not "
                          "recorded"));
    m_parts.store.add(item);
    return success();
}

Reply AgentCommands::setPaused(bool paused)
{
    // What runs is what is stored: a setting that cannot be saved changes nothing.
    if (!m_parts.settings.set(QLatin1String(SettingsKey::paused), paused))
        return failure(tr("Couldn’t save the setting: the settings file %1 cannot be written")
                           .arg(m_parts.settings.filePath()));
    m_parts.watcher.setPaused(paused);
    return success();
}

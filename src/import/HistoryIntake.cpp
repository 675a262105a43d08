// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/HistoryIntake.h"

#include "base/Lang.h"

#include "history/ClipStore.h"
#include "history/CopiedPicture.h"
#include "text/SecretText.h"
#include <QCoreApplication>

#include <QFileInfo>

namespace HistoryIntake {

namespace {

// A password manager's copy is never recorded, whatever the rule; a
// recognised one as the rule says.
bool isSecret(const ImportedEntry& entry, SecretRule rule)
{
    // Only text entries go through recognition, and only when the rule is not `record`. Paths are
    // not checked here, and a picture's recognised text is dealt with in itemOf.
    return entry.concealed || (rule != SecretRule::record && entry.kind == ClipKind::text &&
                               SecretText::recognize(entry.text).has_value());
}

// Absent, counted, for what a copy would not have recorded either.
std::optional<ClipItem> itemOf(const ImportedEntry& entry, QByteArray& png, Counts& counts)
{
    // A case that ends in `break` falls through to the shared passedOver count below; one that
    // returns has either made an item or done its own counting.
    switch (entry.kind) {
    case ClipKind::text:
        if (QStringView(entry.text).trimmed().isEmpty())
            break;
        return ClipItem::ofText(entry.text);
    case ClipKind::files: {
        QStringList paths;
        for (const QString& path : entry.paths) {
            // Relative paths are dropped one by one: "/home/a.txt" with "b.txt" gives an entry of
            // one path. Only when none is left is the whole entry passed over.
            if (QFileInfo(path).isAbsolute())
                paths.append(path);
        }
        if (paths.isEmpty())
            break;
        return ClipItem::ofFiles(paths);
    }
    case ClipKind::image: {
        // The literal holds no zero byte, so all eight signature bytes are compared. A picture
        // refused undecoded never reaches CopiedPicture::prepare; either way a failure arrives
        // below as an empty optional.
        const bool isPng = entry.picture.startsWith("\x89PNG\r\n\x1a\n");
        auto picture = CopiedPicture::refusedUndecoded(entry.picture, isPng, "an imported picture")
                           ? std::nullopt
                           : CopiedPicture::prepare(entry.picture, isPng);
        if (!picture) {
            // Returns instead of breaking, so a bad picture is counted once, under pictures, and
            // not under passedOver as well.
            ++counts.pictures;
            return std::nullopt;
        }
        // The hash is taken from the prepared PNG, not from the source's bytes, because the
        // prepared PNG is what take() hands to the store. After the move only `png` holds the
        // bytes; `picture->size` is still valid.
        png = std::move(picture->png);
        ClipItem item = ClipItem::ofImage(ClipStore::hash(png), picture->size);
        // A secret in the recognised text: recognised again once stored,
        // where the store treats it as it treats a copy's.
        if (entry.ocrText && !SecretText::recognize(*entry.ocrText))
            item.ocrText = entry.ocrText;
        return item;
    }
    }
    ++counts.passedOver;
    return std::nullopt;
}

} // namespace

// `items` and `pngs` grow together, so index i means the same entry in both, and take() relies on
// that. A skipped entry must therefore append to neither list, and one that is no picture appends
// an empty array.
Prepared prepare(const ImportedHistory& history, SecretRule rule, const QDateTime& undated)
{
    Prepared prepared;
    prepared.counts.passedOver = history.passedOver;
    for (const ImportedEntry& entry : history.entries) {
        // Tested before itemOf, so a concealed picture is never decoded and a secret adds to no
        // other count.
        if (isSecret(entry, rule)) {
            ++prepared.counts.secrets;
            continue;
        }
        QByteArray png;
        std::optional<ClipItem> item = itemOf(entry, png, prepared.counts);
        if (!item)
            continue;
        // All entries the source gave no date share the single `undated` value.
        item->date = entry.date.value_or(undated);
        item->pinned = entry.pinned;
        item->app = entry.app;
        prepared.items.append(std::move(*item));
        prepared.pngs.append(std::move(png));
    }
    return prepared;
}

// Starts from the counts prepare() made and goes on in a copy, leaving `prepared` unchanged. Each
// item ends up in one count only: added, merged, pictures or beyondLimit.
Counts take(ClipStore& store, const Prepared& prepared)
{
    Counts counts = prepared.counts;
    QList<QUuid> added;
    for (qsizetype i = 0; i < prepared.items.size(); ++i) {
        // With a limit of 100, 103 entries held and 3 of them pinned, the 100 unpinned ones fill
        // it, and a new unpinned entry is skipped. Pinned entries still go in, and one the store
        // already holds goes on so that it is counted as merged.
        const ClipItem& item = prepared.items.at(i);
        // The unpinned ones the limit would trim at once are not written at all.
        if (!item.pinned && store.count() - store.pinnedCount() >= store.maxItems() &&
            !store.holds(item.hash)) {
            ++counts.beyondLimit;
            continue;
        }
        // Both calls are brought to one type with three outcomes: empty when the picture could not
        // be added, true for a new entry, false for one that was already there.
        const std::optional<bool> isNew = item.kind == ClipKind::image
                                              ? store.addImageBehind(item, prepared.pngs.at(i))
                                              : std::optional(store.addBehind(item));
        if (!isNew)
            ++counts.pictures;
        else if (*isNew)
            added.append(item.id);
        else
            ++counts.merged;
    }
    // Trimming may still drop some of the new entries: if 10 were added and 7 are kept, `added` is
    // 7 and beyondLimit grows by 3.
    const qsizetype kept = store.finishAddingBehind(added);
    counts.added = int(kept);
    counts.beyondLimit += int(added.size() - kept);
    return counts;
}

QString summary(const Counts& counts)
{
    // The noop macros only mark the literals for extraction; the lookup happens here, with `n`
    // choosing the plural form. The context has to match the one in the macros, or no translation
    // is found.
    const auto counted = [](const char* text, int n) {
        return QCoreApplication::translate("HistoryIntake", text, nullptr, n);
    };
    QStringList notTaken;
    for (const auto& [n, text] :
         {std::pair{counts.merged, QT_TRANSLATE_N_NOOP("HistoryIntake", "%n already in the history")},
          {counts.beyondLimit, QT_TRANSLATE_N_NOOP("HistoryIntake", "%n beyond the history limit")},
          {counts.secrets, QT_TRANSLATE_N_NOOP("HistoryIntake", "%n secrets left out")},
          {counts.pictures,
           QT_TRANSLATE_N_NOOP("HistoryIntake", "%n pictures too large or unreadable")},
          {counts.passedOver, QT_TRANSLATE_N_NOOP("HistoryIntake", "%n empty or of other kinds")}}) {
        if (n > 0)
            notTaken.append(counted(text, n));
    }
    // This part is there even for zero entries, while the reasons appear only when above zero: 5
    // added and 2 merged gives "Imported 5 entries; 2 already in the history".
    QString line = counted(QT_TRANSLATE_N_NOOP("HistoryIntake", "Imported %n entries"), counts.added);
    if (!notTaken.isEmpty())
        line += u"; "_qs + notTaken.join(u"; "_qs);
    return line;
}

} // namespace HistoryIntake

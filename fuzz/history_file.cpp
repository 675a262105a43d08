// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// history.json as a damaged or hand-edited file may hold it.
#include "FuzzInput.h"
#include "history/HistoryFile.h"

#include <QBuffer>
#include <cstdlib>
#include <simdjson.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Padded, as the store reads the file, so the parser works in place;
    // AddressSanitizer then sees any read beyond the padding.
    QByteArray padded;
    padded.reserve(qsizetype(size + simdjson::SIMDJSON_PADDING));
    padded.append(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto items = HistoryFile::decode(padded);
    // Unpadded, the parser copies; the answer must not change.
    if (HistoryFile::decode(FuzzInput::bytes(data, size)).has_value() != items.has_value())
        std::abort();
    if (!items)
        return 0;
    // What was read must come back the same through a save.
    const QByteArray saved = HistoryFile::encode(*items);
    const auto again = HistoryFile::decode(saved);
    if (!again || HistoryFile::encode(*again) != saved)
        std::abort();
    // Written to the file a piece at a time: the same bytes.
    QList<ClipRecord> records;
    for (const ClipItem& item : *items)
        records.append(std::make_shared<const ClipItem>(item));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (!HistoryFile::writeRecords(file, ClipRecords(records)) || file.data() != saved)
        std::abort();
    return 0;
}

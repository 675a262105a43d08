// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <atomic>
#include <optional>

// The shelf's own copies of files and folders: made under free names,
// never overwriting, never following what is not a regular file.
namespace ShelfCopies {

// At most this much is copied in for one drop (a file, or a folder with
// everything in it); larger material stays where it is.
constexpr qint64 copyLimitBytes = qint64(2) * 1024 * 1024 * 1024;

// Creates an empty file or folder under a free name in `dir`: "x.png", then
// "x 2.png", "x 3.png"... Creation is exclusive, so two loads running at the
// same time never get the same place and nothing is ever overwritten.
std::optional<QString> createUnique(const QString& dir, const QString& name, bool folder);
// Fills a freshly created file with the source's bytes, taking them from
// `budget`; the source must be a regular file.
bool copyFileInto(const QString& source, const QString& target, qint64& budget,
                  const std::atomic<bool>& cancelled);
// Copies the folder's folders, links and regular files into `target`.
bool copyFolderInto(const QString& source, const QString& target, qint64& budget,
                    const std::atomic<bool>& cancelled);
// Removes an owned copy, file or folder, that no entry will name.
void removeCopy(const QString& path);

} // namespace ShelfCopies

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <functional>

// Replaces the file at `path` in one step (temporary file, then rename), so a
// reader never sees half a file. Returns an empty string on success, else the
// reason the write failed.
QString writeFileAtomically(const QString& path, const QByteArray& bytes,
                            QFileDevice::Permissions permissions = QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner);
// The same with the content written by `write`, which returns false when the
// device refused bytes: for content too large to build in memory first.
QString writeFileAtomically(const QString& path, const std::function<bool(QIODevice&)>& write,
                            QFileDevice::Permissions permissions = QFileDevice::ReadOwner |
                                                                   QFileDevice::WriteOwner);

// Creates `path` and its missing parents, each restricted to its owner;
// folders that exist already are left as they are. Returns false when the
// folder does not exist afterwards.
bool makePrivateFolder(const QString& path);

// Moves a file that could not be read aside as "<name>.unreadable-<UTC time>"
// so that the next write does not destroy what the user had. Returns false
// when the file is still in place afterwards.
bool keepUnreadableFile(const QString& path);

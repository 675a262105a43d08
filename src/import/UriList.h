// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QStringList>

// "text/uri-list" (one URI a line, "#" comments), and GNOME's
// "x-special/gnome-copied-files" (an action line, then the URIs).
namespace UriList {

// The local files it names, in order; other schemes are left out.
QStringList localPaths(const QByteArray& list);

} // namespace UriList

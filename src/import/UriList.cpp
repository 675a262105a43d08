// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "import/UriList.h"

#include <QUrl>

namespace UriList {

QStringList localPaths(const QByteArray& list)
{
    QStringList paths;
    for (const QByteArray& raw : list.split('\n')) {
        // Trimming also removes the carriage return of CRLF line ends, without which "copy" and
        // "cut" would not match below.
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#') || line == "copy" || line == "cut")
            continue;
        // Strict parsing makes a malformed line an invalid URL, which is not a local file and so
        // is skipped.
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

} // namespace UriList

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace OCR {

struct Link
{
    QString title;
    QUrl url;
    friend bool operator==(const Link&, const Link&) = default;
};

// Web links (http and https, titled by host), then e-mail addresses, then
// phone numbers found in recognised text; four at most.
QList<Link> links(const QString& text);

} // namespace OCR

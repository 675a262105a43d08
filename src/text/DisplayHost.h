// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

// The host of a link as it may be shown beside it, the way browsers show it:
// in Unicode when every label keeps to scripts that may mix and does not
// pass for a Latin label, else in its ASCII (punycode) form, so a label never
// claims a host it is not ("аpple.org" with a Cyrillic а reads
// "xn--pple-43d.org").
namespace DisplayHost {

QString of(const QUrl& url);
QString of(const QString& host);

} // namespace DisplayHost

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <variant>

class QMimeData;

// What a drop onto the shelf carries, told apart by its MIME data alone:
// whatever the dragging application put there, nothing here touches a file.
namespace DropMaterial {

// One dropped thing, copied out of the drop event.
using Thing = std::variant<QUrl, QByteArray /* picture data */, QString>;

// Browsers' link drag.
const QString& mozillaUrlType();
// The image encodings Qt can decode here, as MIME types.
const QStringList& pictureTypes();

// File and web URLs, else a browser's link, else the first picture, else the text.
QList<Thing> split(const QMimeData& drop);

} // namespace DropMaterial

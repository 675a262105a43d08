// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Pasteboard.h"
#include "platform/x11/SelectionReader.h"

// How the capture rules read X11 selection targets: which targets to fetch
// from an owner, in the order the rules consult them, and what the fetched
// data means. Stops fetching as soon as the rules have what they record, so a
// copied text never costs the transfer of a picture offered beside it.
namespace ClipboardTargets {

// The next target worth fetching; empty when nothing more is needed.
QString next(const SelectionContent& content);

// The offered targets, plus the concealed marker for a password manager's secret.
QStringList types(const SelectionContent& content);
QList<QUrl> files(const SelectionContent& content);
std::optional<QString> text(const SelectionContent& content);
std::optional<QByteArray> image(const SelectionContent& content, Pasteboard::ImageType type);

// The content this program publishes, in the same form.
SelectionContent written(const std::optional<QString>& text, const QList<QUrl>& files,
                         const std::optional<QByteArray>& png,
                         const std::optional<QByteArray>& tiff);

} // namespace ClipboardTargets

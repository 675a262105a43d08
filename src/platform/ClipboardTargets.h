// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Pasteboard.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

// What the owner of the clipboard offered: the names of its targets (X11
// targets or Wayland MIME types) and the data of those that were fetched
// (empty when the owner refused one).
struct SelectionContent
{
    quint32 owner = 0; // the owner's window on X11
    QStringList targets;
    QHash<QString, QByteArray> data;
};

// How a reader of another application's content, on its own thread, is told
// what to fetch and hands over what it read, and what one reading may take.
struct SelectionReading
{
    // The next target to fetch, given what has been read so far; empty: done.
    using Plan = std::function<QString(const SelectionContent&)>;
    // Gets every change read in full, on the reader's thread.
    using Delivery = std::function<void(SelectionContent)>;

    // Each answer of the owner; a change whose owner is silent longer, sends
    // more than `byteLimit` or takes longer than `changeTimeout` in all is
    // dropped.
    static constexpr std::chrono::milliseconds answerTimeout{1000};
    static constexpr std::chrono::milliseconds changeTimeout{5000};
    static constexpr qsizetype byteLimit = 128 * 1024 * 1024;
};

// How the capture rules read clipboard targets: which targets to fetch
// from an owner, in the order the rules consult them, and what the fetched
// data means. Stops fetching as soon as the rules have what they record, so a
// copied text never costs the transfer of a picture offered beside it.
namespace ClipboardTargets {

// "x-kde-passwordManagerHint": offered with the value "secret" by password
// managers, and by us with a secret.
const QString& passwordHint();

// The next target worth fetching; empty when nothing more is needed.
QString next(const SelectionContent& content);
// Whether the rules ever look at `target`: what a reader keeps of an offer
// too long to keep whole.
bool consulted(const QString& target);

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

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever another application offers on the clipboard, as the selection
// reader fetches it and the capture rules read it.
#include "FuzzInput.h"
#include "platform/ClipboardTargets.h"

#include <array>

namespace {

// Targets the rules consult, and others.
const std::array<QString, 12> targets = {QStringLiteral("text/uri-list"),
                                         QStringLiteral("x-special/gnome-copied-files"),
                                         QStringLiteral("UTF8_STRING"),
                                         QStringLiteral("text/plain;charset=utf-8"),
                                         QStringLiteral("text/plain"),
                                         QStringLiteral("STRING"),
                                         QStringLiteral("image/png"),
                                         QStringLiteral("image/tiff"),
                                         QStringLiteral("image/jpeg"),
                                         QStringLiteral("x-kde-passwordManagerHint"),
                                         QStringLiteral("org.nspasteboard.TransientType"),
                                         QStringLiteral("text/html")};

} // namespace

// The input is a list of entries, each an offered target and its data; a
// pick with the high bit set offers the target without fetched data.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SelectionContent content;
    FuzzInput::forEachEntry(data, size, [&](uint8_t pick, const QByteArray& bytes) {
        const QString& target = targets[pick % targets.size()];
        content.targets.append(target);
        if (!(pick & 0x80))
            content.data.insert(target, bytes);
    });
    ClipboardTargets::next(content);
    ClipboardTargets::types(content);
    for (const QUrl& url : ClipboardTargets::files(content))
        url.toLocalFile();
    ClipboardTargets::text(content);
    ClipboardTargets::image(content, Pasteboard::ImageType::png);
    return 0;
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/DisplayHost.h"

#include <QStringList>
#include <algorithm>
#include <unicode/uspoof.h>

namespace {

// Configured once; checking with it is safe from any thread.
const USpoofChecker* checker()
{
    static USpoofChecker* const configured = [] {
        UErrorCode status = U_ZERO_ERROR;
        USpoofChecker* made = uspoof_open(&status);
        uspoof_setChecks(made, USPOOF_RESTRICTION_LEVEL | USPOOF_INVISIBLE | USPOOF_MIXED_NUMBERS,
                         &status);
        uspoof_setRestrictionLevel(made, USPOOF_HIGHLY_RESTRICTIVE);
        if (U_FAILURE(status)) {
            uspoof_close(made);
            return static_cast<USpoofChecker*>(nullptr);
        }
        return made;
    }();
    return configured;
}

bool isAscii(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// A label in one script that reads as a Latin one ("аррӏе" in Cyrillic):
// its skeleton, what it looks like, is plain ASCII.
bool passesForLatin(const USpoofChecker* sc, const QString& label)
{
    UErrorCode status = U_ZERO_ERROR;
    UChar skeleton[256];
    const int32_t length =
        uspoof_getSkeleton(sc, 0, reinterpret_cast<const UChar*>(label.utf16()),
                           int32_t(label.size()), skeleton, 256, &status);
    if (U_FAILURE(status))
        return true; // too long to tell: shown safely
    return std::all_of(skeleton, skeleton + length, [](UChar c) { return c < 0x80; });
}

bool safeInUnicode(const QString& label)
{
    if (isAscii(label))
        return true;
    const USpoofChecker* sc = checker();
    if (!sc)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const int32_t found = uspoof_check2(sc, reinterpret_cast<const UChar*>(label.utf16()),
                                        int32_t(label.size()), nullptr, &status);
    return U_SUCCESS(status) && found == 0 && !passesForLatin(sc, label);
}

} // namespace

namespace DisplayHost {

QString of(const QString& host)
{
    const QString unicode = QUrl::fromAce(QUrl::toAce(host));
    const QStringList labels = unicode.split(u'.');
    if (!unicode.isEmpty() && std::all_of(labels.cbegin(), labels.cend(), safeInUnicode))
        return unicode;
    const QByteArray ace = QUrl::toAce(host);
    return ace.isEmpty() ? host : QString::fromLatin1(ace);
}

QString of(const QUrl& url)
{
    return of(url.host());
}

} // namespace DisplayHost

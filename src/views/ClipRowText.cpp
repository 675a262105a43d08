// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/ClipRowText.h"

#include "base/Lang.h"
#include "notch/SmartCache.h"
#include "text/DisplayHost.h"

#include <QCoreApplication>
#include <QMutex>
#include <cmath>
#include <map>
#include <memory>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>

using namespace Qt::StringLiterals;

namespace {

// One short-style formatter per language, made on first use and kept; ages
// may be told off the main thread.
const icu::RelativeDateTimeFormatter* formatter(const QByteArray& locale)
{
    // The lock covers both lookup and insertion, since several threads may ask at once.
    static QMutex mutex;
    static std::map<QByteArray, std::unique_ptr<icu::RelativeDateTimeFormatter>> made;
    const QMutexLocker lock(&mutex);
    auto found = made.find(locale);
    if (found == made.end()) {
        UErrorCode status = U_ZERO_ERROR;
        auto f = std::make_unique<icu::RelativeDateTimeFormatter>(
            icu::Locale(locale.constData()), nullptr, UDAT_STYLE_SHORT,
            UDISPCTX_CAPITALIZATION_NONE, status);
        // A failed creation is stored as null too, so it is not tried again for that language and
        // age() returns an empty string.
        found = made.emplace(locale, U_SUCCESS(status) ? std::move(f) : nullptr).first;
    }
    // The pointer stays valid after the lock is released: entries are never erased, and a std::map
    // does not move them when it grows.
    return found->second.get();
}

} // namespace

QString ClipRowText::title(const ClipItem& item, SmartCache& smart)
{
    // Text read in a picture wins over everything else. A picture without any falls through to the
    // smart lookup and then to the plain title.
    if (item.kind == ClipKind::image) {
        if (const auto line = item.ocrLine())
            //: the first line of text read in a picture, quoted
            return QCoreApplication::translate("ClipRowText", "“%1”").arg(*line);
    }
    if (const auto found = smart.smart(item)) {
        // Only the path follows the host; a query or fragment is left out of the row.
        if (const auto* link = std::get_if<SmartUrl>(&found->value))
            return DisplayHost::of(link->url) + link->url.path();
        // A clip titled 2+2 with the result 4 reads "2+2 = 4".
        if (const auto* math = std::get_if<SmartMath>(&found->value))
            return item.title() + u" = "_s + math->result;
    }
    return item.title();
}

QString ClipRowText::meta(const ClipItem& item, const QDateTime& now)
{
    QStringList parts;
    if (item.kind == ClipKind::image && item.ocrLine())
        parts << QCoreApplication::translate("ClipRowText", "image with text");
    if (item.app && !item.app->isEmpty())
        parts << *item.app;
    parts << age(item.date, now);
    return parts.join(u" · "_s);
}

QString ClipRowText::age(const QDateTime& date, const QDateTime& now)
{
    const icu::RelativeDateTimeFormatter* f = formatter(Lang::icuLocale());
    if (!f || !date.isValid())
        return {};
    // A date ahead of now, as after a clock change, counts as zero seconds old.
    const double seconds = std::max<qint64>(0, date.secsTo(now));
    struct Unit
    {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    // Ordered from largest to smallest, because the loop below stops at the first unit that fits.
    // Months are taken as 30 days and years as 365, so 360 days give 12 months and 10 days give 1
    // week.
    static constexpr Unit units[] = {
        {365 * 86400.0, UDAT_REL_UNIT_YEAR}, {30 * 86400.0, UDAT_REL_UNIT_MONTH},
        {7 * 86400.0, UDAT_REL_UNIT_WEEK},   {86400.0, UDAT_REL_UNIT_DAY},
        {3600.0, UDAT_REL_UNIT_HOUR},        {60.0, UDAT_REL_UNIT_MINUTE},
    };
    double count = seconds;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Unit& u : units) {
        if (seconds >= u.seconds) {
            // Rounded down to whole units: 119 seconds are still 1 minute. Below 60 seconds no
            // unit matches and the count stays in seconds.
            count = std::floor(seconds / u.seconds);
            unit = u.unit;
            break;
        }
    }
    icu::UnicodeString text;
    UErrorCode status = U_ZERO_ERROR;
    // ICU takes a negative offset as the past, hence the minus.
    f->formatNumeric(-count, unit, text, status);
    if (U_FAILURE(status))
        return {};
    // Both strings are UTF-16, so the buffer is reinterpreted without conversion; QString copies
    // it before the ICU string goes away.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/EntryListing.h"

#include "base/IsoDate.h"
#include "base/JsonWriter.h"
#include "base/Lang.h"

#include <unicode/reldatefmt.h>
#include <unicode/unistr.h>

using namespace Qt::StringLiterals;

namespace EntryListing {

namespace {

// Tabs separate the fields; nothing inside a field may look like one. A
// copied text may hold terminal escapes (a title that sets the window's
// name, clears the screen): no control character reaches the terminal.
QString oneField(QString text)
{
    // Works on the by-value copy, one character for one, so the length stays the same. Tab and
    // line feed turn into a space, which keeps words apart; the other control characters become
    // U+FFFD. An escape followed by "[2J" comes out as the replacement character and a harmless
    // plain "[2J".
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        if (u == u'\t' || u == u'\n')
            c = u' ';
        else if (u < 0x20 || (u >= 0x7f && u <= 0x9f))
            c = QChar(QChar::ReplacementCharacter);
    }
    return text;
}

} // namespace

// Picks the largest unit that fits at least once and lets ICU word it. The integer divisions round
// down, so 7199 seconds count as 1 hour. A month is taken as 30 days and a year as 365, so 364
// days give 12 months and 365 days give 1 year.
QString age(const QDateTime& date, const QDateTime& now)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(Lang::icuLocale().constData());
    icu::RelativeDateTimeFormatter formatter(locale, nullptr, UDAT_STYLE_SHORT,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    // A date later than `now`, as after the clock was set back, counts as 0 seconds and reads as
    // "now".
    const qint64 seconds = std::max<qint64>(0, date.secsTo(now));
    icu::UnicodeString text;
    const auto ago = [&](double amount, UDateRelativeUnit unit) {
        formatter.format(amount, UDAT_DIRECTION_LAST, unit, text, status);
    };
    // The limits rise, so each test needs only its upper bound: 86399 seconds give 23 hours, 86400
    // give 1 day, and 29 days give 4 weeks.
    if (seconds < 60)
        formatter.format(UDAT_DIRECTION_PLAIN, UDAT_ABSOLUTE_NOW, text, status);
    else if (seconds < 3600)
        ago(double(seconds / 60), UDAT_RELATIVE_MINUTES);
    else if (seconds < 86400)
        ago(double(seconds / 3600), UDAT_RELATIVE_HOURS);
    else if (seconds < 7 * 86400)
        ago(double(seconds / 86400), UDAT_RELATIVE_DAYS);
    else if (seconds < 30 * 86400)
        ago(double(seconds / (7 * 86400)), UDAT_RELATIVE_WEEKS);
    else if (seconds < 365 * 86400)
        ago(double(seconds / (30 * 86400)), UDAT_RELATIVE_MONTHS);
    else
        ago(double(seconds / (365 * 86400)), UDAT_RELATIVE_YEARS);
    // ICU calls do nothing once `status` holds a failure, so this one check covers both making the
    // formatter and formatting.
    if (U_FAILURE(status))
        return {};
    // ICU and Qt both hold UTF-16, so the units are copied as they are. The length is passed
    // because the buffer need not end in a zero.
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

QByteArray lines(const QList<Numbered>& entries, const QDateTime& now)
{
    QByteArray out;
    for (const auto& [number, item] : entries) {
        // An unpinned entry keeps its empty pin field, so the age is the fourth column and the
        // title the fifth in each line. The title is the field that comes from copied content,
        // hence the cleaning.
        const QString line = QString::number(number) + u'\t' + clipKindName(item.kind) + u'\t' +
                             (item.pinned ? u"📌"_s : QString()) + u'\t' + age(item.date, now) +
                             u'\t' + oneField(item.title()) + u'\n';
        out += line.toUtf8();
    }
    return out;
}

QByteArray json(const QList<Numbered>& entries)
{
    QByteArray out = "[";
    for (const auto& [number, item] : entries) {
        // Before the first entry `out` holds just the bracket, so a size above 1 means that an
        // entry precedes this one and a comma is due. An empty list ends as "[]".
        if (out.size() > 1)
            out += ',';
        out += '{';
        JsonWriter::appendKey(out, "index");
        JsonWriter::appendNumber(out, number);
        out += ',';
        JsonWriter::appendKey(out, "id");
        JsonWriter::appendString(out, item.id.toString(QUuid::WithoutBraces));
        out += ',';
        JsonWriter::appendKey(out, "kind");
        JsonWriter::appendString(out, clipKindName(item.kind));
        out += ',';
        JsonWriter::appendKey(out, "pinned");
        JsonWriter::appendBool(out, item.pinned);
        out += ',';
        JsonWriter::appendKey(out, "date");
        JsonWriter::appendString(out, QString::fromLatin1(IsoDate::format(item.date)));
        // An entry without a known app has no "app" key at all, rather than a null one.
        if (item.app) {
            out += ',';
            JsonWriter::appendKey(out, "app");
            JsonWriter::appendString(out, *item.app);
        }
        out += ',';
        JsonWriter::appendKey(out, "title");
        JsonWriter::appendString(out, item.title());
        // Tested before the kind: a secret can be of kind text too, and must not reach the branch
        // that writes the whole text.
        if (item.secret) {
            // Listed by its kind only; `print` gives the text.
            out += ',';
            JsonWriter::appendKey(out, "secret");
            JsonWriter::appendString(out, SecretText::name(*item.secret));
        } else if (item.kind == ClipKind::text && item.text) {
            out += ',';
            JsonWriter::appendKey(out, "text");
            JsonWriter::appendString(out, *item.text);
        }
        out += '}';
    }
    return out + "]\n";
}

} // namespace EntryListing

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/SmartColor.h"

#include "base/TextTrim.h"

#include <QList>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Reads a colour from text into channels from 0 to 1 and writes it back in three notations. parse
// trims and lower-cases the text, tries the hexadecimal forms and then hands the rest to
// fromFunction, which splits the arguments, reads them as numbers and scales them by the
// function's name. Hue-based input is converted to red, green and blue at once, so the writers
// start from the same four channels whatever the notation was. They round only when writing, and
// show alpha only when it is below 1.
constexpr qsizetype maxLength = 40;

// Lower-case hex digits only, `count` of them.
bool isHex(QStringView digits, qsizetype count)
{
    return digits.size() == count && std::all_of(digits.begin(), digits.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
           });
}

// "#" and 3, 6 or 8 hex digits, and nothing after them (not even a line break).
bool isHashHex(QStringView s)
{
    if (!s.startsWith(u'#'))
        return false;
    const QStringView digits = s.sliced(1);
    return isHex(digits, 3) || isHex(digits, 6) || isHex(digits, 8);
}

// Halves away from zero, as the display rules want.
long rounded(double x)
{
    return std::lround(x);
}

QString twoHexDigits(double channel)
{
    // 0.5 gives 127.5, rounded to 128, so "80"; 0.02 gives 5, padded to "05".
    return QString::number(rounded(channel * 255), 16).toUpper().rightJustified(2, u'0');
}

// A decimal number in the C locale that uses the whole text; a leading "+"
// is allowed as strtod allows it. Not-a-number counts as unreadable.
std::optional<double> readNumber(QStringView text)
{
    // std::from_chars refuses a leading "+", so one is removed here; a second one is refused
    // below.
    if (text.startsWith(u'+'))
        text = text.sliced(1);
    const QByteArray ascii = text.toLatin1();
    if (ascii.isEmpty() || ascii.startsWith('+') || text.size() != ascii.size())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.constData(), ascii.constEnd(), value);
    // The end test refuses trailing characters, as in "12px". Infinity gets through, so callers
    // must check ranges.
    if (error != std::errc() || end != ascii.constEnd() || std::isnan(value))
        return std::nullopt;
    return value;
}

SmartColor fromHex(QStringView digits)
{
    QString six = digits.toString();
    // Short form doubles each digit: "f80" becomes "ff8800".
    if (six.size() == 3)
        six = QString(six[0]) + six[0] + six[1] + six[1] + six[2] + six[2];
    const quint32 v = six.toUInt(nullptr, 16);
    const auto byte = [v](int shift) { return double((v >> shift) & 0xff) / 255.0; };
    // With eight digits alpha is the lowest byte, so the colour bytes sit 8 bits higher:
    // "ff800080" has alpha 128/255.
    if (six.size() == 8)
        return {byte(24), byte(16), byte(8), byte(0)};
    return {byte(16), byte(8), byte(0), 1};
}

// One channel of an HSL colour: `p` is its lowest value, `q` its highest, and `t` its place on the
// colour circle as a fraction of a turn. A single step of 1 is enough to wrap, as the caller
// passes values from -1/3 to 4/3.
double hue(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::optional<SmartColor> fromFunction(QStringView s)
{
    const qsizetype open = s.indexOf(u'(');
    if (open < 0 || !s.endsWith(u')'))
        return std::nullopt;
    const QStringView name = s.first(open);
    const QStringView arguments = s.sliced(open + 1, s.size() - open - 2);

    QList<QStringView> pieces;
    qsizetype start = 0;
    // Runs one step past the end so that the last piece is closed too. Empty pieces are dropped,
    // which lets ", " act as one separator.
    for (qsizetype i = 0; i <= arguments.size(); ++i) {
        if (i < arguments.size() && arguments[i] != u',' && arguments[i] != u' ' &&
            arguments[i] != u'/')
            continue;
        if (i > start)
            pieces.append(arguments.sliced(start, i - start));
        start = i + 1;
    }
    if (pieces.size() != 3 && pieces.size() != 4)
        return std::nullopt;

    std::optional<double> numbers[4];
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // The units go only from this copy: the piece keeps its "%", which decides the scale
        // further down.
        QString bare = pieces[i].toString();
        bare.remove(u'%');
        bare.remove(QStringLiteral("deg"));
        numbers[i] = readNumber(bare);
    }
    if (!numbers[0] || !numbers[1] || !numbers[2])
        return std::nullopt;
    double alpha = 1;
    // A fourth piece that can't be read leaves alpha at 1 and does not reject the colour.
    if (pieces.size() == 4 && numbers[3])
        alpha = pieces[3].endsWith(u'%') ? *numbers[3] / 100 : *numbers[3];
    alpha = std::clamp(alpha, 0.0, 1.0);

    if (name == u"rgb" || name == u"rgba") {
        double channels[3];
        for (int i = 0; i < 3; ++i) {
            // Each channel has its own scale: in "rgb(100%, 128, 0)" the first is 100/100 and the
            // second 128/255.
            channels[i] = *numbers[i] / (pieces[i].endsWith(u'%') ? 100.0 : 255.0);
            if (channels[i] < 0 || channels[i] > 1)
                return std::nullopt;
        }
        return SmartColor{channels[0], channels[1], channels[2], alpha};
    }
    if (name == u"hsl" || name == u"hsla") {
        // fmod keeps the sign, so -30 stays -30 and becomes 330 below, while 390 becomes 30. An
        // infinite hue turns into not-a-number, caught by the isfinite test.
        double h = std::fmod(*numbers[0], 360.0);
        if (h < 0)
            h += 360;
        const double sat = *numbers[1] / 100;
        const double lig = *numbers[2] / 100;
        if (!std::isfinite(h) || sat < 0 || sat > 1 || lig < 0 || lig > 1)
            return std::nullopt;
        if (sat == 0)
            return SmartColor{lig, lig, lig, alpha};
        // For hsl(30, 100%, 50%), q is 1, p is 0 and t is 1/12. Red is taken at 5/12 and gives 1,
        // green at 1/12 gives 0.5, and blue at -1/4, wrapped to 3/4, gives 0.
        const double q = lig < 0.5 ? lig * (1 + sat) : lig + sat - lig * sat;
        const double p = 2 * lig - q;
        const double t = h / 360;
        return SmartColor{hue(p, q, t + 1.0 / 3), hue(p, q, t), hue(p, q, t - 1.0 / 3), alpha};
    }
    return std::nullopt;
}

} // namespace

std::optional<SmartColor> SmartColor::parse(QStringView text)
{
    const QStringView trimmed = TextTrim::horizontally(text);
    // A colour is plain ASCII, where code units and characters agree; a
    // longer text is refused either way.
    if (trimmed.size() > maxLength)
        return std::nullopt;
    const QString s = trimmed.toString().toLower();

    bool hasLetter = false;
    for (const QChar c : s)
        hasLetter = hasLetter || (c >= u'a' && c <= u'f');
    if (isHashHex(s))
        return fromHex(QStringView(s).sliced(1));
    // Without "#" a letter is required, so "123456" is left to be a number while "12345f" is a
    // colour.
    if (hasLetter && isHex(s, 6))
        return fromHex(s);
    return fromFunction(s);
}

QString SmartColor::hex() const
{
    QString text = u'#' + twoHexDigits(r) + twoHexDigits(g) + twoHexDigits(b);
    if (a < 1)
        text += twoHexDigits(a);
    return text;
}

QString SmartColor::rgb() const
{
    const QString channels = QString::number(rounded(r * 255)) + u", " +
                             QString::number(rounded(g * 255)) + u", " +
                             QString::number(rounded(b * 255));
    if (a < 1)
        return u"rgba(" + channels + u", " + fmt(a) + u')';
    return u"rgb(" + channels + u')';
}

QString SmartColor::hsl() const
{
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double lig = (high + low) / 2;
    double hueDegrees = 0;
    double sat = 0;
    // A grey has no hue, and `d` would be a zero divisor; both values stay 0.
    if (high != low) {
        const double d = high - low;
        sat = lig > 0.5 ? d / (2 - high - low) : d / (high + low);
        // The highest channel picks the third of the circle, in units of 60 degrees. Adding 6
        // keeps the hue positive: (1, 0, 0.5) gives -0.5 + 6 = 5.5, so 330.
        if (high == r)
            hueDegrees = (g - b) / d + (g < b ? 6 : 0);
        else if (high == g)
            hueDegrees = (b - r) / d + 2;
        else
            hueDegrees = (r - g) / d + 4;
        hueDegrees *= 60;
    }
    const QString parts = QString::number(rounded(hueDegrees)) + u", " +
                          QString::number(rounded(sat * 100)) + u"%, " +
                          QString::number(rounded(lig * 100)) + u'%';
    if (a < 1)
        return u"hsla(" + parts + u", " + fmt(a) + u')';
    return u"hsl(" + parts + u')';
}

QString SmartColor::fmt(double x)
{
    QString text = QString::number(x + 0.0, 'f', 2); // C locale; -0 becomes 0
    if (!text.endsWith(u'0'))
        return text;
    // The loop stops at the point, so zeros before it survive: "1.00" becomes "1." and then "1".
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

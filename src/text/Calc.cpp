// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Calc.h"

#include "base/TextTrim.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr qsizetype maxLength = 200;
// Digits, . , + - * / × ÷ : ^ % ( ) and the space.
bool isAllowed(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return true;
    switch (c) {
    case u'.':
    case u',':
    case u'+':
    case u'-':
    case u'*':
    case u'/':
    case u'\u00D7':
    case u'\u00F7':
    case u':':
    case u'^':
    case u'%':
    case u'(':
    case u')':
    case u' ':
        return true;
    default:
        return false;
    }
}

// The guards read only the allowed characters above, where a digit is an
// ASCII digit and the space the only white space.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// 1 to 4 digits, a separator (- . /), 1 or 2 digits, a separator, 1 to 4
// digits: a date such as 2024-01-05 or 5.1.24.
bool isDate(QStringView s)
{
    qsizetype at = 0;
    const auto digits = [&](qsizetype most) {
        const qsizetype start = at;
        while (at < s.size() && at - start < most && isDigit(s[at]))
            ++at;
        return at > start;
    };
    const auto separator = [&] {
        if (at >= s.size() || !QStringView(u"-./").contains(s[at]))
            return false;
        ++at;
        return true;
    };
    return digits(4) && separator() && digits(2) && separator() && digits(4) && at == s.size();
}

// Only digits, spaces, brackets and dashes: a phone number or a range.
bool isDigitsAndDashes(QStringView s)
{
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return isDigit(c) || QStringView(u" ()-").contains(c); });
}

// What makes it arithmetic: an operator sign, or a minus with a space on
// both sides or a bracket on one side (spaces between them allowed).
bool hasOperator(QStringView s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (QStringView(u"+*/\u00D7\u00F7:^%").contains(s[i]))
            return true;
        if (s[i] != u'-')
            continue;
        if (i > 0 && i + 1 < s.size() && s[i - 1] == u' ' && s[i + 1] == u' ')
            return true;
        qsizetype before = i;
        while (before > 0 && s[before - 1] == u' ')
            --before;
        qsizetype after = i + 1;
        while (after < s.size() && s[after] == u' ')
            ++after;
        if ((before > 0 && s[before - 1] == u')') || (after < s.size() && s[after] == u'('))
            return true;
    }
    return false;
}

// Two numbers with only spaces between them: "1 000", not a sum.
bool hasSpacedNumbers(QStringView s)
{
    for (qsizetype i = 0; i + 2 < s.size(); ++i) {
        if (!isDigit(s[i]) || s[i + 1] != u' ')
            continue;
        qsizetype after = i + 1;
        while (after < s.size() && s[after] == u' ')
            ++after;
        if (after < s.size() && isDigit(s[after]))
            return true;
    }
    return false;
}

// A whole ASCII decimal number in the C locale ("1." and ".5" included), of
// any length the guards let through.
std::optional<double> readNumber(QStringView text)
{
    if (text.isEmpty() || text.size() > maxLength)
        return std::nullopt;
    char ascii[maxLength];
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7f)
            return std::nullopt;
        ascii[i] = static_cast<char>(c);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(ascii, ascii + text.size(), value);
    if (error != std::errc() || end != ascii + text.size())
        return std::nullopt;
    return value;
}

// Recursive descent over the normalised expression; every rule fails with nullopt.
struct Parser
{
    QStringView chars;
    qsizetype pos = 0;
    bool percent = false;

    std::optional<char16_t> peek()
    {
        while (pos < chars.size() && chars[pos] == u' ')
            ++pos;
        if (pos == chars.size())
            return std::nullopt;
        return chars[pos].unicode();
    }

    std::optional<double> parseExpression()
    {
        auto running = parseTerm();
        if (!running)
            return std::nullopt;
        for (auto c = peek(); c == u'+' || c == u'-'; c = peek()) {
            ++pos;
            auto term = parseTerm();
            if (!term)
                return std::nullopt;
            // "200 + 10%" adds ten per cent of what came before.
            if (percent)
                *term *= *running;
            *running = c == u'+' ? *running + *term : *running - *term;
        }
        return running;
    }

    std::optional<double> parseTerm()
    {
        auto value = parsePower();
        if (!value)
            return std::nullopt;
        const bool remembered = percent;
        bool applied = false;
        for (auto c = peek();
             c == u'*' || c == u'\u00D7' || c == u'/' || c == u'\u00F7' || c == u':'; c = peek()) {
            ++pos;
            const auto right = parsePower();
            if (!right)
                return std::nullopt;
            if (c == u'*' || c == u'\u00D7') {
                *value *= *right;
            } else {
                if (*right == 0)
                    return std::nullopt;
                *value /= *right;
            }
            applied = true;
        }
        percent = applied ? false : remembered;
        return value;
    }

    std::optional<double> parsePower()
    {
        const auto base = parseUnary();
        if (!base)
            return std::nullopt;
        if (peek() != u'^')
            return base;
        ++pos;
        const auto exponent = parsePower(); // right-associative
        if (!exponent)
            return std::nullopt;
        percent = false;
        return std::pow(*base, *exponent);
    }

    std::optional<double> parseUnary()
    {
        const auto c = peek();
        if (!c)
            return std::nullopt;
        if (*c == u'-') {
            ++pos;
            const auto operand = parseUnary();
            if (!operand)
                return std::nullopt;
            return -*operand;
        }
        double value = 0;
        if (*c == u'(') {
            ++pos;
            const auto inner = parseExpression();
            if (!inner || peek() != u')')
                return std::nullopt;
            ++pos;
            value = *inner;
        } else {
            const qsizetype start = pos;
            while (pos < chars.size() && (chars[pos].isDigit() || chars[pos] == u'.'))
                ++pos;
            const auto number = readNumber(chars.sliced(start, pos - start));
            if (!number)
                return std::nullopt;
            value = *number;
        }
        percent = false;
        while (peek() == u'%') {
            ++pos;
            value /= 100;
            percent = true;
        }
        return value;
    }
};

bool passesGuards(QStringView s)
{
    if (s.size() > maxLength || s.startsWith(u'+'))
        return false;
    bool hasDigit = false;
    for (const QChar c : s) {
        if (!isAllowed(c.unicode()))
            return false;
        hasDigit = hasDigit || (c >= u'0' && c <= u'9');
    }
    if (!hasDigit || isDate(s))
        return false;
    // Phone numbers and ranges: only a spaced minus makes them arithmetic.
    if (isDigitsAndDashes(s) && !s.contains(u" - "))
        return false;
    return hasOperator(s) && !hasSpacedNumbers(s);
}

QString format(double value)
{
    if (std::round(value) == value && std::fabs(value) < 1e15) {
        const auto whole = static_cast<long long>(value);
        return QString::number(whole); // negative zero becomes "0"
    }
    char buffer[32];
    // to_chars is locale-independent, unlike printf once Qt has set the locale.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 10);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace

namespace Calc {

std::optional<QString> evaluate(QStringView text)
{
    QStringView s = TextTrim::horizontally(text);
    if (s.endsWith(u'='))
        s = TextTrim::horizontally(s.chopped(1));
    // Every allowed character is one code unit and one user-perceived
    // character, so the length guard can count code units.
    if (!passesGuards(s))
        return std::nullopt;

    const bool decimalComma = s.contains(u',') && !s.contains(u'.');
    QString normalised = s.toString();
    normalised.replace(u',', u'.');

    Parser parser{normalised};
    const auto value = parser.parseExpression();
    if (!value || parser.peek() || !std::isfinite(*value))
        return std::nullopt;
    if (const auto plain = readNumber(normalised); plain && *plain == *value)
        return std::nullopt;

    QString result = format(*value);
    if (decimalComma)
        result.replace(u'.', u',');
    return result;
}

} // namespace Calc

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "text/SmartColor.h"

#include <QHash>
#include <QUrl>
#include <optional>
#include <variant>

// What a copied text is, when it is something more specific than prose.
struct SmartMath
{
    QString result; // the formatted value, without "="
    friend bool operator==(const SmartMath&, const SmartMath&) = default;
};
struct SmartUrl
{
    QUrl url;
    std::optional<QUrl> clean; // without tracking parameters; absent when it had none
    friend bool operator==(const SmartUrl&, const SmartUrl&) = default;
};
struct SmartJson
{
    QString pretty;
    QString compact;
    friend bool operator==(const SmartJson&, const SmartJson&) = default;
};
struct SmartEmail
{
    QString address;
    friend bool operator==(const SmartEmail&, const SmartEmail&) = default;
};
struct SmartCode
{
    friend bool operator==(const SmartCode&, const SmartCode&) = default;
};

struct Smart
{
    std::variant<SmartColor, SmartMath, SmartUrl, SmartJson, SmartEmail, SmartCode> value;

    // The first kind that claims the text, in a fixed order.
    static std::optional<Smart> detect(QStringView text);
    // The name of the icon rows and previews show for the kind.
    QString symbol() const;

    friend bool operator==(const Smart&, const Smart&) = default;
};

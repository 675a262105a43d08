// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <optional>

// Icons of installed applications, found by the id recorded with a clip.
class AppIconSource
{
public:
    virtual ~AppIconSource() = default;
    // Absent when no application with that id is installed, so that a later
    // request asks again (the application may be installed by then).
    virtual std::optional<QImage> icon(const QString& appBundle) const = 0;
};

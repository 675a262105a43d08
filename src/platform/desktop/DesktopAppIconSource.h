// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AppIconSource.h"

// Application icons from the icon theme, named by the application's desktop entry.
class DesktopAppIconSource final : public AppIconSource
{
public:
    std::optional<QImage> icon(const QString& appBundle) const override;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AppIconSource.h"

// Knows no applications.
class NullAppIconSource final : public AppIconSource
{
public:
    std::optional<QImage> icon(const QString& appBundle) const override;
};

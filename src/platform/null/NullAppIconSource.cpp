// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/null/NullAppIconSource.h"

std::optional<QImage> NullAppIconSource::icon(const QString&) const
{
    return std::nullopt;
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>
#include <optional>

// Removes tracking parameters from links.
namespace Tracking {

// The link without tracking parameters; absent when it has none (or no query).
std::optional<QUrl> clean(const QUrl& url);

} // namespace Tracking

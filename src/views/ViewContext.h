// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "base/Settings.h"
#include "notch/NotchActions.h"

#include <QDateTime>
#include <optional>

class ClipStore;
class NotchModel;
class ShelfStore;
class SmartCache;
class Thumbnails;

// What the panel's views work with. The root view keeps it; every view below
// holds a reference.
struct ViewContext
{
    NotchModel& model;
    // The entries, the pictures of image entries and their apps' icons.
    const ClipStore& history;
    const ShelfStore& shelf;
    NotchActions actions;
    Settings settings;
    // What each text entry is (colour, link, sum…), worked out once.
    SmartCache& smart;
    // Pictures scaled for their tiles, kept while shown.
    Thumbnails& thumbnails;
    // A still picture: no caret, no motion, no drops, everything at rest.
    bool staticRender = false;
    // The time the ages are told from; the clock's when not set.
    std::optional<QDateTime> fixedNow = std::nullopt;

    QDateTime now() const { return fixedNow.value_or(QDateTime::currentDateTimeUtc()); }
};

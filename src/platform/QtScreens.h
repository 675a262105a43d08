// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ScreenEnvironment.h"
#include "platform/ScreenScale.h"

#include <QList>
#include <functional>

class QObject;

// The screens as Qt lists them, the primary first and with a virtual notch
// (no Linux screen has a camera housing), and how each one scales.
struct QtScreens
{
    QList<ScreenInfo> screens;
    QList<ScreenScale> scales;
};

QtScreens listQtScreens();
// The primary screen of a list `listQtScreens` made: its first, if any.
std::optional<ScreenInfo> primaryOf(const QList<ScreenInfo>& screens);
// Calls `changed` whenever a screen is added, removed, moved or resized,
// or another becomes the primary, for as long as `context` lives.
void watchQtScreens(QObject* context, std::function<void()> changed);

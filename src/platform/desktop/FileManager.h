// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Opens the user's file manager with `path` selected (the freedesktop
// FileManager1 service), or at the folder holding it when no file manager
// offers that service. Returns at once; the call completes in the background.
void showInFileManager(const QString& path);

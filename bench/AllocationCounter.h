// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Counts every operator new of the benchmark program, to show that a hot
// path allocates nothing.
long allocationCount();

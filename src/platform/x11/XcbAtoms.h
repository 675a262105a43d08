// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <xcb/xcb.h>

// The atoms of one connection, each asked of the server once: an atom lives
// as long as the server, and every question is a round trip that wakes Qt's
// reader thread.
class XcbAtoms
{
public:
    explicit XcbAtoms(xcb_connection_t* connection) : m_connection(connection) {}

    // XCB_ATOM_NONE when the server does not answer.
    xcb_atom_t operator()(const char* name);

private:
    xcb_connection_t* m_connection;
    QHash<QByteArray, xcb_atom_t> m_known;
};

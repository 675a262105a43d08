// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/x11/XcbAtoms.h"

#include <cstdlib>
#include <cstring>

// Looks an atom up by name in the connection's cache, and asks the server with a blocking round
// trip only when it is not there.
xcb_atom_t XcbAtoms::operator()(const char* name)
{
    // Wraps name without copying it, for the lookup only; the stored key is a real copy, since the
    // caller's buffer may not last.
    const QByteArray key = QByteArray::fromRawData(name, qsizetype(std::strlen(name)));
    if (const auto known = m_known.constFind(key); known != m_known.cend())
        return *known;
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(key.size()), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    // A failed question is asked again next time.
    if (atom != XCB_ATOM_NONE)
        m_known.insert(QByteArray(name), atom);
    return atom;
}

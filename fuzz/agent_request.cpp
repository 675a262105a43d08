// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whatever another local program writes to the agent's socket.
#include "FuzzInput.h"
#include "cli/AgentProtocol.h"

using AgentProtocol::RequestReader;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = FuzzInput::bytes(data, size);
    // Whole, then as it may arrive: in pieces of a size the last byte picks.
    RequestReader whole;
    whole.feed(bytes);
    if (bytes.isEmpty())
        return 0;
    const qsizetype piece = 1 + qsizetype(data[size - 1]) % 64;
    RequestReader pieces;
    for (qsizetype at = 0; at < bytes.size(); at += piece) {
        if (pieces.feed(bytes.sliced(at, std::min(piece, bytes.size() - at))) !=
            RequestReader::Status::incomplete)
            break;
    }
    return 0;
}

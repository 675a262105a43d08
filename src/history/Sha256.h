// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QCryptographicHash>
#include <QString>
#include <optional>

// SHA-256 of bytes given in pieces, in lowercase hexadecimal. libcrypto does
// the work, opened at the first hash rather than at start-up: it hashes a
// large copy several times faster than Qt, but loading it costs every start.
// Without it Qt's hash gives the same digest.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(QByteArrayView bytes);
    // The digest of everything added; the hash is done with.
    QString hex();

private:
    void* m_context = nullptr; // libcrypto's, when it opened
    std::optional<QCryptographicHash> m_fallback;
};

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/Sha256.h"

#include "base/SharedLibrary.h"

#include <openssl/evp.h>

namespace {

// The functions used, with libcrypto's own signatures.
struct Crypto
{
    decltype(&EVP_MD_CTX_new) newContext;
    decltype(&EVP_MD_CTX_free) freeContext;
    decltype(&EVP_sha256) sha256;
    decltype(&EVP_DigestInit_ex) init;
    decltype(&EVP_DigestUpdate) update;
    decltype(&EVP_DigestFinal_ex) finish;
};

// Resolves the six functions as a set, with one check at the end, so a Crypto is handed out
// complete or not at all. The pointers are used long after the local SharedLibrary is gone, so its
// destruction must not unload the library.
std::optional<Crypto> load()
{
    SharedLibrary library(KESTROVA_CRYPTO_SONAME, "hashing without libcrypto");
    Crypto crypto{};
    library.resolve(crypto.newContext, "EVP_MD_CTX_new");
    library.resolve(crypto.freeContext, "EVP_MD_CTX_free");
    library.resolve(crypto.sha256, "EVP_sha256");
    library.resolve(crypto.init, "EVP_DigestInit_ex");
    library.resolve(crypto.update, "EVP_DigestUpdate");
    library.resolve(crypto.finish, "EVP_DigestFinal_ex");
    if (!library.usable())
        return std::nullopt;
    return crypto;
}

const Crypto* crypto()
{
    // Initialised once even if several threads hash first at the same time. A failed load is kept
    // too, so it is not retried for each hash.
    static const std::optional<Crypto> loaded = load();
    return loaded ? &*loaded : nullptr;
}

} // namespace

// Leaves exactly one of m_context and m_fallback set; add(), hex() and the destructor choose their
// path by that.
Sha256::Sha256()
{
    const Crypto* library = crypto();
    if (library)
        m_context = library->newContext();
    if (m_context &&
        library->init(static_cast<EVP_MD_CTX*>(m_context), library->sha256(), nullptr) == 1)
        return;
    // A context whose init failed is freed here, because the destructor no longer sees it once
    // m_context is null.
    if (m_context)
        library->freeContext(static_cast<EVP_MD_CTX*>(m_context));
    m_context = nullptr;
    m_fallback.emplace(QCryptographicHash::Sha256);
}

Sha256::~Sha256()
{
    // A non-null context implies that the library loaded, so crypto() needs no null check.
    if (m_context)
        crypto()->freeContext(static_cast<EVP_MD_CTX*>(m_context));
}

void Sha256::add(QByteArrayView bytes)
{
    if (m_fallback)
        m_fallback->addData(bytes);
    else
        crypto()->update(static_cast<EVP_MD_CTX*>(m_context), bytes.data(),
                         static_cast<size_t>(bytes.size()));
}

QString Sha256::hex()
{
    QByteArray digest;
    if (m_fallback) {
        digest = m_fallback->result();
    } else {
        unsigned char bytes[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        crypto()->finish(static_cast<EVP_MD_CTX*>(m_context), bytes, &length);
        // The digest may contain zero bytes, hence the explicit length: 32 bytes for SHA-256,
        // giving 64 hex digits.
        digest = QByteArray(reinterpret_cast<const char*>(bytes), length);
    }
    return QString::fromLatin1(digest.toHex());
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// What a copied text that looks like a secret is: a key block, a token of a
// published format, a card number, a generated password, or one the user
// marked.
enum class SecretKind
{
    privateKey,
    githubToken,
    gitlabToken,
    slackToken,
    awsKey,
    stripeKey,
    googleApiKey,
    npmToken,
    pypiToken,
    apiKey,
    webToken,
    cardNumber,
    password,
    marked,
};

namespace SecretText {

// The kind of secret the text looks like; absent for an ordinary text.
// Reads at most the first few thousand characters, and the rules that take
// the whole text only for a short one.
std::optional<SecretKind> recognize(QStringView text);

// "GitHub token", in the interface language.
QString label(SecretKind kind);
// What the peek after a copy says beside "Copied": "a GitHub token".
QString copiedLabel(SecretKind kind);
// The stored name of a kind ("github-token"), and back.
QString name(SecretKind kind);
std::optional<SecretKind> fromName(QStringView name);

// The text as lists show it: the kind and the last four characters,
// "GitHub token · ••••••3f9a".
QString masked(SecretKind kind, QStringView text);
// The same without the kind: "••••••3f9a".
QString hidden(SecretKind kind, QStringView text);

} // namespace SecretText

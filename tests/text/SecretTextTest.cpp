// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/SecretText.h"
#include "CaseName.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct RecognizeCase
{
    const char* name;
    QString text;
    std::optional<SecretKind> kind;
};

class SecretRecognize : public ::testing::TestWithParam<RecognizeCase>
{
};

TEST_P(SecretRecognize, TellsTheKind)
{
    const auto kind = SecretText::recognize(GetParam().text);
    EXPECT_EQ(kind.has_value(), GetParam().kind.has_value()) << GetParam().text.toStdString();
    if (kind && GetParam().kind) {
        EXPECT_EQ(SecretText::name(*kind).toStdString(),
                  SecretText::name(*GetParam().kind).toStdString());
    }
}

const auto none = std::optional<SecretKind>();
const QString jwt =
    u"eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJzdWIiOiIxMjM0NTY3ODkwIiwibmFtZSI6IkpvaG4gRG9lIn0."
    u"SflKxwRJSMeKKF2QT4fwpMeJf36POk6yJV_adQssw5c"_s;
const QString rsaKey = u"-----BEGIN RSA PRIVATE KEY-----\nMIIEowIBAAKCAQEA1c2Q\n"
                       u"-----END RSA PRIVATE KEY-----\n"_s;

INSTANTIATE_TEST_SUITE_P(
    Caught, SecretRecognize,
    ::testing::Values(
        RecognizeCase{"RsaKeyBlock", rsaKey, SecretKind::privateKey},
        RecognizeCase{"OpenSshKeyInsideACommand",
                      u"cat > ~/.ssh/id_ed25519 <<EOF\n-----BEGIN OPENSSH PRIVATE KEY-----\n"
                      u"b3BlbnNzaC1rZXktdjEAAAAA\n-----END OPENSSH PRIVATE KEY-----\nEOF"_s,
                      SecretKind::privateKey},
        RecognizeCase{"PgpPrivateBlock", u"-----BEGIN PGP PRIVATE KEY BLOCK-----\n\nlQOYBF...\n"_s,
                      SecretKind::privateKey},
        RecognizeCase{"GithubClassic", u"ghp_16C7e42F292c6912E7710c838347Ae178B4a"_s,
                      SecretKind::githubToken},
        RecognizeCase{"GithubFineGrained",
                      u"github_pat_11ABCDEFG0123456789abc_"
                      u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789ab"_s,
                      SecretKind::githubToken},
        RecognizeCase{"GithubInAnEnvLine",
                      u"export GITHUB_TOKEN=ghp_16C7e42F292c6912E7710c838347Ae178B4a\n"_s,
                      SecretKind::githubToken},
        RecognizeCase{"GitlabPersonal", u"glpat-xK3b9ZqT2mW7nR4vY8pL"_s, SecretKind::gitlabToken},
        RecognizeCase{"SlackBot", u"xoxb-2048517612-4207581620135-Gx8AbCdEfGhIjKlMnOpQrStU"_s,
                      SecretKind::slackToken},
        RecognizeCase{"AwsKeyId", u"AKIAIOSFODNN7EXAMPLE"_s, SecretKind::awsKey},
        RecognizeCase{
            "AwsSecretBesideItsName",
            u"[default]\naws_secret_access_key = wJalrXUtnFEMI/K7MDENG/bPxRfiCYEXAMPLEKEY"_s,
            SecretKind::awsKey},
        RecognizeCase{"StripeLive", u"sk_live_4eC39HqLyjWDarjtT1zdp7dc"_s, SecretKind::stripeKey},
        RecognizeCase{"GoogleApiKey", u"AIzaSyDaGmWKa4JsXZ-HjGw7ISLn_3namBGewQe"_s,
                      SecretKind::googleApiKey},
        RecognizeCase{"Npm", u"npm_a1B2c3D4e5F6g7H8i9J0k1L2m3N4o5P6q7R8"_s, SecretKind::npmToken},
        RecognizeCase{"Pypi",
                      u"pypi-AgEIcHlwaS5vcmcCJDQ4ZTI2YjY1LTk2NmQtNGQ5Ni1hYzM3LWJmNGM3ODQ4MjJmOQ"
                      u"ACKlsxLCJyZWxlYXNlIl1dAAIsWzIsWyJwcm9qZWN0Il1d"_s,
                      SecretKind::pypiToken},
        RecognizeCase{"OpenAiStyle", u"sk-proj-Xa81kQ2mZpL0vB7nC4dR9tYwE6uIoP3s"_s,
                      SecretKind::apiKey},
        RecognizeCase{"WebToken", jwt, SecretKind::webToken},
        RecognizeCase{"WebTokenAfterBearer", u"Authorization: Bearer "_s + jwt,
                      SecretKind::webToken},
        RecognizeCase{"VisaWithSpaces", u"4111 1111 1111 1111"_s, SecretKind::cardNumber},
        RecognizeCase{"MastercardWithDashes", u"5555-5555-5555-4444"_s, SecretKind::cardNumber},
        RecognizeCase{"AmexPlain", u" 378282246310005\n"_s, SecretKind::cardNumber},
        RecognizeCase{"MirCard", u"2200 7001 2345 6781"_s, SecretKind::cardNumber},
        RecognizeCase{"GeneratedPassword", u"Xk#9mP!2qR$wLz"_s, SecretKind::password},
        RecognizeCase{"GeneratedAlphanumeric", u"q7VzT2nKx9BwR4mJ"_s, SecretKind::password},
        RecognizeCase{"Base64Secret", u"PtYgjmUhBel31iEl2hpChYgCfrL1spNxnyVmihA/"_s,
                      SecretKind::password},
        RecognizeCase{"TokenInALinksQuery",
                      u"https://api.example.org/v1/items?access_token=Zk29xQpL7vBn3RtY8mWc"_s,
                      SecretKind::password},
        RecognizeCase{"GithubTokenInALink",
                      u"https://example.org/hook?t=ghp_16C7e42F292c6912E7710c838347Ae178B4a"_s,
                      SecretKind::githubToken}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    NotCaught, SecretRecognize,
    ::testing::Values(
        RecognizeCase{"EnglishSentence", u"Meet me at 10:30 by the north entrance, OK?"_s, none},
        RecognizeCase{"RussianSentence", u"Встречаемся в 10:30 у северного входа."_s, none},
        RecognizeCase{"CamelIdentifier", u"getElementById"_s, none},
        RecognizeCase{"SnakeIdentifierWithDigit", u"max_buffer_size_2"_s, none},
        RecognizeCase{"ScreamingConstant", u"MAX_BUFFER_SIZE_2"_s, none},
        RecognizeCase{"QualifiedName", u"QAbstractItemModel::dataChanged"_s, none},
        RecognizeCase{"LineOfCode", u"for (int i = 0; i < n; ++i) total += v[i];"_s, none},
        RecognizeCase{"CodeWithoutSpaces", u"a[i]=b[j]+1;x=y"_s, none},
        RecognizeCase{"CallWithoutSpaces", u"printf(\"%d\",x2);"_s, none},
        RecognizeCase{"Url", u"https://github.com/qt/qtbase/blob/dev/src/corelib/Q2x.cpp"_s, none},
        RecognizeCase{"UrlWithTrackingQuery",
                      u"https://shop.example.com/item?id=Zk29xQpL7vBn3RtY&utm_source=mail"_s, none},
        RecognizeCase{"FilePath", u"/usr/share/doc/libQt6Core6/copyright"_s, none},
        RecognizeCase{"HomePath", u"~/Documents/Report-2024_v3.pdf"_s, none},
        RecognizeCase{"WindowsPath", u"C:\\Users\\Anna\\Desktop\\Plan_2024.docx"_s, none},
        RecognizeCase{"FileName", u"IMG_20240501_123456.jpg"_s, none},
        RecognizeCase{"DatedFileName", u"report_2024-05-01.pdf"_s, none},
        RecognizeCase{"GitCommit", u"3fe63bf1c2a4d5e6f708192a3b4c5d6e7f801234"_s, none},
        RecognizeCase{"Sha256",
                      u"e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_s, none},
        RecognizeCase{"Uuid", u"123e4567-e89b-12d3-a456-426614174000"_s, none},
        RecognizeCase{"UpperUuid", u"7F3A2B1C-9D8E-4F6A-B5C4-D3E2F1A0B9C8"_s, none},
        RecognizeCase{
            "PictureAsBase64",
            u"data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
            u"YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="_s,
            none},
        RecognizeCase{"PhoneNumber", u"+7 (912) 345-67-89"_s, none},
        RecognizeCase{"PhoneDigits", u"8 800 555 35 35"_s, none},
        RecognizeCase{"CardFailingLuhn", u"4111 1111 1111 1112"_s, none},
        RecognizeCase{"DigitsNotLikeACard", u"9111 1111 1111 1111"_s, none},
        RecognizeCase{"MixedSeparators", u"4111 1111-1111 1111"_s, none},
        RecognizeCase{"IbanFailingItsCheck", u"DE89370400440532013001"_s, none},
        RecognizeCase{"VersionString", u"v2.14.3-rc.1+build.57"_s, none},
        RecognizeCase{"DebianVersion", u"6.4.2+dfsg-10~deb12u1"_s, none},
        RecognizeCase{"EmailAddress", u"anna.k_1984@example-mail.com"_s, none},
        RecognizeCase{"ProseWithSkDash", u"sk-ant is a prefix, say sk-something-longer-here"_s,
                      none},
        RecognizeCase{
            "PublicKeyBlock",
            u"-----BEGIN PUBLIC KEY-----\nMIIBIjANBgkqhkiG9w0B\n-----END PUBLIC KEY-----"_s, none},
        RecognizeCase{"ShortPassword", u"aB3$xy"_s, none},
        RecognizeCase{"TokenInsideAWord", u"xghp_16C7e42F292c6912E7710c838347Ae178B4a"_s, none},
        RecognizeCase{"Empty", QString(), none}),
    CaseName());

TEST(SecretText, ReadsOnlyTheHeadOfAHugeText)
{
    // A token far into a long text is not looked for, and the whole text
    // is not taken as one token.
    QString huge(2 * 1024 * 1024, u'a');
    huge += u"ghp_16C7e42F292c6912E7710c838347Ae178B4a"_s;
    EXPECT_FALSE(SecretText::recognize(huge));
    huge.prepend(u"ghp_16C7e42F292c6912E7710c838347Ae178B4a\n"_s);
    EXPECT_EQ(SecretText::recognize(huge), SecretKind::githubToken);
}

TEST(SecretText, MaskedShowsTheKindAndALongTokensTail)
{
    EXPECT_EQ(SecretText::masked(SecretKind::githubToken,
                                 u"ghp_16C7e42F292c6912E7710c838347Ae178B3f9a"_s),
              u"GitHub token · ••••••3f9a"_s);
    EXPECT_EQ(SecretText::masked(SecretKind::cardNumber, u"4111 1111 1111 1111"_s),
              u"Card number · ••••••1111"_s);
    // A short password and a key block's closing line give nothing away.
    EXPECT_EQ(SecretText::masked(SecretKind::password, u"Xk#9mP!2qR$wLz"_s),
              u"Password · ••••••"_s);
    EXPECT_EQ(SecretText::masked(SecretKind::privateKey, rsaKey), u"Private key · ••••••"_s);
}

TEST(SecretText, EveryKindHasAStoredNameThatReadsBack)
{
    for (int k = 0; k <= int(SecretKind::marked); ++k) {
        const auto kind = SecretKind(k);
        EXPECT_EQ(SecretText::fromName(SecretText::name(kind)), kind) << k;
        EXPECT_FALSE(SecretText::label(kind).isEmpty()) << k;
    }
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "DataFiles.h"
#include "Program.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

const QByteArray token = "ghp_16C7e42F292c6912E7710c838347Ae178B4a";

// The first file under `dir` whose bytes hold `needle`; empty when none does.
std::string fileHolding(const QString& dir, const QByteArray& needle)
{
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle))
            return file.fileName().toStdString();
    }
    return {};
}

bool copy(const QByteArray& text)
{
    return run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, text);
}

void writeSettings(const QTemporaryDir& home, const QByteArray& json)
{
    QDir().mkpath(home.path() + u"/config/Kestrova"_s);
    QFile file(home.path() + u"/config/Kestrova/settings.json"_s);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(json);
}

class SecretsTest : public ::testing::Test
{
protected:
    void start()
    {
        m_agent = std::make_unique<Program>(m_home, true);
        ASSERT_TRUE(waitUntilRecording());
    }
    Outcome run(const QStringList& arguments)
    {
        return kestrova(m_agent->environment(), arguments);
    }
    bool listed(const QString& text)
    {
        return QTest::qWaitFor([&] { return run({u"list"_s}).out.contains(text); }, 5000);
    }
    QString dataDir() const { return m_home.path() + u"/own"_s; }

    QTemporaryDir m_home;
    std::unique_ptr<Program> m_agent;
};

TEST_F(SecretsTest, ACopiedTokenIsMaskedAndNeverWritten)
{
    start();
    ASSERT_TRUE(copy(token));
    ASSERT_TRUE(listed(u"GitHub token · ••••••8B4a"_s));
    const Outcome list = run({u"list"_s});
    EXPECT_FALSE(list.out.contains(QString::fromLatin1(token))) << list.out.toStdString();
    EXPECT_EQ(run({u"print"_s, u"1"_s}).out.toLatin1(), token);
    EXPECT_TRUE(run({u"search"_s, u"16C7e42"_s}).out.isEmpty());
    EXPECT_TRUE(run({u"search"_s, u"github"_s}).out.contains(u"GitHub token"_s));

    // An ordinary copy after it, saved: the saves happen, the token is in none.
    ASSERT_TRUE(copy("ordinary after the token"));
    ASSERT_TRUE(listed(u"ordinary after the token"_s));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return savedHistoryBytes(dataDir()).contains("ordinary after the token"); }, 5000));
    EXPECT_EQ(fileHolding(m_home.path(), token), "");

    m_agent->process().kill();
    m_agent->process().waitForFinished(5000);
    EXPECT_EQ(fileHolding(m_home.path(), token), "");
    start();
    EXPECT_FALSE(run({u"list"_s}).out.contains(u"GitHub token"_s));
    EXPECT_TRUE(run({u"list"_s}).out.contains(u"ordinary after the token"_s));
}

struct ClearCase
{
    const char* name;
    QByteArray copiedSince; // empty: nothing
    QString clipboardAfter;
};

class SecretsForgotten : public SecretsTest, public ::testing::WithParamInterface<ClearCase>
{
};

TEST_P(SecretsForgotten, LeaveTheClipboardEmptyOnlyWhenItStillHeldOne)
{
    start();
    ASSERT_TRUE(copy(token));
    ASSERT_TRUE(listed(u"GitHub token"_s));
    if (!GetParam().copiedSince.isEmpty()) {
        ASSERT_TRUE(copy(GetParam().copiedSince));
        ASSERT_TRUE(listed(QString::fromLatin1(GetParam().copiedSince)));
    }
    ASSERT_EQ(run({u"forget-secrets"_s}).status, 0);
    EXPECT_FALSE(run({u"list"_s}).out.contains(u"GitHub token"_s));
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard() == GetParam().clipboardAfter; }, 3000))
        << clipboard().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, SecretsForgotten,
                         ::testing::Values(ClearCase{"StillOnTheClipboard", {}, QString()},
                                           ClearCase{"SomethingElseCopiedSince", "lunch at one?",
                                                     u"lunch at one?"_s}),
                         CaseName());

TEST_F(SecretsTest, ASecretIsForgottenWhenItsTimeIsUp)
{
    writeSettings(m_home, R"({"forgetSecretsAfter": 30})");
    start();
    ASSERT_TRUE(copy(token));
    ASSERT_TRUE(listed(u"GitHub token"_s));
    EXPECT_EQ(clipboard().toLatin1(), token);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return !run({u"list"_s}).out.contains(u"GitHub token"_s); }, 45000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return clipboard().isEmpty(); }, 3000));
}

struct ShotCase
{
    const char* name;
    QString state;
    QStringList words;
};

class SecretSnapshot : public ::testing::TestWithParam<ShotCase>
{
};

// A history kept before secrets were looked for: the token in it is shown
// masked from the first start on, and leaves the files.
TEST_P(SecretSnapshot, ShowsTheKindNeverTheText)
{
    QTemporaryDir home;
    QDir().mkpath(home.path() + u"/own"_s);
    QFile history(home.path() + u"/own/history.json"_s);
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    const QByteArray date = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    history.write(
        "[{\"id\":\"00000000-0000-4000-8000-000000000001\",\"kind\":\"text\",\"text\":\"" + token +
        "\",\"date\":\"" + date +
        "\",\"pinned\":false,\"hash\":\"t:1\"},"
        "{\"id\":\"00000000-0000-4000-8000-000000000002\",\"kind\":\"text\","
        "\"text\":\"Meeting moved to Thursday\",\"date\":\"" +
        date + "\",\"pinned\":false,\"hash\":\"t:2\"}]");
    history.close();
    const QString path = home.path() + u"/shot.png"_s;
    Program program(home, true,
                    {{u"KESTROVA_SNAPSHOT"_s, path},
                     {u"KESTROVA_STATE"_s, GetParam().state},
                     {u"QT_QPA_PLATFORM"_s, u"offscreen"_s}});
    ASSERT_TRUE(program.process().waitForFinished(20000));
    const QString words = readText(path);
    for (const QString& word : GetParam().words)
        EXPECT_TRUE(words.contains(word)) << words.toStdString();
    EXPECT_FALSE(words.contains(u"ghp"_s)) << words.toStdString();
    EXPECT_EQ(fileHolding(home.path() + u"/own"_s, token), "");
}

INSTANTIATE_TEST_SUITE_P(
    States, SecretSnapshot,
    ::testing::Values(ShotCase{"OpenPanelRow", u"open"_s, {u"GitHub token"_s, u"Meeting"_s}},
                      ShotCase{"Peek", u"peek"_s, {u"Copied"_s, u"GitHub token"_s}}),
    CaseName());

} // namespace

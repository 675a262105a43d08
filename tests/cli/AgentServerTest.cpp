// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AgentServer.h"
#include "CaseName.h"
#include "FakeClock.h"
#include "ScopedEnv.h"
#include "ScopedLanguage.h"
#include "base/OwnLoop.h"
#include "cli/AgentClient.h"
#include "cli/AgentSocket.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <future>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using AgentProtocol::Reply;
using AgentProtocol::Request;
using AgentProtocol::RequestReader;

namespace {

// Tests the agent's request protocol, its local socket and both ends of the conversation over it.
// Bytes are first fed to the reader alone, then sent through real sockets to a server whose
// handler is a small lambda and whose deadlines follow a fake clock. The server runs in the test's
// own thread, so it makes progress only while the event loop is being run. Client code that blocks
// therefore needs another thread.
struct ReaderCase
{
    std::string name;
    QByteArray bytes;
    RequestReader::Status status;
};

class Requests : public ::testing::TestWithParam<ReaderCase>
{
};

TEST_P(Requests, AreReadWithinTheirLimits)
{
    RequestReader reader;
    EXPECT_EQ(reader.feed(GetParam().bytes), GetParam().status);
}

// One byte over the limit and without a line end, so the reader has to give up before it has seen
// a whole header.
const QByteArray longLine(AgentProtocol::headerLimit + 1, 'x');

// The header line announces how many input bytes follow: 5 announced with 3 present is unfinished,
// while 1 announced with 3 present is malformed. A size of 1e92 fits no integer type, so it must
// be judged too large before any conversion to an integer.
INSTANTIATE_TEST_SUITE_P(
    AgentProtocol, Requests,
    ::testing::Values(ReaderCase{"Whole",
                                 R"({"command":"list","inputSize":0})"
                                 "\n",
                                 RequestReader::Status::complete},
                      ReaderCase{"HeaderUnfinished", R"({"command":"list")",
                                 RequestReader::Status::incomplete},
                      ReaderCase{"InputUnfinished",
                                 R"({"command":"add","inputSize":5})"
                                 "\nabc",
                                 RequestReader::Status::incomplete},
                      ReaderCase{"MoreInputThanAnnounced",
                                 R"({"command":"add","inputSize":1})"
                                 "\nabc",
                                 RequestReader::Status::malformed},
                      ReaderCase{"NotJson", "list 3\n", RequestReader::Status::malformed},
                      ReaderCase{"NoCommand",
                                 R"({"inputSize":0})"
                                 "\n",
                                 RequestReader::Status::malformed},
                      ReaderCase{"NegativeIndex",
                                 R"({"command":"print","index":-1,"inputSize":0})"
                                 "\n",
                                 RequestReader::Status::malformed},
                      ReaderCase{"HeaderTooLong", longLine, RequestReader::Status::tooLarge},
                      ReaderCase{"InputTooLarge",
                                 R"({"command":"add","inputSize":1e12})"
                                 "\n",
                                 RequestReader::Status::tooLarge},
                      ReaderCase{"InputSizeBeyondEveryInteger",
                                 R"({"command":"add","inputSize":1e92})"
                                 "\n",
                                 RequestReader::Status::tooLarge},
                      ReaderCase{"FractionalInputSize",
                                 R"({"command":"add","inputSize":0.5})"
                                 "\n",
                                 RequestReader::Status::malformed}),
    CaseName{});

TEST(AgentProtocol, RequestsArriveInPieces)
{
    Request sent;
    sent.command = u"search"_s;
    sent.query = u"ё ⏎"_s;
    sent.index = 7;
    // A zero byte, a line feed and a byte that is not valid UTF-8: input is raw data, and only the
    // line end after the header separates the two. The length is given because the zero would
    // otherwise end the literal.
    sent.input = QByteArray("\0\n\xff", 3);
    const QByteArray bytes = AgentProtocol::encode(sent);
    RequestReader reader;
    // Feeds all but the last byte, one at a time. Each prefix must count as unfinished, so the
    // reader has to keep its state between calls.
    for (qsizetype i = 0; i + 1 < bytes.size(); ++i)
        ASSERT_EQ(reader.feed(bytes.sliced(i, 1)), RequestReader::Status::incomplete) << i;
    ASSERT_EQ(reader.feed(bytes.last(1)), RequestReader::Status::complete);
    EXPECT_EQ(reader.request().command, sent.command);
    EXPECT_EQ(reader.request().query, sent.query);
    EXPECT_EQ(reader.request().index, 7);
    EXPECT_EQ(reader.request().input, sent.input);
}

TEST(AgentSocket, TheCredentialCheckWantsThePeersUser)
{
    int pair[2];
    // Both ends belong to this process, so the peer's user is the one running the test.
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
    EXPECT_TRUE(AgentSocket::peerIsUser(pair[0], ::getuid()));
    EXPECT_FALSE(AgentSocket::peerIsUser(pair[0], ::getuid() + 1));
    ::close(pair[0]);
    ::close(pair[1]);
    // Not a socket: nobody to trust.
    EXPECT_FALSE(AgentSocket::peerIsUser(::open("/dev/null", O_RDONLY), ::getuid()));
}

// A raw connection to `path`, as a hostile or careless client makes one.
int connectTo(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, QFile::encodeName(path).constData());
    EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    return fd;
}

// Everything the server sends until it closes the connection.
QByteArray readToEnd(int fd)
{
    QByteArray received;
    char buffer[1 << 12];
    const timeval wait{0, 10'000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0)
                received.append(buffer, n);
            return n == 0;
        },
        5000));
    return received;
}

// A server on a socket of its own, answering with the command it was given.
// Sends a request of `command` alone and leaves the reply to be read.
bool sendCommand(QLocalSocket& client, const QString& path, const QString& command)
{
    Request request;
    request.command = command;
    client.connectToServer(path);
    if (!client.waitForConnected(2000))
        return false;
    client.write(AgentProtocol::encode(request));
    return client.flush();
}

// A server on a socket of its own, answering with the command it was given.
class AgentServerTest : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running against a server that is not
    // listening.
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_EQ(m_server.listen(m_path), std::nullopt);
    }

    // Sends `bytes` and returns everything the server sent back before closing.
    QByteArray exchange(const QByteArray& bytes, bool advanceClock = false)
    {
        QLocalSocket client;
        client.connectToServer(m_path);
        EXPECT_TRUE(client.waitForConnected(2000));
        client.write(bytes);
        // Pushes the bytes out now, as the wait below may be for the server to react to them.
        client.flush();
        if (advanceClock) {
            // Once the server has taken the connection, its time runs out.
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_clock.pendingTasks() > 0; }, 5000));
            m_clock.advance(AgentServer::requestTimeout);
        }
        QByteArray received;
        // Runs the event loop, which serves both the client and the server. Data is collected on
        // every round, because a large reply arrives in parts.
        const bool closed = QTest::qWaitFor(
            [&] {
                received += client.readAll();
                return client.state() == QLocalSocket::UnconnectedState;
            },
            5000);
        EXPECT_TRUE(closed);
        // Picks up what came in together with the close, after the last read in the loop.
        return received + client.readAll();
    }

    QTemporaryDir m_home;
    // Built from the temporary folder, so it has to be declared after it. The subfolder does not
    // exist yet, and listening creates it.
    QString m_path = m_home.path() + u"/kestrova/agent.sock"_s;
    FakeClock m_clock;
    QStringList m_handled;
    // Declared last, so it is destroyed first, while the clock and the list its handler writes to
    // still exist.
    AgentServer m_server{[this](const Request& request) {
                             m_handled.append(request.command);
                             return Reply{0, {}, request.command.toUtf8() + request.input};
                         },
                         m_clock};
};

TEST_F(AgentServerTest, ListensOnlyForItsUser)
{
    // Qt's permission flags use one hexadecimal digit per class of user. The mask drops the
    // separate owner digit and leaves user, group and others: 0x0700 gives the user full access
    // and the rest none.
    EXPECT_EQ(QFileInfo(m_home.path() + u"/kestrova"_s).permissions() & 0x0777, 0x0700);
    // Reading and writing for the user only: 0x0600 has no bits for group or others.
    EXPECT_EQ(QFile::permissions(m_path) & 0x0777, 0x0600);
}

TEST_F(AgentServerTest, AnswersARequest)
{
    Request request;
    request.command = u"add"_s;
    request.input = "text";
    const auto reply = AgentProtocol::decodeReply(exchange(AgentProtocol::encode(request)));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->exitCode, 0);
    EXPECT_EQ(reply->output, "addtext");
}

TEST_F(AgentServerTest, AnswersWithAnErrorWhatItCannotCarryOut)
{
    // The error texts depend on the language, so it is fixed before the server words a reply.
    ScopedLanguage english("en");
    // The first two cases are refused from their bytes alone. The third announces 10 bytes and
    // sends 3, so the server keeps waiting and answers only when the clock is moved past its
    // deadline.
    const struct
    {
        QByteArray bytes;
        bool stopsHalfWay;
        QString error;
    } cases[] = {
        {"garbage\n", false, u"Malformed request"_s},
        {QByteArray(AgentProtocol::headerLimit + 10, 'x'), false, u"The request is too large"_s},
        {R"({"command":"add","inputSize":10})"
         "\nabc",
         true, u"The request did not arrive in time"_s},
    };
    for (const auto& c : cases) {
        const auto reply = AgentProtocol::decodeReply(exchange(c.bytes, c.stopsHalfWay));
        ASSERT_TRUE(reply) << c.error.toStdString();
        EXPECT_EQ(reply->exitCode, 1);
        EXPECT_EQ(reply->error, c.error);
    }
    // None of the three requests may have reached the handler, even though each one got a reply.
    EXPECT_TRUE(m_handled.isEmpty());
}

// The command's side: it blocks, so it runs on a thread of its own while the
// test's event loop serves it.
TEST_F(AgentServerTest, TheClientGetsTheReplyOrSaysWhyNot)
{
    ScopedLanguage english("en");
    // Polls the future with a zero wait instead of blocking on it, because the server can answer
    // only while this thread runs its event loop.
    const auto sent = [this](const Request& request, const QString& path) {
        auto future = std::async(std::launch::async, AgentClient::send, request, path);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
            10000));
        return future.get();
    };
    Request add;
    add.command = u"add"_s;
    add.input = QByteArray(1 << 20, 'a'); // more than a socket holds at once
    const auto answered = sent(add, m_path);
    ASSERT_TRUE(std::holds_alternative<Reply>(answered));
    // The whole input must come back behind the command: 3 + 1048576 bytes.
    EXPECT_EQ(std::get<Reply>(answered).output, "add" + add.input);

    // Refused before all of it went out: still told why.
    add.input = QByteArray(AgentProtocol::inputLimit + 1, 'a');
    const auto refused = sent(add, m_path);
    ASSERT_TRUE(std::holds_alternative<Reply>(refused));
    EXPECT_EQ(std::get<Reply>(refused).error, u"The request is too large"_s);

    // With no socket at the path there is no reply at all, so the result holds the other
    // alternative, a failure kind.
    EXPECT_EQ(std::get<AgentClient::Failure>(sent(add, m_home.path() + u"/none.sock"_s)),
              AgentClient::Failure::notRunning);
}

// Clients that connect and then neither send nor read must not hold the
// agent's memory or its socket: a cap on connections, deadlines on both ways.
TEST(AgentServer, ClientsThatNeverReadAreCappedAndDropped)
{
    ScopedLanguage english("en");
    QTemporaryDir home;
    const QString path = home.path() + u"/agent.sock"_s;
    FakeClock clock;
    // A reply far larger than a socket's buffer: it waits on the client.
    AgentServer server(
        [](const Request&) {
            return Reply{0, {}, QByteArray(8 << 20, 'x')};
        },
        clock);
    ASSERT_EQ(server.listen(path), std::nullopt);
    Request print;
    print.command = u"print"_s;
    const QByteArray request = AgentProtocol::encode(print);
    std::vector<int> stuck;
    for (int i = 0; i < AgentServer::maxClients; ++i) {
        stuck.push_back(connectTo(path));
        ASSERT_EQ(::write(stuck.back(), request.constData(), size_t(request.size())),
                  ssize_t(request.size()));
    }
    QTest::qWait(300); // all taken and answered as far as the sockets take

    QLocalSocket refused;
    refused.connectToServer(path);
    ASSERT_TRUE(refused.waitForConnected(2000));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return refused.state() == QLocalSocket::UnconnectedState; }, 5000));
    const auto reply = AgentProtocol::decodeReply(refused.readAll());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->error, u"Too many requests at once"_s);

    clock.advance(AgentServer::replyTimeout);
    QTest::qWait(100);
    for (const int fd : stuck) {
        // Dropped: after what was sent, the stream ends (or breaks).
        const timeval wait{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        char buffer[1 << 16];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        }
        EXPECT_TRUE(got == 0 || errno != EAGAIN) << "the connection is still open";
        ::close(fd);
    }
    QLocalSocket next;
    next.connectToServer(path);
    ASSERT_TRUE(next.waitForConnected(2000));
    next.write(request);
    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            received += next.readAll();
            return next.state() == QLocalSocket::UnconnectedState;
        },
        5000));
    received += next.readAll();
    const auto served = AgentProtocol::decodeReply(received);
    ASSERT_TRUE(served);
    EXPECT_EQ(served->output.size(), 8 << 20);
}

// A handler may turn the event loop (a window shown, the display waited on);
// the client that asked, having shut its sending side, must neither have its
// command run twice nor be used after the server let it go.
TEST(AgentServer, ARequestRunsOnceWhileItsClientGoesAway)
{
    QTemporaryDir home;
    const QString path = home.path() + u"/agent.sock"_s;
    FakeClock clock;
    int runs = 0;
    AgentServer server(
        [&](const Request&) {
            ++runs;
            QTest::qWait(200);
            return Reply{0, {}, "done"};
        },
        clock);
    ASSERT_EQ(server.listen(path), std::nullopt);
    Request copy;
    copy.command = u"copy"_s;
    const QByteArray request = AgentProtocol::encode(copy);
    for (int round = 0; round < 4; ++round) {
        const int fd = connectTo(path);
        ASSERT_EQ(::write(fd, request.constData(), size_t(request.size())),
                  ssize_t(request.size()));
        ::shutdown(fd, SHUT_WR);
        const QByteArray received = readToEnd(fd);
        ::close(fd);
        const auto reply = AgentProtocol::decodeReply(received);
        ASSERT_TRUE(reply) << "round " << round;
        EXPECT_EQ(reply->output, "done");
        EXPECT_EQ(runs, round + 1) << "the command ran more than once";
    }
}

// Out of descriptors, a pending connection keeps the listening socket
// readable: accepting rests instead of spinning, and serves it later.
TEST(AgentServer, RestsWhenNoDescriptorIsLeftAndServesLater)
{
    QTemporaryDir home;
    const QString path = home.path() + u"/agent.sock"_s;
    FakeClock clock;
    AgentServer server([](const Request&) { return Reply{0, {}, "later"}; }, clock);
    ASSERT_EQ(server.listen(path), std::nullopt);
    Request list;
    list.command = u"list"_s;
    const QByteArray request = AgentProtocol::encode(list);
    // One request served first: under UBSan a first check of a type needs a
    // descriptor of its own, which the starved server below would not have.
    const int first = connectTo(path);
    ASSERT_EQ(::write(first, request.constData(), size_t(request.size())), ssize_t(request.size()));
    ASSERT_TRUE(AgentProtocol::decodeReply(readToEnd(first)));
    ::close(first);
    const int fd = connectTo(path);
    ASSERT_EQ(::write(fd, request.constData(), size_t(request.size())), ssize_t(request.size()));

    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int next = ::dup(0); // the lowest free descriptor: the limit takes all from it on
    ::close(next);
    rlimit tight = saved;
    tight.rlim_cur = rlim_t(next);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    QTest::qWait(300);
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    const auto cpuMs = [](const rusage& u) {
        return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000 +
               (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
    };
    EXPECT_LT(cpuMs(after) - cpuMs(before), 150) << "accepting spun while no descriptor was left";

    clock.advance(AgentServer::acceptPause);
    const QByteArray received = readToEnd(fd);
    ::close(fd);
    const auto reply = AgentProtocol::decodeReply(received);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->output, "later");
}

// "open" is answered once the panel has the keyboard: until then the
// client hears nothing, and the server goes on serving others.
TEST(AgentServer, AnAnswerGoesOutWhenItsRequestSaysItIsReady)
{
    QTemporaryDir home;
    const QString path = home.path() + u"/kestrova/agent.sock"_s;
    FakeClock clock;
    std::function<void()> sendOpen;
    AgentServer server(
        [&](const Request& request) {
            AgentServer::Answer answer = Reply{0, {}, request.command.toUtf8()};
            if (request.command == u"open")
                answer.when = [&](std::function<void()> send) { sendOpen = std::move(send); };
            return answer;
        },
        clock);
    ASSERT_EQ(server.listen(path), std::nullopt);

    QLocalSocket waiting;
    ASSERT_TRUE(sendCommand(waiting, path, u"open"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(sendOpen); }, 5000));

    Request list;
    list.command = u"list"_s;
    auto listed = std::async(std::launch::async, AgentClient::send, list, path);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return listed.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        5000));
    EXPECT_EQ(std::get<Reply>(listed.get()).output, "list");
    EXPECT_EQ(waiting.bytesAvailable(), 0);

    sendOpen();
    QByteArray received;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            received += waiting.readAll();
            return waiting.state() == QLocalSocket::UnconnectedState;
        },
        5000));
    const auto reply = AgentProtocol::decodeReply(received + waiting.readAll());
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->output, "open");
}

// A drag runs an event loop of Qt's own: a request that comes meanwhile
// waits for the drop instead of running in the middle of the drag.
TEST_F(AgentServerTest, ARequestDuringADragRunsAfterIt)
{
    std::optional<OwnLoop::Running> dragging(std::in_place);
    QLocalSocket client;
    ASSERT_TRUE(sendCommand(client, m_path, u"delete"_s));
    QTest::qWait(200);
    EXPECT_TRUE(m_handled.isEmpty());
    dragging.reset();
    EXPECT_EQ(m_handled, QStringList{u"delete"_s});
    EXPECT_TRUE(QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 5000));
}

TEST(AgentServer, ReplacesTheSocketOfAnEndedAgent)
{
    QTemporaryDir home;
    const QString path = home.path() + u"/agent.sock"_s;
    // What a killed agent leaves: a socket file nobody listens on.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, QFile::encodeName(path).constData());
    const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Binding creates the socket file, and closing the descriptor does not remove it. A second
    // bind to the same path would fail while the file is there, so the server has to clear it away
    // before it can listen.
    ASSERT_EQ(::bind(stale, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ::close(stale);

    FakeClock clock;
    AgentServer server([](const Request&) { return Reply{0, {}, "here"}; }, clock);
    ASSERT_EQ(server.listen(path), std::nullopt);
    QLocalSocket client;
    client.connectToServer(path);
    // A connection proves more than the file's existence, which the stale socket would also have
    // satisfied.
    EXPECT_TRUE(client.waitForConnected(2000));
}

TEST(AgentSocketPath, IsOwnForAnAgentWithItsOwnDataFolder)
{
    // A runtime folder of the test's own: Qt takes only one that exists,
    // belongs to this user and is private.
    QTemporaryDir runtimeDir;
    ASSERT_TRUE(QFile::setPermissions(runtimeDir.path(), QFileDevice::ReadOwner |
                                                             QFileDevice::WriteOwner |
                                                             QFileDevice::ExeOwner));
    const QString runtimePath = runtimeDir.path();
    // Has to be set before the first path is asked for, as the expected paths are built on this
    // folder.
    ScopedEnv runtime("XDG_RUNTIME_DIR", runtimePath.toUtf8());
    // Without a data folder of its own, the agent uses the plain, fixed name.
    EXPECT_EQ(AgentSocket::path(std::nullopt), runtimePath + u"/kestrova/agent.sock"_s);
    const QString one = AgentSocket::path(u"/tmp/one"_s);
    // Two data folders must lead to two sockets, so that agents working on different data do not
    // answer for each other. The varying part of the name is left open; only its start is checked.
    EXPECT_NE(AgentSocket::path(u"/tmp/two"_s), one);
    EXPECT_TRUE(one.startsWith(runtimePath + u"/kestrova/agent-"_s));
}

} // namespace

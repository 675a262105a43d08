// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What the command line and the running agent say to each other over the
// local socket. A request is one line of JSON (the command and its
// arguments) followed by `inputSize` raw bytes of standard input; a reply is
// one line of JSON (exit status and error message) followed by the raw
// bytes for standard output until the agent closes the connection.
namespace AgentProtocol {

// Beyond these a request is refused: the agent never buffers more.
inline constexpr qsizetype headerLimit = 64 * 1024;
inline constexpr qsizetype inputLimit = 16 * 1024 * 1024;

struct Request
{
    QString command;
    std::optional<int> index; // entry number from 1, as `list` shows it
    std::optional<int> limit;
    QString query;
    bool json = false;
    bool shelf = false;
    bool secret = false; // `add --secret`: the user says the text is a secret
    QString source;      // `import`: the program whose history is read
    QString path;        // `import`: the file, absolute; empty for where the source keeps it
    QString imagesDir;   // `export`/`import --images`: the pictures' folder, absolute
    bool outputIsTerminal = false;
    QByteArray input;
};

struct Reply
{
    int exitCode = 0;
    QString error;
    QByteArray output;
};

QByteArray encode(const Request& request);
QByteArray encode(const Reply& reply);
// Absent when the bytes are not a whole reply.
std::optional<Reply> decodeReply(const QByteArray& bytes);

// Reads one request as its bytes arrive.
class RequestReader
{
public:
    enum class Status
    {
        incomplete,
        complete,
        malformed,
        tooLarge
    };

    Status feed(const QByteArray& bytes);
    const Request& request() const { return m_request; }

private:
    Status parseHeader(qsizetype end);

    QByteArray m_buffer;
    std::optional<qsizetype> m_inputSize;
    Request m_request;
};

} // namespace AgentProtocol

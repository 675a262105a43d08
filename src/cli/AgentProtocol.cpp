// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/AgentProtocol.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace AgentProtocol {

namespace {

// Turns requests and replies into bytes and back: a line of compact JSON, then raw bytes. A reader
// finds the header by the first line break, which compact JSON does not contain because breaks
// inside strings are escaped. RequestReader collects pieces in a buffer until parseHeader() has
// learned the input's size, then waits for that many bytes. A reply carries no size, so
// decodeReply() takes all that follows its header as output.
std::optional<int> optionalInt(const QJsonObject& object, const QString& key, bool& valid)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined())
        return std::nullopt;
    // The range is tested before the conversion to int, which is undefined for numbers that do not
    // fit. A key holding 2.5, -1, null or "3" in quotes clears `valid`; a missing key does not.
    const double number = value.toDouble(-1);
    if (!value.isDouble() || number < 0 || number > 1e9 || number != int(number)) {
        valid = false;
        return std::nullopt;
    }
    return int(number);
}

} // namespace

QByteArray encode(const Request& request)
{
    QJsonObject header{{u"command"_s, request.command},
                       {u"json"_s, request.json},
                       {u"shelf"_s, request.shelf},
                       {u"secret"_s, request.secret},
                       {u"terminal"_s, request.outputIsTerminal},
                       {u"inputSize"_s, double(request.input.size())}};
    if (request.index)
        header.insert(u"index"_s, *request.index);
    if (request.limit)
        header.insert(u"limit"_s, *request.limit);
    for (const auto& [key, value] : {std::pair{u"query"_s, &request.query},
                                     {u"source"_s, &request.source},
                                     {u"path"_s, &request.path},
                                     {u"imagesDir"_s, &request.imagesDir}}) {
        // Empty texts are left out; parseHeader() reads a missing key as an empty string, so the
        // request arrives the same.
        if (!value->isEmpty())
            header.insert(key, *value);
    }
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + request.input;
}

QByteArray encode(const Reply& reply)
{
    const QJsonObject header{{u"exit"_s, reply.exitCode}, {u"error"_s, reply.error}};
    return QJsonDocument(header).toJson(QJsonDocument::Compact) + '\n' + reply.output;
}

std::optional<Reply> decodeReply(const QByteArray& bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    if (end < 0)
        return std::nullopt;
    // A line that is not JSON gives an empty object, which then fails the test for a numeric exit
    // status.
    const QJsonObject header = QJsonDocument::fromJson(bytes.first(end)).object();
    const QJsonValue exitCode = header.value(u"exit"_s);
    if (!exitCode.isDouble())
        return std::nullopt;
    return Reply{exitCode.toInt(), header.value(u"error"_s).toString(), bytes.sliced(end + 1)};
}

RequestReader::Status RequestReader::feed(const QByteArray& bytes)
{
    m_buffer += bytes;
    // True until the header has been parsed; from then on the buffer holds input bytes alone. With
    // an inputSize of 5, a first piece of header, line break and "he" is incomplete at 2 bytes,
    // and a later "llo" completes it.
    if (!m_inputSize) {
        const qsizetype end = m_buffer.indexOf('\n');
        // Without a line break the buffer may reach 65536 bytes; one more is refused, so an
        // endless header cannot grow it further.
        if (end < 0)
            return m_buffer.size() > headerLimit ? Status::tooLarge : Status::incomplete;
        if (end > headerLimit)
            return Status::tooLarge;
        if (const Status status = parseHeader(end); status != Status::complete)
            return status;
        m_buffer.remove(0, end + 1);
    }
    // More bytes than announced are an error, not the start of a second request. With an inputSize
    // of 0 the request is complete right after its header.
    if (m_buffer.size() > *m_inputSize)
        return Status::malformed;
    if (m_buffer.size() < *m_inputSize)
        return Status::incomplete;
    m_request.input = std::exchange(m_buffer, {});
    return Status::complete;
}

RequestReader::Status RequestReader::parseHeader(qsizetype end)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(m_buffer.first(end), &error);
    const QJsonObject header = document.object();
    const QJsonValue command = header.value(u"command"_s);
    const QJsonValue inputSize = header.value(u"inputSize"_s);
    // The command and the input size are required; the other fields fall back to empty, false or
    // absent.
    if (error.error != QJsonParseError::NoError || !command.isString() || !inputSize.isDouble())
        return Status::malformed;
    const double size = inputSize.toDouble();
    // Compared before the conversion, which is undefined beyond the integers.
    if (size > inputLimit)
        return Status::tooLarge;
    // Refuses negative sizes and fractions: 1.5 converts to 1 and no longer matches.
    if (size < 0 || size != qsizetype(size))
        return Status::malformed;
    // Shared by both optionalInt() calls, which can clear it but not set it, so one bad number is
    // enough to refuse the request at the end.
    bool valid = true;
    m_request.command = command.toString();
    m_request.index = optionalInt(header, u"index"_s, valid);
    m_request.limit = optionalInt(header, u"limit"_s, valid);
    m_request.query = header.value(u"query"_s).toString();
    m_request.source = header.value(u"source"_s).toString();
    m_request.path = header.value(u"path"_s).toString();
    m_request.imagesDir = header.value(u"imagesDir"_s).toString();
    m_request.json = header.value(u"json"_s).toBool();
    m_request.shelf = header.value(u"shelf"_s).toBool();
    m_request.secret = header.value(u"secret"_s).toBool();
    m_request.outputIsTerminal = header.value(u"terminal"_s).toBool();
    m_inputSize = qsizetype(size);
    return valid ? Status::complete : Status::malformed;
}

} // namespace AgentProtocol

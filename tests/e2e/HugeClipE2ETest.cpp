// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Huge and hostile clipboard content offered to the real program: each is
// recorded or skipped as the rules say, and the program still answers the
// hot key afterwards. Prints the peak memory and the longest wait for an
// answer from the main thread while the clip was being handled.
#include "CaseName.h"
#include "DataFiles.h"
#include "Program.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace e2e;

// Each case writes its clip to a file, names the type it is offered as and says what must be in
// the history afterwards. The test first proves with a small text that recording works, then
// offers the clip through xclip and keeps timing answers from the command socket. A second small
// text marks the end: once it is in history.json, what lies there besides the two small texts
// belongs to the clip. The memory peak is reset between the first text and the clip, so that order
// has to stay.
struct HugeClip
{
    const char* name;
    QString type;
    // Writes the clip's bytes to the file.
    std::function<bool(const QString& path)> make;
    // What the entry recorded for it must be; absent when it must be skipped.
    std::optional<QString> kind;
    // Called only when kind is set, so the skipped cases can leave it empty.
    std::function<bool(const QJsonObject& entry)> recorded;
};

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A full disk can make write return fewer bytes than asked or -1; comparing the count catches
    // both.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// VmHWM or VmRSS of a process, in MB.
qint64 memoryMb(qint64 pid, const QByteArray& field)
{
    QFile status(u"/proc/%1/status"_s.arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a longer field name with the same start from matching. "VmHWM:  204800
        // kB" leaves "204800 kB", of which the first word divided by 1024 gives 200.
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() / 1024;
    }
    return -1;
}

// Asks the program's command socket for one entry and times the answer,
// which comes from its main thread.
qint64 answerMs(const QString& socket)
{
    // Started before connecting, so the time to be accepted counts as part of the wait.
    QElapsedTimer timer;
    timer.start();
    QLocalSocket connection;
    connection.connectToServer(socket);
    if (!connection.waitForConnected(30000))
        return -1;
    connection.write(R"({"command":"list","limit":1,"inputSize":0})"
                     "\n");
    connection.waitForBytesWritten(30000);
    // The end of the connection marks the end of the answer, whose content is not looked at. The
    // loop goes on after a 30 s timeout, so a very slow answer is measured instead of being cut
    // off.
    while (connection.state() == QLocalSocket::ConnectedState)
        connection.waitForDisconnected(30000);
    return timer.elapsed();
}

bool copyText(const QByteArray& text)
{
    return run(u"xclip"_s, {u"-selection"_s, u"clipboard"_s}, text);
}

class HugeClips : public ::testing::TestWithParam<HugeClip>
{
};

TEST_P(HugeClips, AreRecordedOrSkippedAndTheHotKeyStillWorks)
{
    const HugeClip& clip = GetParam();
    QTemporaryDir home;
    const QString clipPath = home.filePath(u"clip"_s);
    ASSERT_TRUE(clip.make(clipPath));
    const qint64 clipMb = QFileInfo(clipPath).size() / (1024 * 1024);
    const QString dataDir = home.path() + u"/own"_s;

    Program program(home, true);
    const qint64 pid = program.process().processId();
    const auto saved = [&](const QByteArray& text) {
        return e2e::savedHistoryBytes(dataDir).contains(text);
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return copyText("warm up") && QTest::qWaitFor([&] { return saved("warm up"); }, 1500);
        },
        30000));
    QDirIterator sockets(home.path() + u"/kestrova"_s, {u"*.sock"_s}, QDir::System);
    ASSERT_TRUE(sockets.hasNext());
    const QString socket = sockets.next();

    // The peak from here on is the clip's.
    QFile clearRefs(u"/proc/%1/clear_refs"_s.arg(pid));
    ASSERT_TRUE(clearRefs.open(QIODevice::WriteOnly));
    clearRefs.write("5");
    clearRefs.close();
    const qint64 before = memoryMb(pid, "VmRSS");

    qint64 worstMs = 0;
    {
        ASSERT_TRUE(run(u"xclip"_s,
                        {u"-selection"_s, u"clipboard"_s, u"-t"_s, clip.type, u"-i"_s, clipPath}));
        // Long enough for several polls and the whole transfer.
        QElapsedTimer watching;
        watching.start();
        while (watching.elapsed() < 6000) {
            const qint64 ms = answerMs(socket);
            ASSERT_GE(ms, 0) << "no answer";
            worstMs = std::max(worstMs, ms);
            QTest::qWait(20);
        }
        // A later copy reaching the file shows the clip was dealt with.
        ASSERT_TRUE(copyText("after the clip"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return saved("after the clip"); }, 60000));
    }
    const qint64 peak = memoryMb(pid, "VmHWM");

    const auto entries = e2e::savedHistory(dataDir);
    ASSERT_TRUE(entries) << "the history cannot be read";
    QList<QJsonObject> others;
    for (const QJsonValue& entry : *entries) {
        const QString text = entry[u"text"].toString();
        if (text != u"warm up" && text != u"after the clip")
            others.append(entry.toObject());
    }
    if (clip.kind) {
        ASSERT_EQ(others.size(), 1);
        EXPECT_EQ(others.first()[u"kind"].toString(), *clip.kind);
        EXPECT_TRUE(clip.recorded(others.first()))
            << QJsonDocument(others.first()).toJson().left(300).toStdString();
    } else {
        EXPECT_TRUE(others.isEmpty());
    }

    EXPECT_TRUE(QTest::qWaitFor(
        [] {
            run(u"xdotool"_s, {u"key"_s, u"super+shift+v"_s});
            return QTest::qWaitFor([] { return activeWindowName() == u"Kestrova"; }, 1500);
        },
        20000));
    std::printf("huge clip %s: %lld MB offered, %lld MB resident before, peak %lld MB, longest "
                "main-thread answer %lld ms, %s\n",
                clip.name, clipMb, before, peak, worstMs, clip.kind ? "recorded" : "skipped");
}

// Adds whole pieces only, so the result is never longer than size and may be a little shorter. The
// 25-byte text piece fits 1,600,000 times into 40,000,000 bytes with nothing left over. The piece
// must not be empty, or the loop would not end.
QByteArray repeated(const QByteArray& piece, qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    while (bytes.size() + piece.size() <= size)
        bytes += piece;
    return bytes;
}

// Counted in decimal millions, so the printed size, in units of 1024 * 1024 bytes, is 38 MB.
constexpr qsizetype fortyMb = 40 * 1000 * 1000;

INSTANTIATE_TEST_SUITE_P(
    E2E, HugeClips,
    ::testing::Values(
        HugeClip{"Text40MB", u"text/plain"_s,
                 [](const QString& path) {
                     return writeBytes(path, repeated("forty megabytes of text, ", fortyMb));
                 },
                 u"text"_s,
                 [](const QJsonObject& entry) {
                     // The text is plain ASCII, so its number of characters equals the number of
                     // bytes written.
                     return entry[u"text"].toString().size() ==
                            repeated("forty megabytes of text, ", fortyMb).size();
                 }},
        // Small as a file, a gigabyte and more once decoded: refused before decoding.
        HugeClip{"Picture16000Square",
                 u"image/png"_s,
                 [](const QString& path) {
                     // One bit a pixel needs only 32,000,000 bytes here, while four bytes a pixel
                     // would need 1,024,000,000. A single colour also makes the PNG file very
                     // small.
                     QImage image(16000, 16000, QImage::Format_Mono);
                     image.fill(0);
                     return image.save(path, "PNG");
                 },
                 std::nullopt,
                 {}},
        HugeClip{"HundredThousandFiles", u"text/uri-list"_s,
                 [](const QString& path) {
                     QByteArray list;
                     for (int i = 0; i < 100000; ++i)
                         list += "file:///srv/share/file-" + QByteArray::number(i) + ".txt\r\n";
                     return writeBytes(path, list);
                 },
                 u"files"_s,
                 [](const QJsonObject& entry) {
                     // 100,000 paths joined by line breaks have 99,999 breaks between them, so one
                     // lost file or an extra break at the end would show.
                     return entry[u"text"].toString().count(u'\n') == 99999;
                 }},
        HugeClip{"OnlyCombiningMarks", u"text/plain"_s,
                 [](const QString& path) {
                     // U+0301 takes two bytes in UTF-8, so this is 40,000 bytes of accents with no
                     // letter to sit on.
                     return writeBytes(path, QString(20000, QChar(0x0301)).toUtf8());
                 },
                 u"text"_s,
                 [](const QJsonObject& entry) {
                     return entry[u"text"].toString() == QString(20000, QChar(0x0301));
                 }},
        // Decoded with replacement characters, as any reader of the clipboard sees it.
        HugeClip{"InvalidUtf8", u"text/plain"_s,
                 [](const QString& path) {
                     // Three kinds of damage: bytes that UTF-8 never uses, a lead byte followed by
                     // "(" instead of its second byte, and an encoded surrogate.
                     return writeBytes(path, "broken \xff\xfe\xc3( text \xed\xa0\x80 end");
                 },
                 u"text"_s,
                 [](const QJsonObject& entry) {
                     const QString text = entry[u"text"].toString();
                     // The number of replacement characters is left open, as decoders may differ
                     // in how many they put in for one broken sequence.
                     return text.startsWith(u"broken ") && text.endsWith(u" end") &&
                            text.contains(QChar(QChar::ReplacementCharacter));
                 }},
        HugeClip{"PictureThatIsNoPicture",
                 u"image/png"_s,
                 [](const QString& path) {
                     // Begins like a PNG file, but the bytes after the name already differ from
                     // the format's signature, so neither the type nor the first four bytes can be
                     // relied on.
                     return writeBytes(path, repeated("\x89PNG not really ", 1000000));
                 },
                 std::nullopt,
                 {}}),
    CaseName());

} // namespace

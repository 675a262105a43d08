// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "import/HistoryImport.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(KESTROVA_FIXTURES "/") + name;
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a test expects of one entry, in one short line.
std::string described(const ClipItem& item)
{
    QString line;
    switch (item.kind) {
    case ClipKind::text:
        line = u"text "_s + item.text.value_or(QString());
        break;
    case ClipKind::files:
        line = u"files "_s + item.paths().join(u'|');
        break;
    case ClipKind::image:
        line = u"image %1x%2"_s.arg(item.imageSize->width).arg(item.imageSize->height);
        break;
    }
    if (item.pinned)
        line += u" (pinned)"_s;
    return line.toStdString();
}

struct RealFile
{
    std::string name;
    ImportSource source;
    QString path;                     // inside the fixtures folder
    std::vector<std::string> entries; // newest first
    int secrets = 0;
    int passedOver = 0;
};

// The 1,140 bytes a later CopyQ keeps in a file of its own.
std::string longCopyqText()
{
    std::string text = "text ";
    for (int i = 0; i < 20; ++i)
        text += "line of a long text that crosses the 1024-byte threshold\n";
    return text;
}

class RealFiles : public ::testing::TestWithParam<RealFile>
{
};

// Files the programs themselves wrote (or made from the format's public
// description where the program cannot run here), read in full.
TEST_P(RealFiles, AreReadInTheirOrderWithPinsAndSecretsLeftOut)
{
    const RealFile& row = GetParam();
    const auto prepared =
        HistoryImport::prepare(row.source, fixture(row.path), {}, SecretRule::protect);
    ASSERT_TRUE(std::holds_alternative<HistoryIntake::Prepared>(prepared))
        << std::get<ImportRefusal>(prepared).reason.toStdString();
    const auto& result = std::get<HistoryIntake::Prepared>(prepared);
    std::vector<std::string> lines;
    for (const ClipItem& item : result.items)
        lines.push_back(described(item));
    EXPECT_EQ(lines, row.entries);
    EXPECT_EQ(result.counts.secrets, row.secrets);
    EXPECT_EQ(result.counts.passedOver, row.passedOver);
    EXPECT_EQ(result.counts.pictures, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, RealFiles,
    ::testing::Values(
        RealFile{"CopyqTab",
                 ImportSource::copyq,
                 u"copyq/copyq_tab_aW1wb3J0.dat"_s,
                 {"text pinned note (pinned)", "files /tmp/a.txt|/tmp/b c.txt", "image 4x4",
                  "text captured\nvia clipboard", "text Привет, мир 👋", "text plain ascii text"},
                 1},
        RealFile{
            "CopyqEmptyTab", ImportSource::copyq, u"copyq/copyq_tab_JmNsaXBib2FyZA==.dat"_s, {}},
        RealFile{"CopyqLargeItemInItsOwnFile",
                 ImportSource::copyq,
                 u"copyq8/copyq_tab_JmNsaXBib2FyZA==.dat"_s,
                 {longCopyqText(), "text small inline text"}},
        RealFile{"KlipperPlasma5",
                 ImportSource::klipper,
                 u"klipper/history2.lst"_s,
                 {"text second text — Ünïcödé 👋", "image 4x4", "files /tmp/a.txt|/tmp/b c.txt",
                  "text first text"}},
        RealFile{"KlipperPlasma6",
                 ImportSource::klipper,
                 u"klipper/history3.sqlite"_s,
                 {"text second text — Ünïcödé 👋", "image 4x4", "files /tmp/a.txt|/tmp/b c.txt",
                  "text first text (pinned)"}},
        RealFile{"ClipboardIndicator",
                 ImportSource::clipboardIndicator,
                 u"clipboard-indicator/registry.txt"_s,
                 {"text Привет, мир 👋\nsecond line \"quoted\"", "image 4x4",
                  "text favourite note (pinned)", "text plain ascii text"}},
        RealFile{"GpasteHistory",
                 ImportSource::gpaste,
                 u"gpaste/history.xml"_s,
                 {"files /tmp/a.txt|/tmp/b c.txt", "image 4x4", "text a <b> & \"c\" ]]> d",
                  "text Привет, мир 👋", "text plain ascii text"}}),
    CaseName());

struct BadFile
{
    std::string name;
    ImportSource source;
    QByteArray bytes;
};

class BadFiles : public ::testing::TestWithParam<BadFile>
{
};

QByteArray truncated(const QString& path)
{
    const QByteArray whole = bytesOf(fixture(path));
    return whole.left(whole.size() / 2);
}

// A damaged, empty, cut short or hostile file is refused as a whole, with a
// reason, and is left as it was.
TEST_P(BadFiles, AreRefusedWithAReasonAndLeftAsTheyWere)
{
    const BadFile& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(u"source"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(row.bytes);
    file.close();
    const auto prepared = HistoryImport::prepare(row.source, path, {}, SecretRule::protect);
    ASSERT_TRUE(std::holds_alternative<ImportRefusal>(prepared));
    EXPECT_TRUE(std::get<ImportRefusal>(prepared).reason.startsWith(path));
    EXPECT_EQ(bytesOf(path), row.bytes);
}

QByteArray copyqHeader(qint32 items)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(items, bytes.data());
    return bytes;
}

// One CopyQ item whose text claims to unpack to 4 GB.
QByteArray copyqCompressionBomb()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    QByteArray bomb(4, '\xff');
    bomb += QByteArray(16, 'x');
    out << qint32(1) << qint32(-2) << qint32(1) << u"8plain"_s << true << bomb;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, BadFiles,
    ::testing::Values(
        BadFile{"CopyqEmpty", ImportSource::copyq, {}},
        BadFile{"CopyqCutShort", ImportSource::copyq, truncated(u"copyq/copyq_tab_aW1wb3J0.dat"_s)},
        // Two billion items in four bytes: nothing is reserved for them.
        BadFile{"CopyqHugeCount", ImportSource::copyq, copyqHeader(0x7fffffff)},
        BadFile{"CopyqNotATab", ImportSource::copyq, "<history/>"},
        BadFile{"CopyqCompressionBomb", ImportSource::copyq, copyqCompressionBomb()},
        BadFile{"GpasteCutShort", ImportSource::gpaste, truncated(u"gpaste/history.xml"_s)},
        BadFile{"GpasteEmpty", ImportSource::gpaste, {}},
        BadFile{"GpasteOtherXml", ImportSource::gpaste, "<?xml version=\"1.0\"?><html/>"},
        BadFile{"KlipperEmpty", ImportSource::klipper, {}},
        BadFile{"KlipperWrongChecksum", ImportSource::klipper,
                QByteArray::fromHex("000000010000000400000000")},
        BadFile{"IndicatorNotJson", ImportSource::clipboardIndicator, "[{\"contents\": "},
        BadFile{"IndicatorObject", ImportSource::clipboardIndicator, "{}"},
        BadFile{"KestrovaNotAnExport", ImportSource::kestrova, "[{\"kind\": \"text\"}]"},
        BadFile{"KestrovaEmpty", ImportSource::kestrova, {}}),
    CaseName());

struct OutsidePicture
{
    std::string name;
    ImportSource source;
    QString file;           // the source file's name
    QByteArray text;        // its contents, naming the picture
    QString picturesFolder; // where the source keeps its pictures, inside the folder
};

class PicturesOutsideTheirFolder : public ::testing::TestWithParam<OutsidePicture>
{
};

// A picture named by a path that leads out of the source's own folder is
// not read, even where a picture lies there: it counts as unreadable.
TEST_P(PicturesOutsideTheirFolder, AreNotRead)
{
    const OutsidePicture& row = GetParam();
    QTemporaryDir dir;
    const QDir root(dir.path());
    root.mkpath(u"source/"_s + row.picturesFolder);
    root.mkpath(u"outside"_s);
    QFile::copy(fixture(u"red_blue_4x4.png"_s), root.filePath(u"outside/secret.png"_s));
    QFile file(root.filePath(u"source/"_s + row.file));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(row.text).replace("OUTSIDE", root.filePath(u"outside"_s).toUtf8()));
    file.close();

    const auto prepared = HistoryImport::prepare(row.source, file.fileName(),
                                                 root.filePath(u"source/"_s + row.picturesFolder),
                                                 SecretRule::protect);
    ASSERT_TRUE(std::holds_alternative<HistoryIntake::Prepared>(prepared));
    const auto& result = std::get<HistoryIntake::Prepared>(prepared);
    EXPECT_TRUE(result.items.isEmpty());
    EXPECT_EQ(result.counts.pictures, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PicturesOutsideTheirFolder,
    ::testing::Values(
        OutsidePicture{"GpasteAbsolutePath", ImportSource::gpaste, u"history.xml"_s,
                       "<history version=\"2.0\"><item kind=\"Image\" uuid=\"u\">"
                       "<value><![CDATA[OUTSIDE/secret.png]]></value></item></history>",
                       u"images"_s},
        OutsidePicture{
            "IndicatorRelativePath", ImportSource::clipboardIndicator, u"registry.txt"_s,
            R"([{"favorite":false,"mimetype":"image/png","contents":"../outside/secret.png"}])",
            u"."_s},
        OutsidePicture{"KestrovaExportName", ImportSource::kestrova, u"export.json"_s,
                       R"([{"id":"2b6c1f7e-5f0e-4c41-9d2a-3f1c8d7b6a50","kind":"image",)"
                       R"("imageName":"../outside/secret.png","date":"2026-01-01T00:00:00Z",)"
                       R"("pinned":false,"hash":"i:00"}])",
                       u"images"_s}),
    CaseName());

} // namespace

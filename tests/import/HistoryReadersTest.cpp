// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseName.h"
#include "import/HistoryImport.h"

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

INSTANTIATE_TEST_SUITE_P(
    Sources, BadFiles,
    ::testing::Values(
        BadFile{"CopyqEmpty", ImportSource::copyq, {}},
        BadFile{"CopyqCutShort", ImportSource::copyq, truncated(u"copyq/copyq_tab_aW1wb3J0.dat"_s)},
        // Two billion items in four bytes: nothing is reserved for them.
        BadFile{"CopyqHugeCount", ImportSource::copyq, copyqHeader(0x7fffffff)},
        BadFile{"CopyqNotATab", ImportSource::copyq, "<history/>"},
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

} // namespace

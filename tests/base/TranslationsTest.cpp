// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of the sources must be translated in every shipped language:
// lupdate, the tool the build uses, brings a copy of each committed .ts file
// up to date with the sources, and whatever it had to add or left empty is
// missing.

#include "base/Lang.h"

#include "CaseName.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString translations = QStringLiteral(KESTROVA_SOURCE_DIR "/translations");
const QString sources = QStringLiteral(KESTROVA_SOURCE_DIR "/src");

QString tsFile(const QString& code)
{
    return translations + u"/kestrova_"_s + code + u".ts"_s;
}

// "context: source" of each message of `ts` without a finished translation.
QStringList untranslated(const QString& ts)
{
    QFile file(ts);
    if (!file.open(QIODevice::ReadOnly))
        return {u"cannot read "_s + ts};
    QStringList missing;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool finished = true;
    bool empty = true;
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement() && name == u"name") {
            context = xml.readElementText();
        } else if (xml.isStartElement() && name == u"message") {
            source.clear();
            finished = true;
            empty = true;
        } else if (xml.isStartElement() && name == u"source") {
            source = xml.readElementText();
        } else if (xml.isStartElement() && name == u"translation") {
            const auto type = xml.attributes().value(QLatin1String("type"));
            if (type == u"vanished" || type == u"obsolete") {
                xml.skipCurrentElement();
                source.clear();
                continue;
            }
            finished = type.isEmpty();
            // Plural forms are elements of their own; each must be filled.
            while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != u"translation") {
                if (xml.isCharacters() && !xml.isWhitespace())
                    empty = false;
                if (xml.isStartElement() && xml.name() == u"numerusform") {
                    if (xml.readElementText().isEmpty())
                        finished = false;
                    else
                        empty = false;
                }
            }
        } else if (xml.isEndElement() && name == u"message" && !source.isEmpty() &&
                   (!finished || empty)) {
            missing << context + u": "_s + source;
        }
    }
    if (xml.hasError())
        missing << ts + u": "_s + xml.errorString();
    return missing;
}

// Updates a copy of the committed `code` translation from `from` (a folder
// of sources) and tells what it lacks.
QStringList missingIn(const QString& code, const QString& from)
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(tsFile(code)).fileName());
    if (!QFile::copy(tsFile(code), copy))
        return {u"cannot copy "_s + tsFile(code)};
    QStringList arguments{u"-silent"_s, u"-no-obsolete"_s, u"-locations"_s, u"none"_s};
    // English is the sources' language: its file holds only plural forms.
    if (code == u"en")
        arguments << u"-pluralonly"_s;
    arguments << from << u"-ts"_s << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(KESTROVA_LUPDATE), arguments);
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0)
        return {u"lupdate failed: "_s + QString::fromLocal8Bit(lupdate.readAllStandardError())};
    return untranslated(copy);
}

TEST(Translations, OneFilePerShippedLanguage)
{
    QStringList codes;
    for (const QString& file : QDir(translations).entryList({u"kestrova_*.ts"_s}, QDir::Files))
        codes << file.mid(9).chopped(3);
    QStringList shipped = Lang::shipped();
    shipped.sort();
    codes.sort();
    EXPECT_EQ(codes, shipped) << "each .ts file is built into the program";
}

struct LanguageCase
{
    const char* name;
    QString code;
};

class Translation : public ::testing::TestWithParam<LanguageCase>
{
};

TEST_P(Translation, HasEveryTextOfTheSources)
{
    const QStringList missing = missingIn(GetParam().code, sources);
    EXPECT_TRUE(missing.isEmpty())
        << "not translated in " << tsFile(GetParam().code).toStdString() << ":\n"
        << missing.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, Translation,
                         ::testing::Values(LanguageCase{"Russian", u"ru"_s},
                                           LanguageCase{"Ukrainian", u"uk"_s},
                                           LanguageCase{"EnglishPlurals", u"en"_s}),
                         CaseName());

// The check itself: a text added to the sources and translated nowhere.
TEST(Translations, ANewTextNobodyTranslatedIsMissing)
{
    QTemporaryDir dir;
    QFile probe(dir.filePath(u"Probe.cpp"_s));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    probe.write("QString a() { return QCoreApplication::translate(\"Probe\", \"Brand new\"); }\n"
                "QString b(int n) { return QCoreApplication::translate(\"Probe\", \"%n new\", "
                "nullptr, n); }\n");
    probe.close();
    const QStringList missing = missingIn(u"ru"_s, dir.path());
    EXPECT_TRUE(missing.contains(u"Probe: Brand new"_s)) << missing.join(u'\n').toStdString();
    EXPECT_TRUE(missing.contains(u"Probe: %n new"_s)) << missing.join(u'\n').toStdString();
    EXPECT_EQ(missingIn(u"en"_s, dir.path()), QStringList{u"Probe: %n new"_s})
        << "English needs only the plural";
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How long recognising a secret takes per copied text, and how often an
// ordinary text is taken for one: over the sample history, and over a
// corpus of prose and code read from the folders given (every line, and
// every word of it, as a user might copy either).
//   secret_bench [FOLDER…]   default: /usr/share/doc /usr/include
#include "SampleHistory.h"
#include "text/SecretText.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

struct Tally
{
    qint64 texts = 0;
    qint64 caught = 0;
    std::vector<double> micros;
    QStringList examples;

    void check(const QString& text)
    {
        const auto start = std::chrono::steady_clock::now();
        const auto kind = SecretText::recognize(text);
        micros.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        ++texts;
        if (!kind)
            return;
        ++caught;
        if (examples.size() < 40)
            examples.append(SecretText::name(*kind) + u": " + text.left(100));
    }

    void report(const char* what)
    {
        std::sort(micros.begin(), micros.end());
        const auto at = [&](double share) {
            return micros.empty() ? 0.0 : micros[size_t(share * double(micros.size() - 1))];
        };
        std::printf("%s: %lld texts, %lld taken for secrets (%.4f%%), median %.2f us, p99 %.2f "
                    "us, max %.1f us\n",
                    what, texts, caught, texts ? 100.0 * double(caught) / double(texts) : 0.0,
                    at(0.5), at(0.99), micros.empty() ? 0.0 : micros.back());
        for (const QString& example : std::as_const(examples))
            std::printf("    %s\n", qPrintable(example));
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("KESTROVA_LANG", "en");

    Tally history;
    for (const ClipItem& item : sampleHistory())
        history.check(item.text.value_or(QString()));
    history.report("sample history");

    // A kilobyte of prose, and 16 MB of it: the head is all that is read.
    QString prose;
    while (prose.size() < 1024)
        prose += u"The meeting moved to Thursday at 10:30, room 4B; bring the Q3 figures. "_s;
    prose.truncate(1024);
    Tally kilobyte;
    for (int i = 0; i < 10000; ++i)
        kilobyte.check(prose);
    kilobyte.report("1 KB text");
    Tally huge;
    const QString sixteen = prose.repeated(16 * 1024);
    for (int i = 0; i < 100; ++i)
        huge.check(sixteen);
    huge.report("16 MB text");

    QStringList folders = app.arguments().mid(1);
    if (folders.isEmpty())
        folders = {QStringLiteral("/usr/share/doc"), QStringLiteral("/usr/include")};
    Tally lines;
    Tally words;
    qint64 files = 0;
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (const QString& folder : std::as_const(folders)) {
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.endsWith(u".gz") || it.fileInfo().size() > 2 * 1024 * 1024)
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            if (bytes.contains('\0'))
                continue; // not text
            ++files;
            for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
                if (line.trimmed().isEmpty())
                    continue;
                lines.check(line);
                for (const QString& word : line.split(space, Qt::SkipEmptyParts))
                    words.check(word);
            }
        }
    }
    std::printf("corpus: %lld files under %s\n", files, qPrintable(folders.join(u", ")));
    lines.report("corpus lines");
    words.report("corpus words");
    return 0;
}

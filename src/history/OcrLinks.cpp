#include "history/OcrLinks.h"

#include <QRegularExpression>

namespace {

constexpr qsizetype maxLinks = 4;

enum class Kind
{
    web,
    www,
    mail,
    phone
};

struct Match
{
    qsizetype start;
    qsizetype length;
    Kind kind;
};

// Addresses often end a sentence; the closing mark is not part of them.
QString withoutTrailingPunctuation(QString text)
{
    while (!text.isEmpty() && QStringView(u".,;:!?)]}'\"»").contains(text.back()))
        text.chop(1);
    return text;
}

QList<Match> findAll(const QString& text)
{
    static const std::pair<QRegularExpression, Kind> patterns[] = {
        {QRegularExpression(QStringLiteral(R"(\b[A-Za-z][A-Za-z0-9+.\-]*://[^\s<>"]+)")),
         Kind::web},
        {QRegularExpression(QStringLiteral(R"(\bwww\.[^\s<>"]+\.[^\s<>"]+)"),
                            QRegularExpression::CaseInsensitiveOption),
         Kind::www},
        {QRegularExpression(QStringLiteral(R"([A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})")),
         Kind::mail},
        {QRegularExpression(QStringLiteral(R"(\+?\(?\d[\d\s\-().]{5,}\d)")), Kind::phone},
    };
    QList<Match> found;
    for (const auto& [pattern, kind] : patterns) {
        auto it = pattern.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            qsizetype length = m.capturedLength();
            if (kind == Kind::web || kind == Kind::www)
                length = withoutTrailingPunctuation(m.captured()).size();
            found.append({m.capturedStart(), length, kind});
        }
    }
    // Text order; where two overlap, the earlier (then the longer) wins.
    std::sort(found.begin(), found.end(), [](const Match& a, const Match& b) {
        return a.start != b.start ? a.start < b.start : a.length > b.length;
    });
    QList<Match> kept;
    for (const Match& m : std::as_const(found)) {
        if (kept.isEmpty() || m.start >= kept.last().start + kept.last().length)
            kept.append(m);
    }
    return kept;
}

} // namespace

namespace OCR {

QList<Link> links(const QString& text)
{
    if (text.isEmpty())
        return {};
    QList<Link> web, mail, phones;
    for (const Match& m : findAll(text)) {
        const QString matched = text.mid(m.start, m.length);
        switch (m.kind) {
        case Kind::web:
        case Kind::www: {
            const QUrl url(m.kind == Kind::www ? u"http://" + matched : matched, QUrl::StrictMode);
            if (!url.isValid())
                break;
            if (url.scheme() == u"mailto")
                mail.append({matched, url});
            else
                web.append({url.host().isEmpty() ? matched : url.host(), url});
            break;
        }
        case Kind::mail:
            mail.append({matched, QUrl(u"mailto:" + matched)});
            break;
        case Kind::phone: {
            const QString number = matched.trimmed();
            QString digits;
            for (const QChar c : number) {
                if (c.isDigit())
                    digits += c;
            }
            const bool plus = number.startsWith(u'+');
            const bool accepted = (plus && digits.size() >= 10 && digits.size() <= 15) ||
                                  (number.startsWith(u'8') && digits.size() == 11);
            const QUrl url(u"tel:" + (plus ? QStringLiteral("+") : QString()) + digits,
                           QUrl::StrictMode);
            if (accepted && url.isValid())
                phones.append({number, url});
            break;
        }
        }
    }
    return (web + mail + phones).mid(0, maxLinks);
}

} // namespace OCR

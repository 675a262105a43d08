// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text/Tracking.h"

#include <QSet>
#include <QStringList>

namespace {

// Strips known tracking parameters from a link's query and leaves the rest as it was written.
// clean() splits the encoded query at each '&', asks isTracking() about the decoded, lower-cased
// name together with the host, and joins the surviving items in their old order:
// "a=1&utm_source=x&b=2" becomes "a=1&b=2". params() holds names that count on every host, while
// isTracking() adds a prefix and a few names that count only on certain hosts.
const QSet<QString>& params()
{
    static const QSet<QString> names = [] {
        QSet<QString> built;
        for (const char* name :
             {"fbclid",     "gclid",       "dclid",      "gbraid",  "wbraid", "yclid",
              "ysclid",     "msclkid",     "mc_cid",     "mc_eid",  "igshid", "igsh",
              "_hsenc",     "_hsmi",       "ref_src",    "ref_url", "spm",    "vero_id",
              "oly_enc_id", "oly_anon_id", "rb_clickid", "s_cid",   "twclid", "ttclid",
              "_openstat",  "trk",         "trkcampaign"})
            built.insert(QString::fromLatin1(name));
        return built;
    }();
    return names;
}

bool isTracking(const QString& name, const QString& host)
{
    // These comparisons are case-sensitive, so name and host must arrive in lower case.
    if (name.startsWith(u"utm_") || params().contains(name))
        return true;
    // A substring test, so "youtu" matches both the short and the full host name.
    if (name == u"si")
        return host.contains(u"youtu") || host.contains(u"spotify");
    return name == u"feature" && host.contains(u"youtu");
}

} // namespace

namespace Tracking {

std::optional<QUrl> clean(const QUrl& url)
{
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    // Work on the query as written, so every kept item keeps its exact encoding.
    const QString query = url.query(QUrl::FullyEncoded);
    // A link ending in a bare "?" has a query, but an empty one.
    if (query.isEmpty())
        return std::nullopt;
    const QString host = url.host().toLower();
    QStringList kept;
    bool dropped = false;
    for (const QString& item : query.split(u'&')) {
        // An item without '=' is taken whole as the name.
        const QString encodedName = item.section(u'=', 0, 0);
        const QString name = QUrl::fromPercentEncoding(encodedName.toUtf8()).toLower();
        if (isTracking(name, host))
            dropped = true;
        else
            kept.append(item);
    }
    if (!dropped)
        return std::nullopt;
    QUrl cleaned = url;
    // A null query removes the "?" as well.
    cleaned.setQuery(kept.isEmpty() ? QString() : kept.join(u'&'));
    if (!cleaned.isValid())
        return std::nullopt;
    return cleaned;
}

} // namespace Tracking

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/PreviewPane.h"

#include "base/Graphemes.h"
#include "base/Settings.h"
#include "history/ClipStore.h"
#include "history/OcrLinks.h"
#include "notch/KeyTable.h"
#include "notch/NotchModel.h"
#include "notch/SmartCache.h"
#include "text/DisplayHost.h"
#include "text/TextTransform.h"
#include "views/Chip.h"
#include "views/ClipRowText.h"
#include "views/Colors.h"
#include "views/Fonts.h"
#include "views/PreviewParts.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace PreviewParts;

namespace {

// Shows one clip as a widget tree that is thrown away and built again whenever something it
// displays changes. setItem and two signals, one from the smart cache and one from the model, lead
// to rebuild(), which stacks an optional banner, one card picked by the clip's nature, optional
// transform chips and the details line. When the same entry comes back unchanged, only the details
// line is refreshed. The chips hold their own copies of what they paste or open, so their
// callbacks do not read m_item.
constexpr qsizetype plainTextLimit = 20000;

QColor colorOf(const SmartColor& c)
{
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

// Children top to bottom; `fill`, one of them, takes the height left over,
// else the space stays empty below them.
QWidget* stack(const QList<QWidget*>& children, int spacing, QWidget* fill = nullptr)
{
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // Null children are skipped, so a caller can pass a part that may be missing, such as the
    // tracking note or the email chip, without testing it first.
    for (QWidget* child : children)
        if (child)
            layout->addWidget(child, child == fill ? 1 : 0);
    // This stretch is then the last item of the layout; fileList counts on that when it inserts
    // rows later.
    if (!fill)
        layout->addStretch();
    return box;
}

QColor blueGlobe()
{
    QColor blue = Colors::blue;
    blue.setAlphaF(0.9f);
    return blue;
}

QString iconForScheme(const QString& scheme)
{
    if (scheme == u"tel")
        return u"phone"_s;
    if (scheme == u"mailto")
        return u"envelope"_s;
    return u"link"_s;
}

} // namespace

PreviewPane::PreviewPane(const ViewContext& context, QWidget* parent)
    : QWidget(parent), m_context(context)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(0);
    // A text shown before the spelling dictionaries opened may have a
    // wrong-layout suggestion now.
    connect(&m_context.smart, &SmartCache::layoutChecksReady, this, [this] {
        if (m_item && m_item->kind == ClipKind::text)
            rebuild();
    });
    // The Show chip only sets the flag in the model. The redraw comes back through this signal, so
    // a change of the flag made elsewhere updates the pane too.
    connect(&m_context.model, &NotchModel::secretRevealedChanged, this, [this] {
        if (m_item && m_item->secret)
            rebuild();
    });
}

void PreviewPane::setItem(std::optional<ClipItem> item)
{
    // False as well when there is no new item or no old one, so clearing the selection also hides
    // a revealed secret.
    const bool sameEntry = item && m_item && item->id == m_item->id;
    // What was shown of one secret is never shown of the next.
    if (!sameEntry)
        m_context.model.setSecretRevealed(false);
    // For one entry only these two fields are compared. Recognised text that arrives later
    // replaces the progress line, and pinning changes the note under a secret. A card that shows
    // some other changeable field needs it added here. The comparison must come before the move
    // below, which overwrites the old item.
    const bool same =
        sameEntry && item->ocrText == m_item->ocrText && item->pinned == m_item->pinned;
    m_item = std::move(item);
    // Without content there is nothing to refresh, so even an unchanged entry is built.
    if (!same || !m_content)
        rebuild();
    else if (m_details) // the same entry shown again: its age has moved on
        m_details->setText(details(*m_item, m_context.now()));
}

QString PreviewPane::details(const ClipItem& item, const QDateTime& now)
{
    QStringList parts;
    if (item.app && !item.app->isEmpty())
        //: where the entry was copied: the name of an app
        parts << tr("from %1").arg(*item.app);
    parts << ClipRowText::age(item.date, now);
    // A secret's length is part of what it gives away.
    if (item.kind == ClipKind::text && !item.secret)
        parts << tr("%n chars", nullptr, int(Graphemes::count(item.text.value_or(QString()))));
    // Joined at the end, so a missing part leaves no stray dot: an image without an app gives its
    // age alone.
    return parts.join(u" · "_s);
}

void PreviewPane::rebuild()
{
    // This also destroys the label m_details points to, so both pointers are cleared before the
    // early return. With no item the pane stays empty.
    delete m_content;
    m_content = nullptr;
    m_details = nullptr;
    if (!m_item)
        return;
    const ClipItem& item = *m_item;
    QList<QWidget*> parts;
    if (item.kind == ClipKind::text) {
        // The banner's callback takes a copy of the fix, since the optional here is gone once
        // rebuild() returns.
        if (const auto fix = m_context.smart.layoutFix(item)) {
            parts << layoutBanner(*fix,
                                  [this, text = *fix] { m_context.actions.pasteText(text, true); });
        }
    }
    // The secret is tested before the kind, so a secret text goes to the card that masks it and
    // never to textCard. Any kind other than text and image ends in fileList.
    QWidget* card = item.secret                    ? secretCard(item)
                    : item.kind == ClipKind::text  ? textCard(item)
                    : item.kind == ClipKind::image ? imageCard(item)
                                                   : fileList(item);
    parts << card;
    // Transforms are offered for ordinary text only: a smart card brings its own chips, and a
    // secret gets none.
    if (item.kind == ClipKind::text && item.text && !item.secret && !m_context.smart.smart(item))
        parts << transforms(*item.text);
    m_details = label(details(item, m_context.now()), Fonts::system(10.5), Colors::white(0.4));
    parts << m_details;

    m_content = new QWidget(this);
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    // Only the card stretches, so the banner, the chips and the details line keep their own
    // heights and the details stay at the bottom.
    for (QWidget* part : parts)
        layout->addWidget(part, part == card ? 1 : 0);
    static_cast<QVBoxLayout*>(this->layout())->addWidget(m_content);
    // A child made while its parent is already visible starts out hidden.
    m_content->show();
}

QWidget* PreviewPane::textCard(const ClipItem& item)
{
    const QString text = item.text.value_or(QString());
    const auto smart = m_context.smart.smart(item);
    // Only the display is cut to the limit; the transform chips still work on the whole text.
    if (!smart)
        return textView(text.left(plainTextLimit), Fonts::system(12.5), Colors::white(0.9));
    if (const auto* color = std::get_if<SmartColor>(&smart->value)) {
        // Returns a callback that owns its string. The colour lives in the local `smart`, which is
        // gone by the time a row is clicked.
        const auto paste = [this](QString value) {
            return [this, value] { m_context.actions.pasteText(value, true); };
        };
        return stack({swatch(colorOf(*color)),
                      valueRow(u"HEX"_s, color->hex(), paste(color->hex())),
                      valueRow(u"RGB"_s, color->rgb(), paste(color->rgb())),
                      valueRow(u"HSL"_s, color->hsl(), paste(color->hsl()))},
                     10);
    }
    if (const auto* math = std::get_if<SmartMath>(&smart->value)) {
        // The expression is item 0 and the result item 1, so the spacing inserted at index 2 lands
        // just before the chip.
        QWidget* box = stack(
            {label(text.trimmed(), Fonts::system(15), Colors::white(0.5), false, 3),
             fittedLabel(u"= "_s + math->result, Fonts::system(34, QFont::DemiBold),
                         Colors::white(1), 0.4),
             new Chip(tr("Paste Result"), u"equal"_s, std::nullopt,
                      [this, value = math->result] { m_context.actions.pasteText(value, true); })},
            6);
        // The chip sits a little apart from the result.
        static_cast<QVBoxLayout*>(box->layout())->insertSpacing(2, 4);
        return box;
    }
    if (const auto* link = std::get_if<SmartUrl>(&smart->value)) {
        QList<QWidget*> chips = {
            //: a chip: open the link in the browser
            new Chip(tr("Open"), u"safari"_s, std::nullopt,
                     [this, url = link->url] { m_context.actions.open(url); })};
        // Fully encoded, so a space in the link is pasted as %20 and the address stays in one
        // piece.
        if (link->clean)
            chips << new Chip(tr("No Tracking"), u"eye.slash"_s, std::nullopt,
                              [this, clean = link->clean->toString(QUrl::FullyEncoded)] {
                                  m_context.actions.pasteText(clean, true);
                              });
        QLabel* host =
            label(DisplayHost::of(link->url), Fonts::system(17, QFont::DemiBold), Colors::white(1));
        host->setWordWrap(false);
        QLabel* address = middleCutLabel(link->url.toString(QUrl::FullyEncoded),
                                         Fonts::system(11.5), Colors::white(0.55), true, 6);
        QWidget* note = nullptr;
        // Stays null when the cleaned link equals the copied one, and stack() then leaves the line
        // out.
        if (link->clean && *link->clean != link->url)
            note = label(tr("This link has tracking tags (utm etc.) — “No Tracking” pastes a clean "
                            "one."),
                         Fonts::system(10.5), Colors::white(0.4));
        return stack(
            {row({glyph(u"globe"_s, blueGlobe(), 18), host}, 8), address, row(chips, 6), note}, 8);
    }
    if (const auto* json = std::get_if<SmartJson>(&smart->value)) {
        QWidget* chips =
            //: a chip: paste the JSON indented, one value a line
            row({new Chip(tr("Pretty"), u"text.alignleft"_s, std::nullopt,
                          [this, v = json->pretty] { m_context.actions.pasteText(v, true); }),
                 new Chip(tr("One Line"), u"arrow.left.and.right"_s, std::nullopt,
                          [this, v = json->compact] { m_context.actions.pasteText(v, true); })},
                6);
        QWidget* pretty = code(json->pretty);
        // The code box takes the spare height, which keeps the two chips below it in view.
        return stack({pretty, chips}, 8, pretty);
    }
    if (const auto* email = std::get_if<SmartEmail>(&smart->value)) {
        QWidget* chip = nullptr;
        // Strict parsing refuses an address with characters a URL may not hold, where the tolerant
        // mode would try to mend it. The chip is then left out and only the address is shown.
        const QUrl mail(u"mailto:"_s + email->address, QUrl::StrictMode);
        if (mail.isValid())
            chip = new Chip(tr("Write Email"), u"envelope"_s, std::nullopt,
                            [this, mail] { m_context.actions.open(mail); });
        return stack(
            {label(email->address, Fonts::system(16, QFont::Medium), Colors::white(1), true), chip},
            8);
    }
    // Reached by a smart value that none of the branches above picked out.
    return code(text);
}

QWidget* PreviewPane::secretCard(const ClipItem& item)
{
    // Read once for the whole card, so the text, the chip's title and what a click will do agree.
    // The click sets the opposite of the state the card was built in.
    const bool revealed = m_context.model.secretRevealed();
    const QString text = item.text.value_or(QString());
    QWidget* shown =
        revealed ? textView(text.left(plainTextLimit), Fonts::system(12.5), Colors::white(0.9))
                 : label(SecretText::hidden(*item.secret, text), Fonts::system(12.5),
                         Colors::white(0.9));
    const QString keep = item.pinned
                             ? tr("Pinned: kept in memory only until you unpin it or quit Kestrova")
                             : tr("Kept in memory only, and forgotten soon");
    // Only the revealed text takes the spare height, as it can be long; the masked label keeps its
    // own, with the chip right below it.
    return stack(
        {glyphLabel(u"eye.slash"_s, SecretText::label(*item.secret),
                    Fonts::system(10.5, QFont::DemiBold), Colors::white(0.45)),
         shown,
         //: a chip: hide or show the secret's characters
         row({new Chip(revealed ? tr("Hide") : tr("Show"), std::nullopt,
                       KeyTable::keycap(KeyScope::history, KeyCommand::revealSecret),
                       [this, revealed] { m_context.model.setSecretRevealed(!revealed); })},
             6),
         label(keep, Fonts::system(10.5), Colors::white(0.4))},
        8, revealed ? shown : nullptr);
}

QWidget* PreviewPane::transforms(const QString& text)
{
    QList<QWidget*> chips;
    // Judged on the part the pane shows: trying every transform on a copied
    // 40 MB log would hold the panel for seconds.
    const QStringView shown = QStringView(text).left(plainTextLimit);
    for (TextTransform transform : TextTransforms::allCases()) {
        if (!TextTransforms::available(transform, shown))
            continue;
        // The transform itself runs on the click and on the whole text, not on the part judged
        // above. The copy of the text in each chip is cheap, because QString shares its characters
        // until one copy is changed.
        chips << new Chip(TextTransforms::title(transform), std::nullopt,
                          KeyTable::transformKeycap(transform), [this, transform, text] {
                              m_context.actions.pasteText(TextTransforms::apply(transform, text),
                                                          true);
                          });
    }
    return flow(chips);
}

QWidget* PreviewPane::fileList(const ClipItem& item)
{
    static QFileIconProvider icons;
    const auto fileRow = [](const QString& path) {
        auto* icon = new QLabel;
        icon->setPixmap(icons.icon(QFileInfo(path)).pixmap(22, 22));
        icon->setFixedSize(22, 22);
        QLabel* name = middleCutLabel(path, Fonts::system(11.5), Colors::white(0.85), false, 2);
        QWidget* made = row({icon, name}, 8);
        // Item 1 is the name. Its label asks for no width of its own, so the row has to give it
        // all that the icon leaves.
        static_cast<QHBoxLayout*>(made->layout())->setStretch(1, 1);
        return made;
    };
    // Rows are made a batch at a time as the list scrolls towards its end: a
    // copied folder of 100,000 files must not cost 100,000 widgets at once.
    constexpr qsizetype batch = 100;
    const QStringList paths = item.paths();
    QList<QWidget*> rows;
    for (qsizetype i = 0; i < std::min(batch, paths.size()); ++i)
        rows << fileRow(paths[i]);
    QWidget* list = stack(rows, 6);
    QWidget* wrapped = PreviewParts::scroll(list, m_context.staticRender);
    auto* area = qobject_cast<QScrollArea*>(wrapped);
    // In a static render scroll() hands back the list itself, the cast gives null, and the first
    // 100 rows are all there is. A list no longer than one batch needs no handler either.
    if (!area || paths.size() <= batch)
        return wrapped;
    // The number of rows made so far, kept on the heap because the handler's captures are constant
    // and the count must last from one scroll to the next. It starts at one batch, for the rows
    // made above.
    auto made = std::make_shared<qsizetype>(batch);
    // More rows come once less than one view height remains below: with a maximum of 2500 and a
    // view 400 high, from 2100 on. For 250 files the count goes 100, 200, 250, and after that the
    // handler returns at once.
    QObject::connect(area->verticalScrollBar(), &QScrollBar::valueChanged, area,
                     [area, list, paths, made, fileRow](int value) {
                         if (*made >= paths.size() || value < area->verticalScrollBar()->maximum() -
                                                                  area->viewport()->height())
                             return;
                         auto* layout = static_cast<QVBoxLayout*>(list->layout());
                         const qsizetype end = std::min(paths.size(), *made + batch);
                         for (; *made < end; ++*made) // before the closing stretch
                             layout->insertWidget(layout->count() - 1, fileRow(paths[*made]));
                     });
    return area;
}

QWidget* PreviewPane::imageCard(const ClipItem& item)
{
    QList<QWidget*> parts;
    QWidget* fill = nullptr;
    // Three states matter here: no value means the image has not been read, an empty one that it
    // was read and held no text, and anything else is the text.
    const bool hasText = item.ocrText && !item.ocrText->isEmpty();
    const auto path = m_context.history.imageURL(item);
    // With text to show, the picture is held to 120 high to leave room below it; 0 sets no limit.
    // A missing path and a file that cannot be decoded both end in the note.
    if (QWidget* shown = path ? picture(*path, hasText ? 120 : 0) : nullptr)
        parts << shown;
    else // picking it would leave the clipboard as it is
        parts << glyphLabel(u"photo"_s, tr("The picture’s file is missing"), Fonts::system(11),
                            Colors::white(0.45));
    if (!item.ocrText) {
        const bool enabled = m_context.settings.flag(SettingsKey::ocr);
        parts << progress(enabled ? tr("Reading text in the image…")
                                  : tr("Text recognition is off in the menu"),
                          Fonts::system(11), Colors::white(0.45), !m_context.staticRender);
    } else if (!hasText) {
        parts << glyphLabel(u"text.viewfinder"_s, tr("No text in this image"), Fonts::system(11),
                            Colors::white(0.35));
    } else {
        const QString text = *item.ocrText;
        parts << glyphLabel(u"text.viewfinder"_s, tr("Text from image"),
                            Fonts::system(10.5, QFont::DemiBold), Colors::white(0.45));
        fill = textView(text.left(plainTextLimit), Fonts::system(12), Colors::white(0.9));
        parts << fill;
        // The second argument of pasteText is all that tells these two chips apart: true pastes,
        // false only copies. Both take the full text, though the view above may be cut.
        QList<QWidget*> chips = {
            new Chip(tr("Paste Text"), u"text.cursor"_s,
                     KeyTable::keycap(KeyScope::history, KeyCommand::pasteRecognisedText),
                     [this, text] { m_context.actions.pasteText(text, true); }),
            //: a chip: copy the recognised text, a verb
            new Chip(tr("Copy"), u"doc.on.doc"_s, std::nullopt,
                     [this, text] { m_context.actions.pasteText(text, false); })};
        for (const OCR::Link& link : OCR::links(text))
            chips << new Chip(link.title, iconForScheme(link.url.scheme()), std::nullopt,
                              [this, url = link.url] { m_context.actions.open(url); });
        parts << flow(chips);
    }
    // `fill` is null unless there is recognised text; the parts then gather at the top.
    return stack(parts, 8, fill);
}

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/PreviewPane.h"
#include "CaseName.h"
#include "ViewFixture.h"
#include "ScopedLanguage.h"
#include "notch/NotchModel.h"
#include "views/Chip.h"
#include "views/FlowLayout.h"
#include "views/HistoryBody.h"
#include "views/TextView.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QLabel>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Covers the preview pane beside the history list, from the wrapping of its chips to the card
// shown for each kind of clip. The Preview fixture builds a pane over one clip and records the
// commands it gives, so tests click chips by title and then read what was pasted or opened.
// Content is checked by searching the pane's child labels and text views. The image tests also
// cover the states of text recognition, and the last one runs the complete history tab over a live
// store.
struct FlowCase
{
    const char* name;
    QList<QSize> sizes;
    // No value stands for unlimited room, so everything stays in one row.
    std::optional<int> width;
    QSize expected;
};

class Flow : public testing::TestWithParam<FlowCase>
{
};

TEST_P(Flow, MeasuresRowsAtIdealSizes)
{
    const FlowCase& c = GetParam();
    EXPECT_EQ(FlowLayout::measure(c.sizes, c.width, 6), c.expected);
}

const QList<QSize> threeChips = {{50, 24}, {60, 24}, {70, 24}};

// With a gap of 6, three chips need 50 + 6 + 60 + 6 + 70 = 192. At width 150 the third no longer
// fits: the first row measures 116, and two rows make 24 + 6 + 24 = 54. A chip wider than the room
// is reported as 150, not 300.
INSTANTIATE_TEST_SUITE_P(
    Chips, Flow,
    testing::Values(FlowCase{"AllInOneRow", threeChips, 200, {192, 24}},
                    FlowCase{"ThirdWraps", threeChips, 150, {116, 54}},
                    FlowCase{"WideChipOverflowsItsRow", {{300, 24}}, 150, {150, 24}},
                    FlowCase{"NoWidthIsOneRow", threeChips, std::nullopt, {192, 24}},
                    FlowCase{"Empty", {}, 100, {0, 0}}),
    [](const testing::TestParamInfo<FlowCase>& param) { return std::string(param.param.name); });

TEST(FlowPlace, FirstChildOfARowNeverMovesDown)
{
    // The first chip is too wide for any row, yet it stays on the first one instead of leaving an
    // empty row above it. The second starts at y = 5 + 24 + 6 = 35.
    const QList<QRect> places = FlowLayout::place({{300, 24}, {50, 20}}, QRect(10, 5, 150, 100), 6);
    EXPECT_EQ(places[0], QRect(10, 5, 300, 24));
    EXPECT_EQ(places[1], QRect(10, 35, 50, 20)); // a new row, aligned to the top
}

// The pane over one clip, with every command it gives written down.
class Preview : public ViewFixture
{
protected:
    // Starts from actions that do nothing and replaces the two that the tests observe. The lambdas
    // write to the fixture's lists through this, so the actions must not be used after the fixture
    // is gone.
    NotchActions recordingActions()
    {
        NotchActions actions = NotchActions::inert();
        actions.pasteText = [this](const QString& text, bool paste) {
            pasted.append({text, paste});
        };
        actions.open = [this](const QUrl& url) { opened.append(url); };
        return actions;
    }

    // Replaces the pane of any earlier call, so a reference from before is dead afterwards. The
    // recorded lists are not cleared, which matters in tests that call this twice.
    PreviewPane& show(const QString& text, ClipKind kind = ClipKind::text)
    {
        ClipItem item = ClipItem::ofText(text);
        item.kind = kind;
        item.date = QDateTime::currentDateTimeUtc();
        m_pane = std::make_unique<PreviewPane>(m_still, nullptr);
        m_pane->resize(360, 380);
        m_pane->setItem(item);
        return *m_pane;
    }
    // An image entry of the store with a 300 x 200 picture.
    ClipItem addImage(std::optional<QString> ocrText)
    {
        QImage picture(300, 200, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        ClipItem item;
        item.id = QUuid::createUuid();
        item.kind = ClipKind::image;
        // Named after the new id, so several images in one store do not share a file name.
        item.imageName = item.id.toString(QUuid::WithoutBraces) + u".png"_s;
        item.hash = u"i:"_s + item.id.toString();
        item.date = QDateTime::currentDateTimeUtc();
        item.ocrText = std::move(ocrText);
        // Hands back the entry as the store returns it, not the local one passed in.
        return *m_store.addImage(item, png);
    }
    // Chooses between the two contexts: the static one for snapshots, the live one for cards that
    // may animate.
    PreviewPane& showImage(std::optional<QString> ocrText, bool staticRender = true)
    {
        m_pane = std::make_unique<PreviewPane>(staticRender ? m_still : m_live, nullptr);
        m_pane->resize(360, 380);
        m_pane->setItem(addImage(std::move(ocrText)));
        m_pane->show();
        return *m_pane;
    }
    // Treats any running timer below the pane as the spinner, since animation is driven by one. A
    // timer added to the pane for another purpose would count as well.
    bool spinning() const
    {
        const auto timers = m_pane->findChildren<QTimer*>();
        return std::any_of(timers.begin(), timers.end(), [](QTimer* t) { return t->isActive(); });
    }
    QStringList chipIcons() const
    {
        QStringList icons;
        for (const Chip* chip : m_pane->findChildren<Chip*>())
            icons << chip->icon().value_or(QString());
        return icons;
    }
    QStringList chipTitles() const
    {
        QStringList titles;
        for (const Chip* chip : m_pane->findChildren<Chip*>())
            titles << chip->text();
        return titles;
    }
    // Returns together with the click, so the list of chips is not walked any further after the
    // handler has run. An unknown title is reported as a failure, and the test continues.
    void click(const QString& title)
    {
        for (Chip* chip : m_pane->findChildren<Chip*>())
            if (chip->text() == title)
                return chip->click();
        ADD_FAILURE() << "no chip " << title.toStdString();
    }
    // Looks for a part of the text, in labels first and then in text views. Hidden widgets are
    // found too, so a match shows that the text exists in the pane, not that it is on screen.
    bool showsText(const QString& text) const
    {
        for (const QLabel* label : m_pane->findChildren<QLabel*>())
            if (label->text().contains(text))
                return true;
        for (const TextView* view : m_pane->findChildren<TextView*>())
            if (view->text().contains(text))
                return true;
        return false;
    }

    ScopedLanguage m_english{"en"};
    QList<std::pair<QString, bool>> pasted;
    QList<QUrl> opened;
    // Members are set up in the order written, so both lists exist before the contexts whose
    // actions write to them.
    const ViewContext m_still = context(recordingActions(), true);
    const ViewContext m_live = context(recordingActions(), false);
    // Declared last and therefore destroyed first, while the contexts and the lists are still
    // alive.
    std::unique_ptr<PreviewPane> m_pane;
};

TEST_F(Preview, WrongLayoutShowsTheBannerAndTheAvailableTransforms)
{
    show(u"ghbdtn"_s);
    EXPECT_TRUE(showsText(u"Looks like the wrong keyboard layout"_s));
    EXPECT_TRUE(showsText(u"привет"_s));
    EXPECT_EQ(chipTitles(), QStringList({u"Fix Layout"_s, u"UPPERCASE"_s, u"Sentence case"_s}))
        << chipTitles().join(u", "_s).toStdString();
    // The whole banner pastes the fix.
    const auto buttons = m_pane->findChildren<QAbstractButton*>();
    // The banner is a button but not a Chip, which is what tells it apart from the transforms
    // below it.
    auto banner = std::find_if(buttons.begin(), buttons.end(),
                               [](QAbstractButton* b) { return !qobject_cast<Chip*>(b); });
    ASSERT_NE(banner, buttons.end());
    (*banner)->click();
    // The flag is true for a direct paste; merely copying would record false.
    EXPECT_EQ(pasted, (QList<std::pair<QString, bool>>{{u"привет"_s, true}}));
}

TEST_F(Preview, ColourRowsPasteTheirNotationAndNoChipsShow)
{
    show(u"#ff8800"_s);
    EXPECT_TRUE(chipTitles().isEmpty());
    EXPECT_FALSE(showsText(u"wrong keyboard layout"_s));
    const auto rows = m_pane->findChildren<QAbstractButton*>();
    // There are no chips here, so the buttons are exactly the three notations. The assertion also
    // guards the index used next.
    ASSERT_EQ(rows.size(), 3);
    rows[1]->click(); // HEX, RGB, HSL
    EXPECT_EQ(pasted, (QList<std::pair<QString, bool>>{{u"rgb(255, 136, 0)"_s, true}}));
}

TEST_F(Preview, ArithmeticPastesItsResult)
{
    show(u"2+2"_s);
    EXPECT_TRUE(showsText(u"= 4"_s));
    click(u"Paste Result"_s);
    // The equals sign belongs to the display; the pasted text is the bare number.
    EXPECT_EQ(pasted, (QList<std::pair<QString, bool>>{{u"4"_s, true}}));
}

TEST_F(Preview, LinksOfferNoTrackingOnlyWithTrackingTags)
{
    show(u"https://example.com/page"_s);
    EXPECT_EQ(chipTitles(), QStringList({u"Open"_s}));
    EXPECT_FALSE(showsText(u"tracking tags"_s));
    click(u"Open"_s);
    EXPECT_EQ(opened, QList<QUrl>({QUrl(u"https://example.com/page"_s)}));

    show(u"https://example.com/page?utm_source=mail&id=7"_s);
    EXPECT_EQ(chipTitles(), QStringList({u"Open"_s, u"No Tracking"_s}));
    EXPECT_TRUE(showsText(u"tracking tags"_s));
    click(u"No Tracking"_s);
    // The list grows over the whole test, so the newest entry is the one to check.
    EXPECT_EQ(pasted.last().first, u"https://example.com/page?id=7"_s);
}

TEST_F(Preview, JsonKeepsLongNumbersAndOffersBothForms)
{
    show(u"{\"id\": 12345678901234567890, \"b\": [1,2]}"_s);
    EXPECT_TRUE(showsText(u"12345678901234567890"_s));
    EXPECT_EQ(chipTitles(), QStringList({u"Pretty"_s, u"One Line"_s}));
    click(u"One Line"_s);
    // White space goes, but id stays ahead of b and the long number keeps all its digits.
    EXPECT_EQ(pasted.last().first, u"{\"id\":12345678901234567890,\"b\":[1,2]}"_s);
}

TEST_F(Preview, EmailOffersToWriteOnlyWhenAMailtoAddressForms)
{
    show(u"ann@mail.ru"_s);
    EXPECT_TRUE(showsText(u"ann@mail.ru"_s));
    click(u"Write Email"_s);
    // The address is handed to open as a mailto link and nothing is pasted.
    EXPECT_EQ(opened, QList<QUrl>({QUrl(u"mailto:ann@mail.ru"_s)}));
}

TEST_F(Preview, CodeIsHighlightedWithoutChips)
{
    show(u"for (int i = 0; i < n; ++i) {\n    total += values[i];\n}"_s);
    EXPECT_TRUE(chipTitles().isEmpty());
    // One range with a text colour is enough; which colours are used is left open.
    bool coloured = false;
    for (const TextView* view : m_pane->findChildren<TextView*>())
        for (const QTextLayout::FormatRange& range : view->formats())
            coloured |= range.format.hasProperty(QTextFormat::ForegroundBrush);
    EXPECT_TRUE(coloured);
}

TEST_F(Preview, DetailsCountCharactersOfTheWholeText)
{
    const QString long30k(30000, u'x');
    show(long30k);
    EXPECT_TRUE(showsText(u"30000 chars"_s));
    const auto views = m_pane->findChildren<TextView*>();
    ASSERT_EQ(views.size(), 1);
    // The view receives the first 20,000 characters at most, while the count above is still taken
    // from all 30,000.
    EXPECT_EQ(views[0]->text().size(), 20000);
}

TEST_F(Preview, TheAgeIsTheEntrysAgeWhenShownAgain)
{
    show(u"note"_s);
    // A copy with the same id and text, so the pane is handed the same entry again with a
    // different date.
    ClipItem item = *m_pane->item();
    // Shown again later (the panel reopened on the same entry): the footer
    // must read the age a row painted now reads, not the one it was built with.
    item.date = QDateTime::currentDateTimeUtc().addSecs(-19 * 60);
    m_pane->setItem(item);
    EXPECT_TRUE(showsText(u"19 min. ago"_s));
}

TEST_F(Preview, FilesListEveryPathInOrder)
{
    show(u"/tmp/a.txt\n/tmp/b.txt\n/tmp/c.txt"_s, ClipKind::files);
    QStringList paths;
    for (const QLabel* label : m_pane->findChildren<QLabel*>())
        if (label->text().startsWith(u"/tmp/"_s))
            paths << label->text();
    // Each path has a label of its own, and their order follows the lines of the clip.
    EXPECT_EQ(paths, QStringList({u"/tmp/a.txt"_s, u"/tmp/b.txt"_s, u"/tmp/c.txt"_s}));
}

// A path too long for two lines of the pane keeps its start and its file name.
TEST_F(Preview, LongPathsAreCutInTheMiddle)
{
    // 425 characters in all: 8 for the start, 400 for the folder name and 17 for the slash and
    // file name.
    const QString longPath = u"/home/u/"_s + QString(400, u'd') + u"/report-final.pdf"_s;
    // The second show() is the widget's own. It makes the pane lay itself out, so that the labels
    // have a width to cut the path to.
    show(longPath + u"\n/tmp/b.txt"_s, ClipKind::files).show();
    QStringList shown;
    for (const QLabel* label : m_pane->findChildren<QLabel*>())
        if (label->text().startsWith(u"/"_s))
            shown << label->text();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(u"/home/u/ddd"_s)) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].endsWith(u"report-final.pdf"_s)) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(u'…'));
    // One line break at most means two lines. The break is part of the label's text, so it can be
    // counted here.
    EXPECT_LE(shown[0].count(u'\n'), 1);
    EXPECT_EQ(shown[1], u"/tmp/b.txt"_s);
}

struct ImageCase
{
    const char* name;
    // No value means that the image has not been read yet; an empty string means it was read and
    // holds no text.
    std::optional<QString> ocrText;
    bool recognitionOn;
    bool staticRender;
    QString shown;
    bool spinner;
};

class ImageCard : public Preview, public testing::WithParamInterface<ImageCase>
{
};

TEST_P(ImageCard, SaysWhereRecognitionStands)
{
    const ImageCase& c = GetParam();
    // Set before the pane is built, so that the card starts out with this setting.
    m_settings.set(u"ocr"_s, c.recognitionOn);
    showImage(c.ocrText, c.staticRender);
    EXPECT_TRUE(showsText(c.shown));
    EXPECT_EQ(spinning(), c.spinner);
}

// An unread image shows a spinner in a live pane even with recognition switched off; only the
// message changes. A static render gives the same message without a timer. Once there is a result,
// empty or not, the spinner is gone.
INSTANTIATE_TEST_SUITE_P(
    States, ImageCard,
    testing::Values(ImageCase{"Reading", std::nullopt, true, false, u"Reading text in the image…"_s,
                              true},
                    ImageCase{"RecognitionOff", std::nullopt, false, false,
                              u"Text recognition is off in the menu"_s, true},
                    ImageCase{"SnapshotHasNoSpinner", std::nullopt, true, true,
                              u"Reading text in the image…"_s, false},
                    ImageCase{"NoText", u""_s, true, false, u"No text in this image"_s, false},
                    ImageCase{"Text", u"Hello there"_s, true, false, u"Text from image"_s, false}),
    CaseName());

// Picking such an entry changes nothing; the card says why.
TEST_F(Preview, APictureWhoseFileIsGoneSaysSo)
{
    const ClipItem item = addImage(u""_s);
    // Removed after the store has saved it and before the pane looks for it, so the entry is
    // intact but its picture is not.
    QFile::remove(*m_store.imageURL(item));
    m_pane = std::make_unique<PreviewPane>(m_still, nullptr);
    m_pane->resize(360, 380);
    m_pane->setItem(item);
    EXPECT_TRUE(showsText(u"The picture’s file is missing"_s));
}

TEST_F(Preview, RecognisedTextIsPastedCopiedAndItsLinksOpened)
{
    const QString text = u"See https://example.com and www.test.org,\n"
                         u"write ann@mail.ru or call +7 495 123-45-67"_s;
    showImage(text);
    EXPECT_EQ(chipIcons(), QStringList({u"text.cursor"_s, u"doc.on.doc"_s, u"link"_s, u"link"_s,
                                        u"envelope"_s, u"phone"_s}))
        << chipTitles().join(u", "_s).toStdString();
    click(u"Paste Text"_s);
    click(u"Copy"_s);
    // Both chips send the text through the same action and differ only in the flag: true pastes,
    // false copies.
    EXPECT_EQ(pasted, (QList<std::pair<QString, bool>>{{text, true}, {text, false}}));
    click(u"example.com"_s);
    // value(0) yields an empty URL if nothing was opened, so the test fails on the comparison
    // instead of aborting on a bad index.
    EXPECT_EQ(opened.value(0).host(), u"example.com"_s);
}

// The history tab over the store: recognition finishing shows its text
// without anything else happening.
TEST_F(Preview, ImageCardFollowsRecognition)
{
    const ClipItem item = addImage(std::nullopt);
    // The model, the context and the body are declared in order of dependence, so the body is
    // destroyed before what it draws on.
    NotchModel model(m_store);
    const ViewContext shown = context(model, recordingActions());
    HistoryBody body(shown);
    body.resize(700, 400);
    model.setState(NotchState::open); // a closed panel builds no preview
    // The image is the sole entry in the store, so it sits at index 0.
    model.setSelected(0);
    m_pane.reset();
    // Asks the body for its preview on each call, so the check still holds if the pane was rebuilt
    // in between. Unlike showsText, it wants the complete text to match.
    const auto shows = [&](const QString& text) {
        for (const QLabel* label : body.preview().findChildren<QLabel*>())
            if (label->text() == text)
                return true;
        for (const TextView* view : body.preview().findChildren<TextView*>())
            if (view->text() == text)
                return true;
        return false;
    };
    EXPECT_TRUE(shows(u"Reading text in the image…"_s));
    // No event loop runs between this call and the checks, so the new text has to reach the card
    // before setOCR returns.
    m_store.setOCR(item.id, u"Recognised words"_s);
    EXPECT_TRUE(shows(u"Recognised words"_s));
    // The search also finds hidden labels, so the old message must be gone or replaced, not just
    // out of sight.
    EXPECT_FALSE(shows(u"Reading text in the image…"_s));
}

} // namespace

// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/PreviewParts.h"

#include "history/ImageDecode.h"
#include "notch/KeyTable.h"
#include "text/Code.h"
#include "text/TextTransform.h"
#include "views/Chip.h"
#include "views/Colors.h"
#include "views/FlowLayout.h"
#include "views/Fonts.h"
#include "views/Icons.h"
#include "views/Keycap.h"
#include "views/ShelfText.h"
#include "views/TextView.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds the pieces the preview is put together from: labels, glyphs, rows, boxes, scroll areas
// and pictures. The builders return widgets that have no parent yet, and the caller hands over
// ownership by adding them to a layout. Text labels go through styled(), which sets colour,
// wrapping and selection, and some builders then switch wrapping off again. Rounded supplies the
// background of boxes, and Clickable turns a finished box into one button. Labels cut in the
// middle and pictures work out their height from the width the layout gives them.
QString cssColor(const QColor& c)
{
    return u"rgba(%1,%2,%3,%4)"_s.arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF());
}

// A widget that paints a rounded background behind its children.
class Rounded final : public QWidget
{
public:
    Rounded(QColor fill, double radius, std::optional<QColor> stroke = std::nullopt)
        : m_fill(fill), m_radius(radius), m_stroke(stroke)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        // Half a unit inwards, so that a stroke 1 wide falls inside the widget instead of being
        // cut at its edge.
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), m_radius, m_radius);
        painter.fillPath(shape, m_fill);
        if (m_stroke) {
            painter.setPen(QPen(*m_stroke, 1));
            painter.drawPath(shape);
        }
    }

private:
    QColor m_fill;
    double m_radius;
    std::optional<QColor> m_stroke;
};

// Makes any widget behave as one button, which draws nothing itself and leaves the look to its
// content. The action must not be empty, as calling an empty std::function throws.
class Clickable final : public QAbstractButton
{
public:
    Clickable(QWidget* content, std::function<void()> action)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        // Mouse events pass through the content and its children to the button beneath; otherwise
        // a label could take the click.
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        setCursor(Qt::PointingHandCursor);
        // A click on it leaves the keyboard focus where it was.
        setFocusPolicy(Qt::NoFocus);
        connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    }
    QSize sizeHint() const override { return layout()->sizeHint(); }

protected:
    // QAbstractButton leaves this method pure virtual, so it must be defined even with nothing to
    // draw.
    void paintEvent(QPaintEvent*) override {}
};

class GlyphLabel final : public QWidget
{
public:
    GlyphLabel(QString name, QColor color, double size) : m_name(std::move(name)), m_color(color)
    {
        // Rounded up so that a fractional size is not cut: 10.5 becomes a square of 11, and the
        // icon is drawn at that size.
        setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        Icons::draw(painter, m_name, QRectF(rect()), width(), m_color);
    }

private:
    QString m_name;
    QColor m_color;
};

// A small indeterminate progress indicator: an arc that turns while shown.
class Spinner final : public QWidget
{
public:
    Spinner()
    {
        setFixedSize(12, 12);
        // 30 degrees every 50 ms makes a full turn in 12 steps, or 600 ms.
        m_turn->setInterval(50);
        connect(m_turn, &QTimer::timeout, this, [this] {
            m_angle = (m_angle + 30) % 360;
            update();
        });
    }

protected:
    // The timer runs only between show and hide, so a hidden spinner causes no repaints.
    void showEvent(QShowEvent*) override { m_turn->start(); }
    void hideEvent(QHideEvent*) override { m_turn->stop(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Colors::white(0.45), 1.5, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise. The negative start
        // therefore turns the arc clockwise, and 270 degrees leave a quarter of the circle open.
        painter.drawArc(QRectF(rect()).adjusted(1, 1, -1, -1), -m_angle * 16, 270 * 16);
    }

private:
    QTimer* m_turn = new QTimer(this);
    int m_angle = 0;
};

// One line that shrinks its font, down to a floor, until it fits its width.
class FittedLabel final : public QLabel
{
public:
    FittedLabel(QFont font, double minimumScale)
        : m_full(std::move(font)), m_minimumScale(minimumScale)
    {
        // The ignored width keeps a long result from widening the pane. The height is fixed for
        // the full font, so what lies below does not move when the text shrinks.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setFixedHeight(int(std::ceil(QFontMetricsF(m_full).height())));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // Measured in the full font rather than the current one, so the text grows back when the
        // label gets wider.
        const double natural = QFontMetricsF(m_full).horizontalAdvance(text());
        // Text 500 wide in a label of 300 gives 0.6, and a 34 pixel font becomes 20. At 1000 wide
        // the ratio 0.3 is raised to a floor of 0.4, and the text may then overrun the label. The
        // division is reached only when the text is wider than the label, so never with a width of
        // zero.
        const double scale = natural > width() ? std::max(m_minimumScale, width() / natural) : 1.0;
        QFont font = m_full;
        // The font must have its size set in pixels; for one set in points pixelSize() is -1.
        // Rounding down keeps the text within the width, and the lower bound of 1 is there because
        // Qt refuses a size of zero.
        font.setPixelSize(std::max(1, int(m_full.pixelSize() * scale)));
        setFont(font);
        QLabel::resizeEvent(event);
    }

private:
    QFont m_full;
    double m_minimumScale;
};

// Text over at most `maxLines` lines of the label's width, its middle
// replaced by "…" when it does not fit: both ends of a path or an address
// stay in sight.
class MiddleCutLabel final : public QLabel
{
public:
    MiddleCutLabel(QString full, int maxLines) : m_full(std::move(full)), m_maxLines(maxLines)
    {
        // The width comes from the pane, never from the text; the height from the width.
        QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Without this flag the layout would not ask for heightForWidth, and the height would not
        // follow the number of lines.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    // The measuring box is 1 << 20 high so that its height never limits the result. A width of
    // zero is raised to 1, since layouts may ask before any real width is known.
    int heightForWidth(int width) const override
    {
        // Measured as the label draws its lines, descenders of the last one included.
        return fontMetrics()
            .boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), Qt::AlignLeft | Qt::AlignTop,
                          lines(width).join(u'\n'))
            .height();
    }
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
    // The zero width lets the pane become narrower than the text.
    QSize minimumSizeHint() const override { return {0, heightForWidth(width())}; }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The label holds the uncut text until its first resize; from then on the text is cut
        // afresh from m_full, so a wider label regains what a narrow one lost.
        setText(lines(width()).join(u'\n'));
        QLabel::resizeEvent(event);
    }

private:
    const QStringList& lines(int width) const
    {
        // Layouts ask for the same width many times over, so the last result is kept; -1 matches
        // no real width and forces the first cut. Only the width is compared, so the font must be
        // set before the first measurement: a later change would go on using the old lines until
        // the width changes.
        if (width != m_linesWidth) {
            m_lines = ShelfText::caption(m_full, font(), std::max(width, 1), m_maxLines);
            m_linesWidth = width;
        }
        return m_lines;
    }

    QString m_full;
    int m_maxLines;
    mutable int m_linesWidth = -1;
    mutable QStringList m_lines;
};

class Picture final : public QWidget
{
public:
    Picture(QImage image, int maxHeight) : m_image(std::move(image)), m_maxHeight(maxHeight)
    {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override
    {
        // Guards the division below against a picture without width.
        if (m_image.isNull() || m_image.width() == 0)
            return 0;
        // A picture of 800 by 600 in a width of 400 is 300 high, or 120 when maxHeight is 120. The
        // double keeps the product from overflowing an int.
        const int natural = int(double(width) * m_image.height() / m_image.width());
        return m_maxHeight > 0 ? std::min(natural, m_maxHeight) : natural;
    }
    QSize sizeHint() const override { return {300, heightForWidth(300)}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // When the height was capped, the picture is narrower than the widget and is centred: 800
        // by 600 in 400 by 120 is drawn 160 wide, with 120 free on each side.
        const QSizeF size =
            QSizeF(m_image.size()).scaled(QSizeF(this->size()), Qt::KeepAspectRatio);
        const QRectF frame(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2),
                           size);
        QPainterPath clip;
        clip.addRoundedRect(frame, 8, 8);
        // Clipped to the picture's own frame, not the widget's, so the corners are round even with
        // space at the sides.
        painter.setClipPath(clip);
        painter.drawImage(frame, m_image);
    }

private:
    QImage m_image;
    int m_maxHeight;
};

} // namespace

namespace {

template <typename Label>
Label* styled(Label* label, const QString& text, const QFont& font, const QColor& color,
              bool selectable, int maxLines)
{
    // Copied text may contain tags; they are to be shown as typed, not rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Highlight, Colors::white(0.3));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    label->setPalette(palette);
    // The colour also as a style, so that no colour group of the palette
    // (an inactive window, a button's content) can dim it.
    label->setStyleSheet(u"QLabel { color: %1; }"_s.arg(cssColor(color)));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // 0 means no limit. The cap is rounded up so that the last line is not shaved: three lines of
    // 14.5 give 44.
    if (maxLines > 0) {
        // Keep the first lines only; the label wraps the rest away.
        const double lineHeight = QFontMetricsF(font).lineSpacing();
        label->setMaximumHeight(int(std::ceil(lineHeight * maxLines)));
    }
    label->setText(text);
    return label;
}

} // namespace

QWidget* PreviewParts::row(const QList<QWidget*>& children, int spacing)
{
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    // Nulls are not filtered out here, so the children must all exist.
    for (QWidget* child : children)
        layout->addWidget(child, 0, Qt::AlignVCenter);
    // Keeps the children together at the left. A caller can still give one child a stretch of its
    // own, which then takes the free width.
    layout->addStretch();
    return box;
}

QLabel* PreviewParts::label(const QString& text, const QFont& font, const QColor& color,
                            bool selectable, int maxLines)
{
    return styled(new QLabel, text, font, color, selectable, maxLines);
}

QLabel* PreviewParts::middleCutLabel(const QString& text, const QFont& font, const QColor& color,
                                     bool selectable, int maxLines)
{
    // styled() gets no line limit, because MiddleCutLabel keeps to maxLines itself.
    QLabel* label = styled(new MiddleCutLabel(text, maxLines), text, font, color, selectable, 0);
    // The lines already come broken with line feeds; wrapping them again could add more than were
    // measured.
    label->setWordWrap(false);
    return label;
}

QLabel* PreviewParts::fittedLabel(const QString& text, const QFont& font, const QColor& color,
                                  double minimumScale)
{
    QLabel* label = styled(new FittedLabel(font, minimumScale), text, font, color, true, 0);
    label->setWordWrap(false);
    return label;
}

QWidget* PreviewParts::glyph(const QString& name, const QColor& color, double size)
{
    return new GlyphLabel(name, color, size);
}

QWidget* PreviewParts::glyphLabel(const QString& icon, const QString& title, const QFont& font,
                                  const QColor& color)
{
    QLabel* text = label(title, font, color);
    text->setWordWrap(false);
    // The glyph follows the height of the words, so the font needs its size in pixels here too.
    return row({glyph(icon, color, font.pixelSize()), text}, 5);
}

QWidget* PreviewParts::progress(const QString& text, const QFont& font, const QColor& color,
                                bool spinning)
{
    QLabel* shown = label(text, font, color);
    shown->setWordWrap(false);
    return spinning ? row({new Spinner, shown}, 6) : row({shown}, 6);
}

QWidget* PreviewParts::scroll(QWidget* content, bool staticRender)
{
    // The caller gets the bare content back, so the result is a QScrollArea only when staticRender
    // is false.
    if (staticRender)
        return content;
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bars are hidden but still exist: the wheel scrolls as usual, and fileList listens to the
    // vertical one for its next rows.
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content takes the view's width, which labels without a width of their own depend on.
    area->setWidgetResizable(true);
    area->setFocusPolicy(Qt::NoFocus);
    area->setStyleSheet(
        u"QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"_s);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    return area;
}

QWidget* PreviewParts::textView(const QString& text, const QFont& font, const QColor& color)
{
    auto* view = new TextView(font, color);
    view->setText(text);
    return view;
}

QWidget* PreviewParts::code(const QString& text)
{
    const Code::Highlighted highlighted = Code::highlight(text);
    QList<QTextLayout::FormatRange> formats;
    // Plain spans are skipped and keep the view's base colour. The positions count within
    // highlighted.text, so that string has to be shown with them, not the argument.
    for (const Code::Span& span : highlighted.spans) {
        if (span.role == Code::Role::plain)
            continue;
        const Code::Rgba c = Code::colorOf(span.role);
        QTextCharFormat format;
        format.setForeground(QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a)));
        formats.append({int(span.start), int(span.length), format});
    }
    auto* view = new TextView(Fonts::mono(11.5), Colors::white(0.9));
    view->setText(highlighted.text, formats);
    auto* box = new Rounded(Colors::white(0.05), 8);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(view);
    return box;
}

QWidget* PreviewParts::flow(const QList<QWidget*>& chips)
{
    auto* row = new QWidget;
    auto* layout = new FlowLayout(6, row);
    for (QWidget* chip : chips)
        layout->addWidget(chip);
    return row;
}

QWidget* PreviewParts::valueRow(const QString& name, const QString& value,
                                std::function<void()> action)
{
    auto* box = new Rounded(Colors::white(0.06), 8);
    box->setFixedHeight(28);
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(10, 0, 10, 0);
    QLabel* title = label(name, Fonts::system(10, QFont::DemiBold), Colors::white(0.4));
    // The same width in every row lines up the values below one another.
    title->setFixedWidth(34);
    // styled() aligns text to the top; in a row of fixed height it has to be centred again.
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(title);
    QLabel* shown = label(value, Fonts::mono(12.5), Colors::white(0.9));
    shown->setWordWrap(false);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(shown);
    layout->addStretch();
    layout->addWidget(new GlyphLabel(u"arrow.turn.down.left"_s, Colors::white(0.35), 10));
    // The whole row is the target of the click; the arrow at its end is only a sign.
    return new Clickable(box, std::move(action));
}

QWidget* PreviewParts::picture(const QString& path, int maxHeight)
{
    QImageReader reader(path);
    // Asks for the size without decoding the picture, so the smaller size can be set before the
    // read: 4000 by 3000 is decoded as 800 by 600. When the size is not known, the picture is read
    // unscaled.
    const QSize full = reader.size();
    // Decoded at most at twice the pane's width: never the full picture.
    if (full.isValid() && full.width() > 800)
        reader.setScaledSize(
            full.scaled(800, 800 * full.height() / std::max(1, full.width()), Qt::KeepAspectRatio));
    const QImage image = ImageDecode::read(reader);
    // Null tells the caller that nothing could be decoded, so it can show a note in place of an
    // empty box.
    return image.isNull() ? nullptr : new Picture(image, maxHeight);
}

QWidget* PreviewParts::layoutBanner(const QString& fix, std::function<void()> action)
{
    QColor fill = Colors::orange;
    fill.setAlphaF(0.13f);
    QColor stroke = Colors::orange;
    stroke.setAlphaF(0.35f);
    auto* box = new Rounded(fill, 10, stroke);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(10, 7, 10, 7);
    row->setSpacing(8);
    row->addWidget(new GlyphLabel(u"keyboard"_s, Colors::orange, 14));
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    QColor note = Colors::orange;
    note.setAlphaF(0.85f);
    texts->addWidget(
        label(QCoreApplication::translate("PreviewParts", "Looks like the wrong keyboard layout"),
              Fonts::system(10.5), note));
    // At most two lines, so a long text cannot push the card out of the pane; a click still passes
    // on the whole fix.
    texts->addWidget(label(fix, Fonts::system(13, QFont::Medium), Colors::white(1), false, 2));
    // The stretch gives the texts the free width and keeps the keycap at the right edge.
    row->addLayout(texts, 1);
    row->addWidget(new KeycapLabel(*KeyTable::transformKeycap(TextTransform::layout),
                                   Colors::white(0.7), Colors::white(0.12)),
                   0, Qt::AlignVCenter);
    return new Clickable(box, std::move(action));
}

QWidget* PreviewParts::swatch(const QColor& color)
{
    // The faint outline keeps the box visible even for a fully transparent colour.
    auto* box = new Rounded(color, 12, Colors::white(0.15));
    box->setFixedHeight(110);
    return box;
}

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QWidget;
class QLabel;

// Small widgets the preview cards are made of.
namespace PreviewParts {

QLabel* label(const QString& text, const QFont& font, const QColor& color, bool selectable = false,
              int maxLines = 0);
// The content inside a vertical scroll view without bars, or the content
// itself in a snapshot (where everything is laid out at its natural height).
QWidget* scroll(QWidget* content, bool staticRender);
// Long selectable text that lays out only what is in sight and scrolls
// itself (bars hidden).
QWidget* textView(const QString& text, const QFont& font, const QColor& color);
// Highlighted code on its faint rounded background, scrolling itself.
QWidget* code(const QString& text);
// A row of chips that wraps.
QWidget* flow(const QList<QWidget*>& chips);
// A clickable row: label, value, and the return glyph.
QWidget* valueRow(const QString& label, const QString& value, std::function<void()> action);
// The picture of an image clip, fitted and rounded.
QWidget* picture(const QString& path, int maxHeight);
// The wrong-layout banner; the whole banner pastes the fix.
QWidget* layoutBanner(const QString& fix, std::function<void()> action);
// A colour swatch as wide as the pane.
QWidget* swatch(const QColor& color);

} // namespace PreviewParts

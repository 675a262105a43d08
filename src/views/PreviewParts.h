// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QWidget;
class QLabel;

// Small widgets the preview cards are made of.
namespace PreviewParts {

// Children left to right, centred vertically, the rest of the width empty.
QWidget* row(const QList<QWidget*>& children, int spacing);
QLabel* label(const QString& text, const QFont& font, const QColor& color, bool selectable = false,
              int maxLines = 0);
// Text over at most `maxLines` lines, its middle cut out when it does not
// fit, so that both its ends show (a path's file name, an address's end).
QLabel* middleCutLabel(const QString& text, const QFont& font, const QColor& color,
                       bool selectable, int maxLines);
// One selectable line whose font shrinks, down to `minimumScale` of its
// size, until the text fits the width.
QLabel* fittedLabel(const QString& text, const QFont& font, const QColor& color,
                    double minimumScale);
QWidget* glyph(const QString& name, const QColor& color, double size);
// A glyph before a one-line title, both in the title's colour.
QWidget* glyphLabel(const QString& icon, const QString& title, const QFont& font,
                    const QColor& color);
// A line saying something is under way, after a spinner unless `spinning` is
// false (a snapshot shows no motion).
QWidget* progress(const QString& text, const QFont& font, const QColor& color, bool spinning);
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

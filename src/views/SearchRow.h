// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "views/ViewContext.h"

#include <QWidget>

class QLineEdit;

// The search field on its rounded background, bound both ways to the
// model's query, with the number of matches while there is a query. In a
// snapshot the field is its placeholder as plain text.
class SearchRow final : public QWidget
{
    Q_OBJECT

public:
    explicit SearchRow(const ViewContext& context, QWidget* parent = nullptr);

    void setMatches(int count);
    void takeFocus();
    QLineEdit* field() const { return m_field; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followModel();
    QString placeholder() const;

    const ViewContext& m_context;
    QLineEdit* m_field;
    int m_matches = 0;
};

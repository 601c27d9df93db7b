// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's summary line: one centred maroon line; a double-click
// empties it. It never asks for more width than the window gives it: a
// longer text shows elided, whole in its tooltip. On a dark background the
// maroon turns lighter.
#pragma once

#include <QLabel>
#include <functional>

namespace tallyra {

class SummaryLabel : public QLabel {
public:
    SummaryLabel(std::function<void()> doubleClicked, QWidget* parent);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    // The text as it shows: elided when longer than the line.
    QString shown() const;

protected:
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> doubleClicked_;
};

} // namespace tallyra

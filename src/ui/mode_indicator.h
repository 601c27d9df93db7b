// SPDX-License-Identifier: GPL-3.0-or-later
// A search mode that is on, shown beside the search box: its name in a
// frame, in the highlight colour where that stays readable.
#pragma once

#include <QLabel>

namespace tallyra {

class ModeIndicator : public QLabel {
public:
    ModeIndicator(const QString& text, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitColour();
};

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panes.h"

namespace tallyra {

Panes::Panes(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
    // Any drag of an edge sets moved_ for good, so later resizes keep the user's heights and no
    // longer call fit.
    connect(this, &QSplitter::splitterMoved, this, [this] { moved_ = true; });
}

void Panes::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    if (!moved_ && fit)
        fit();
}

} // namespace tallyra

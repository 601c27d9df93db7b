// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/summary_label.h"

#include "ui/colours.h"

#include <QEvent>
#include <QPainter>

namespace tallyra {

namespace {

const QColor kMaroon{128, 0, 0};

} // namespace

SummaryLabel::SummaryLabel(std::function<void()> doubleClicked, QWidget* parent)
    : QLabel(parent), doubleClicked_(std::move(doubleClicked)) {
    // Ignored horizontal size lets the layout set the width, whatever the text's length.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    keep_readable(this, kMaroon, kTextContrast);
}

QSize SummaryLabel::minimumSizeHint() const {
    // Width 0 in both hints keeps a long text from widening the window.
    return {0, QLabel::minimumSizeHint().height()};
}

QSize SummaryLabel::sizeHint() const {
    return {0, QLabel::sizeHint().height()};
}

QString SummaryLabel::shown() const {
    // Elided to the contents width: a text too long for it ends in an ellipsis.
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

void SummaryLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new palette may darken the background, so the readable colour is worked out again.
    if (event->type() == QEvent::PaletteChange)
        keep_readable(this, kMaroon, kTextContrast);
}

void SummaryLabel::mouseDoubleClickEvent(QMouseEvent*) {
    doubleClicked_();
}

void SummaryLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(palette().color(foregroundRole()));
    // Drawn by hand so the elided text shows instead of QLabel's full text.
    p.drawText(contentsRect(), int(Qt::AlignCenter), shown());
}

} // namespace tallyra

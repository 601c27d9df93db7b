// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mode_indicator.h"

#include "ui/colours.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace tallyra {

ModeIndicator::ModeIndicator(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAlignment(Qt::AlignCenter);
    // Side margins of 8 and top and bottom margins of 1 keep the text clear of the frame drawn in
    // paintEvent.
    setContentsMargins(8, 1, 8, 1);
    fitColour();
}

void ModeIndicator::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new palette may change the highlight colour, so the colour is fitted again.
    if (event->type() == QEvent::PaletteChange)
        fitColour();
}

void ModeIndicator::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = palette().color(foregroundRole());
    p.setPen(QPen(colour, 1.5));
    // The frame is inset by one pixel, so the 1.5-pixel pen is not clipped at the widget's edge.
    // The text is drawn in the same colour.
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 5, 5);
    p.drawText(contentsRect(), int(alignment()), text());
}

void ModeIndicator::fitColour() {
    keep_readable(this, QApplication::palette().color(QPalette::Highlight), kTextContrast);
}

} // namespace tallyra

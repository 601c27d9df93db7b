// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colours.h"

#include <QWidget>
#include <cmath>

namespace tallyra {

namespace {

double channel(double c) {
    // The sRGB decoding of one channel (0..1) to linear light, as WCAG defines it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// WCAG relative luminance: weighted sum of the linear channels, 0 for black and 1 for white.
double luminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// Linear blend of the encoded channels: t = 0 gives `from`, t = 1 gives `to`.
QColor mix(const QColor& from, const QColor& to, double t) {
    const QColor a = from.toRgb(), b = to.toRgb();
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

double contrast_ratio(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // The lighter luminance goes on top, so order does not matter; black against white gives 1.05
    // / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readable_on(const QColor& wanted, const QColor& background, double ratio) {
    if (contrast_ratio(wanted, background) >= ratio)
        return wanted;
    // Backgrounds darker than 0.18 luminance push the colour towards white, others towards black.
    const bool dark = luminance(background) < 0.18;
    const QColor end = dark ? QColor(Qt::white) : QColor(Qt::black);
    // Twenty 5% steps; the first shade to reach the ratio wins, and if none does the pure end
    // colour is returned.
    for (int step = 1; step <= 20; ++step) {
        const QColor shade = mix(wanted, end, step / 20.0);
        if (contrast_ratio(shade, background) >= ratio)
            return shade;
    }
    return end;
}

void keep_readable(QWidget* widget, const QColor& wanted, double ratio) {
    QPalette palette = widget->palette();
    const QColor colour = readable_on(wanted, palette.color(widget->backgroundRole()), ratio);
    // The palette is set only when the colour differs, which avoids needless palette changes.
    if (palette.color(widget->foregroundRole()) == colour)
        return;
    palette.setColor(widget->foregroundRole(), colour);
    widget->setPalette(palette);
}

} // namespace tallyra

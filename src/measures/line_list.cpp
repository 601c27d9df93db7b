// SPDX-License-Identifier: GPL-3.0-or-later
#include "measures/line_list.h"

#include <algorithm>

namespace tallyra {

void LineList::add(const QString& line) {
    if (!sorted_) {
        lines_.append(line);
        return;
    }
    // upper_bound puts the line after every equal one, so duplicates keep the order in which they
    // were added.
    const auto at = std::upper_bound(lines_.begin(), lines_.end(), line,
                                     [](const QString& a, const QString& b) { return a < b; });
    lines_.insert(at, line);
}

void LineList::insert(int index, const QString& line) {
    // The index is clamped: a negative one inserts at the front, one past the end appends.
    lines_.insert(std::clamp<qsizetype>(index, 0, lines_.size()), line);
}

} // namespace tallyra

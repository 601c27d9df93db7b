// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/state.h"

namespace tallyra {

QStringList ordering_items(bool verseTable) {
    return {
        QStringLiteral(" ترتيب المصحف"),
        verseTable ? QStringLiteral(" بدايات الآيات") : QStringLiteral(" إسم السورة"),
        verseTable ? QStringLiteral(" نهايات الآيات") : QStringLiteral(" عدد الآيات"),
        QStringLiteral(" عدد الكلمات"),
        QStringLiteral(" عدد الحروف"),
    };
}

SessionState::SessionState(const Corpus& c) : corpus(c) {
    // Items as the window lays them out: the verse-table button and the
    // surah statistics menu start disabled, three options ticked. The items
    // hidden in the menus as laid out are hidden by their menus.
    using enum MainItem;
    setEnabled(BitBtn3, false);
    setEnabled(N20, false);
    for (const MainItem ticked : {N87, N105, N106})
        setChecked(ticked, true);
    orderingItems = ordering_items(true);
    display.text = QStringLiteral("بسم الله الرحمن الرحيم");
    letters = LineList({QStringLiteral("بسم الله")});
}

} // namespace tallyra

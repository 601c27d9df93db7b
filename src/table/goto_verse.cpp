// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/goto_verse.h"

#include "corpus/surahs.h"
#include "table/frame.h"
#include "table/tables.h"

namespace tallyra {

const QStringList& goto_surah_entries() {
    // Built once, on the first call; entries 20 and 86 are surahs 21 and 87, whose labels from
    // surah_label are replaced.
    static const QStringList entries = [] {
        QStringList list;
        for (int k = 1; k <= kSurahCount; ++k)
            list << surah_label(k);
        // Two entries are spelt without the hamza seat in this list.
        list[20] = QStringLiteral("021-الانبياء");
        list[86] = QStringLiteral("087-الاعلى");
        return list;
    }();
    return entries;
}

QStringList goto_choose_surah(GoToWindow& dialog, int index) {
    // An index outside the 114 surahs returns an empty list and leaves the dialog's choice as it
    // was.
    if (index < 0 || index >= kSurahCount)
        return {};
    dialog.a = index;
    QStringList verses;
    for (int v = 1; v <= verse_count(index + 1); ++v)
        verses << QString::number(v);
    dialog.verses = verses;
    return verses;
}

void goto_choose_verse(GoToWindow& dialog, int index) {
    // A negative index keeps the verse chosen before.
    if (index >= 0)
        dialog.b = index;
}

std::optional<QString> goto_ok(GoToWindow& f, Session& session) {
    // The target is surah(a + 1) plus the verse entry b, matched as text against column index; the
    // first matching row wins, and b goes back to 0 only when a row is found.
    f.g = surah(f.a + 1) + f.b;
    const QString target = QString::number(f.g);
    const Grid& t = session.table;
    for (int r = 1; r < t.rowCount(); ++r) {
        if (t.cell(verse_col::index, r) == target) {
            change_row(session, r);
            session.askFocus(Focus::Table);
            f.b = 0;
            return std::nullopt;
        }
    }
    return QStringLiteral("لا يوجد هذه الآية في نتائج البحث");
}

} // namespace tallyra

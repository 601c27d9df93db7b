// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/row_operations.h"

#include "corpus/surahs.h"
#include "display/display.h"
#include "measures/measures.h"
#include "table/filters.h"
#include "table/frame.h"
#include "table/results.h"
#include "table/tables.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace tallyra {

namespace {

// The data rows outside the selection, in table order.
std::vector<int> rows_not_selected(const Grid& t) {
    // The clamps keep top and bottom inside 1..n, with bottom never above top; max(n, 1) keeps
    // each clamp's range valid when the table has no data rows, and then the loop adds nothing.
    // Example: n = 10 and a selection of rows 3 to 5 gives 1, 2, 6, 7, 8, 9, 10.
    const int n = t.dataRowCount();
    const int top = std::clamp(t.selectionTop(), 1, std::max(n, 1));
    const int bottom = std::clamp(t.selectionBottom(), top, std::max(n, 1));
    std::vector<int> rows;
    rows.reserve(size_t(n));
    for (int r = 1; r <= n; ++r)
        if (r < top || r > bottom)
            rows.push_back(r);
    return rows;
}

// The row above the selection, or the first one.
int row_above_selection(const Grid& t) {
    // A selection starting at row 4 gives 3; one starting at row 1 gives row 1 itself.
    return t.selectionTop() >= 2 ? t.selectionTop() - 1 : 1;
}

} // namespace

void N73Click(Session& session) {
    Grid& t = session.table;
    if (session.ayat) {
        retri_aya(t);
        // After the reversal the display box shows the verse text now in row 1, unmarked.
        show_text(session, t.cell(verse_col::text, 1), 3, false);
        return;
    }
    retri_soura(t);
    // Row 1's surah number picks the text; a cell that is not a number gives 0 and, like any
    // number outside souar, shows nothing.
    const int k = to_int(t.cell(surah_col::number, 1)).value_or(0);
    if (k >= 1 && k < int(session.souar.size()))
        show_text(session, session.souar[k], 4, false);
}

void N79Click(Session& session) {
    if (!session.ayat)
        return;
    Grid& t = session.table;
    // The caret goes back to the start because the display text is about to change.
    session.display.caret = 0;
    // The rows are replaced in mushaf order: the first item of the selector
    // is chosen without ordering the rows about to go.
    session.orderingIndex = 0;
    // Only when the repetition column is in use is its item removed and the column hidden by a
    // zero width.
    if (repeats_in_use(session)) {
        remove_repeats_item(session);
        t.setColumnWidth(verse_col::repeats, 0);
    }
    // Indexed by running number, entry 0 unused; row 0 holds the captions, so the scan starts at
    // row 1, and numbers outside 1..kVerseCount are ignored.
    std::vector<bool> shown(size_t(kVerseCount) + 1, false);
    for (int r = 1; r < t.rowCount(); ++r) {
        const int v = to_int(t.cell(verse_col::index, r)).value_or(0);
        if (v >= 1 && v <= kVerseCount)
            shown[size_t(v)] = true;
    }
    // A verse shown twice is marked once, so duplicates do not lower the count of missing verses.
    const long long missing = std::count(shown.begin() + 1, shown.end(), false);
    // When every verse is already shown, the table is left as it is.
    if (missing == 0) {
        nigatif(session, 0);
        bit(session, 0);
        return;
    }
    // One row per missing verse plus the caption row.
    t.setRowCount(int(missing) + 1);
    VerseRows rows(session);
    const QString zero = decimal(0);
    Totals totals;
    for (int v = 1; v <= kVerseCount; ++v) {
        if (shown[size_t(v)])
            continue;
        ++totals.rows;
        // Missing verses fill rows 1, 2, … in running-number order, each numbered by its row with
        // zero repeats. Example: a table lacking only verses 5 and 9 becomes two rows, verse 5
        // then verse 9.
        const WordsAndLetters c = rows.write(totals.rows, v, totals.rows, zero);
        totals.words += c.words;
        totals.letters += c.letters;
    }
    show_text(session, t.cell(verse_col::text, 1), 3, false);
    t.setCurrentRow(1);
    session.setSummary(QStringLiteral("عدد الآيات ") + QString::number(totals.rows) +
                       QStringLiteral("     مجموع الكلمات ") + QString::number(totals.words) +
                       QStringLiteral("      مجموع الحروف ") + QString::number(totals.letters));
    session.showSummary();
    // The ordering selector is only enabled when more than one data row remains.
    session.setEnabled(MainItem::RadioGroup1, t.rowCount() > 2);
}

void N84Click(Session& session) {
    if (!session.ayat)
        return;
    Grid& t = session.table;
    const int n = t.dataRowCount();
    Gauge& gauge = session.gauge;
    // The gauge counts n steps to read the keys and n more to rewrite the rows.
    gauge.maximum = 2 * n;
    gauge.value = 0;
    gauge.visible = true;
    // The key of a row: its verse number, its running number, its repetition.
    std::vector<std::tuple<int, int, int>> keys;
    keys.reserve(size_t(n));
    for (int r = 1; r <= n; ++r) {
        keys.emplace_back(to_int(t.cell(verse_col::verse, r)).value_or(0),
                          to_int(t.cell(verse_col::index, r)).value_or(0),
                          to_int(t.cell(verse_col::repeats, r)).value_or(0));
        session.advanceGauge(r);
    }
    // Tuples compare element by element: verse number first, then running number, then repetition.
    std::stable_sort(keys.begin(), keys.end());
    VerseRows rows(session);
    for (int r = 1; r <= n; ++r) {
        session.advanceGauge(n + r);
        const auto& [verse, v, repeats] = keys[size_t(r - 1)];
        // Each row is rebuilt from its running number, with its repetition count padded to three
        // digits.
        rows.write(r, v, r, zero_pad(repeats, 3));
    }
    gauge.value = 0;
    gauge.visible = false;
    session.orderingIndex = -1;
    show_text(session, t.cell(verse_col::text, 1), 3, session.search.na3am);
    t.setCurrentRow(1);
    session.askFocus(Focus::Table);
}

void N97Click(Session& session) {
    if (!session.ayat)
        return;
    Grid& t = session.table;
    // The current row is taken before keep_rows changes the rows the selection refers to.
    const int current = row_above_selection(t);
    const std::vector<int> kept = rows_not_selected(t);
    keep_rows(t, kept, verse_col::position);
    // The count of rows left is passed on, so the finishing step works on the shortened table.
    finish_verse_cut(session, int(kept.size()), current);
}

void N98Click(Session& session) {
    if (session.ayat)
        return;
    Grid& t = session.table;
    // The surah-table button is enabled again, so the full surah table can be rebuilt after the
    // cut.
    session.setEnabled(MainItem::BitBtn2, true);
    const int current = row_above_selection(t);
    const std::vector<int> kept = rows_not_selected(t);
    // The hidden column numbers the rows left.
    keep_rows(t, kept, surah_col::order);
    finish_surah_cut(session, int(kept.size()), current);
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/frame.h"

#include "display/display.h"

#include <algorithm>
#include <vector>

namespace tallyra {

using enum MainItem;

// Both search counters go back to 0 and the gauge is hidden; N8 is enabled only on the verse table
// (ayat), N20 only on the surah table, and the six copy items on either.
void reset_view(Session& session) {
    session.showLine({});
    session.setSummary({});
    session.search.n = 0;
    session.search.j = 0;
    session.askFocus(Focus::Table);
    session.display.replace(QString());
    session.gauge.visible = false;
    session.setEnabled(N7, true);
    session.setEnabled(N6, true);
    session.setEnabled(N8, session.ayat);
    session.setEnabled(N20, !session.ayat);
    for (const MainItem copy : {N26, N35, N36, N38, N39, N40})
        session.setEnabled(copy, true);
}

void style(Session& session) {
    session.display.marks.clear();
}

void bit(Session& session, int count) {
    const bool found = count != 0;
    session.setEnabled(MainItem::BitBtn3, true);
    session.setEnabled(MainItem::BitBtn4, found);
    session.setEnabled(MainItem::N6, found);
    // Row 0 is the header, so more than two rows means at least two data rows: a single result
    // (row count 2) leaves the ordering selector off.
    session.setEnabled(MainItem::RadioGroup1, session.table.rowCount() > 2);
    session.showSummary();
    // With N88 checked, N8 and N7 follow whether anything was found; unchecked, they come back as
    // reset_view sets them.
    if (session.checked(N88)) {
        session.setEnabled(N8, session.ayat && found);
        session.setEnabled(N7, found);
    } else {
        session.setEnabled(N8, session.ayat);
        session.setEnabled(N7, true);
    }
    // On the surah table N20 is off only when nothing was found while N88 is checked.
    if (!session.ayat)
        session.setEnabled(N20, found || !session.checked(N88));
}

void nigatif(Session& session, int count) {
    // The header plus count + 1 rows: with count 0, as list_verse_hits passes it, one data row is
    // left, which is then cleared and made current.
    session.table.setRowCount(count + 2);
    session.table.clearRow(1);
    session.table.setCurrentRow(1);
    session.display.replace(QString());
    session.letters.clear();
    session.setSummary(QStringLiteral("لا يوجد نتائج"));
}

void change_row(Session& session, int row) {
    // The header row 0 and rows past the end are never made current, and choosing the current row
    // again does not redraw the display box.
    if (row < 1 || row >= session.table.rowCount() || row == session.table.currentRow())
        return;
    session.table.setCurrentRow(row);
    show_row(session, row);
}

void select_rows(Session& session, int top, int bottom, int current) {
    const std::optional<RowSelection> chosen = row_selection(session.table, top, bottom, current);
    if (!chosen)
        return;
    change_row(session, chosen->current);
    session.table.setSelection(chosen->top, chosen->bottom);
}

QString selected_rows_text(const Grid& grid) {
    std::vector<int> shown;
    for (int c = 0; c < grid.columnCount(); ++c)
        if (grid.columnWidth(c) > 0)
            shown.push_back(c);
    // The selection is clamped to the data rows because the header line is always written first:
    // with row count 6 and selection 0 to 10, rows 1 to 5 follow it.
    const int last = grid.rowCount() - 1;
    const int top = std::max(1, grid.selectionTop());
    const int bottom = std::min(last, grid.selectionBottom());
    QString text;
    const auto line = [&](int row) {
        for (size_t i = 0; i < shown.size(); ++i) {
            if (i > 0)
                text += u'\t';
            text += grid.cell(shown[i], row);
        }
        text += u'\n';
    };
    line(0);
    for (int r = top; r <= bottom; ++r)
        line(r);
    return text;
}

void window_resized(Session& session) {
    // Only while clos is set; window_closing clears it, so a resize during closing does not show
    // the row again.
    if (session.clos)
        show_row(session, session.table.currentRow());
}

void window_closing(Session& session) {
    session.clos = false;
}

void summary_double_click(Session& session) {
    session.showLine({});
    session.p9 = 0;
    session.t.clear();
}

} // namespace tallyra

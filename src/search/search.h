// SPDX-License-Identifier: GPL-3.0-or-later
// The text search: every occurrence of a term in the verses (or surahs) of
// the active variant, listed in the table with its count per row, summed in
// the summary line and marked in the display box. The hits come from
// find_hits (search/hits.h).
#pragma once

#include "search/hits.h"
#include "table/session.h"

namespace tallyra {

// True while the search option «بحث مستقل - مطابق -» is ticked.
bool exact_mode(const Session& session);
// True while the table-only option is ticked.
bool table_only(const Session& session);

// The search over the whole corpus (verse table) or all 114 surah texts
// (surah table). `boxText` is what the search box shows, kept as the last
// search's text. Returns the message to show, empty when none.
QString bahte(Session& session, const QString& term, const QString& boxText);

// The search within the rows the table shows; the rows without an
// occurrence are dropped.
QString bahte_2(Session& session, const QString& term, const QString& boxText);

// Recounts the term in every row of the verse table, keeping all the rows.
QString bahte_3(Session& session, const QString& term);

// The search button and Enter: the table-only search while that option is
// ticked, else the whole search, for the search box's text.
QString BitBtn1Click(Session& session, const QString& boxText);

// Ctrl+Enter and its hidden menu item: the table-only search whatever the
// option says.
QString search_in_table(Session& session, const QString& boxText);

// The table-only option is chosen: its tick flips and the statistics menus
// are enabled again for the new state.
void N88Click(Session& session);

// The search box receives the focus: the text it is to show, the display
// box's selection when there is one, else its current text.
QString search_box_entered(const Session& session, const QString& boxText);

} // namespace tallyra

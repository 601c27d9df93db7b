// SPDX-License-Identifier: GPL-3.0-or-later
// The surah chooser and the verse-set chooser, run as their windows run
// them: through their rows, opened from the table menu.
#include "shell/dispatch.h"
#include "table/choosers.h"
#include "table/frame.h"
#include "table/session.h"
#include "table/tables.h"

#include "session_invariants.h"
#include "test_support.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

// Short aliases for the three windows, so each `N(window, item)` in the tests stays on one line.
constexpr WindowId M = WindowId::Main;
constexpr WindowId S = WindowId::SurahChooser;
constexpr WindowId V = WindowId::VerseChooser;

// An item of a window as a click reaches it.
Result click(Program& p, WindowId window, const char* item, const QStringList& chosen = {}) {
    // A click can only reach an enabled item, so the test fails, naming the item, if the command
    // is refused in the current state.
    EXPECT_TRUE(command_allowed(p, N(window, item))) << item;
    const Result r = run_command(p, N(window, item), chosen);
    // Any fault the program records while running the item fails the test, naming the item. The
    // Result is returned so that callers can check its message and the window it closes.
    EXPECT_EQ(program_fault(p), QString()) << item;
    return r;
}

// The fixed text of the chooser's count line. With CheckBox1 checked and rows selected, three
// spaces and the number of surahs follow it, as in "   2".
const QString kCountLine = q(u"حدد السُور التي تريدها في الجدول");

} // namespace

TEST(SurahChooser, SelectionCountLineAndMode) {
    Program p;
    SurahChooserWindow& w = p.surahChooser;
    // A fresh program starts with the bare count line and CheckBox1 checked.
    EXPECT_EQ(w.count, kCountLine);
    EXPECT_TRUE(w.items.checked(SurahChooserItem::CheckBox1));
    // N91 on the main window opens the surah chooser and makes it the active window.
    click(p, M, "N91");
    EXPECT_EQ(p.active(), S);
    // The list sends the rows selected, from 0.
    click(p, S, "ListBox1", {q(u"102"), q(u"107"), q(u"107"), q(u"200"), q(u"x")});
    // Rows 102 and 107 become surahs 103 and 108. The repeated 107 is kept once, and both 200,
    // past the last row 113, and the non-number "x" are dropped.
    EXPECT_EQ(w.selected, (std::vector<int>{103, 108}));
    EXPECT_EQ(w.count, kCountLine + q(u"   2"));
    // Unchecking CheckBox1 removes the number from the count line but keeps the two surahs
    // selected.
    click(p, S, "CheckBox1");
    EXPECT_FALSE(w.items.checked(SurahChooserItem::CheckBox1));
    EXPECT_EQ(w.count, kCountLine);
    EXPECT_EQ(w.selected.size(), 2u);

    // Cancelled, then opened again: the selection is as it was.
    EXPECT_EQ(click(p, S, "BitBtn2").close, S);
    EXPECT_EQ(p.active(), M);
    click(p, M, "N91");
    EXPECT_EQ(w.selected, (std::vector<int>{103, 108}));

    // Nothing selected: the message, and the chooser stays.
    click(p, S, "ListBox1", {});
    const Result none = click(p, S, "BitBtn1");
    EXPECT_EQ(none.message, q(u"لم يتم تحديد أي سورة"));
    EXPECT_EQ(p.active(), S);
}

TEST(SurahChooser, OkKeepsTheRowsOfTheSurahsChosen) {
    Program p;
    Session& s = p.main;
    click(p, M, "N91");
    click(p, S, "ListBox1", {q(u"102"), q(u"107")});
    const Result r = click(p, S, "BitBtn1");
    EXPECT_EQ(r.message, QString());
    EXPECT_EQ(r.close, S);
    EXPECT_EQ(p.active(), M);
    const Grid& t = s.table;
    // Surahs 103 and 108 have three verses each, so the table holds six rows. Their positions are
    // renumbered 1 to 6 across both surahs.
    EXPECT_EQ(column_cells(t, verse_col::surah),
              (QStringList{q(u"103-العصر"), q(u"103-العصر"), q(u"103-العصر"), q(u"108-الكوثر"),
                           q(u"108-الكوثر"), q(u"108-الكوثر")}));
    EXPECT_EQ(column_cells(t, verse_col::position),
              (QStringList{q(u"1"), q(u"2"), q(u"3"), q(u"4"), q(u"5"), q(u"6")}));
    EXPECT_EQ(s.label(), q(u"عدد الآيات 6    مجموع الكلمات 29    مجموع الحروف 112"));
    // The display takes the text cell of row 1 of the new table.
    EXPECT_EQ(s.display.text, t.cell(verse_col::text, 1));

    // Over a result that holds none of them: the message, nothing changes.
    run_command(p, N(M, "BitBtn3"));
    run_command(p, N(M, "N56"), {q(u"1"), q(u"2")});
    const quint64 revision = t.revision();
    click(p, M, "N91");
    EXPECT_EQ(click(p, S, "BitBtn1").message,
              q(u"السور التي قمت بتحديدها لا وجود لها في جدول الآيات"));
    EXPECT_EQ(t.revision(), revision);
    EXPECT_EQ(p.active(), S);
    // The refused OK left the chooser open, so it is hidden directly before the next step.
    p.hide(S);

    // The surah table: the rows of the surahs chosen, in the table's order.
    run_command(p, N(M, "BitBtn2"));
    // With RadioGroup1 set to 2, the surah table's order puts surah 114 before surahs 1 and 2. The
    // chosen rows keep that order rather than the order they were picked in.
    run_command(p, N(M, "RadioGroup1"), {q(u"2")});
    click(p, M, "N91");
    // Rows 0, 1 and 113 are surahs 1, 2 and 114.
    click(p, S, "ListBox1", {q(u"0"), q(u"1"), q(u"113")});
    EXPECT_EQ(click(p, S, "BitBtn1").message, QString());
    EXPECT_EQ(column_cells(t, surah_col::number), (QStringList{q(u"114"), q(u"1"), q(u"2")}));
    // The counts are three surahs and 299 verses. The word and letter sums are compared with the
    // sums of the table's own columns rather than fixed numbers.
    EXPECT_EQ(s.label(), q(u"عدد السور 3    مجموع الآيات 299    مجموع الكلمات ") +
                             QString::number(column_sum(t, surah_col::words)) +
                             q(u"    مجموع الحروف ") +
                             QString::number(column_sum(t, surah_col::letters)));
    EXPECT_FALSE(s.enabled(MainItem::BitBtn4));
    EXPECT_TRUE(s.enabled(MainItem::BitBtn2));
    run_command(p, N(M, "N98")); // the first row selected
    click(p, M, "N91");
    click(p, S, "ListBox1", {q(u"113")});
    EXPECT_EQ(click(p, S, "BitBtn1").message, q(u"السور التي قمت بتحديدها لا وجود لها في الجدول"));
}

TEST(VerseChooser, GathersVersesInTheOrderAdded) {
    Program p;
    VerseChooserWindow& w = p.verseChooser;
    // N96 on the main window opens the verse chooser.
    click(p, M, "N96");
    EXPECT_EQ(click(p, V, "BitBtn2").message, q(u"لم يتم إختيار أي آية"));
    // Choosing surah row 0 fills the verse list with that surah's 7 verses.
    click(p, V, "ListBox1", {q(u"0")});
    EXPECT_EQ(w.verses.size(), 7);
    // Verses 1 to 3 of surah 1, twice: three entries.
    for (int twice = 0; twice < 2; ++twice) {
        // Rows 0 to 2 of the verse list are verses 1 to 3. The second time they are added, none of
        // them is added again.
        click(p, V, "ListBox2", {q(u"0"), q(u"1"), q(u"2")});
        click(p, V, "BitBtn1");
    }
    EXPECT_EQ(w.chosen,
              (QStringList{q(u"001-الفاتحة 1"), q(u"001-الفاتحة 2"), q(u"001-الفاتحة 3")}));
    EXPECT_EQ(w.count, q(u"3"));
    // Choosing another surah replaces the verse list with its 286 verses and clears the verse
    // selection, but the chosen list is kept.
    click(p, V, "ListBox1", {q(u"1")});
    EXPECT_EQ(w.verses.size(), 286);
    EXPECT_TRUE(w.selectedVerses.empty());
    click(p, V, "ListBox2", {q(u"254")});
    click(p, V, "BitBtn1");
    EXPECT_EQ(w.chosen.last(), q(u"002-البقرة 255"));
    // The entries hold corpus row numbers. 2:255 comes after the 7 verses of surah 1, so it is 7 +
    // 255 = 262.
    EXPECT_EQ(w.chosenVerses, (std::vector<int>{1, 2, 3, 262}));
    EXPECT_EQ(w.g, 8);

    // The context menu: deleting needs a selection.
    open_menu(p, N(V, "PopupMenu1"));
    // With nothing selected in ListBox3, N1 (delete) is disabled while N2 is enabled.
    EXPECT_FALSE(w.items.enabled(N(V, "N1")));
    EXPECT_TRUE(w.items.enabled(N(V, "N2")));
    // Removing entries 1 and 2 from [1:1, 1:2, 1:3, 2:255] leaves 1:1 and 2:255. The count follows
    // the list.
    click(p, V, "ListBox3", {q(u"1"), q(u"2")});
    click(p, V, "N1");
    EXPECT_EQ(w.chosen, (QStringList{q(u"001-الفاتحة 1"), q(u"002-البقرة 255")}));
    EXPECT_EQ(w.count, q(u"2"));

    // Shown in the order added, not in corpus order.
    const Result r = click(p, V, "BitBtn2");
    EXPECT_EQ(r.close, V);
    const Grid& t = p.main.table;
    // The index column keeps the order in which the verses were added.
    EXPECT_EQ(column_cells(t, verse_col::index), (QStringList{q(u"1"), q(u"262")}));
    EXPECT_EQ(column_cells(t, verse_col::verse), (QStringList{q(u"1"), q(u"255")}));
    EXPECT_EQ(column_cells(t, verse_col::repeats), (QStringList{q(u"0"), q(u"0")}));
    EXPECT_EQ(p.main.label(), q(u"عدد الآيات 2    مجموع الكلمات ") +
                                  QString::number(column_sum(t, verse_col::words)) +
                                  q(u"    مجموع الحروف ") +
                                  QString::number(column_sum(t, verse_col::letters)));
    EXPECT_EQ(p.main.display.text, t.cell(verse_col::text, 1));
    // Closed, it forgets the verses chosen; the lists of the surah stay.
    EXPECT_TRUE(w.chosen.isEmpty());
    EXPECT_TRUE(w.chosenVerses.empty());
    EXPECT_TRUE(w.count.isEmpty());
    EXPECT_EQ(w.verses.size(), 286);
}

TEST(VerseChooser, SelectAllClearAndTheCloseBox) {
    Program p;
    VerseChooserWindow& w = p.verseChooser;
    click(p, M, "N96");
    // Row 113 is surah 114. BitBtn3 selects all its verses and BitBtn1 adds them: corpus rows 6231
    // to 6236, the last six.
    click(p, V, "ListBox1", {q(u"113")});
    click(p, V, "BitBtn3");
    click(p, V, "BitBtn1");
    EXPECT_EQ(w.chosenVerses, (std::vector<int>{6231, 6232, 6233, 6234, 6235, 6236}));
    click(p, V, "CheckBox1");
    EXPECT_FALSE(w.items.checked(VerseChooserItem::CheckBox1));
    // N2 empties the chosen list and the count, after which the menu disables N2.
    click(p, V, "N2");
    EXPECT_TRUE(w.chosen.isEmpty());
    EXPECT_TRUE(w.count.isEmpty());
    open_menu(p, N(V, "PopupMenu1"));
    EXPECT_FALSE(w.items.enabled(N(V, "N2")));
    // Adding again after the clear gives six entries, so the verse selection outlived N2.
    click(p, V, "BitBtn1");
    EXPECT_EQ(w.chosen.size(), 6);
    // Closing through the close box forgets the chosen verses, as BitBtn2 does.
    p.hide(V); // the close box
    EXPECT_TRUE(w.chosen.isEmpty());

    // Opened over the empty table of a search that found nothing.
    run_command(p, N(M, "BitBtn1"), {q(u"ققق")});
    ASSERT_EQ(p.main.table.rowCount(), 2);
    click(p, M, "N96");
    click(p, V, "ListBox1", {q(u"0")});
    // Surah 1 has seven verses, so only row 6, verse 7 at corpus row 7, is added and 99 is
    // ignored.
    click(p, V, "ListBox2", {q(u"6"), q(u"99")});
    click(p, V, "BitBtn1");
    click(p, V, "BitBtn2");
    EXPECT_EQ(p.main.table.dataRowCount(), 1);
    EXPECT_EQ(p.main.table.cell(verse_col::index, 1), q(u"7"));
    EXPECT_TRUE(p.main.enabled(MainItem::BitBtn4));
    // verse_reference turns "surah:verse" into a corpus row and refuses several inputs: verse 0, a
    // verse past the surah's end, surah 115, a missing part, Arabic-Indic digits and a third
    // field.
    EXPECT_EQ(verse_reference(q(u"2:255")), 262);
    for (const char16_t* bad : {u"2:0", u"2:287", u"115:1", u"2", u":", u"٢:٢", u"2:2:2"})
        EXPECT_FALSE(verse_reference(q(bad)).has_value()) << q(bad).toStdString();
}

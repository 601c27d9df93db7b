// SPDX-License-Identifier: GPL-3.0-or-later
// The table operations: the number filters, the row operations and the saved
// table, with the figures that follow from the corpus, their refusals, and
// the chains a user makes of them in both tables and both variants.
#include "app/cli.h"
#include "shell/dispatch.h"
#include "table/filters.h"
#include "table/frame.h"
#include "table/session.h"

#include "cli_json_check.h"
#include "session_invariants.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QSet>

#include <random>

using namespace tallyra;

namespace {

constexpr WindowId M = WindowId::Main;

// Runs commands as the command line gives them, words split at spaces and
// commands at " + ": the status of the last one run; what it said is in `said`.
int run(Program& p, const QString& line, QString* said = nullptr) {
    // Every command in the line writes to this one stream, so `said` ends up holding what all of
    // them printed, in order.
    QString err;
    QTextStream stream(&err);
    int status = 0;
    // Commands are split only at " + " with a space on both sides, and each command's words are
    // then split at single spaces. An argument that contains a space therefore cannot be passed
    // this way.
    for (const QString& command : line.split(QStringLiteral(" + "))) {
        status = run_cli_command(p, command.split(u' '), stream);
        // The chain stops at the first non-zero status. Later commands never run, and the status
        // returned is the one from the command that stopped it.
        if (status != 0)
            break;
    }
    // Flushed before copying so that text still buffered in the stream reaches `err`.
    stream.flush();
    if (said)
        *said = err;
    // Every line run through here is also checked for a program fault. A chain that leaves the
    // program inconsistent fails the test even when its status is the expected one.
    EXPECT_EQ(program_fault(p), QString()) << line.toStdString();
    return status;
}

// Builds "1" to "n" as strings, which is what a position column holds when it counts rows from the
// top: n = 3 gives "1", "2", "3", and n <= 0 gives an empty list.
QStringList numbered(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::number(i);
    return out;
}

// The whole table, every cell, to compare two tables.
QStringList cells(const Grid& t) {
    // Appends each column's text in column order, so two equal lists mean the same cells in the
    // same places.
    QStringList out;
    for (int c = 0; c < t.columnCount(); ++c)
        out << t.columnText(c);
    return out;
}

// Builds the expected label of the verse table: the data row count, then the sums of the words and
// letters columns, with four spaces between the parts.
QString verse_summary(const Grid& t) {
    return q(u"عدد الآيات ") + QString::number(t.dataRowCount()) + q(u"    مجموع الكلمات ") +
           QString::number(column_sum(t, verse_col::words)) + q(u"    مجموع الحروف ") +
           QString::number(column_sum(t, verse_col::letters));
}

// Builds the surah table's label the same way, with the verses sum placed before words and
// letters.
QString surah_summary(const Grid& t) {
    return q(u"عدد السور ") + QString::number(t.dataRowCount()) + q(u"    مجموع الآيات ") +
           QString::number(column_sum(t, surah_col::verses)) + q(u"    مجموع الكلمات ") +
           QString::number(column_sum(t, surah_col::words)) + q(u"    مجموع الحروف ") +
           QString::number(column_sum(t, surah_col::letters));
}

// The label expected whenever a filter or a deletion leaves no data rows.
const QString kNoResult = q(u"لا يوجد نتائج");

} // namespace

TEST(NumberFilters, CorpusFigures) {
    // A null `summary` means the expected label is computed from the resulting table by
    // `verse_summary` or `surah_summary`. `rows` of 0 marks the cases where nothing passes.
    struct Case {
        const char16_t* commands;
        int rows;
        const char16_t* summary;
    };
    // Some figures follow from the filter alone. Every count is divisible by 1, so "divisible
    // words 1" keeps all 6236 verses and "divisible letters 1" keeps all 114 surahs. Every verse
    // number lies inside 1..286, so "outside verse 1 286" keeps none. The waw variant changes the
    // word sum (51 against 43) but not the letter sum (191).
    const Case cases[] = {
        {u"surahs + within verses 3 3", 3,
         u"عدد السور 3    مجموع الآيات 9    مجموع الكلمات 51    مجموع الحروف 191"},
        {u"waw + surahs + within verses 3 3", 3,
         u"عدد السور 3    مجموع الآيات 9    مجموع الكلمات 43    مجموع الحروف 191"},
        {u"within words 1 1", 24, u"عدد الآيات 24    مجموع الكلمات 24    مجموع الحروف 81"},
        {u"waw + within words 1 1", 28, u"عدد الآيات 28    مجموع الكلمات 28    مجموع الحروف 105"},
        {u"divisible surah 57", 35, nullptr},
        {u"surahs + divisible surah 57", 2, nullptr},
        {u"divisible words 1", 6236, nullptr},
        {u"surahs + divisible letters 1", 114, nullptr},
        {u"outside verse 1 286", 0, nullptr},
        {u"surahs + outside words 0 7000", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.commands).toStdString());
        // A fresh program for each case, so no table, variant or search carries over from the case
        // before.
        Program p;
        ASSERT_EQ(run(p, q(c.commands)), 0);
        const Session& s = p.main;
        const Grid& t = s.table;
        // An empty result still leaves two grid rows, the header row 0 and one blank row, together
        // with the no-result label and an empty display.
        if (c.rows == 0) {
            EXPECT_EQ(t.rowCount(), 2);
            EXPECT_EQ(s.label(), kNoResult);
            EXPECT_TRUE(s.display.text.isEmpty());
            continue;
        }
        EXPECT_EQ(t.dataRowCount(), c.rows);
        EXPECT_EQ(s.label(),
                  c.summary ? q(c.summary) : (s.ayat ? verse_summary(t) : surah_summary(t)));
        // After a filter the first data row is current. The display shows that row: its text in
        // the verse table, or its surah's entry in `souar` in the surah table.
        EXPECT_EQ(t.currentRow(), 1);
        EXPECT_EQ(s.focus(), Focus::Table); // asked of the window
        if (s.ayat) {
            // The position column is renumbered from 1 after the cut, whatever rows were removed.
            EXPECT_EQ(column_cells(t, verse_col::position), numbered(c.rows));
            EXPECT_EQ(s.display.text, t.cell(verse_col::text, 1));
        } else {
            EXPECT_EQ(s.display.text, s.souar[t.cell(surah_col::number, 1).toInt()]);
            // On the surah table BitBtn4 is off and BitBtn2 is on, the same states checked again
            // after deletion below.
            EXPECT_FALSE(s.enabled(MainItem::BitBtn4));
            EXPECT_TRUE(s.enabled(MainItem::BitBtn2));
        }
    }

    Program p;
    run(p, q(u"surahs + within verses 3 3"));
    // The three surahs with exactly 3 verses, which the first case counted.
    EXPECT_EQ(column_cells(p.main.table, surah_col::number),
              (QStringList{q(u"103"), q(u"108"), q(u"110")}));
    // 57 and 114 are the only multiples of 57 up to 114, so the verses kept come from just those
    // two surahs.
    run(p, q(u"verses + divisible surah 57"));
    const QStringList surahs = column_cells(p.main.table, verse_col::surah);
    EXPECT_EQ(QSet<QString>(surahs.begin(), surahs.end()),
              (QSet<QString>{q(u"057-الحديد"), q(u"114-الناس")}));
}

TEST(NumberFilters, BoundsInEitherOrderAndChains) {
    Program a, b;
    // Bounds given high then low must select the same rows as low then high, down to every cell
    // and the label.
    run(a, q(u"within words 9 3"));
    run(b, q(u"within words 3 9"));
    EXPECT_EQ(cells(a.main.table), cells(b.main.table));
    EXPECT_EQ(a.main.label(), b.main.label());

    // Verses of 3 to 5 words, in surahs divisible by 19, not the two
    // deleted, and not of verse number 1 to 3.
    Program p;
    // One program runs the whole chain below, so each filter works on what the one before left.
    ASSERT_EQ(run(p, q(u"within words 3 5 + divisible surah 19")), 0);
    const Grid& t = p.main.table;
    const int before = t.dataRowCount();
    ASSERT_EQ(run(p, q(u"select 1 2 + delete-selected + outside verse 1 3")), 0);
    ASSERT_GT(t.dataRowCount(), 0);
    // Strictly fewer than `before - 2`: the two deleted rows go, and the outside filter must
    // remove at least one more.
    EXPECT_LT(t.dataRowCount(), before - 2);
    for (int r = 1; r < t.rowCount(); ++r) {
        // The surah cell starts with a zero-padded three-digit number, so "057-..." gives 57 from
        // `left(3)`.
        ASSERT_EQ(t.cell(verse_col::surah, r).left(3).toInt() % 19, 0);
        const int words = t.cell(verse_col::words, r).toInt();
        ASSERT_TRUE(words >= 3 && words <= 5);
        // Outside 1..3, with verse numbers starting at 1, leaves only verses numbered above 3.
        ASSERT_GT(t.cell(verse_col::verse, r).toInt(), 3);
    }
    EXPECT_EQ(column_cells(t, verse_col::position), numbered(t.dataRowCount()));
    EXPECT_EQ(p.main.label(), verse_summary(t));
}

TEST(NumberFilters, TheSurahTableKeepsItsRowsWhateverTheirOrder) {
    // Ordered by verse count, then cut: the totals are those of the surahs left.
    Program p;
    // Order item 2 sorts by verse count. The words cut that follows must keep that order and set
    // the totals from the surahs that remain.
    ASSERT_EQ(run(p, q(u"surahs + order 2 + within words 0 100")), 0);
    const Grid& t = p.main.table;
    ASSERT_GT(t.dataRowCount(), 10);
    EXPECT_EQ(p.main.label(), surah_summary(t));
    // Each row's verse count is no smaller than the row above it, so the ascending order survives
    // the filter.
    for (int r = 2; r < t.rowCount(); ++r)
        ASSERT_LE(t.cell(surah_col::verses, r - 1).toInt(), t.cell(surah_col::verses, r).toInt());
    // The hidden column keeps what it held: the surah numbers.
    EXPECT_EQ(column_cells(t, surah_col::order), column_cells(t, surah_col::number));
}

TEST(NumberFilters, TheRepetitionColumn) {
    Program p;
    // Not in use: the three repetition items are not offered.
    QString said;
    // Without a search the repetition filter is refused with status 2.
    EXPECT_EQ(run(p, q(u"within repetition 1 2"), &said), 2);
    // Once a search has filled the repetition column, the filter can run, and only counts 2 and 3
    // remain.
    ASSERT_EQ(run(p, q(u"search الله + within repetition 2 3")), 0);
    const Grid& t = p.main.table;
    for (const QString& n : column_cells(t, verse_col::repeats))
        ASSERT_TRUE(n == q(u"2") || n == q(u"3"));
    // With a search the label gains a fifth part: the sum of the repetition column.
    EXPECT_EQ(p.main.label(), verse_summary(t) + q(u"    مجموع التكرار ") +
                                  QString::number(column_sum(t, verse_col::repeats)));
    // The same fifth part appears on the surah table, this time after a divisible filter.
    ASSERT_EQ(run(p, q(u"surahs + search الله + divisible repetition 10")), 0);
    EXPECT_EQ(p.main.label(), surah_summary(p.main.table) + q(u"    مجموع التكرار ") +
                                  QString::number(column_sum(p.main.table, surah_col::repeats)));
}

TEST(NumberFilters, BadBoundsAndDivisorsChangeNothing) {
    struct Case {
        const char16_t* setup; // commands run first
        const char16_t* command;
        const char16_t* message;
    };
    const QString divisor = q(u"أدخل عددا طبيعيا أكبر من الصفر");
    // Each input is refused in its own way. "00" parses to zero and is refused like 0.
    // Arabic-Indic digits, a value past the integer range, a minus or plus sign and a fraction are
    // all refused as bounds. Each message names the column being filtered.
    const Case cases[] = {
        {u"", u"divisible surah 0", u"أدخل عددا طبيعيا أكبر من الصفر"},
        {u"", u"divisible words 00", u"أدخل عددا طبيعيا أكبر من الصفر"},
        {u"surahs", u"divisible verses ٥٧", u"أدخل عددا طبيعيا أكبر من الصفر"},
        {u"", u"within order 1 x", u"يجب عليك كتابة حدي الحصر لرقم الترتيب"},
        {u"", u"outside surah 4294967297 1", u"يجب عليك كتابة حدي الحصر لرقم السورة"},
        {u"", u"within verse 1 -2", u"يجب عليك كتابة حدي الحصر لرقم الآية"},
        {u"surahs", u"outside verses 2 ١", u"يجب عليك كتابة حدي الحصر لعدد الآيات"},
        {u"", u"within letters 1 1.5", u"يجب عليك كتابة حدي الحصر لعدد الحروف"},
        {u"search الله", u"within repetition 1 +3", u"يجب عليك كتابة حدي الحصر للتكرار"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(q(c.command).toStdString());
        Program p;
        // An empty setup string has a zero first character, so that case starts from the program's
        // initial table.
        if (*c.setup) {
            ASSERT_EQ(run(p, q(c.setup)), 0);
        }
        // The revision and label are taken before the bad command, to show afterwards that the
        // table was not touched.
        const quint64 revision = p.main.table.revision();
        const QString label = p.main.label();
        QString said;
        // A bad bound or divisor gives status 1, and its message is the last line printed.
        EXPECT_EQ(run(p, q(c.command), &said), 1);
        EXPECT_TRUE(said.endsWith(q(c.message) + u'\n')) << said.toStdString();
        EXPECT_EQ(p.main.table.revision(), revision);
        EXPECT_EQ(p.main.label(), label);
    }

    // The empty table of a search that found nothing offers no filter, and a
    // kind the table has no column for is not offered either.
    for (const char16_t* refused :
         {u"search ققق + within words 1 2", u"surahs + outside verse 1 2", u"divisible verses 2"}) {
        Program p;
        QString said;
        // Refusal here is status 2, with the not-available message. In order, these are an empty
        // search result, a surah table with no verse-number column, and a verse table with no
        // verses column.
        EXPECT_EQ(run(p, q(refused), &said), 2) << q(refused).toStdString();
        EXPECT_TRUE(said.contains(q(u"هذا الأمر غير متاح"))) << said.toStdString();
    }
}

TEST(NumberFilters, TheScanOverAnyGrid) {
    // A narrow grid of the word table's kind, numbers in column 2.
    Grid g(3, 6);
    const char* const numbers[] = {"7", "", "12", "x", "0"};
    for (int r = 1; r <= 5; ++r) {
        g.setCell(1, r, QString::number(r));
        g.setCell(2, r, QString::fromLatin1(numbers[r - 1]));
    }
    NumberTest within{NumberTest::Within, 0, 7, 1};
    // Within 0..7, only 7 (row 1) and 0 (row 5) pass. The empty cell and "x" pass no test.
    EXPECT_EQ(rows_passing(g, {2}, within), (std::vector<int>{1, 5}));
    NumberTest outside{NumberTest::Outside, 1, 11, 1};
    // Outside 1..11, 12 (row 3) and 0 (row 5) pass. 7 lies inside the range.
    EXPECT_EQ(rows_passing(g, {2}, outside), (std::vector<int>{3, 5}));
    NumberTest divisible{NumberTest::Divisible, 0, 0, 4};
    // Divisible by 4, 12 and 0 pass and 7 does not.
    EXPECT_EQ(rows_passing(g, {2}, divisible), (std::vector<int>{3, 5}));
    // Rows 3 and 5 are kept. Column 1, named by the last argument, is renumbered 1 and 2, while
    // column 2 keeps its values.
    keep_rows(g, {3, 5}, 1);
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(column_cells(g, 1), (QStringList{q(u"1"), q(u"2")}));
    EXPECT_EQ(column_cells(g, 2), (QStringList{q(u"12"), q(u"0")}));
    // An empty list of rows to keep leaves the grid unchanged, rather than emptying it.
    keep_rows(g, {}, 1); // none kept: the grid stays
    EXPECT_EQ(g.rowCount(), 3);
    // Leading zeros are accepted. An empty string, a leading space, a plus sign, an Arabic-Indic
    // digit and 2147483648, one past the largest int, are all refused.
    EXPECT_EQ(typed_number(q(u"0042")), 42);
    for (const char16_t* bad : {u"", u" 1", u"+1", u"٤", u"2147483648"})
        EXPECT_FALSE(typed_number(q(bad)).has_value());
}

TEST(RowOperations, ReverseTwiceRestoresTheOrder) {
    for (const char16_t* setup : {u"search الله", u"surahs + order 3"}) {
        SCOPED_TRACE(q(setup).toStdString());
        Program p;
        ASSERT_EQ(run(p, q(setup)), 0);
        const Grid& t = p.main.table;
        const QStringList start = cells(t);
        // The column that identifies a row: the corpus index for verses, the surah number for
        // surahs.
        const int id = p.main.ayat ? int(verse_col::index) : int(surah_col::number);
        const QStringList ids = column_cells(t, id);
        // Row 5 is made current before reversing. It stays the current row number afterwards,
        // though a different row now sits there.
        ASSERT_EQ(run(p, q(u"show 5 + reverse")), 0);
        QStringList reversed = ids;
        std::reverse(reversed.begin(), reversed.end());
        EXPECT_EQ(column_cells(t, id), reversed);
        if (p.main.ayat) {
            // In the verse table, reversing renumbers positions from the top and shows the first
            // row's text.
            EXPECT_EQ(column_cells(t, verse_col::position), numbered(t.dataRowCount()));
            EXPECT_EQ(p.main.display.text, t.cell(verse_col::text, 1));
        }
        EXPECT_EQ(t.currentRow(), 5);
        // Reversing a second time restores every cell to where it was.
        ASSERT_EQ(run(p, q(u"reverse")), 0);
        EXPECT_EQ(cells(t), start);
    }
}

TEST(RowOperations, Complement) {
    Program p;
    // Surah 1 holds 7 verses, so its complement is 6236 - 7 = 6229 verses, starting at corpus
    // index 8.
    ASSERT_EQ(run(p, q(u"within surah 1 1 + complement")), 0);
    const Grid& t = p.main.table;
    EXPECT_EQ(t.dataRowCount(), 6229);
    EXPECT_EQ(t.cell(verse_col::index, 1), q(u"8"));
    EXPECT_EQ(t.cell(verse_col::text, 1), q(u"الم"));
    EXPECT_EQ(column_cells(t, verse_col::position), numbered(6229));
    // The complement's label spaces its parts differently from `verse_summary`: five spaces before
    // the words sum and six before the letters sum.
    EXPECT_EQ(p.main.label(), q(u"عدد الآيات 6229     مجموع الكلمات ") +
                                  QString::number(column_sum(t, verse_col::words)) +
                                  q(u"      مجموع الحروف ") +
                                  QString::number(column_sum(t, verse_col::letters)));
    EXPECT_EQ(p.main.label(),
              q(u"عدد الآيات 6229     مجموع الكلمات 86937      مجموع الحروف 322465"));

    // A search result ordered by its counts, complemented twice: its verses
    // again, in corpus order, without the repetition column.
    ASSERT_EQ(run(p, q(u"search الم + order 5")), 0);
    QStringList found = column_cells(t, verse_col::index);
    // Sorted numerically, because the complement puts rows back in corpus order whatever order the
    // search result had.
    std::sort(found.begin(), found.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    ASSERT_EQ(run(p, q(u"complement")), 0);
    EXPECT_EQ(t.dataRowCount(), 6236 - found.size());
    // After the complement the repetition column is hidden (width 0), and the ordering list has 5
    // items against the 6 seen with a search. The first item is selected.
    EXPECT_EQ(p.main.orderingItems.size(), 5);
    EXPECT_EQ(p.main.orderingIndex, 0);
    EXPECT_EQ(t.columnWidth(verse_col::repeats), 0);
    ASSERT_EQ(run(p, q(u"complement")), 0);
    // A second complement gives back the search's verses, but each repetition cell is "0": the
    // counts are not kept through the complement.
    EXPECT_EQ(column_cells(t, verse_col::index), found);
    EXPECT_EQ(column_cells(t, verse_col::repeats), QStringList(found.size(), q(u"0")));
    EXPECT_EQ(p.main.display.text, t.cell(verse_col::text, 1));
    EXPECT_EQ(t.currentRow(), 1);
}

TEST(RowOperations, OrderByVerseNumber) {
    Program p;
    const QString summary = p.main.label();
    // Rows are ordered by verse number first and surah second, so there is one row per surah for
    // verse 1, then verse 2, and so on.
    ASSERT_EQ(run(p, q(u"by-verse-number")), 0);
    const Grid& t = p.main.table;
    EXPECT_EQ(t.dataRowCount(), 6236);
    // The first verses of the 114 surahs, in surah order, then the second...
    for (int k = 1; k <= 114; ++k)
        ASSERT_EQ(t.cell(verse_col::surah, k).left(3).toInt(), k);
    // Row 115 is the first row after the 114 first verses, so it holds a verse 2.
    EXPECT_EQ(t.cell(verse_col::verse, 115), q(u"2"));
    // The last row is surah 2's verse 286, at corpus index 7 + 286 = 293, after the 7 verses of
    // surah 1.
    EXPECT_EQ(t.cell(verse_col::index, 6236), q(u"293"));
    EXPECT_EQ(t.cell(verse_col::surah, 6236), q(u"002-البقرة"));
    EXPECT_EQ(t.cell(verse_col::verse, 6236), q(u"286"));
    // Without a search the repetition cells read "000" in this order.
    EXPECT_EQ(t.cell(verse_col::repeats, 1), q(u"000"));
    EXPECT_EQ(column_cells(t, verse_col::position), numbered(6236));
    // No ordering item is selected, and the label stays the same because the rows are the same,
    // only in another order.
    EXPECT_EQ(p.main.orderingIndex, -1);
    EXPECT_EQ(p.main.label(), summary);
    EXPECT_FALSE(p.main.gauge.visible);
    // Any ordering item then orders again.
    ASSERT_EQ(run(p, q(u"order 0")), 0);
    // Choosing an ordering item sorts again: item 0 puts the last corpus verse, 6236, at the end.
    EXPECT_EQ(t.cell(verse_col::index, 6236), q(u"6236"));

    // The counts of a search ride along with their verses.
    ASSERT_EQ(run(p, q(u"search الله + by-verse-number")), 0);
    // With a search, each verse's count moves with its verse, so the total is unchanged by the
    // reordering.
    EXPECT_EQ(column_sum(t, verse_col::repeats), 2557);
}

TEST(RowOperations, DeleteTheSelectedRows) {
    Program p;
    // Indexes 1 to 10 are kept, and selecting rows 3 to 5 deletes indexes 3, 4 and 5.
    ASSERT_EQ(run(p, q(u"within order 1 10 + select 3 5 + delete-selected")), 0);
    const Grid& t = p.main.table;
    EXPECT_EQ(column_cells(t, verse_col::index),
              (QStringList{q(u"1"), q(u"2"), q(u"6"), q(u"7"), q(u"8"), q(u"9"), q(u"10")}));
    EXPECT_EQ(column_cells(t, verse_col::position), numbered(7));
    // The row above the deleted block becomes current, and the selection shrinks to that one row.
    EXPECT_EQ(t.currentRow(), 2);
    EXPECT_EQ(t.selectionTop(), 2);
    EXPECT_EQ(t.selectionBottom(), 2);
    EXPECT_EQ(p.main.display.text, t.cell(verse_col::text, 2));
    EXPECT_EQ(p.main.label(), verse_summary(t));
    // From the top: the first row left is current.
    ASSERT_EQ(run(p, q(u"select 1 2 + delete-selected")), 0);
    EXPECT_EQ(t.cell(verse_col::index, 1), q(u"6"));
    EXPECT_EQ(t.currentRow(), 1);
    // The selection bounds are given high then low and cover all 5 remaining rows. Deleting them
    // leaves the no-result state.
    ASSERT_EQ(run(p, q(u"select 5 1 + delete-selected")), 0);
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(p.main.label(), kNoResult);
    EXPECT_TRUE(p.main.display.text.isEmpty());
    // With no data rows left, deletion is refused with status 2.
    EXPECT_EQ(run(p, q(u"delete-selected")), 2); // nothing left to delete

    // The surah table, ordered and cut: exactly the selected surahs go.
    ASSERT_EQ(run(p, q(u"surahs + order 3 + within verses 5 300")), 0);
    const QStringList before = column_cells(t, surah_col::number);
    ASSERT_EQ(run(p, q(u"select 4 6 + delete-selected")), 0);
    QStringList left = before;
    // Selected rows 4 to 6 are list entries 3 to 5.
    left.erase(left.begin() + 3, left.begin() + 6);
    EXPECT_EQ(column_cells(t, surah_col::number), left);
    // After the deletion the order column is renumbered from 1. The filter in the test above had
    // instead left surah numbers in it.
    EXPECT_EQ(column_cells(t, surah_col::order), numbered(int(left.size())));
    EXPECT_EQ(p.main.label(), surah_summary(t));
    // As in the verse table, the row above the deleted block becomes current.
    EXPECT_EQ(t.currentRow(), 3);
    EXPECT_EQ(p.main.display.text, p.main.souar[t.cell(surah_col::number, 3).toInt()]);
    EXPECT_FALSE(p.main.enabled(MainItem::BitBtn4));
    EXPECT_TRUE(p.main.enabled(MainItem::BitBtn2));
}

TEST(SavedTable, SaveListEverythingRestore) {
    Program p;
    // Ten verses of a search result, sorted by ordering item 3, are saved, along with their
    // identities and counts.
    ASSERT_EQ(run(p, q(u"search الله + within order 1 10 + order 3")), 0);
    const Grid& t = p.main.table;
    const QStringList saved = column_cells(t, verse_col::index);
    const QStringList counts = column_cells(t, verse_col::repeats);
    // Between save and restore, the table changes variant and the search is replaced. The restore
    // must bring back the rows, the ordering, the 6-item list and the saved search text.
    ASSERT_EQ(run(p, q(u"save-table + verses + search رب + restore-table")), 0);
    EXPECT_EQ(column_cells(t, verse_col::index), saved);
    EXPECT_EQ(column_cells(t, verse_col::position), numbered(10));
    EXPECT_EQ(p.main.orderingIndex, 3);
    EXPECT_EQ(p.main.orderingItems.size(), 6);
    EXPECT_EQ(p.main.search.s, q(u"الله"));
    // Recounted: the same counts, as plain numbers.
    QStringList plain;
    for (const QString& n : counts)
        plain << QString::number(n.toInt());
    EXPECT_EQ(column_cells(t, verse_col::repeats), plain);
    // With a saved search the repetition column is shown again (width 80). The label opens with a
    // figure of 11 while 10 rows are shown.
    EXPECT_EQ(t.columnWidth(verse_col::repeats), 80);
    EXPECT_EQ(p.main.label().left(15), q(u"عدد النتائج 11 "));
    EXPECT_EQ(t.currentRow(), 1);
    EXPECT_EQ(p.main.display.text, t.cell(verse_col::text, 1));
    EXPECT_TRUE(p.main.enabled(MainItem::RadioGroup1));

    // What the window does: the search box shows the saved text.
    const Result r = run_command(p, N(M, "N94"));
    EXPECT_EQ(p.main.searchBox(), q(u"الله"));
    EXPECT_TRUE(r.message.isEmpty());
}

TEST(SavedTable, NoSearchToRecountAndAnotherVariant) {
    Program p;
    // Saved without a search: no repetition column, the placeholder.
    ASSERT_EQ(run(p, q(u"within words 1 1 + save-table + surahs")), 0);
    EXPECT_EQ(run(p, q(u"restore-table")), 2); // the surah table keeps no verses
    ASSERT_EQ(run(p, q(u"verses + search الله")), 0);
    // The box is given a search text first, to show that N94 replaces it.
    p.main.setSearchBox(q(u"الله"));
    Result r = run_command(p, N(M, "N94"));
    // Nothing was searched when the table was saved, so the box falls back to
    // `kSearchPlaceholder`. The repetition column stays hidden and the ordering list has 5 items.
    EXPECT_EQ(p.main.searchBox(), kSearchPlaceholder);
    const Grid& t = p.main.table;
    EXPECT_EQ(t.dataRowCount(), 24);
    EXPECT_EQ(p.main.orderingItems.size(), 5);
    EXPECT_EQ(t.columnWidth(verse_col::repeats), 0);
    // This label uses six spaces between its parts, unlike the four of `verse_summary`.
    EXPECT_EQ(p.main.label(), q(u"عدد الآيات 24      مجموع الكلمات 24      مجموع الحروف 81"));
    EXPECT_TRUE(p.main.enabled(MainItem::BitBtn4));
    EXPECT_TRUE(p.main.enabled(MainItem::RadioGroup1));

    // Saved in the separated-waw text, restored in the merged-waw one: the
    // message, then the saved texts; it can be restored again.
    ASSERT_EQ(run(p, q(u"verses + search و + within order 1 5 + save-table")), 0);
    const QStringList words = column_cells(t, verse_col::words);
    const QStringList counts = column_cells(t, verse_col::repeats);
    ASSERT_EQ(run(p, q(u"waw")), 0);
    QString said;
    // The mismatch between variants still gives status 0 from the shell. Its only output is the
    // message.
    EXPECT_EQ(run(p, q(u"restore-table"), &said), 0);
    EXPECT_EQ(said, q(u"restore-table: النسختين من القرآن مختلفتين\n"));
    EXPECT_EQ(column_cells(t, verse_col::words), words);
    EXPECT_EQ(column_cells(t, verse_col::repeats), counts);
    int merged = 0;
    for (int r = 1; r < t.rowCount(); ++r) {
        const int v = t.cell(verse_col::index, r).toInt();
        // The saved texts are kept as they were, not fetched again. At least one differs from the
        // text of the variant now in use.
        EXPECT_EQ(t.cell(verse_col::text, r), p.main.corpus.verse(Variant::Separated, v));
        merged += t.cell(verse_col::text, r) != p.main.verseText(v);
    }
    EXPECT_GT(merged, 0);
    // A second restore is allowed and carries on past the same message.
    r = run_command(p, N(M, "N94"));
    EXPECT_TRUE(r.carriedOn);
    EXPECT_EQ(r.message, q(u"النسختين من القرآن مختلفتين"));
}

TEST(TableOperations, TheCommandLine) {
    struct Case {
        QStringList args;
        int status;
        const char16_t* firstLine; // of standard output, null: none
        const char16_t* err;       // a part of standard error
    };
    // The first case restores across variants and prints its table, yet exits with status 1. Input
    // errors exit with 2, and bad values inside an accepted command exit with 1.
    const Case cases[] = {
        // A restore that carries on prints its table, with status 1.
        {{q(u"search"), q(u"و"), q(u"+"), q(u"within"), q(u"order"), q(u"1"), q(u"3"), q(u"+"),
          q(u"save-table"), q(u"+"), q(u"waw"), q(u"+"), q(u"restore-table")},
         1,
         u"عدد النتائج 4    عدد الآيات 3    مجموع الكلمات 18    مجموع الحروف 73",
         u"restore-table: النسختين من القرآن مختلفتين"},
        {{q(u"within"), q(u"pages"), q(u"1"), q(u"2")}, 2, nullptr, u"within takes one of order, "},
        {{q(u"within")},
         2,
         nullptr,
         u"within takes one of order, surah, verse, verses, words, "
         u"letters, repetition first"},
        {{q(u"divisible"), q(u"words")}, 2, nullptr, u"divisible takes 1 input(s), 0 given"},
        {{q(u"choose-surahs")}, 2, nullptr, u"choose-surahs takes 1 input(s) or more, 0 given"},
        {{q(u"choose-surahs"), q(u"103"), q(u"0")}, 1, nullptr, u"K must be a whole number"},
        {{q(u"choose-verses"), q(u"2:286"), q(u"2:287")}, 1, nullptr, u"SURAH:VERSE must name"},
        {{q(u"choose-verses"), q(u"2:255"), q(u"1:1")},
         0,
         u"عدد الآيات 2    مجموع الكلمات 61    مجموع الحروف 201",
         nullptr},
        {{q(u"surahs"), q(u"+"), q(u"complement")}, 2, nullptr, u"complement: هذا الأمر غير متاح"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(u' ').toStdString());
        const auto [status, out, err] = run_cli_captured(c.args);
        EXPECT_EQ(status, c.status);
        if (c.firstLine) {
            EXPECT_EQ(out.section(u'\n', 0, 0), q(c.firstLine));
        } else {
            EXPECT_TRUE(out.isEmpty());
        }
        if (c.err) {
            EXPECT_TRUE(err.contains(q(c.err))) << err.toStdString();
        }
        // The JSON output mode must agree with the plain run on status, output and errors.
        expect_json_run_matches(c.args, c.status, out, err);
    }
}

// Long runs of the table operations, the choosers and the commands that fill
// the table, in any order, checked after every step.
TEST(TableOperations, AnyRunKeepsTheProgramConsistent) {
    Program p;
    // A fixed seed, so a failing step can be reproduced exactly.
    std::mt19937 random(1311);
    // Gives a value in [0, n), and needs n > 0.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Inputs include empty, zero, non-digit, Arabic-Indic, negative and out-of-range values, plus
    // a search word, so refusals are exercised as well as valid runs.
    const QString inputs[] = {QString(), q(u"0"), q(u"1"),  q(u"3"),  q(u"9"),          q(u"57"),
                              q(u"286"), q(u"x"), q(u"١٢"), q(u"-1"), q(u"2147483648"), q(u"الله")};
    const auto input = [&] { return inputs[pick(int(std::size(inputs)))]; };
    std::vector<ItemId> items;
    for (const Command* c : menu_rows(N(M, "PopupMenu1")))
        items.push_back(c->item);
    for (const char* menu : {"N58", "N59", "N66"})
        for (const Command* c : menu_rows(N(M, menu)))
            items.push_back(c->item);
    for (const char* more : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5", "RadioGroup1"})
        items.push_back(N(M, more));
    for (int step = 0; step < 2000; ++step) {
        const WindowId active = p.active();
        // While a chooser window is open, only its own items, or closing it, are tried.
        if (active != WindowId::Main) {
            // A chooser: any of its rows, or its close box.
            std::vector<const Command*> rows;
            for (const Command& c : registry())
                if (c.window() == active && c.kind != ItemKind::Menu)
                    rows.push_back(&c);
            // About one step in 12 closes the chooser instead.
            if (pick(12) == 0) {
                p.hide(active);
            } else {
                const Command* c = rows[size_t(pick(int(rows.size())))];
                if (command_allowed(p, c->item)) {
                    QStringList chosen;
                    // Zero to three numbers from -5 to 294, so some fall outside any surah or
                    // verse range.
                    for (int n = pick(4); n > 0; --n)
                        chosen << QString::number(pick(300) - 5);
                    run_command(p, c->item, chosen);
                }
            }
        } else if (pick(4) == 0) {
            const int n = p.main.table.rowCount();
            // Bounds run from -1 to `n`, one past each end of the grid, including rows that do not
            // exist.
            select_rows(p.main, pick(n + 2) - 1, pick(n + 2) - 1, pick(n + 2) - 1);
        } else {
            const ItemId item = items[size_t(pick(int(items.size())))];
            // Only commands the program offers at that moment are run, so each step stays within
            // what a user could reach.
            if (command_allowed(p, item))
                run_command(p, item, {input(), input()});
        }
        ASSERT_EQ(program_fault(p), QString()) << "step " << step;
        // The verse table's order column counts the rows from the top.
        const Grid& t = p.main.table;
        // The position check is skipped when the first data row has no index, which is the
        // empty-result state.
        if (p.main.ayat && !t.cell(verse_col::index, 1).isEmpty()) {
            for (int r = 1; r < t.rowCount(); ++r)
                ASSERT_EQ(t.cell(verse_col::position, r).toInt(), r) << "step " << step;
        }
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The verse table and the surah table of a session: the start-up fill, the
// three table buttons, the surah texts and the letter census.
#include "corpus/surahs.h"
#include "shell/registry.h"
#include "table/session.h"
#include "table/tables.h"

#include "test_support.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

// Reads row r cell by cell from left to right. Grid::cell takes the column first and the row
// second.
QStringList row(const Grid& t, int r) {
    QStringList cells;
    for (int c = 0; c < t.columnCount(); ++c)
        cells << t.cell(c, r);
    return cells;
}

// Builds the verse table's summary line. The verse count 6236 and letter count 322604 are fixed,
// because the waw switch only merges words. Only the word total differs: 86968 with the waw
// separated and 77433 with it merged.
QString summary(int words) {
    return q(u"عدد الآيات 6236     مجموع الكلمات ") + QString::number(words) +
           q(u"      مجموع الحروف 322604");
}

// Caption row 0 of the eight-column verse table, used both at start-up and after returning from
// the surah table.
const QStringList kVerseCaptions = {q(u"index"),      q(u"الترتيب"),          q(u"إسم السورة"),
                                    q(u"رقم الآية"),  q(u"نص الآية الكريمة"), q(u"عدد الكلمات"),
                                    q(u"عدد الحروف"), q(u"التكرار")};

} // namespace

TEST(Tables, StartUpShowsEveryVerseOfTheSeparatedText) {
    Session s;
    EXPECT_TRUE(s.ayat);
    EXPECT_FALSE(s.waw);
    EXPECT_EQ(s.ze(), summary(86968));
    EXPECT_EQ(s.label(), s.ze());
    const Grid& t = s.table;
    // Row 0 holds the captions and rows 1 to 6236 hold one verse each, so there are 6237 rows.
    ASSERT_EQ(t.rowCount(), 6237);
    ASSERT_EQ(t.columnCount(), 8);
    EXPECT_EQ(row(t, 0), kVerseCaptions);
    // The first verse has 4 words and 3+4+6+6 = 19 letters.
    EXPECT_EQ(row(t, 1), QStringList({q(u"1"), q(u"1"), q(u"001-الفاتحة"), q(u"1"),
                                      q(u"بسم الله الرحمن الرحيم"), q(u"4"), q(u"19"), q(u"0")}));
    // Al-Fatiha fills rows 1 to 7, so row 8 is the first verse of the second surah.
    EXPECT_EQ(row(t, 8), QStringList({q(u"8"), q(u"8"), q(u"002-البقرة"), q(u"1"), q(u"الم"),
                                      q(u"1"), q(u"3"), q(u"0")}));
    EXPECT_EQ(row(t, 6236), QStringList({q(u"6236"), q(u"6236"), q(u"114-الناس"), q(u"6"),
                                         q(u"من الجنه و الناس"), q(u"4"), q(u"13"), q(u"0")}));
    // Columns 0 and 7 have width 0, which hides them while their cells stay readable.
    const int widths[] = {0, 64, 99, 82, 484, 91, 83, 0};
    for (int c = 0; c < 8; ++c)
        EXPECT_EQ(t.columnWidth(c), widths[c]) << c;

    // The window's laid-out texts stay until a row is shown.
    EXPECT_EQ(s.display.text, q(u"بسم الله الرحمن الرحيم"));
    EXPECT_EQ(s.letters.lines(), QStringList{q(u"بسم الله")});

    // The verse table is already shown, so BitBtn3 (which returns to it) is off, and BitBtn2
    // (which goes to the surah table) is on.
    EXPECT_TRUE(s.enabled(MainItem::BitBtn2));
    EXPECT_FALSE(s.enabled(MainItem::BitBtn3));
    EXPECT_TRUE(s.enabled(MainItem::BitBtn4));
    EXPECT_TRUE(s.enabled(MainItem::BitBtn5));
    EXPECT_FALSE(s.enabled(MainItem::N20));
    // The nabra-mark items are hidden in their menus as laid out.
    EXPECT_TRUE(find_command(MainItem::N46)->hidden);
    // N87 is checked at start-up. The census test shows that unchecking it leaves the letter tally
    // unsorted.
    EXPECT_TRUE(s.checked(MainItem::N87));
    EXPECT_EQ(s.orderingItems,
              QStringList({q(u" ترتيب المصحف"), q(u" بدايات الآيات"), q(u" نهايات الآيات"),
                           q(u" عدد الكلمات"), q(u" عدد الحروف")}));
    EXPECT_EQ(waw_button_caption(s.waw), q(u"دمج واو العطف\nF2"));
}

TEST(Tables, SurahTexts) {
    Session s;
    // The texts are indexed by surah number, and the loop below checks slots 1 to kSurahCount.
    ASSERT_EQ(s.souar.size(), 115u);
    EXPECT_TRUE(s.souar[1].startsWith(q(u"بسم الله الرحمن الرحيم الحمد لله رب العلمين")));
    EXPECT_TRUE(s.souar[1].endsWith(q(u"و لا الضالين ")));
    // Every word is followed by exactly one space, so the space count equals the word count. The
    // surah table also shows 0021 words for the last surah.
    EXPECT_EQ(s.souar[114].count(u' '), 21);
    for (int k = 1; k <= kSurahCount; ++k)
        ASSERT_TRUE(s.souar[k].endsWith(u' ') && !s.souar[k].endsWith(q(u"  "))) << k;
}

TEST(Tables, WawSwitchRebuildsTheVerseTable) {
    Session s;
    BitBtn5Click(s);
    EXPECT_TRUE(s.waw);
    EXPECT_EQ(waw_button_caption(s.waw), q(u"فصل واو العطف\nF2"));
    // Column 4 of row 5 is the fifth verse. Merging "و اياك" into one word drops its word count
    // from 5 to 4. The same merging lowers the total word count, while the letter total stays
    // 322604.
    EXPECT_EQ(s.table.cell(4, 5), q(u"اياك نعبد واياك نستعين"));
    EXPECT_EQ(s.table.cell(5, 5), q(u"4"));
    EXPECT_EQ(s.ze(), summary(77433));
    EXPECT_TRUE(s.souar[1].endsWith(q(u"ولا الضالين ")));
    EXPECT_EQ(s.table.rowCount(), 6237);
    EXPECT_FALSE(s.enabled(MainItem::BitBtn3));

    // The first verse is shown, its letters tallied in ascending order.
    EXPECT_EQ(s.display.text, q(u"بسم الله الرحمن الرحيم"));
    EXPECT_TRUE(s.display.marks.empty());
    // The first verse has ten distinct letters. Their counts, 1×5 + 2×2 + 3×2 + 4 = 19, add up to
    // the letter count in the verse's row.
    EXPECT_EQ(s.letters.lines(),
              QStringList({q(u"عدد الحروف 10"), q(u"--------------"), q(u"001 = ب"), q(u"001 = س"),
                           q(u"001 = ن"), q(u"001 = ه"), q(u"001 = ي"), q(u"002 = ح"),
                           q(u"002 = ر"), q(u"003 = ا"), q(u"003 = م"), q(u"004 = ل")}));

    // A second click undoes the merge and restores the separated counts and the caption.
    BitBtn5Click(s);
    EXPECT_FALSE(s.waw);
    EXPECT_EQ(s.table.cell(4, 5), q(u"اياك نعبد و اياك نستعين"));
    EXPECT_EQ(s.table.cell(5, 5), q(u"5"));
    EXPECT_EQ(s.ze(), summary(86968));
    EXPECT_EQ(waw_button_caption(s.waw), q(u"دمج واو العطف\nF2"));
}

TEST(Tables, SurahTableInBothVariants) {
    Session s;
    BitBtn2Click(s);
    EXPECT_FALSE(s.ayat);
    const Grid& t = s.table;
    // Row 0 holds the captions and rows 1 to 114 hold one surah each.
    ASSERT_EQ(t.rowCount(), 115);
    ASSERT_EQ(t.columnCount(), 7);
    EXPECT_EQ(row(t, 0),
              QStringList({q(u"الترتيب"), q(u"رقم السورة"), q(u"إسم السورة"), q(u"عدد الآيات"),
                           q(u"عدد الكلمات"), q(u"عدد الحروف"), q(u"التكرار")}));
    // Numbers are zero-padded: three digits for verses, four for words, five for letters.
    EXPECT_EQ(row(t, 1), QStringList({q(u"1"), q(u"001"), q(u"الفاتحة"), q(u"007"), q(u"0031"),
                                      q(u"00139"), q(u"0")}));
    // mid(1, 5) skips the first and last columns.
    EXPECT_EQ(row(t, 2).mid(1, 5),
              QStringList({q(u"002"), q(u"البقرة"), q(u"286"), q(u"6948"), q(u"25613")}));
    EXPECT_EQ(row(t, 114), QStringList({q(u"114"), q(u"114"), q(u"الناس"), q(u"006"), q(u"0021"),
                                        q(u"00080"), q(u"0")}));
    EXPECT_EQ(t.columnWidth(4), 90);
    EXPECT_EQ(t.columnWidth(6), 0);
    // An empty ze() also leaves label() empty.
    EXPECT_EQ(s.ze(), QString()) << "the surah table has no summary line";
    EXPECT_EQ(s.label(), QString());
    EXPECT_EQ(s.orderingItems[1], q(u" إسم السورة"));
    EXPECT_EQ(s.orderingItems[2], q(u" عدد الآيات"));
    EXPECT_FALSE(s.enabled(MainItem::BitBtn2));
    EXPECT_TRUE(s.enabled(MainItem::BitBtn3));
    EXPECT_FALSE(s.enabled(MainItem::BitBtn4));
    EXPECT_FALSE(s.enabled(MainItem::N8));
    EXPECT_TRUE(s.enabled(MainItem::N20));
    EXPECT_EQ(s.display.text, s.souar[1]);
    EXPECT_TRUE(s.display.marks.empty());
    EXPECT_TRUE(s.letters.lines().contains(q(u"0004 = ب")));

    // The waw switch keeps the surah table and recounts it from the other text.
    BitBtn5Click(s);
    EXPECT_FALSE(s.ayat);
    // Using the merged text, al-Fatiha drops from 31 to 29 words while keeping 139 letters. The
    // last surah likewise drops from 21 to 20 words with 80 letters.
    EXPECT_EQ(row(t, 1), QStringList({q(u"1"), q(u"001"), q(u"الفاتحة"), q(u"007"), q(u"0029"),
                                      q(u"00139"), q(u"0")}));
    EXPECT_EQ(t.cell(4, 2), q(u"6117"));
    EXPECT_EQ(t.cell(4, 3), q(u"3481"));
    EXPECT_EQ(t.cell(4, 114), q(u"0020"));
    EXPECT_EQ(t.cell(5, 114), q(u"00080"));
}

TEST(Tables, BackFromTheSurahTable) {
    Session s;
    BitBtn2Click(s);
    BitBtn3Click(s);
    EXPECT_TRUE(s.ayat);
    EXPECT_EQ(s.table.columnCount(), 8);
    EXPECT_EQ(s.table.rowCount(), 6237);
    EXPECT_EQ(row(s.table, 0), kVerseCaptions);
    EXPECT_EQ(s.table.cell(5, 1), q(u"4"));
    // Returning from the surah table sets column widths that differ from the start-up layout (560
    // against 484, and 80 against 83), while the rows and captions come back the same.
    EXPECT_EQ(s.table.columnWidth(4), 560);
    EXPECT_EQ(s.table.columnWidth(6), 80);
    EXPECT_EQ(s.table.columnWidth(7), 0);
    EXPECT_EQ(s.orderingItems[1], q(u" بدايات الآيات"));
    EXPECT_EQ(s.ze(), summary(86968));
    EXPECT_TRUE(s.enabled(MainItem::N8));
    EXPECT_FALSE(s.enabled(MainItem::N20));
    EXPECT_TRUE(s.enabled(MainItem::BitBtn2));
    EXPECT_FALSE(s.enabled(MainItem::BitBtn3));
    EXPECT_TRUE(s.enabled(MainItem::BitBtn4));
}

TEST(Tables, LetterCensusOfTheVerseTable) {
    Session s;
    N6Click(s);
    const QStringList& lines = s.letters.lines();
    // Four total lines, one separator, then one line per letter, 28 in all.
    ASSERT_EQ(lines.size(), 4 + 1 + 28);
    EXPECT_EQ(lines.mid(0, 5), QStringList({q(u"عدد الآيات   6236"), q(u"عدد الكلمات  86968"),
                                            q(u"عدد الحروف 322604"), q(u"الحروف الهجائية 28"),
                                            q(u"-------------------")}));
    // Sorted: ascending by count, so ظ (853) first and ا (52655) last.
    EXPECT_EQ(lines[5], q(u"00853 = ظ"));
    EXPECT_EQ(lines.last(), q(u"52655 = ا"));
    // Counts are padded to five digits, so comparing the lines as strings follows the numeric
    // order.
    for (int i = 6; i < lines.size(); ++i)
        EXPECT_LT(lines[i - 1], lines[i]);

    // With N87 unchecked, the census keeps its unsorted letter order, but the line count stays the
    // same.
    s.setChecked(MainItem::N87, false);
    N6Click(s);
    EXPECT_FALSE(s.letters.sorted());
    EXPECT_EQ(s.letters.lines()[5], q(u"11491 = ب")) << "first letter after the header";
    EXPECT_EQ(s.letters.lines().size(), 33);

    // After the waw merge, only the word total in the header changes.
    BitBtn5Click(s);
    N6Click(s);
    EXPECT_EQ(s.letters.lines()[1], q(u"عدد الكلمات  77433"));
    EXPECT_EQ(s.letters.lines()[2], q(u"عدد الحروف 322604"));
}

TEST(Tables, LetterCensusOfTheSurahTable) {
    Session s;
    BitBtn2Click(s);
    N6Click(s);
    const QStringList& lines = s.letters.lines();
    // The surah table's census adds a surah-count line, giving five totals, a separator and 28
    // letters.
    ASSERT_EQ(lines.size(), 5 + 1 + 28);
    EXPECT_EQ(lines.mid(0, 6), QStringList({q(u"عدد السور   114"), q(u"عدد الآيات  6236"),
                                            q(u"عدد الكلمات  86968"), q(u"عدد الحروف 322604"),
                                            q(u"الحروف الهجائية 28"), q(u"-------------------")}));
    EXPECT_TRUE(lines.contains(q(u"27268 = ن")));

    // Only the surahs the table shows are counted.
    s.table.setRowCount(2);
    N6Click(s);
    EXPECT_EQ(s.letters.lines().mid(0, 5),
              QStringList({q(u"عدد السور   1"), q(u"عدد الآيات  7"), q(u"عدد الكلمات  31"),
                           q(u"عدد الحروف 139"), q(u"الحروف الهجائية 21")}));
}

// With the display text empty, N6Click leaves the letter lines exactly as they were at start-up.
TEST(Tables, CensusNeedsTextInTheDisplayBox) {
    Session s;
    s.display.text.clear();
    N6Click(s);
    EXPECT_EQ(s.letters.lines(), QStringList{q(u"بسم الله")});
}

TEST(Tables, WordsAndLettersAboveTheSelection) {
    Session s;
    // With no selection, nothing lies above it, so the sum is 0.
    EXPECT_EQ(a3dad_sabika(s.table, 5), 0);
    s.table.setSelection(4, 6);
    // With the selection starting at row 4, rows 1 to 3 lie above it. Their word counts are 4 + 4
    // + 2, and their letter counts are 19 + 17 + 12.
    EXPECT_EQ(a3dad_sabika(s.table, 5), 4 + 4 + 2);
    EXPECT_EQ(a3dad_sabika(s.table, 6), 19 + 17 + 12);
    BitBtn5Click(s);
    s.table.setSelection(4, 4);
    // The first three verses contain no separate waw, so merging leaves the sum of their word
    // counts at 10.
    EXPECT_EQ(a3dad_sabika(s.table, 5), 10);
}

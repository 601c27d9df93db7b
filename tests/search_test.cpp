// SPDX-License-Identifier: GPL-3.0-or-later
// The text search: the matching rule, the whole-corpus figures, the search in
// the table's rows, the recount, the options and every refusal.
#include "measures/measures.h"
#include "search/hits.h"
#include "search/search.h"
#include "shell/dispatch.h"
#include "statistics/repetition.h"
#include "statistics/surah_statistics.h"
#include "table/frame.h"
#include "table/ordering.h"
#include "table/session.h"
#include "table/tables.h"

#include "test_support.h"

#include <gtest/gtest.h>

using namespace tallyra;

namespace {

// Builds the expected verse-table summary from a result count and the table itself: the data rows,
// then the sums of the words and letters columns, with four spaces before each label after the
// first.
QString verse_summary(long long q, const Grid& t) {
    return QStringLiteral("عدد النتائج ") + QString::number(q) + QStringLiteral("    عدد الآيات ") +
           QString::number(t.dataRowCount()) + QStringLiteral("    مجموع الكلمات ") +
           QString::number(column_sum(t, verse_col::words)) + QStringLiteral("    مجموع الحروف ") +
           QString::number(column_sum(t, verse_col::letters));
}

// The message every search entry point returns when it is given an empty term or the search box
// placeholder.
const QString kNoTerm = q(u"أكتب نصا للبحث عنه");

// A verse found: its number, its count and its positions.
struct Found {
    int v;
    std::vector<qsizetype> positions;
    // The defaulted comparison lets EXPECT_EQ compare whole vectors of Found, verse by verse and
    // position by position.
    bool operator==(const Found&) const = default;
};

// Flattens a Hits result into comparable values, in the order of hits.verses.
std::vector<Found> found(const Hits& hits) {
    std::vector<Found> out;
    for (const Hit& h : hits.verses) {
        const std::span<const qsizetype> at = hits.positionsOf(h);
        // Each hit's count must equal the number of its positions, so a count that disagrees fails
        // the test even when the list itself matches.
        EXPECT_EQ(h.count, int(at.size()));
        // The span is copied into a vector, so the Found values no longer depend on the Hits
        // object.
        out.push_back({h.v, {at.begin(), at.end()}});
    }
    return out;
}

} // namespace

// Plain mode counts every start, overlaps included. Exact mode also needs a non-letter on each
// side, and the text's ends count as non-letters. For example, in "ببب" the term "بب" starts at 0
// and at 1, giving a plain count of 2. Neither match is bounded by non-letters, so the exact count
// is 0.
TEST(Search, MatchingRule) {
    struct Case {
        const char16_t* text;
        const char16_t* term;
        int plain;
        int exact;
    };
    const Case cases[] = {
        {u"ببب", u"بب", 2, 0}, // overlapping runs count twice
        {u"بسم الله الرحمن", u"الله", 1, 1},
        {u"لله الله", u"لله", 2, 1}, // inside a word only in plain mode
        {u"الله", u"الله", 1, 1},    // the text's ends are no letters
        {u"و قال و", u"و", 2, 2},
        {u"قالوا و", u"و", 2, 1},
        {u"بسم الله", u" الله", 1, 0}, // a space is matched like a letter
        {u"الله بسم", u" الله", 0, 0},
        {u"1الله2", u"الله", 1, 1}, // digits are no letters
        {u"ى ى", u"ى", 2, 2},
        {u"الحمد لله رب العلمين الحمد لله", u"الحمد لله", 2, 2},
        {u"ابابابا", u"ابا", 3, 0},
        {u"بسم", u"", 0, 0}, // an empty term occurs nowhere
        {u"", u"ب", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString() + " / " +
                     QString::fromUtf16(c.term).toStdString());
        // The third argument selects the mode: false is plain and true is exact.
        EXPECT_EQ(count_occurrences(q(c.text), q(c.term), false), c.plain);
        EXPECT_EQ(count_occurrences(q(c.text), q(c.term), true), c.exact);
        // The counter a scan over many texts makes once counts the same.
        EXPECT_EQ(OccurrenceCounter(q(c.term), false).count(q(c.text)), c.plain);
        EXPECT_EQ(OccurrenceCounter(q(c.term), true).count(q(c.text)), c.exact);
    }
}

// Whole-corpus counts for each combination of the BitBtn5 toggle (traced as merged) and exact
// mode. Plain counts are the same either way, while exact counts differ: for "الله" they are 2395
// without the toggle and 2155 with it.
TEST(Search, WholeCorpusFigures) {
    struct Case {
        bool waw;
        bool exact;
        const char16_t* term;
        int occurrences;
        int verses;
    };
    const Case cases[] = {
        {false, false, u"الله", 2557, 1746}, {true, false, u"الله", 2557, 1746},
        {false, true, u"الله", 2395, 1661},  {true, true, u"الله", 2155, 1567},
        {false, true, u"و", 9535, 4498},     {false, false, u"و", 25676, 5676},
        {true, false, u"و", 25676, 5676},    {false, false, u" ", 80732, 6212},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.term).toStdString() + (c.waw ? " merged" : "") +
                     (c.exact ? " exact" : ""));
        Session s;
        if (c.waw)
            BitBtn5Click(s);
        // MainItem::N104 is the exact-mode check item that bahte reads.
        s.setChecked(MainItem::N104, c.exact);
        // A successful search returns an empty message.
        EXPECT_EQ(bahte(s, q(c.term), q(c.term)), QString());
        const Grid& t = s.table;
        EXPECT_EQ(t.dataRowCount(), c.verses);
        EXPECT_EQ(column_sum(t, verse_col::repeats), c.occurrences);
        // The summary's result count is the sum of the repeats column, and the label shows the
        // same text.
        EXPECT_EQ(s.ze(), verse_summary(c.occurrences, t));
        EXPECT_EQ(s.label(), s.ze());
        // A search widens the repeats column to 80 and adds a sixth, repeats-based item to the
        // ordering selector.
        EXPECT_EQ(t.columnWidth(verse_col::repeats), 80);
        EXPECT_EQ(s.orderingItems.size(), 6);
        EXPECT_EQ(s.orderingItems.last(), q(u" التكرار"));
        // The first data row becomes current, its verse text is shown in the display box, and
        // focus moves to the table.
        EXPECT_EQ(t.currentRow(), 1);
        EXPECT_EQ(s.display.text, t.cell(verse_col::text, 1));
        EXPECT_EQ(s.focus(), Focus::Table);
        // Rows are numbered 1, 2, ... in mushaf order.
        for (int r = 2; r < t.rowCount(); ++r)
            ASSERT_LT(t.cell(verse_col::index, r - 1).toInt(), t.cell(verse_col::index, r).toInt());
        // The position column runs from 1 to n, so the last row holds the verse count.
        EXPECT_EQ(t.cell(verse_col::position, t.rowCount() - 1), QString::number(c.verses));
    }
}

// Checks every cell of row 1 in column order, then the mark placed on the shown verse.
TEST(Search, FirstRowIsWrittenAndMarked) {
    Session s;
    bahte(s, q(u"الله"), q(u"الله"));
    const Grid& t = s.table;
    const QStringList first = {
        q(u"1"),  q(u"1"), q(u"001-الفاتحة"), q(u"1"), q(u"بسم الله الرحمن الرحيم"), q(u"4"),
        q(u"19"), q(u"1")};
    for (int c = 0; c < verse_col::count; ++c)
        EXPECT_EQ(t.cell(c, 1), first[c]);
    ASSERT_EQ(s.display.marks.size(), 1u);
    // "الله" starts after the four characters "بسم " in verse 1, so the mark starts at 4.
    EXPECT_EQ(s.display.marks[0].start, 4);
    EXPECT_EQ(s.search.s, q(u"الله"));
    EXPECT_EQ(s.search.j, 4);
    EXPECT_EQ(s.search.n, 0);

    // A second search never adds the sixth ordering item twice.
    bahte(s, q(u"الرحمن"), q(u"الرحمن"));
    // The sixth ordering item is added only if it is not already there.
    EXPECT_EQ(s.orderingItems.size(), 6);
}

// Both the empty string and the placeholder count as no term. An unchanged revision proves the
// table was not rewritten.
TEST(Search, NoTermLeavesEverythingAsItWas) {
    for (const QString& term : {QString(), kSearchPlaceholder}) {
        Session s;
        bahte(s, q(u"الله"), q(u"الله"));
        const quint64 revision = s.table.revision();
        const QString ze = s.ze();
        const QString shown = s.display.text;
        EXPECT_EQ(bahte(s, term, term), kNoTerm);
        EXPECT_EQ(s.focus(), Focus::SearchBox);
        EXPECT_EQ(s.table.revision(), revision);
        EXPECT_EQ(s.ze(), ze);
        EXPECT_EQ(s.display.text, shown);
        // The failed term stays the current one: rows shown later mark nothing.
        EXPECT_EQ(s.search.s, term);
        change_row(s, 2);
        EXPECT_TRUE(s.display.marks.empty());
        // The table-only search and the recount refuse the same way and leave the table untouched.
        EXPECT_EQ(bahte_2(s, term, term), kNoTerm);
        EXPECT_EQ(bahte_3(s, term), kNoTerm);
        EXPECT_EQ(s.table.revision(), revision);
    }
}

// An empty result leaves a header plus one blank row, an empty display box and letter list, and
// disables BitBtn4, N6 and RadioGroup1.
TEST(Search, NothingFoundInTheVerseTable) {
    Session s;
    EXPECT_EQ(bahte(s, q(u"xyz"), q(u"xyz")), QString());
    EXPECT_EQ(s.table.rowCount(), 2);
    EXPECT_EQ(s.table.cell(verse_col::text, 1), QString());
    EXPECT_TRUE(s.display.text.isEmpty());
    EXPECT_EQ(s.letters.size(), 0);
    EXPECT_EQ(s.label(), q(u"لا يوجد نتائج"));
    for (const char* off : {"BitBtn4", "N6", "RadioGroup1"})
        EXPECT_FALSE(s.items.enabled(N(WindowId::Main, off))) << off;
    // No result to search in.
    const quint64 revision = s.table.revision();
    // With no rows listed, the table-only search refuses with its own message.
    EXPECT_EQ(bahte_2(s, q(u"الله"), q(u"الله")), q(u"لا يوجد آيات لتبحث فيها"));
    EXPECT_EQ(s.table.revision(), revision);
    // A very long term is only a term that occurs nowhere.
    EXPECT_EQ(bahte(s, QString(300000, u'ب'), QString()), QString());
    EXPECT_EQ(s.label(), q(u"لا يوجد نتائج"));
}

// After BitBtn2Click the table lists surahs. Row k holds surah k, with its number zero-padded to
// three digits (for example "001"), and its plain count in the repeats column.
TEST(Search, SurahTable) {
    Session s;
    BitBtn2Click(s);
    EXPECT_EQ(bahte(s, q(u"الم"), q(u"الم")), QString());
    const Grid& t = s.table;
    ASSERT_EQ(t.rowCount(), 115);
    int surahs = 0;
    for (int k = 1; k <= 114; ++k) {
        const int r = count_occurrences(s.souar[k], q(u"الم"), false);
        surahs += r > 0;
        ASSERT_EQ(t.cell(surah_col::repeats, k), QString::number(r));
        ASSERT_EQ(t.cell(surah_col::number, k), zero_pad(k, 3));
    }
    // The surah summary gives the total count and the number of surahs with at least one
    // occurrence, separated by five spaces.
    EXPECT_EQ(s.ze(), q(u"عدد النتائج ") + QString::number(column_sum(t, surah_col::repeats)) +
                          q(u"     عدد السور ") + QString::number(surahs));
    EXPECT_EQ(t.columnWidth(surah_col::repeats), 80);
    EXPECT_EQ(s.orderingItems.size(), 6);
    EXPECT_EQ(s.display.text, s.souar[1]);
    EXPECT_TRUE(s.display.marks.empty()); // surah texts are shown unmarked

    // Nothing found still lists every surah.
    bahte(s, q(u"xyz"), q(u"xyz"));
    // Unlike the verse table, the surah table keeps all 114 rows even when nothing is found.
    EXPECT_EQ(t.rowCount(), 115);
    EXPECT_EQ(s.ze(), q(u"عدد النتائج 0     عدد السور 0"));
    EXPECT_EQ(s.label(), s.ze());

    // The table-only search drops the surahs without the term.
    bahte_2(s, q(u"xyz"), q(u"xyz"));
    // The table-only search removes the surahs that lack the term, leaving only the blank row. N6
    // is disabled, and a further table-only search refuses.
    EXPECT_EQ(t.rowCount(), 2);
    EXPECT_EQ(s.ze(), q(u"عدد النتائج 0     عدد السور 0"));
    EXPECT_FALSE(s.enabled(MainItem::N6));
    EXPECT_EQ(bahte_2(s, q(u"الم"), q(u"الم")), q(u"لا يوجد سور لتبحث فيها"));
}

// The rows are first ordered by word count. The table-only search must keep exactly the rows whose
// text contains "الرحمن", in that order, and renumber their positions from 1.
TEST(Search, TableOnlySearchKeepsTheRowsAndTheirOrder) {
    Session s;
    bahte(s, q(u"الله"), q(u"الله"));
    select_ordering_item(s, 3); // by word count
    QStringList before;
    for (int r = 1; r < s.table.rowCount(); ++r)
        if (s.table.cell(verse_col::text, r).contains(q(u"الرحمن")))
            before << s.table.cell(verse_col::index, r);

    EXPECT_EQ(bahte_2(s, q(u"الرحمن"), q(u"الرحمن")), QString());
    const Grid& t = s.table;
    QStringList after;
    for (int r = 1; r < t.rowCount(); ++r) {
        after << t.cell(verse_col::index, r);
        ASSERT_EQ(t.cell(verse_col::position, r), QString::number(r));
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(s.ze(), verse_summary(column_sum(t, verse_col::repeats), t));

    // A term in every listed row changes column 7 only.
    QStringList texts;
    for (int r = 1; r < t.rowCount(); ++r)
        texts << t.cell(verse_col::text, r);
    // Every remaining row contains "ل", so no row is dropped and the verse texts stay the same.
    bahte_2(s, q(u"ل"), q(u"ل"));
    QStringList again;
    for (int r = 1; r < t.rowCount(); ++r)
        again << t.cell(verse_col::text, r);
    EXPECT_EQ(again, texts);
}

// After N24Click, column 0 holds a position, so the table-only search must take each surah's
// number from surah_col::number instead.
TEST(Search, TableOnlySearchReadsTheSurahNumberAfterSurahStatistics) {
    Session s;
    BitBtn2Click(s);
    N24Click(s, q(u"الم")); // column 0 now holds the position
    bahte_2(s, q(u"ذلك"), q(u"ذلك"));
    const Grid& t = s.table;
    ASSERT_GT(t.dataRowCount(), 1);
    for (int r = 1; r < t.rowCount(); ++r) {
        const int k = t.cell(surah_col::number, r).toInt();
        EXPECT_EQ(t.cell(surah_col::repeats, r),
                  QString::number(count_occurrences(s.souar[k], q(u"ذلك"), false)));
    }
    // The first row left is surah 2, and its order cell is the position copied from column 0.
    EXPECT_EQ(t.cell(surah_col::number, 1), q(u"002"));
    EXPECT_EQ(t.cell(surah_col::order, 1), q(u"1")); // column 0 copied
}

// bahte_3 recounts the term in the listed rows without removing any, even when every count becomes
// 0.
TEST(Search, RecountKeepsEveryRow) {
    Session s;
    bahte(s, q(u"الرحمن"), q(u"الرحمن"));
    const int rows = s.table.rowCount();
    EXPECT_EQ(bahte_3(s, q(u"xyz")), QString());
    EXPECT_EQ(s.table.rowCount(), rows);
    EXPECT_EQ(column_sum(s.table, verse_col::repeats), 0);
    EXPECT_TRUE(s.ze().startsWith(q(u"عدد النتائج 0    عدد الآيات ") + QString::number(rows - 1)));
    bahte_3(s, q(u"الله"));
    EXPECT_EQ(s.ze(), verse_summary(column_sum(s.table, verse_col::repeats), s.table));
}

// Runs items through the command registry on a whole Program, the same way the menus and keys
// reach them.
TEST(Search, ButtonKeysAndOptions) {
    Program p;
    Session& s = p.main;
    const auto choose = [&](const char* item, const QStringList& in = {}) {
        return run_command(p, N(WindowId::Main, item), in);
    };
    // Without the table-only option the button searches everything.
    BitBtn1Click(s, q(u"الرحمن"));
    const int found = s.table.dataRowCount();
    BitBtn1Click(s, q(u"الله"));
    // Without N88, BitBtn1 searches the whole corpus again, giving 1746 verses for "الله".
    EXPECT_EQ(s.table.dataRowCount(), 1746);
    EXPECT_EQ(s.search.s_hifdh, q(u"الله"));

    // With it, the button searches the rows shown; so does Ctrl+Enter always.
    ASSERT_FALSE(choose("N88").refused);
    EXPECT_TRUE(s.checked(MainItem::N88));
    BitBtn1Click(s, q(u"الرحمن"));
    // With N88 checked, BitBtn1 searches only the rows shown.
    EXPECT_EQ(s.table.dataRowCount(), 5); // the verses of «الله» that hold «الرحمن»
    EXPECT_GT(found, 5);
    choose("N88");
    BitBtn1Click(s, q(u"الله"));
    // Ctrl+Enter is the hidden item's key, Enter the search button's.
    const KeyResult ctrlEnter =
        key_command(p, WindowId::Main, Qt::Key_Return, Qt::ControlModifier, {});
    // Ctrl+Enter reaches the hidden N86 item, which always searches the rows shown and takes the
    // term as its input.
    EXPECT_EQ(ctrlEnter.item, ItemId(MainItem::N86));
    EXPECT_EQ(choose("N86", {q(u"الرحمن")}).message, QString());
    EXPECT_EQ(s.table.dataRowCount(), 5);
    EXPECT_EQ(key_command(p, WindowId::Main, Qt::Key_Return, Qt::NoModifier, {}).item,
              ItemId(MainItem::BitBtn1));
    // An empty term through the command path gives the same refusal message.
    EXPECT_EQ(choose("BitBtn1", {QString()}).message, kNoTerm);
    // A table-only search that finds nothing still returns an empty message, and the label reports
    // that there are no results.
    EXPECT_EQ(choose("N86", {q(u"xyz")}).message, QString());
    EXPECT_EQ(s.label(), q(u"لا يوجد نتائج"));
}

// Toggling N88 on an empty result disables N8 and N7, and toggling it off enables them again. In
// the surah table, N20 and N8 are also disabled.
TEST(Search, TableOnlyOptionEnablesTheMenus) {
    Session s;
    bahte(s, q(u"xyz"), q(u"xyz")); // nothing: the display box is empty
    N88Click(s);
    EXPECT_FALSE(s.enabled(MainItem::N8));
    EXPECT_FALSE(s.enabled(MainItem::N7));
    N88Click(s);
    EXPECT_TRUE(s.enabled(MainItem::N8));
    EXPECT_TRUE(s.enabled(MainItem::N7));

    BitBtn2Click(s);
    bahte_2(s, q(u"xyz"), q(u"xyz"));
    N88Click(s);
    EXPECT_FALSE(s.enabled(MainItem::N20));
    EXPECT_FALSE(s.enabled(MainItem::N8));
}

// With no selection in the display box, the typed text is kept. With a selection, the selected
// text replaces it: characters 4 to 7 of verse 1 are "الله".
TEST(Search, TheSearchBoxTakesTheDisplaySelection) {
    Session s;
    BitBtn3Click(s);
    EXPECT_EQ(search_box_entered(s, q(u"abc")), q(u"abc"));
    s.display.selectionStart = 4;
    s.display.selectionLength = 4;
    EXPECT_EQ(search_box_entered(s, q(u"abc")), q(u"الله"));
}

// N77Click searches for the whole shown verse, while s_hifdh keeps the text that was typed in the
// search box.
TEST(Search, ContainingTheShownVerseKeepsTheSearchBoxText) {
    Session s;
    bahte(s, q(u"الله"), q(u"الله"));
    change_row(s, 1);
    EXPECT_EQ(N77Click(s, q(u"الله")), QString());
    EXPECT_EQ(s.search.s, q(u"بسم الله الرحمن الرحيم"));
    EXPECT_EQ(s.search.s_hifdh, q(u"الله"));
    // Verse 1 itself and 27:30, which ends with it.
    ASSERT_EQ(s.table.dataRowCount(), 2);
    EXPECT_EQ(s.table.cell(verse_col::index, 1), q(u"1"));
    EXPECT_EQ(s.table.cell(verse_col::surah, 2), q(u"027-النمل"));
    EXPECT_EQ(s.table.cell(verse_col::verse, 2), q(u"30"));
}

// The hit lists alone: every rule, alternatives counted once a position,
// and the figures of the whole text.
TEST(Hits, RulesAlternativesAndPositions) {
    // Three verses numbered 1 to 3. Positions are character offsets within each text.
    const QString texts[] = {q(u"قل هو الله احد"), q(u"الله الصمد"), q(u"لم يلد ولم يولد")};
    const std::vector<VerseText> verses = {{1, texts[0]}, {2, texts[1]}, {3, texts[2]}};
    struct Case {
        QStringList terms;
        MatchRule rule;
        std::vector<Found> expected;
    };
    // An empty rule means plain matching anywhere in the text.
    const Case cases[] = {
        {{q(u"الله")}, {}, {{1, {6}}, {2, {0}}}},
        {{q(u"لم")}, {}, {{3, {0, 8}}}},
        {{q(u"لم")}, {Where::Anywhere, true}, {{3, {0}}}},
        // Two alternatives at one position count once.
        {{q(u"لم"), q(u"لم يلد"), q(u"ولم")}, {}, {{3, {0, 7, 8}}}},
        {{q(u"الله")}, {Where::Begins, false}, {{2, {0}}}},
        {{q(u"احد"), q(u"يولد")}, {Where::Ends, false}, {{1, {11}}, {3, {11}}}},
        {{q(u"ال")}, {Where::Begins, true}, {}},
        {{QString(), q(u"xyz")}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.terms.join(u'|').toStdString());
        EXPECT_EQ(found(find_hits(verses, c.terms, c.rule)), c.expected);
    }
    // Over the separated corpus variant, find_hits must give the same figures as the plain search
    // with the toggle off: 1746 verses and 2557 occurrences.
    const Hits allah = find_hits(Corpus::instance(), Variant::Separated, {q(u"الله")}, {});
    EXPECT_EQ(allah.verses.size(), 1746u);
    EXPECT_EQ(allah.total(), 2557);
}

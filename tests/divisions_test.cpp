// SPDX-License-Identifier: GPL-3.0-or-later
// The divisions of the mushaf and the facts of the surahs compiled into the
// program, against the verse text, the surah tables and the figures known of
// them.
#include "corpus/corpus.h"
#include "corpus/division_tables.h"
#include "corpus/divisions.h"
#include "corpus/surahs.h"
#include "measures/measures.h"

#include "test_support.h"

#include <gtest/gtest.h>

#include <set>

using namespace tallyra;

namespace {

constexpr Division kKinds[] = {Division::Juz,    Division::Hizb, Division::Quarter,
                               Division::Manzil, Division::Page, Division::Ruku};

struct Counts {
    int verses = 0;
    long long words = 0, letters = 0;
};

// The verses, words and letters of each division of kind d in the
// separated-waw text, by the program's counting rules.
std::vector<Counts> counts_by(Division d) {
    std::vector<Counts> by(division_count(d) + 1);
    const QStringList& lines = Corpus::instance().lines(Variant::Separated);
    for (int i = 1; i <= kVerseCount; ++i) {
        Counts& c = by[division_of(d, i)];
        ++c.verses;
        c.words += nb_kalimat(lines[i - 1]);
        c.letters += nb_harf(lines[i - 1]);
    }
    return by;
}

} // namespace

TEST(Divisions, Juz30AndTheSumsOfAllThirty) {
    const std::vector<Counts> juz = counts_by(Division::Juz);
    EXPECT_EQ(juz[0].verses, 0);
    EXPECT_EQ(juz[30].verses, 564);
    EXPECT_EQ(juz[30].words, 2592);
    EXPECT_EQ(juz[30].letters, 9629);
    Counts all;
    for (int g = 1; g <= 30; ++g) {
        EXPECT_GT(juz[g].verses, 0) << g;
        all.verses += juz[g].verses;
        all.words += juz[g].words;
        all.letters += juz[g].letters;
    }
    EXPECT_EQ(all.verses, 6236);
    EXPECT_EQ(all.words, 86968);
    EXPECT_EQ(all.letters, 322604);
    // Juz 30 is surahs 78 to 114.
    EXPECT_EQ(division_first_verse(Division::Juz, 30), first_verse(78));
    EXPECT_EQ(division_last_verse(Division::Juz, 30), 6236);
}

TEST(Divisions, EveryKindRunsFromOneToItsCountWithoutGaps) {
    const int expected[] = {30, 60, 240, 7, 604, 556};
    for (int k = 0; k < 6; ++k) {
        const Division d = kKinds[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(division_count(d), expected[k]);
        EXPECT_EQ(division_of(d, 0), 0);
        EXPECT_EQ(division_of(d, 6237), 0);
        EXPECT_EQ(division_of(d, 1), 1);
        EXPECT_EQ(division_of(d, 6236), expected[k]);
        // The ranges follow one another and hold exactly their verses.
        int next = 1;
        for (int g = 1; g <= division_count(d); ++g) {
            const int first = division_first_verse(d, g), last = division_last_verse(d, g);
            ASSERT_EQ(first, next) << g;
            ASSERT_LE(first, last) << g;
            EXPECT_EQ(division_of(d, first), g);
            EXPECT_EQ(division_of(d, last), g);
            if (first > 1) {
                EXPECT_EQ(division_of(d, first - 1), g - 1);
            }
            next = last + 1;
        }
        EXPECT_EQ(next, 6237);
        EXPECT_EQ(division_first_verse(d, 0), 0);
        EXPECT_EQ(division_last_verse(d, division_count(d) + 1), 0);
    }
    // Places known in the mushaf: the second juz begins at al-Baqara 142,
    // the last page holds al-Ikhlas, al-Falaq and an-Nas.
    EXPECT_EQ(division_first_verse(Division::Juz, 2), first_verse(2) + 141);
    EXPECT_EQ(division_first_verse(Division::Page, 604), first_verse(112));
    EXPECT_EQ(division_of(Division::Page, first_verse(2)), 2);
}

TEST(Divisions, SurahFactsAgreeWithTheSurahTablesAndTheRukus) {
    std::set<int> orders;
    int meccan = 0, rukus = 0;
    for (int k = 1; k <= kSurahCount; ++k) {
        SCOPED_TRACE(k);
        // The file's own columns, as compiled in, against the program's tables.
        EXPECT_EQ(kSurahFacts[k - 1].firstVerse, first_verse(k));
        EXPECT_EQ(kSurahFacts[k - 1].verses, verse_count(k));
        orders.insert(revelation_order(k));
        EXPECT_EQ(surah_revealed(revelation_order(k)), k);
        meccan += is_meccan(k);
        rukus += ruku_count(k);
        // A surah's rukus are those its verses fall in, none shared.
        const int firstRuku = division_of(Division::Ruku, first_verse(k));
        EXPECT_EQ(division_of(Division::Ruku, last_verse(k)) - firstRuku + 1, ruku_count(k));
        EXPECT_EQ(division_first_verse(Division::Ruku, firstRuku), first_verse(k));
    }
    EXPECT_EQ(orders.size(), 114u);
    EXPECT_EQ(*orders.begin(), 1);
    EXPECT_EQ(*orders.rbegin(), 114);
    EXPECT_EQ(meccan, 86);
    EXPECT_EQ(rukus, 556);
    // Al-Alaq was revealed first, al-Fatiha fifth; al-Baqara is Medinan.
    EXPECT_EQ(surah_revealed(1), 96);
    EXPECT_EQ(revelation_order(1), 5);
    EXPECT_TRUE(is_meccan(1));
    EXPECT_FALSE(is_meccan(2));
    for (const int k : {0, 115}) {
        EXPECT_EQ(revelation_order(k), 0);
        EXPECT_FALSE(is_meccan(k));
        EXPECT_EQ(ruku_count(k), 0);
        EXPECT_EQ(surah_revealed(k), 0);
    }
}

TEST(Divisions, TheFifteenVersesOfProstration) {
    // Surah and verse of each, in mushaf order.
    const std::vector<std::pair<int, int>> expected = {
        {7, 206}, {13, 15}, {16, 50}, {17, 109}, {19, 58}, {22, 18}, {22, 77}, {25, 60},
        {27, 26}, {32, 15}, {38, 24}, {41, 38},  {53, 62}, {84, 21}, {96, 19},
    };
    std::vector<std::pair<int, int>> found;
    for (int i = 0; i <= 6237; ++i)
        if (is_prostration(i))
            found.emplace_back(surah_of(i), number_aya(i));
    EXPECT_EQ(found, expected);
}

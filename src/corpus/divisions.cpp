// SPDX-License-Identifier: GPL-3.0-or-later
#include "corpus/divisions.h"

#include "corpus/division_tables.h"

#include <array>
#include <vector>

namespace tallyra {

namespace {

// One slot per Division kind; index() and the switch in value() rely on the enum's order, Juz to
// Ruku, as kCounts below does.
constexpr int kKinds = 6;

int index(Division d) {
    return int(d);
}

int value(Division d, const VerseDivisionsRow& row) {
    switch (d) {
    case Division::Juz:
        return row.juz;
    case Division::Hizb:
        return row.hizb;
    case Division::Quarter:
        return row.quarter;
    case Division::Manzil:
        return row.manzil;
    case Division::Page:
        return row.page;
    case Division::Ruku:
        return row.ruku;
    }
    // Reached only by a Division value outside the six named ones.
    return 0;
}

// The first running number of every division of each kind, and one past the
// last verse at the end: division g spans starts[g - 1] to starts[g] - 1.
struct Starts {
    std::array<std::vector<int>, kKinds> of;
    std::array<int, kFactsSurahs + 1> surahRevealed{};

    // A kind's list starts empty, so its size is the division of the verse before; a verse whose
    // division differs from that size opens the next division. For example, verse 1 has juz 1, not
    // 0, so 1 is pushed; if verse 149 were the first of juz 2, 149 would be pushed there. The
    // final push of 6237 closes the last division.
    Starts() {
        for (int k = 0; k < kKinds; ++k) {
            const auto d = Division(k);
            std::vector<int>& starts = of[k];
            starts.reserve(division_count(d) + 1);
            for (int i = 1; i <= kDivisionVerses; ++i)
                if (value(d, kVerseDivisions[i - 1]) != int(starts.size()))
                    starts.push_back(i);
            starts.push_back(kDivisionVerses + 1);
        }
        // The inverse of revelationOrder, indexed from 1 to 114; element 0 stays 0.
        for (int k = 1; k <= kFactsSurahs; ++k)
            surahRevealed[kSurahFacts[k - 1].revelationOrder] = k;
    }
};

// Built once, on the first call, from the compiled tables.
const Starts& starts() {
    static const Starts s;
    return s;
}

bool valid_verse(int i) {
    return i >= 1 && i <= kDivisionVerses;
}

bool valid_surah(int k) {
    return k >= 1 && k <= kFactsSurahs;
}

} // namespace

int division_count(Division d) {
    static constexpr std::array<int, kKinds> kCounts = {30, 60, 240, 7, 604, 556};
    return kCounts[index(d)];
}

int division_of(Division d, int i) {
    return valid_verse(i) ? value(d, kVerseDivisions[i - 1]) : 0;
}

int division_first_verse(Division d, int g) {
    if (g < 1 || g > division_count(d))
        return 0;
    return starts().of[index(d)][g - 1];
}

int division_last_verse(Division d, int g) {
    if (g < 1 || g > division_count(d))
        return 0;
    // For g equal to the count, this reads the closing 6237, which gives 6236.
    return starts().of[index(d)][g] - 1;
}

bool is_prostration(int i) {
    return valid_verse(i) && kVerseDivisions[i - 1].sajda;
}

int revelation_order(int k) {
    return valid_surah(k) ? kSurahFacts[k - 1].revelationOrder : 0;
}

// An order of revelation shares the surahs' range, 1 to 114, so valid_surah checks n as well.
int surah_revealed(int n) {
    return valid_surah(n) ? starts().surahRevealed[n] : 0;
}

bool is_meccan(int k) {
    return valid_surah(k) && kSurahFacts[k - 1].meccan;
}

int ruku_count(int k) {
    return valid_surah(k) ? kSurahFacts[k - 1].rukuCount : 0;
}

} // namespace tallyra

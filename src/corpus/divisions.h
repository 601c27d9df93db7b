// SPDX-License-Identifier: GPL-3.0-or-later
// The divisions of the printed mushaf (the Madina mushaf of 604 pages) that
// each verse falls in, and facts of the surahs beside their verse counts:
// their order of revelation, their place and their ruku count.
//
// Every division runs from 1 to its count in mushaf order, with no gaps: a
// division holds the running numbers from its first verse to its last.
#pragma once

namespace tallyra {

enum class Division {
    Juz,     // 30
    Hizb,    // 60, two to a juz
    Quarter, // 240 quarters of a hizb
    Manzil,  // 7
    Page,    // 604
    Ruku,    // 556
};

// How many divisions of kind d there are.
int division_count(Division d);
// The division of kind d that holds running number i; 0 outside 1..6236.
int division_of(Division d, int i);
// The first and last running numbers of division g of kind d; 0 outside
// 1..division_count(d).
int division_first_verse(Division d, int g);
int division_last_verse(Division d, int g);

// True when running number i is one of the 15 verses of prostration.
bool is_prostration(int i);

// The order in which surah k was revealed (1 to 114); 0 outside 1..114.
int revelation_order(int k);
// The surah revealed n-th; 0 outside 1..114.
int surah_revealed(int n);
// True when surah k is Meccan, false when it is Medinan or k is outside
// 1..114.
bool is_meccan(int k);
// The number of rukus of surah k; 0 outside 1..114.
int ruku_count(int k);

} // namespace tallyra

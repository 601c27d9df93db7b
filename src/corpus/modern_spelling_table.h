// SPDX-License-Identifier: GPL-3.0-or-later
// The table of modern spellings compiled into the program, made from
// data/modern-spelling.tsv as the program builds (make_corpus_tables.cpp,
// which checks the file whole). Sorted by `modern`, UTF-16 code unit by code
// unit; the rows of one modern word keep the file's order, the most frequent
// spelling first. corpus/modern_spelling.h reads it.
#pragma once

namespace tallyra {

struct ModernSpellingRow {
    const char16_t* modern;    // one word, or two between one space
    const char16_t* merged;    // its spelling in the merged-waw text
    const char16_t* separated; // its spelling in the separated-waw text
    int occurrences;           // how often the text spells it so
};
extern const ModernSpellingRow kModernSpellingRows[];
extern const int kModernSpellingRowCount;

} // namespace tallyra

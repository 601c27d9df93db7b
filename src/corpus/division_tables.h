// SPDX-License-Identifier: GPL-3.0-or-later
// The divisions of the mushaf and the facts of the surahs compiled into the
// program, made from data/divisions.tsv and data/surah-facts.tsv as the
// program builds (make_corpus_tables.cpp, which checks both files whole).
// corpus/divisions.h reads them.
#pragma once

#include "corpus/corpus.h"
#include "corpus/surahs.h"

#include <QtGlobal>

namespace tallyra {

constexpr int kDivisionVerses = kVerseCount;
constexpr int kFactsSurahs = kSurahCount;

// Verse i (from 1) at kVerseDivisions[i - 1].
struct VerseDivisionsRow {
    quint8 juz;
    quint8 hizb;
    quint8 quarter;
    quint8 manzil;
    quint16 page;
    quint16 ruku;
    bool sajda;
};
extern const VerseDivisionsRow kVerseDivisions[kDivisionVerses];

// Surah k (from 1) at kSurahFacts[k - 1].
struct SurahFactsRow {
    int firstVerse;
    int verses;
    int revelationOrder;
    int rukuCount;
    bool meccan;
};
extern const SurahFactsRow kSurahFacts[kFactsSurahs];

} // namespace tallyra

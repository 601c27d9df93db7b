// SPDX-License-Identifier: GPL-3.0-or-later
// Modern spelling to the first script. The table lists every modern word
// (and the few pairs of words, such as «يا ايها», that the first script
// writes as one) whose first-script spelling differs in either variant, with
// each of its spellings; a word it does not list is written the same.
// Modern words here are folded already (measures/modern_fold.h): the 28
// letters, words between single spaces.
#pragma once

#include "corpus/corpus.h"

#include <QStringList>
#include <QStringView>

#include <optional>

namespace tallyra {

// The most alternatives a phrase may have.
constexpr int kMaxModernAlternatives = 64;

// True when `modern` (a word, or two between one space) is listed.
bool is_modern_entry(QStringView modern);

// The spellings of `modern` in variant v, the most frequent first, each
// once; empty when it is not listed.
QStringList modern_spellings(QStringView modern, Variant v);

// The first-script alternatives of a folded phrase in variant v. The phrase
// is read in units from its first word: the next two words are one unit when
// together they are listed, else the next word is. A unit stands for its
// spellings, followed by itself when they do not hold it (a unit not listed
// stands for itself alone), and the alternatives are every choice of one
// spelling per unit, joined by one space: the first unit's first spelling
// with each choice of the rest, and so on. Empty for an empty phrase; none
// (nullopt) when there would be more than kMaxModernAlternatives.
std::optional<QStringList> modern_alternatives(QStringView folded, Variant v);

} // namespace tallyra

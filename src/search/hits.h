// SPDX-License-Identifier: GPL-3.0-or-later
// The search's hit lists: for one term or several alternatives, the verses
// of a list that match, each with its occurrence count and the positions of
// its occurrences. They touch no session: the text search, the verse
// statistics and whatever asks questions of the text build on them.
#pragma once

#include "corpus/corpus.h"

#include <QStringList>
#include <QStringMatcher>
#include <QStringView>
#include <span>
#include <vector>

namespace tallyra {

// Where a term must stand in a verse for the verse to match. The count and
// the positions are every occurrence in the verse whichever it is.
enum class Where {
    Anywhere, // at any position, overlapping occurrences included
    Begins,   // at the verse's start
    Ends,     // at the verse's end
};

struct MatchRule {
    Where where = Where::Anywhere;
    // Whole words only: no letter right before or right after an occurrence
    // (the ends of the text count as non-letters).
    bool wholeWords = false;
};

// A verse of a list: its number (the running number, or any number the
// caller gives it) and its text, which must outlive the search.
struct VerseText {
    int v = 0;
    QStringView text;
};

// One verse that matches: its place in the list searched, its number, its
// text, its occurrence count and where its positions start in
// Hits::positions.
struct Hit {
    size_t index = 0;
    int v = 0;
    QStringView text;
    int count = 0;
    size_t first = 0;
};

struct Hits {
    std::vector<Hit> verses;          // in the order of the list searched
    std::vector<qsizetype> positions; // each verse's, ascending, from 0

    // The occurrences of all the verses together.
    long long total() const;
    // The positions of one verse's occurrences.
    std::span<const qsizetype> positionsOf(const Hit& hit) const;
};

// The verses of `verses` where one of `terms` matches by `rule`. A position
// where several terms occur counts once; empty terms occur nowhere. Verses
// without an occurrence are left out.
Hits find_hits(std::span<const VerseText> verses, const QStringList& terms, MatchRule rule);
// The same over every verse of a variant, numbered from 1.
Hits find_hits(const Corpus& corpus, Variant variant, const QStringList& terms, MatchRule rule);

// Occurrences of `term` in `text`, at every position, overlapping ones
// included. With `exact`, only those with no letter right before and right
// after them (the ends of the text count as non-letters). An empty term
// occurs nowhere.
int count_occurrences(QStringView text, QStringView term, bool exact);

// The same for one term over many texts, its matcher made once.
class OccurrenceCounter {
public:
    OccurrenceCounter(QStringView term, bool exact);

    QStringView term() const { return term_; }
    int count(QStringView text) const;
    // Calls `found` with each position of an occurrence, ascending.
    template <class Found> void each(QStringView text, Found found) const {
        if (term_.isEmpty())
            return;
        for (qsizetype p = next(text, 0); p >= 0; p = next(text, p + 1))
            if (!exact_ || bounded(text, p))
                found(p);
    }

private:
    qsizetype next(QStringView text, qsizetype from) const;
    bool bounded(QStringView text, qsizetype p) const;

    QString term_;
    QStringMatcher matcher_;
    QChar first_;
    bool exact_;
};

} // namespace tallyra

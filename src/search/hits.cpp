// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/hits.h"

#include "measures/measures.h"

#include <QStringMatcher>
#include <algorithm>

namespace tallyra {

namespace {

bool letter_at(QStringView text, qsizetype i) {
    // An index outside the text counts as a non-letter, so both ends of the text act as word
    // boundaries.
    return i >= 0 && i < text.size() && is_letter(text[i]);
}

// The verse stands where the rule wants one of the terms.
bool stands(QStringView text, const std::vector<OccurrenceCounter>& terms, MatchRule rule) {
    // Anywhere needs no placement test, since collect finds every occurrence anyway.
    if (rule.where == Where::Anywhere)
        return true;
    const bool exact = rule.wholeWords;
    return std::any_of(terms.begin(), terms.end(), [&](const OccurrenceCounter& m) {
        const QStringView t = m.term();
        if (rule.where == Where::Begins)
            return text.startsWith(t) && !(exact && letter_at(text, t.size()));
        // For Ends, the character checked is the one just before the term: text of 10 and a term
        // of 3 check index 6.
        return text.endsWith(t) && !(exact && letter_at(text, text.size() - t.size() - 1));
    });
}

// Appends the positions of the terms in `text`, each once, ascending.
void collect(QStringView text, const std::vector<OccurrenceCounter>& terms,
             std::vector<qsizetype>& out) {
    // Only the part appended for this verse is sorted, leaving earlier verses' positions
    // untouched.
    const size_t first = out.size();
    for (const OccurrenceCounter& m : terms)
        m.each(text, [&](qsizetype p) { out.push_back(p); });
    // One term already gives ascending, distinct positions; several can interleave or meet at one
    // place, which unique keeps once.
    if (terms.size() > 1) {
        std::sort(out.begin() + qsizetype(first), out.end());
        out.erase(std::unique(out.begin() + qsizetype(first), out.end()), out.end());
    }
}

std::vector<OccurrenceCounter> matchers(const QStringList& terms, bool exact) {
    std::vector<OccurrenceCounter> out;
    for (const QString& term : terms)
        if (!term.isEmpty())
            out.emplace_back(term, exact);
    return out;
}

// The matching rule over the candidates `next` finds from a position on.
template <class Next> int count_found(QStringView text, qsizetype j, bool exact, Next next) {
    if (j == 0)
        return 0;
    int r = 0;
    // Searching again from p + 1 rather than p + j counts overlapping occurrences: "aa" in "aaa"
    // gives 2.
    for (qsizetype p = next(0); p >= 0; p = next(p + 1)) {
        if (exact) {
            if (p > 0 && is_letter(text[p - 1]))
                continue;
            if (p + j < text.size() && is_letter(text[p + j]))
                continue;
        }
        ++r;
    }
    return r;
}

} // namespace

long long Hits::total() const {
    // Counts stored positions, so a place where several terms occur counts once.
    return qsizetype(positions.size());
}

std::span<const qsizetype> Hits::positionsOf(const Hit& hit) const {
    return std::span<const qsizetype>(positions).subspan(hit.first, size_t(hit.count));
}

Hits find_hits(std::span<const VerseText> verses, const QStringList& terms, MatchRule rule) {
    const std::vector<OccurrenceCounter> ms = matchers(terms, rule.wholeWords);
    Hits out;
    if (ms.empty())
        return out;
    // A verse in four holds the common terms, a few times each.
    out.verses.reserve(verses.size() / 4);
    out.positions.reserve(verses.size());
    for (size_t i = 0; i < verses.size(); ++i) {
        const VerseText& verse = verses[i];
        // The placement rule only filters verses; a verse that passes contributes every
        // occurrence, wherever it stands.
        if (!stands(verse.text, ms, rule))
            continue;
        const size_t first = out.positions.size();
        collect(verse.text, ms, out.positions);
        const int count = int(out.positions.size() - first);
        // Verses without a position are skipped, but their positions (none) leave the list
        // unchanged.
        if (count > 0)
            out.verses.push_back({i, verse.v, verse.text, count, first});
    }
    return out;
}

Hits find_hits(const Corpus& corpus, Variant variant, const QStringList& terms, MatchRule rule) {
    const QStringList& lines = corpus.lines(variant);
    std::vector<VerseText> verses;
    verses.reserve(size_t(lines.size()));
    for (qsizetype i = 0; i < lines.size(); ++i)
        verses.push_back({int(i) + 1, lines[i]});
    return find_hits(verses, terms, rule);
}

int count_occurrences(QStringView text, QStringView term, bool exact) {
    return count_found(text, term.size(), exact,
                       [&](qsizetype from) { return text.indexOf(term, from); });
}

OccurrenceCounter::OccurrenceCounter(QStringView term, bool exact)
    : term_(term.toString()), matcher_(term_), first_(term.isEmpty() ? QChar() : term.front()),
      exact_(exact) {}

int OccurrenceCounter::count(QStringView text) const {
    // One character is found fastest on its own, a longer term by the
    // matcher's skip table.
    if (term_.size() == 1)
        return count_found(text, 1, exact_,
                           [&](qsizetype from) { return text.indexOf(first_, from); });
    return count_found(text, term_.size(), exact_,
                       [&](qsizetype from) { return matcher_.indexIn(text, from); });
}

qsizetype OccurrenceCounter::next(QStringView text, qsizetype from) const {
    // Chooses the same search as count, so each and count find the same candidates.
    return term_.size() == 1 ? text.indexOf(first_, from) : matcher_.indexIn(text, from);
}

bool OccurrenceCounter::bounded(QStringView text, qsizetype p) const {
    const qsizetype j = term_.size();
    // The same boundary test count_found applies with exact, with text ends counting as
    // non-letters.
    return !(p > 0 && is_letter(text[p - 1])) && !(p + j < text.size() && is_letter(text[p + j]));
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
// A plain reference for the query language, shared by the tests and the
// fuzz target: a parsed query evaluated on one verse as the language says,
// word by word, with nothing compiled or kept between verses. Patterns are
// matched by a table over (part, character), nearness by every pair of
// matches, fields by the corpus functions and the counting rules directly.
// Also a printer of the tree, for the tests of the parser.
#pragma once

#include "corpus/corpus.h"
#include "corpus/divisions.h"
#include "corpus/modern_spelling.h"
#include "corpus/surahs.h"
#include "measures/measures.h"
#include "measures/modern_fold.h"
#include "search/query.h"

#include <QRegularExpressionMatchIterator>
#include <QStringList>

#include <optional>
#include <set>
#include <utility>
#include <variant>
#include <vector>

namespace tallyra::reference {

// The tree in prefix form: (and A B), (or A B), (not A), (~N A B), words and
// phrases as written with their anchors, /regex/, name:low..high.
inline QString tree(const QueryNode& n) {
    // Renders "(head child child …)", printing each child by a recursive call to tree.
    const auto list = [&](const QString& head) {
        QString s = QStringLiteral("(") + head;
        for (const QueryNode& c : n.children)
            s += QStringLiteral(" ") + tree(c);
        return s + QStringLiteral(")");
    };
    switch (n.kind) {
    case QueryNode::Kind::Words: {
        QStringList words;
        for (const WordPattern& w : n.words)
            words << w.text;
        QString s = words.join(u' ');
        if (n.quoted)
            s = QStringLiteral("\"") + s + QStringLiteral("\"");
        // The anchors go outside the quotes, as in ^"بسم الله"$.
        return (n.atStart ? QStringLiteral("^") : QString()) + s +
               (n.atEnd ? QStringLiteral("$") : QString());
    }
    case QueryNode::Kind::Regex:
        return QStringLiteral("/") + n.regex.pattern() + QStringLiteral("/");
    case QueryNode::Kind::Field: {
        // The table is indexed by the enumerator's value, so its order must follow QueryField's.
        static const char* const names[] = {"surah",      "verse",  "juz",    "hizb",  "quarter",
                                            "manzil",     "page",   "ruku",   "words", "letters",
                                            "revelation", "meccan", "medinan"};
        const QString name = QString::fromLatin1(names[int(n.field)]);
        if (n.field == QueryField::Meccan || n.field == QueryField::Medinan)
            return name;
        // Open ranges print the bounds they were filled in with, e.g. juz:3.. as
        // juz:3..2147483647.
        return name + QStringLiteral(":") + QString::number(n.low) + QStringLiteral("..") +
               QString::number(n.high);
    }
    case QueryNode::Kind::Near:
        return list(QStringLiteral("~") + QString::number(n.distance));
    case QueryNode::Kind::And:
        return list(QStringLiteral("and"));
    case QueryNode::Kind::Or:
        return list(QStringLiteral("or"));
    case QueryNode::Kind::Not:
        return list(QStringLiteral("not"));
    }
    return {};
}

// Whether `word` is matched by `parts`: m[i][j] says whether parts from i
// on match the word from j on.
inline bool pattern_matches(const std::vector<PatternPart>& parts, const QString& word) {
    // The table has one more row and one more column than there are parts and characters, so that
    // it can stand for an empty rest. Only m[P][W] starts true: no parts left matches only no
    // characters left.
    const size_t P = parts.size();
    const size_t W = size_t(word.size());
    std::vector<std::vector<char>> m(P + 1, std::vector<char>(W + 1, 0));
    m[P][W] = 1;
    // Both loops run backwards, so m[i + 1][...] and m[i][j + 1] are filled before m[i][j] reads
    // them.
    for (size_t i = P; i-- > 0;) {
        const PatternPart& p = parts[i];
        for (size_t j = W + 1; j-- > 0;) {
            if (p.kind == PatternPart::Kind::AnyLetters) {
                // A run of * either matches nothing (m[i + 1][j]) or takes one more character and
                // stays on the same part (m[i][j + 1]). For example, with parts ك then * and the
                // word كتب, m[1][j] is true for every j, so m[0][0] is whether word[0] is ك.
                m[i][j] = m[i + 1][j] || (j < W && m[i][j + 1]);
                continue;
            }
            // Past the end of the word, a part that needs one character cannot match, so the cell
            // stays false.
            if (j == W)
                continue;
            const QChar c = word[qsizetype(j)];
            bool one = false;
            switch (p.kind) {
            case PatternPart::Kind::Character:
                one = p.character == c;
                break;
            case PatternPart::Kind::OneLetter:
                one = true;
                break;
            case PatternPart::Kind::OneOf:
                one = p.letters.contains(c);
                break;
            case PatternPart::Kind::NoneOf:
                one = !p.letters.contains(c);
                break;
            case PatternPart::Kind::AnyLetters:
                break;
            }
            m[i][j] = one && m[i + 1][j + 1];
        }
    }
    return m[0][0];
}

struct Word {
    QString text;
    int start;
};

// Splits the verse into maximal runs of is_letter characters, keeping each word's character offset
// for the spans. Any other character only separates words. After p = e, the loop's ++p steps past
// that separator.
inline std::vector<Word> words_of(const QString& text) {
    std::vector<Word> words;
    for (int p = 0; p < int(text.size()); ++p) {
        if (!is_letter(text[p]))
            continue;
        int e = p;
        while (e < int(text.size()) && is_letter(text[e]))
            ++e;
        words.push_back({text.mid(p, e - p), p});
        p = e;
    }
    return words;
}

// One word of an alternative: a word to be equal to, or a pattern.
using Item = std::variant<QString, const WordPattern*>;
using Alternative = std::vector<Item>;

// The alternatives of a word pattern or phrase, from word i on; none
// (nullopt) beyond the most spellings allowed.
inline std::optional<std::vector<Alternative>> alternatives(const QueryNode& n, size_t i, Variant v,
                                                            bool modern) {
    // The end of the words yields one empty alternative rather than none, so that concatenating it
    // onto each head keeps that head.
    if (i == n.words.size())
        return std::vector<Alternative>{Alternative{}};
    std::vector<std::pair<Alternative, size_t>> heads; // a head and where the rest begins
    const WordPattern& w = n.words[i];
    // A pattern with signs is kept by pointer and later matched with pattern_matches, never folded
    // or expanded.
    if (!w.plain()) {
        heads.push_back({{&w}, i + 1});
    } else if (!modern) {
        heads.push_back({{w.text}, i + 1});
    } else {
        // With the modern spelling, the whole run of consecutive plain words is folded and
        // expanded at once. A spelling may therefore have more or fewer words than the query; for
        // example, والذين becomes two literal items in the separated text. The rest of the words
        // begins after the run, at j.
        size_t j = i;
        QStringList run;
        while (j < n.words.size() && n.words[j].plain())
            run << modern_fold(n.words[j++].text);
        const std::optional<QStringList> spellings = modern_alternatives(run.join(u' '), v);
        if (!spellings)
            return std::nullopt;
        for (const QString& s : *spellings) {
            Alternative a;
            for (const QString& word : s.split(u' '))
                a.push_back(word);
            heads.push_back({a, j});
        }
    }
    std::vector<Alternative> all;
    // Every head is joined with every tail, so the counts multiply across the runs and patterns of
    // a phrase.
    for (const auto& [head, rest] : heads) {
        const auto tails = alternatives(n, rest, v, modern);
        if (!tails)
            return std::nullopt;
        for (const Alternative& t : *tails) {
            Alternative a = head;
            a.insert(a.end(), t.begin(), t.end());
            all.push_back(a);
        }
    }
    // The limit is checked on this product, so runs that each stay under it can still exceed it
    // together. A refusal from a tail is passed up unchanged.
    if (all.size() > size_t(kMaxModernAlternatives))
        return std::nullopt;
    return all;
}

struct Outcome {
    bool holds = false;
    // The set keeps each (start, length) once, so two terms matching the same word count it once.
    std::set<std::pair<int, int>> spans; // (start, length)
};

class Verse {
public:
    Verse(const Corpus& corpus, Variant v, int i, bool modern)
        : v_(v), i_(i), modern_(modern), text_(corpus.verse(v, i)), words_(words_of(text_)) {}

    // Nothing when a phrase has too many spellings.
    std::optional<Outcome> evaluate(const QueryNode& root) {
        // Spans are gathered only when the verse holds. Either step can refuse when a phrase has
        // too many spellings.
        Outcome o;
        if (!holds(root, o.holds))
            return std::nullopt;
        if (o.holds && !gather(root, o.spans))
            return std::nullopt;
        return o;
    }

private:
    using Match = std::pair<int, int>; // first and last word, from 0

    // Returns false only when the spellings are refused. Otherwise it returns true, with `found`
    // possibly empty.
    bool matches(const QueryNode& n, std::set<Match>& found) const {
        // A word that folds to nothing matches no word.
        if (modern_)
            for (const WordPattern& w : n.words)
                if (w.plain() && modern_fold(w.text).isEmpty())
                    return true;
        const auto alts = alternatives(n, 0, v_, modern_);
        if (!alts)
            return false;
        const int count = int(words_.size());
        for (const Alternative& a : *alts) {
            // The window is as long as this alternative, which may differ from the number of words
            // in the query.
            for (int s = 0; s + int(a.size()) <= count; ++s) {
                const int e = s + int(a.size()) - 1;
                // ^ requires the first word of the verse, and $ the last. Both together require a
                // match that fills the verse.
                if ((n.atStart && s != 0) || (n.atEnd && e != count - 1))
                    continue;
                bool all = true;
                for (size_t k = 0; k < a.size() && all; ++k) {
                    const QString& word = words_[size_t(s) + k].text;
                    if (const QString* literal = std::get_if<QString>(&a[k]))
                        all = *literal == word;
                    else
                        all = pattern_matches(std::get<const WordPattern*>(a[k])->parts, word);
                }
                // Matches are kept as (first, last) word, so the same words found through several
                // alternatives are stored once.
                if (all)
                    found.insert({s, e});
            }
        }
        return true;
    }

    // `held` becomes true on any match, empty ones included, but an empty match adds no span. So
    // /^/ holds in every verse and marks nothing.
    std::vector<std::pair<int, int>> regex_matches(const QueryNode& n, bool& held) const {
        std::vector<std::pair<int, int>> spans;
        held = false;
        QRegularExpressionMatchIterator it = n.regex.globalMatch(text_);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            held = true;
            if (m.capturedLength() > 0)
                spans.push_back({int(m.capturedStart()), int(m.capturedLength())});
        }
        return spans;
    }

    // The smallest gap between any word of one match and any word of the other: (1,1) and (3,3)
    // give 2, and overlapping matches give 0. Both ranges have first ≤ last, so the initial value
    // is always replaced.
    static int distance(Match a, Match b) {
        int best = 1 << 30;
        for (int x = a.first; x <= a.second; ++x)
            for (int y = b.first; y <= b.second; ++y)
                best = std::min(best, std::abs(x - y));
        return best;
    }

    // The matches of side k of a nearness with a match of the other within
    // its distance.
    bool near(const QueryNode& n, int k, std::set<Match>& out) const {
        // Both sides are read by matches, that is, as words or phrases with their anchors.
        std::set<Match> mine, theirs;
        if (!matches(n.children[size_t(k)], mine) || !matches(n.children[size_t(1 - k)], theirs))
            return false;
        for (const Match& a : mine)
            for (const Match& b : theirs)
                if (distance(a, b) <= n.distance)
                    out.insert(a);
        return true;
    }

    // The verse number i_ feeds the corpus functions, and the verse's own text feeds the word and
    // letter counts.
    int field(QueryField f) const {
        switch (f) {
        case QueryField::Surah:
            return surah_of(i_);
        case QueryField::Verse:
            return number_aya(i_);
        case QueryField::Juz:
            return division_of(Division::Juz, i_);
        case QueryField::Hizb:
            return division_of(Division::Hizb, i_);
        case QueryField::Quarter:
            return division_of(Division::Quarter, i_);
        case QueryField::Manzil:
            return division_of(Division::Manzil, i_);
        case QueryField::Page:
            return division_of(Division::Page, i_);
        case QueryField::Ruku:
            return division_of(Division::Ruku, i_);
        case QueryField::Words:
            return nb_kalimat(text_);
        case QueryField::Letters:
            return nb_harf(text_);
        case QueryField::Revelation:
            return revelation_order(surah_of(i_));
        case QueryField::Meccan:
            return is_meccan(surah_of(i_)) ? 1 : 0;
        case QueryField::Medinan:
            // A verse whose surah is not above 0 counts as neither Meccan nor Medinan.
            return surah_of(i_) > 0 && !is_meccan(surah_of(i_)) ? 1 : 0;
        }
        return 0;
    }

    // Whether n holds, in `result`; false when it cannot be worked out.
    bool holds(const QueryNode& n, bool& result) const {
        switch (n.kind) {
        case QueryNode::Kind::Words: {
            std::set<Match> found;
            if (!matches(n, found))
                return false;
            result = !found.empty();
            return true;
        }
        case QueryNode::Kind::Regex:
            regex_matches(n, result);
            return true;
        case QueryNode::Kind::Field:
            // Meccan and Medinan are flags compared with 1. Every other field must fall within
            // low..high, both ends included.
            if (n.field == QueryField::Meccan || n.field == QueryField::Medinan)
                result = field(n.field) == 1;
            else
                result = n.low <= field(n.field) && field(n.field) <= n.high;
            return true;
        case QueryNode::Kind::Near: {
            std::set<Match> found;
            if (!near(n, 0, found))
                return false;
            result = !found.empty();
            return true;
        }
        case QueryNode::Kind::And:
        case QueryNode::Kind::Or: {
            // Every child is worked out, so that an error anywhere shows.
            const bool isAnd = n.kind == QueryNode::Kind::And;
            // The result starts from the identity value, true for And and false for Or. There is
            // no short cut, so a refusal in a later child is still returned.
            result = isAnd;
            for (const QueryNode& c : n.children) {
                bool r = false;
                if (!holds(c, r))
                    return false;
                result = isAnd ? result && r : result || r;
            }
            return true;
        }
        case QueryNode::Kind::Not: {
            bool r = false;
            // Only the first child is read.
            if (!holds(n.children.front(), r))
                return false;
            result = !r;
            return true;
        }
        }
        return false;
    }

    // Turns word matches into character spans running from the start of the first word to the end
    // of the last. In 1:1, whose words start at 0, 4, 9 and 16, the match (2,3) gives start 9 and
    // length 16 + 6 − 9 = 13.
    void add(const std::set<Match>& found, std::set<std::pair<int, int>>& spans) const {
        for (const Match& m : found) {
            const Word& last = words_[size_t(m.second)];
            const int s = words_[size_t(m.first)].start;
            spans.insert({s, last.start + int(last.text.size()) - s});
        }
    }

    // Every child of And and Or adds its spans whether or not that child holds, so a failing
    // branch of | still marks its matches. Not and Field add nothing.
    bool gather(const QueryNode& n, std::set<std::pair<int, int>>& spans) const {
        switch (n.kind) {
        case QueryNode::Kind::Words: {
            std::set<Match> found;
            if (!matches(n, found))
                return false;
            add(found, spans);
            return true;
        }
        case QueryNode::Kind::Regex: {
            bool held = false;
            // Only the spans are needed here; whether the expression held was already settled by
            // holds.
            for (const auto& s : regex_matches(n, held))
                spans.insert(s);
            return true;
        }
        case QueryNode::Kind::Near:
            // holds reads side 0 alone, but here both sides add the matches that have a partner
            // within the distance.
            for (int k = 0; k < 2; ++k) {
                std::set<Match> found;
                if (!near(n, k, found))
                    return false;
                add(found, spans);
            }
            return true;
        case QueryNode::Kind::And:
        case QueryNode::Kind::Or:
            for (const QueryNode& c : n.children)
                if (!gather(c, spans))
                    return false;
            return true;
        case QueryNode::Kind::Field:
        case QueryNode::Kind::Not:
            return true;
        }
        return true;
    }

    Variant v_;
    int i_;
    bool modern_;
    QString text_;
    // The words are worked out once, in the constructor, from text_. So text_ must be declared
    // before them for the initialisation to see the text.
    std::vector<Word> words_;
};

} // namespace tallyra::reference

// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluating a query. The words of every verse of a variant are numbered
// once, by their distinct text, so that a word without signs is one number
// to compare and a pattern with signs is tried once on each distinct word at
// most, its answer kept. The tree is compiled to the same shape with its
// terms set apart; each verse is then scanned once: the terms the tree asks
// about are matched on its words, each once, and the verse's spans gathered
// only when the query holds.
#include "search/query.h"

#include "corpus/divisions.h"
#include "corpus/modern_spelling.h"
#include "corpus/surahs.h"
#include "measures/measures.h"
#include "measures/modern_fold.h"
#include "measures/verse_facts.h"

#include <QHash>
#include <QRegularExpressionMatchIterator>
#include <QStringMatcher>

#include <algorithm>

namespace tallyra {

namespace {

// The words of every verse of one variant: their distinct texts, each with
// its number, and for each verse its words' numbers and places. Made once
// per variant (Corpus::derived); the texts are views of the corpus's lines.
struct VerseWords {
    VerseWords(const Corpus& corpus, Variant v) {
        const QStringList& lines = corpus.lines(v);
        first.reserve(size_t(lines.size()) + 2);
        // 13,142 distinct words in 86,968 (the separated-waw text).
        ids.reserve(1 << 14);
        for (auto* v : {&id, &start, &length})
            v->reserve(size_t(lines.size()) * 15);
        first.push_back(0); // running number 0 is none
        for (const QString& line : lines) {
            first.push_back(int(id.size()));
            const qsizetype n = line.size();
            qsizetype begin = -1;
            for (qsizetype p = 0; p <= n; ++p) {
                if (p < n && is_letter(line[p])) {
                    if (begin < 0)
                        begin = p;
                    continue;
                }
                if (begin < 0)
                    continue;
                const QStringView word = QStringView(line).sliced(begin, p - begin);
                auto it = ids.constFind(word);
                if (it == ids.constEnd()) {
                    it = ids.insert(word, int(distinct.size()));
                    distinct.push_back(word);
                }
                id.push_back(*it);
                start.push_back(int(begin));
                length.push_back(int(p - begin));
                begin = -1;
            }
        }
        first.push_back(int(id.size()));
    }

    // The number of `word`, -1 when no verse holds it.
    int find(QStringView word) const { return ids.value(word, -1); }

    std::vector<QStringView> distinct;
    QHash<QStringView, int> ids;
    // The words of running number i are id[first[i]] to id[first[i + 1] - 1].
    std::vector<int> first;
    std::vector<int> id;
    std::vector<int> start;
    std::vector<int> length;
};

// Whether `word` is matched by `parts` (no two AnyLetters in a row): every
// other part takes one character; on a mismatch the last * takes one
// character more.
bool pattern_matches(const std::vector<PatternPart>& parts, QStringView word) {
    using Kind = PatternPart::Kind;
    const auto one = [](const PatternPart& p, QChar c) {
        switch (p.kind) {
        case Kind::Character:
            return p.character == c;
        case Kind::OneLetter:
            return true;
        case Kind::OneOf:
            return p.letters.contains(c);
        case Kind::NoneOf:
            return !p.letters.contains(c);
        case Kind::AnyLetters:
            break;
        }
        return false;
    };
    const size_t none = size_t(-1);
    size_t pi = 0;
    qsizetype wi = 0;
    size_t star = none;
    qsizetype starWord = 0;
    while (wi < word.size()) {
        if (pi < parts.size() && parts[pi].kind == Kind::AnyLetters) {
            star = pi++;
            starWord = wi;
        } else if (pi < parts.size() && one(parts[pi], word[wi])) {
            ++pi;
            ++wi;
        } else if (star != none) {
            pi = star + 1;
            wi = ++starWord;
        } else {
            return false;
        }
    }
    while (pi < parts.size() && parts[pi].kind == Kind::AnyLetters)
        ++pi;
    return pi == parts.size();
}

// One word of a term: a word to compare (`literal`, -1 for one no verse
// holds) or a pattern with signs.
struct WordTest {
    int literal = -1;
    int pattern = -1;
};

// A pattern with signs and its answers so far for each distinct word: 0 not
// yet asked, 1 no, 2 yes.
struct Pattern {
    std::vector<PatternPart> parts;
    std::vector<signed char> answers;
};

// A regular expression, and the text it matches when it is made of letters
// and spaces alone.
struct Regex {
    QRegularExpression re;
    QString literal;
    QStringMatcher matcher;
};

// A word pattern or phrase: its alternatives, each a sequence of words.
struct Term {
    std::vector<std::vector<WordTest>> alternatives;
    bool atStart = false;
    bool atEnd = false;
};

// First and last word of a match, from 0 within its verse.
struct Range {
    int first;
    int last;
    auto operator<=>(const Range&) const = default;
};

struct Node {
    QueryNode::Kind kind;
    int item = 0; // Words: its term; Regex: its expression; Near: its slot
    QueryField field = QueryField::Surah;
    int low = 0, high = 0;
    int distance = 0;
    std::vector<Node> children;
    int cost = 0; // to try the cheaper children of And and Or first
};

// The failure of a phrase with too many spellings, thrown to evaluate_query.
struct TooManySpellings {
    QueryError error;
};

class Evaluator {
public:
    Evaluator(const Corpus& corpus, Variant v, bool modern)
        : corpus_(corpus), variant_(v), modern_(modern), words_(corpus.derived<VerseWords>(v)) {}

    Node compile(const QueryNode& q) {
        Node n;
        n.kind = q.kind;
        switch (q.kind) {
        case QueryNode::Kind::Words:
            n.item = int(terms_.size());
            terms_.push_back(term(q));
            n.cost = 1;
            break;
        case QueryNode::Kind::Regex:
            n.item = int(regexes_.size());
            regexes_.push_back(regex(q.regex));
            n.cost = 3;
            break;
        case QueryNode::Kind::Field:
            n.field = q.field;
            n.low = q.low;
            n.high = q.high;
            if (q.field == QueryField::Words || q.field == QueryField::Letters)
                facts_ = &corpus_.derived<VerseFacts>(variant_);
            break;
        case QueryNode::Kind::Near:
            n.item = nears_++;
            n.distance = q.distance;
            [[fallthrough]];
        case QueryNode::Kind::And:
        case QueryNode::Kind::Or:
        case QueryNode::Kind::Not:
            for (const QueryNode& c : q.children) {
                n.children.push_back(compile(c));
                n.cost = std::max(n.cost, n.children.back().cost);
            }
            if (q.kind == QueryNode::Kind::And || q.kind == QueryNode::Kind::Or)
                std::stable_sort(n.children.begin(), n.children.end(),
                                 [](const Node& a, const Node& b) { return a.cost < b.cost; });
            if (q.kind == QueryNode::Kind::Near)
                n.cost = 2;
            break;
        }
        return n;
    }

    std::vector<QueryRow> run(const Node& root, std::span<const int> verses) {
        termStamp_.assign(terms_.size(), 0);
        termMatches_.resize(terms_.size());
        regexStamp_.assign(regexes_.size(), 0);
        regexHeld_.assign(regexes_.size(), false);
        regexSpans_.resize(regexes_.size());
        nearStamp_.assign(size_t(nears_), 0);
        nearMatches_.resize(size_t(nears_));
        std::vector<QueryRow> rows;
        std::vector<std::pair<int, int>> spans;
        const int count = corpus_.verseCount();
        for (const int i : verses) {
            if (i < 1 || i > count)
                continue;
            ++stamp_;
            verse_ = i;
            begin_ = words_.first[size_t(i)];
            n_ = words_.first[size_t(i) + 1] - begin_;
            if (!holds(root))
                continue;
            spans.clear();
            gather(root, spans);
            std::sort(spans.begin(), spans.end());
            spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
            QueryRow row;
            row.verse = i;
            row.count = int(spans.size());
            row.spans.reserve(spans.size());
            for (const auto& [start, length] : spans)
                row.spans.push_back({start, length});
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    // The alternatives of a word pattern or phrase: with the modern
    // spelling, each run of words without signs stands for the spellings of
    // its fold.
    Term term(const QueryNode& q) {
        Term t;
        t.atStart = q.atStart;
        t.atEnd = q.atEnd;
        // A word that folds to nothing (no letter of the first script)
        // matches no word.
        if (modern_)
            for (const WordPattern& w : q.words)
                if (w.plain() && modern_fold(w.text).isEmpty())
                    return t;
        t.alternatives.emplace_back();
        const auto tooMany = [&] {
            throw TooManySpellings{{q.position, (q.quoted ? QStringLiteral("للعبارة أكثر من ")
                                                          : QStringLiteral("للكلمة أكثر من ")) +
                                                    QString::number(kMaxModernAlternatives) +
                                                    QStringLiteral(" رسما")}};
        };
        for (size_t i = 0; i < q.words.size();) {
            const WordPattern& w = q.words[i];
            if (!w.plain()) {
                const WordTest test = pattern(w.parts);
                for (auto& a : t.alternatives)
                    a.push_back(test);
                ++i;
                continue;
            }
            if (!modern_) {
                for (auto& a : t.alternatives)
                    a.push_back({words_.find(w.text), -1});
                ++i;
                continue;
            }
            QStringList folded;
            size_t j = i;
            for (; j < q.words.size() && q.words[j].plain(); ++j)
                folded << modern_fold(q.words[j].text);
            i = j;
            const std::optional<QStringList> spellings =
                modern_alternatives(folded.join(u' '), variant_);
            if (!spellings)
                tooMany();
            if (t.alternatives.size() * size_t(spellings->size()) > size_t(kMaxModernAlternatives))
                tooMany();
            std::vector<std::vector<WordTest>> product;
            for (const auto& a : t.alternatives) {
                for (const QString& s : *spellings) {
                    std::vector<WordTest> b = a;
                    for (const QStringView word : QStringView(s).split(u' '))
                        b.push_back({words_.find(word), -1});
                    product.push_back(std::move(b));
                }
            }
            t.alternatives = std::move(product);
        }
        return t;
    }

    // An expression of letters and spaces alone matches itself: it is
    // searched as text, without a call into the library for each match.
    static Regex regex(const QRegularExpression& re) {
        Regex r;
        r.re = re;
        const QString p = re.pattern();
        if (std::all_of(p.begin(), p.end(), [](QChar c) { return is_letter(c) || c == u' '; })) {
            r.literal = p;
            r.matcher = QStringMatcher(p);
        }
        return r;
    }

    WordTest pattern(const std::vector<PatternPart>& parts) {
        patterns_.push_back({parts, std::vector<signed char>(words_.distinct.size(), 0)});
        return {-1, int(patterns_.size()) - 1};
    }

    bool passes(const WordTest& test, int word) {
        if (test.pattern < 0)
            return test.literal == word;
        Pattern& p = patterns_[size_t(test.pattern)];
        signed char& answer = p.answers[size_t(word)];
        if (answer == 0)
            answer = pattern_matches(p.parts, words_.distinct[size_t(word)]) ? 2 : 1;
        return answer == 2;
    }

    // The matches of term k in the current verse, in order, each once.
    const std::vector<Range>& matches(int k) {
        std::vector<Range>& found = termMatches_[size_t(k)];
        if (termStamp_[size_t(k)] == stamp_)
            return found;
        termStamp_[size_t(k)] = stamp_;
        found.clear();
        const Term& t = terms_[size_t(k)];
        const int* ids = words_.id.data() + begin_;
        for (const auto& a : t.alternatives) {
            const int len = int(a.size());
            int lo = 0;
            int hi = n_ - len;
            if (t.atStart)
                hi = std::min(hi, 0);
            if (t.atEnd)
                lo = std::max(lo, n_ - len);
            for (int s = lo; s <= hi; ++s) {
                int j = 0;
                while (j < len && passes(a[size_t(j)], ids[s + j]))
                    ++j;
                if (j == len)
                    found.push_back({s, s + len - 1});
            }
        }
        if (t.alternatives.size() > 1) {
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
        }
        return found;
    }

    // Whether regular expression k matches the current verse; its
    // non-empty matches in `regexSpans_`.
    bool regex_holds(int k) {
        if (regexStamp_[size_t(k)] != stamp_) {
            regexStamp_[size_t(k)] = stamp_;
            std::vector<std::pair<int, int>>& spans = regexSpans_[size_t(k)];
            spans.clear();
            bool held = false;
            const QString& text = corpus_.verse(variant_, verse_);
            const Regex& r = regexes_[size_t(k)];
            if (!r.literal.isEmpty()) {
                const qsizetype length = r.literal.size();
                for (qsizetype p = r.matcher.indexIn(text, 0); p >= 0;
                     p = r.matcher.indexIn(text, p + length))
                    spans.emplace_back(int(p), int(length));
                held = !spans.empty();
            }
            if (r.literal.isEmpty()) {
                QRegularExpressionMatchIterator it = r.re.globalMatch(text);
                while (it.hasNext()) {
                    const QRegularExpressionMatch m = it.next();
                    held = true;
                    if (m.capturedLength() > 0)
                        spans.emplace_back(int(m.capturedStart()), int(m.capturedLength()));
                }
            }
            regexHeld_[size_t(k)] = held;
        }
        return regexHeld_[size_t(k)];
    }

    // The matches of either side of nearness node `n` that have a match of
    // the other within its distance.
    struct NearMatches {
        std::vector<Range> sides[2];
    };
    const NearMatches& near(const Node& n) {
        NearMatches& near = nearMatches_[size_t(n.item)];
        if (nearStamp_[size_t(n.item)] == stamp_)
            return near;
        nearStamp_[size_t(n.item)] = stamp_;
        const std::vector<Range>* side[2] = {&matches(n.children[0].item), nullptr};
        near.sides[0].clear();
        near.sides[1].clear();
        if (side[0]->empty())
            return near;
        side[1] = &matches(n.children[1].item);
        if (side[1]->empty())
            return near;
        // A match has one of the other side within the distance when a word
        // the other side covers lies within the distance of its own words.
        for (int k = 0; k < 2; ++k) {
            const std::vector<Range>& other = *side[1 - k];
            covered_.assign(size_t(n_) + 1, 0);
            for (const Range& r : other) {
                ++covered_[size_t(r.first)];
                --covered_[size_t(r.last) + 1];
            }
            // covered_[w] becomes the number of covered words before w.
            int depth = 0, sum = 0;
            for (int w = 0; w <= n_; ++w) {
                const int here = w < n_ ? (depth += covered_[size_t(w)]) > 0 : 0;
                covered_[size_t(w)] = sum;
                sum += here;
            }
            covered_.push_back(sum);
            for (const Range& r : *side[k]) {
                const int lo = std::max(0, r.first - n.distance);
                const int hi = std::min(n_ - 1, r.last + n.distance);
                if (covered_[size_t(hi) + 1] > covered_[size_t(lo)])
                    near.sides[k].push_back(r);
            }
        }
        return near;
    }

    int field_value(QueryField f) const {
        const int i = verse_;
        switch (f) {
        case QueryField::Surah:
            return surah_of(i);
        case QueryField::Verse:
            return number_aya(i);
        case QueryField::Juz:
            return division_of(Division::Juz, i);
        case QueryField::Hizb:
            return division_of(Division::Hizb, i);
        case QueryField::Quarter:
            return division_of(Division::Quarter, i);
        case QueryField::Manzil:
            return division_of(Division::Manzil, i);
        case QueryField::Page:
            return division_of(Division::Page, i);
        case QueryField::Ruku:
            return division_of(Division::Ruku, i);
        case QueryField::Words:
            return facts_->words[size_t(i)];
        case QueryField::Letters:
            return facts_->letters[size_t(i)];
        case QueryField::Revelation:
            return revelation_order(surah_of(i));
        case QueryField::Meccan:
        case QueryField::Medinan:
            break;
        }
        return 0;
    }

    bool holds(const Node& n) {
        switch (n.kind) {
        case QueryNode::Kind::Words:
            return !matches(n.item).empty();
        case QueryNode::Kind::Regex:
            return regex_holds(n.item);
        case QueryNode::Kind::Field:
            if (n.field == QueryField::Meccan || n.field == QueryField::Medinan) {
                const int k = surah_of(verse_);
                return k > 0 && is_meccan(k) == (n.field == QueryField::Meccan);
            }
            return n.low <= field_value(n.field) && field_value(n.field) <= n.high;
        case QueryNode::Kind::Near:
            return !near(n).sides[0].empty();
        case QueryNode::Kind::And:
            for (const Node& c : n.children)
                if (!holds(c))
                    return false;
            return true;
        case QueryNode::Kind::Or:
            for (const Node& c : n.children)
                if (holds(c))
                    return true;
            return false;
        case QueryNode::Kind::Not:
            return !holds(n.children.front());
        }
        return false;
    }

    // The spans of the counted matches under `n`, which stands outside
    // every !, as (start, length).
    void gather(const Node& n, std::vector<std::pair<int, int>>& spans) {
        const auto add = [&](const std::vector<Range>& ranges) {
            for (const Range& r : ranges) {
                const int s = words_.start[size_t(begin_ + r.first)];
                const int e =
                    words_.start[size_t(begin_ + r.last)] + words_.length[size_t(begin_ + r.last)];
                spans.emplace_back(s, e - s);
            }
        };
        switch (n.kind) {
        case QueryNode::Kind::Words:
            add(matches(n.item));
            return;
        case QueryNode::Kind::Regex:
            regex_holds(n.item);
            spans.insert(spans.end(), regexSpans_[size_t(n.item)].begin(),
                         regexSpans_[size_t(n.item)].end());
            return;
        case QueryNode::Kind::Near: {
            const NearMatches& near = this->near(n);
            add(near.sides[0]);
            add(near.sides[1]);
            return;
        }
        case QueryNode::Kind::And:
        case QueryNode::Kind::Or:
            for (const Node& c : n.children)
                gather(c, spans);
            return;
        case QueryNode::Kind::Field:
        case QueryNode::Kind::Not:
            return;
        }
    }

    const Corpus& corpus_;
    Variant variant_;
    bool modern_;
    const VerseWords& words_;
    const VerseFacts* facts_ = nullptr;

    std::vector<Term> terms_;
    std::vector<Pattern> patterns_;
    std::vector<Regex> regexes_;
    int nears_ = 0;

    // The current verse, and the stamp that marks what was worked out for
    // it.
    int verse_ = 0;
    int begin_ = 0;
    int n_ = 0;
    unsigned stamp_ = 0;
    std::vector<unsigned> termStamp_;
    std::vector<std::vector<Range>> termMatches_;
    std::vector<unsigned> regexStamp_;
    std::vector<bool> regexHeld_;
    std::vector<std::vector<std::pair<int, int>>> regexSpans_;
    std::vector<unsigned> nearStamp_;
    std::vector<NearMatches> nearMatches_;
    std::vector<int> covered_;
};

} // namespace

QueryResult evaluate_query(const QueryNode& query, const Corpus& corpus, Variant v,
                           std::span<const int> verses, bool modernSpelling) {
    QueryResult result;
    Evaluator e(corpus, v, modernSpelling);
    try {
        const Node root = e.compile(query);
        result.rows = e.run(root, verses);
    } catch (const TooManySpellings& t) {
        result.error = t.error;
    }
    return result;
}

QueryResult run_query(QStringView text, const Corpus& corpus, Variant v,
                      std::span<const int> verses, bool modernSpelling) {
    const ParsedQuery parsed = parse_query(text);
    if (!parsed.ok()) {
        QueryResult result;
        result.error = parsed.error;
        return result;
    }
    return evaluate_query(*parsed.root, corpus, v, verses, modernSpelling);
}

std::vector<int> every_verse(const Corpus& corpus) {
    std::vector<int> all(size_t(corpus.verseCount()));
    for (int i = 0; i < corpus.verseCount(); ++i)
        all[size_t(i)] = i + 1;
    return all;
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/phrase_list.h"

#include "core/columns.h"
#include "measures/measures.h"
#include "measures/resort.h"
#include "search/search.h"
#include "table/frame.h"
#include "table/results.h"
#include "table/tables.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <set>
#include <vector>

namespace tallyra {

namespace {

// The radio item that stands for «مُستقلة»; phrases_independent reads it and choose_independent
// sets it.
constexpr PhraseListItem kIndependent = PhraseListItem::RadioButton2;

// The items that need a phrase to act on.
void phrase_items_follow_the_list(PhraseListWindow& w) {
    // BitBtn2 acts on a phrase, so it is enabled only while the list holds at least one.
    w.items.setEnabled(PhraseListItem::BitBtn2, !w.phrases.isEmpty());
    // A selection at or past the end, left by a shrunken or replaced list, becomes "none".
    if (w.selected >= w.phrases.size())
        w.selected = -1;
}

// Positions outside the text are no letter, so the text's two ends count as word boundaries for
// «مُستقلة».
bool letter_at(QStringView text, qsizetype i) {
    return i >= 0 && i < text.size() && is_letter(text[i]);
}

// The verses of the search's scope that `test` counts above 0, each with its
// count; the gauge advances verse by verse.
std::vector<VerseHit> scan(Session& session, const auto& test) {
    // The verses come from the search's scope, or from the table alone with the table-only option;
    // hits keep their order.
    const std::vector<SourceVerse> source = source_verses(session, table_only(session));
    Gauge& gauge = session.gauge;
    // The gauge runs from 0 to the verse count and is hidden again once the scan ends.
    gauge.maximum = int(source.size());
    gauge.value = 0;
    gauge.visible = true;
    std::vector<VerseHit> hits;
    for (int i = 0; i < int(source.size()); ++i) {
        const SourceVerse& sv = source[i];
        // Only a count above 0 makes a hit; `test` may return a plain 0/1 (edge searches) or an
        // occurrence count.
        const long long r = test(QStringView(sv.text));
        if (r > 0)
            hits.push_back({sv.v, sv.text, as_count(r)});
        session.advanceGauge(i + 1);
    }
    gauge.visible = false;
    return hits;
}

// What every search does first: false when it is to stop without a word.
bool prepare(Session& session, const PhraseListWindow& w) {
    // The searches list verses: from the surah table they show the verse
    // table first, so that the rows they write are rows of verses.
    if (!session.ayat)
        BitBtn3Click(session);
    // With the table-only option, an empty text cell in the first data row means the table shows
    // no verse, so there is nothing to scan.
    if (table_only(session) && session.table.cell(verse_col::text, 1).isEmpty())
        return false;
    // Setting the phrase count and phrases here is what the main window's phrase marking uses;
    // phrase_clear sets the count back to 0.
    session.search.n = int(w.phrases.size());
    session.search.ar3ibara2 = w.phrases;
    return true;
}

// The verse totals followed by the sum of every hit's repeat count.
QString counted_summary(const Totals& t) {
    return verse_totals_summary(t) + QStringLiteral("    مجموع التكرار ") +
           QString::number(t.repeats);
}

// Lists the hits; `counted`: the searches whose column 7 holds a count.
void finish(Session& session, const std::vector<VerseHit>& hits, bool counted) {
    // The ordering choices and the repeats column change only when there are hits: a counted
    // search adds a sixth choice «التكرار» and shows column 7 at width 70, an uncounted one
    // removes that choice and hides the column at width 0.
    const Totals totals = list_verse_hits(session, hits);
    Grid& t = session.table;
    if (!hits.empty()) {
        session.setSummary(counted ? counted_summary(totals) : verse_totals_summary(totals));
        if (counted) {
            if (session.orderingItems.size() == 5)
                session.orderingItems.append(QStringLiteral("التكرار"));
            t.setColumnWidth(verse_col::repeats, 70);
        } else if (session.orderingItems.size() == 6) {
            remove_repeats_item(session);
            t.setColumnWidth(verse_col::repeats, 0);
        }
    }
    bit(session, int(hits.size()));
}

// The phrases that a text begins or ends with: each distinct phrase once,
// looked up by the lengths the list holds.
class Edges {
public:
    // The set holds views into `phrases`, so the list must outlive this object; duplicates
    // collapse into one entry while their length is kept once in the ordered set.
    explicit Edges(const QStringList& phrases) {
        for (const QString& p : phrases) {
            set_.insert(QStringView(p));
            lengths_.insert(p.size());
        }
    }

    // Lengths ascend, so the first length longer than the text ends the loop. With «مُستقلة», a
    // prefix counts only when no letter follows it.
    bool begins(QStringView text, bool independent) const {
        for (qsizetype length : lengths_) {
            if (length > text.size())
                break;
            if (set_.contains(text.first(length)) && !(independent && letter_at(text, length)))
                return true;
        }
        return false;
    }

    // As in begins, but on suffixes: with «مُستقلة» the character just before the suffix must not
    // be a letter.
    bool ends(QStringView text, bool independent) const {
        for (qsizetype length : lengths_) {
            if (length > text.size())
                break;
            if (set_.contains(text.last(length)) &&
                !(independent && letter_at(text, text.size() - length - 1)))
                return true;
        }
        return false;
    }

private:
    QSet<QStringView> set_;
    std::set<qsizetype> lengths_;
};

void edge_search(Session& session, const PhraseListWindow& w, bool atStart, bool atEnd) {
    if (!prepare(session, w))
        return;
    const Edges edges(w.phrases);
    const bool independent = phrases_independent(w);
    // A flag left false drops its test, so begin-and-end requires both; the bool becomes 1 or 0.
    const auto fits = [&](QStringView text) -> long long {
        return (!atStart || edges.begins(text, independent)) &&
               (!atEnd || edges.ends(text, independent));
    };
    std::vector<VerseHit> hits = scan(session, fits);
    // Column 7 holds no count here.
    for (VerseHit& h : hits)
        h.repeats = 0;
    finish(session, hits, false);
}

} // namespace

// The phrases as a tree of their characters: walking a text from a position
// down the tree meets, in one pass, every phrase that occurs there.
struct PhraseWalk::Trie {
    // Node 0 is the root, created by ends(1); a new node's index is the size of `ends` before it
    // is added.
    explicit Trie(const QStringList& phrases) : ends(1) {
        for (int i = 0; i < int(phrases.size()); ++i) {
            int node = 0;
            for (QChar c : phrases[i]) {
                // Each step looks up (current node, character) and creates the child only when
                // that pair is new.
                const quint64 key = edge(node, c);
                auto it = edges.constFind(key);
                if (it == edges.constEnd()) {
                    it = edges.insert(key, int(ends.size()));
                    ends.emplace_back();
                }
                node = *it;
            }
            // Duplicate phrases end at the same node and both indexes are kept there; the empty
            // phrase ends at the root. Indexes are pushed in list order, so each node's list
            // ascends.
            ends[node].push_back(i);
            lengths.push_back(int(phrases[i].size()));
        }
    }

    // The node index fills the bits above the 16-bit UTF-16 code unit, so each pair gets its own
    // key.
    static quint64 edge(int node, QChar c) { return (quint64(node) << 16) | c.unicode(); }

    // The indexes of the phrases that occur at `at`, ascending.
    void matches(QStringView text, qsizetype at, bool independent, std::vector<int>& out) const {
        out.clear();
        const qsizetype n = text.size();
        // No phrase, not even the empty one, occurs at or past the end; with «مُستقلة» a letter
        // right before `at` rules out every phrase there.
        if (at >= n || (independent && letter_at(text, at - 1)))
            return;
        int sources = 0;
        // Adds the phrases ending at `node` if any, and with «مُستقلة» only when no letter follows
        // at `past`.
        const auto take = [&](int node, qsizetype past) {
            if (ends[node].empty() || (independent && letter_at(text, past)))
                return;
            out.insert(out.end(), ends[node].begin(), ends[node].end());
            ++sources;
        };
        take(0, at); // the empty phrase
        int node = 0;
        for (qsizetype i = at; i < n; ++i) {
            const auto it = edges.constFind(edge(node, text[i]));
            if (it == edges.constEnd())
                break;
            node = *it;
            take(node, i + 1);
        }
        // Lists from several nodes are each ascending but not together: for ["ab","a"] at "ab" the
        // walk gives [1,0], sorted to [0,1]. count's upper_bound needs this order.
        if (sources > 1)
            std::sort(out.begin(), out.end());
    }

    std::vector<std::vector<int>> ends; // by node: the phrases that end there
    QHash<quint64, int> edges;          // (node, character) to the child node
    std::vector<int> lengths;           // by phrase
};

PhraseWalk::PhraseWalk(const QStringList& phrases, bool independent)
    : trie_(std::make_unique<const Trie>(phrases)), independent_(independent) {}

PhraseWalk::~PhraseWalk() = default;

// Phrases are tried in list order at each position. A match of one character or none lets the next
// phrase try the same position; a longer one moves the position past it, where only phrases later
// in the list are tried. For ["ab","b"] on "abb": "ab" at 0 gives 1 and jumps to 2, where "b"
// (index 1 > 0) gives 2; the count is 2.
long long PhraseWalk::count(QStringView text) const {
    const qsizetype n = text.size();
    long long c = 0;
    std::vector<int> found;
    // k is the position the phrases are tested at, from 1.
    qsizetype k = 0;
    while (k < n) {
        ++k;
        trie_->matches(text, k - 1, independent_, found);
        size_t next = 0;
        while (next < found.size()) {
            const int j = found[next];
            ++c;
            const int length = trie_->lengths[j];
            if (length <= 1) {
                ++next;
                continue;
            }
            // The phrases after this one are tested past its occurrence.
            k += length;
            // Past the text's end, matches returns nothing and the inner loop ends.
            trie_->matches(text, k - 1, independent_, found);
            // Resumes with the first phrase whose index is above j among the phrases that occur at
            // the new position.
            next = size_t(std::upper_bound(found.begin(), found.end(), j) - found.begin());
        }
    }
    return c;
}

long long phrase_occurrences(QStringView text, QStringView phrase, bool independent) {
    if (!phrase.isEmpty())
        return count_occurrences(text, phrase, independent);
    // Without «مُستقلة», the empty phrase occurs once at every position.
    if (!independent)
        return text.size();
    long long r = 0;
    // With «مُستقلة», only at positions with no letter before or at them: "  " gives 2, "a b"
    // gives 0.
    for (qsizetype p = 0; p < text.size(); ++p)
        r += !letter_at(text, p - 1) && !letter_at(text, p);
    return r;
}

void phrase_list_start(PhraseListWindow& w) {
    w.items.setChecked(kIndependent, true);
    phrase_items_follow_the_list(w);
}

QString phrase_count_label(const PhraseListWindow& w) {
    return w.phrases.isEmpty() ? QString() : QString::number(w.phrases.size());
}

bool phrases_independent(const PhraseListWindow& w) {
    return w.items.checked(kIndependent);
}

void choose_independent(PhraseListWindow& w, bool independent) {
    w.items.setChecked(kIndependent, independent);
}

qsizetype refused_in_phrase(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Line feed and carriage return fall below the space and are refused here; idhafa tests
        // them first to give its own message.
        if ((c < u' ' && c != u'\t') || c == u'\x7f')
            return i;
        // A high surrogate followed by a low one is a valid pair and is passed over whole; any
        // other surrogate is refused.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return i;
    }
    return -1;
}

QString idhafa(PhraseListWindow& w, const QString& text, bool& added) {
    added = false;
    // An empty text returns no message and leaves `added` false.
    if (text.isEmpty())
        return {};
    if (text.contains(u'\n') || text.contains(u'\r'))
        return QStringLiteral("العبارة سطر واحد: لا تضف نصا من عدة أسطر");
    // The refused character is named by its code unit: DEL shows as "U+007F".
    if (const qsizetype at = refused_in_phrase(text); at >= 0)
        return QStringLiteral("لا تقبل العبارة المحرف ") +
               isolated(
                   QStringLiteral("U+%1").arg(text[at].unicode(), 4, 16, QChar(u'0')).toUpper());
    const qsizetype at = w.phrases.indexOf(text);
    // A duplicate is not added again; the copy already in the list becomes the selection.
    if (at >= 0) {
        w.selected = int(at);
        return QStringLiteral("هذه العبارة سبق وأن أضيفت");
    }
    w.phrases.append(text);
    added = true;
    phrase_items_follow_the_list(w);
    return {};
}

void phrase_select(PhraseListWindow& w, int index) {
    // Any index outside the list, negative included, selects none.
    w.selected = index >= 0 && index < w.phrases.size() ? index : -1;
}

void phrase_delete(PhraseListWindow& w) {
    if (w.selected < 0 || w.selected >= w.phrases.size())
        return;
    w.phrases.removeAt(w.selected);
    // The phrase that took its place is selected, or the last one.
    if (w.selected >= w.phrases.size())
        w.selected = int(w.phrases.size()) - 1;
    phrase_items_follow_the_list(w);
}

void phrase_clear(PhraseListWindow& w, Session& session) {
    w.phrases.clear();
    w.selected = -1;
    session.search.n = 0;
    phrase_items_follow_the_list(w);
}

void phrases_append(PhraseListWindow& w, const QStringList& phrases) {
    w.phrases.append(phrases);
    choose_independent(w, true);
    phrase_items_follow_the_list(w);
}

QStringList letter_list_letters(const LineList& letters) {
    QStringList out;
    // A negative index means no separator line, which gives an empty list.
    const int separator = alkhat(letters);
    if (separator < 0)
        return out;
    for (int i = separator + 1; i < letters.size(); ++i)
        out << khalam(letters.at(i));
    return out;
}

QString phrases_save(PhraseListWindow& w, const QString& name) {
    if (name.isEmpty())
        return {};
    // Written in the encoding of the last loaded file, so that a loaded list is saved back the way
    // it came.
    return write_text_file(name + QStringLiteral(".txt"), join_lines(w.phrases), w.encoding).error;
}

QString phrases_load(PhraseListWindow& w, const QString& path) {
    if (path.isEmpty())
        return {};
    TextFileRead r = read_text_file(path);
    if (!r.error.isEmpty())
        return r.error;
    // The checks run in order: a refused character, then no line, then more than kMaxPhrases
    // lines. The list changes only when all of them pass.
    QStringList lines = split_lines(r.text);
    // A line with a character no phrase may hold comes from a file that is
    // no list of phrases: an image, a program, a document.
    if (std::any_of(lines.cbegin(), lines.cend(),
                    [](const QString& line) { return refused_in_phrase(line) >= 0; }))
        return file_read_error(path, QStringLiteral("ليس ملف نص"));
    if (lines.isEmpty())
        return file_read_error(path, QStringLiteral("الملف فارغ لا يحوي أي عبارة"));
    if (lines.size() > kMaxPhrases)
        return file_read_error(path, QStringLiteral("فيه أكثر من ") + QString::number(kMaxPhrases) +
                                         QStringLiteral(" سطر"));
    w.phrases = std::move(lines);
    // The file's encoding is kept for phrases_save, and the old selection is dropped because the
    // indexes no longer match.
    w.encoding = r.encoding;
    w.selected = -1;
    phrase_items_follow_the_list(w);
    return {};
}

void phrase_menu_opened(PhraseListWindow& w) {
    const bool any = !w.phrases.isEmpty();
    using enum PhraseListItem;
    // These nine items show only while the list holds a phrase; N11 always shows.
    for (const PhraseListItem item : {N4, N5, N1, N2, N3, N9, N13, N10, N7})
        w.items.setVisible(item, any);
    w.items.setVisible(N11, true);
}

void phrases_any(Session& session, const PhraseListWindow& w) {
    if (!prepare(session, w))
        return;
    const PhraseWalk walk(w.phrases, phrases_independent(w));
    // Each verse's count is PhraseWalk's list-ordered walk, so a verse holding any phrase is a
    // hit.
    finish(session, scan(session, [&](QStringView text) { return walk.count(text); }), true);
}

void phrases_all(Session& session, const PhraseListWindow& w) {
    if (!prepare(session, w))
        return;
    // Each distinct phrase is counted once per verse and weighed by the
    // times it stands in the list.
    struct Distinct {
        QStringView phrase;
        int times;
        std::unique_ptr<OccurrenceCounter> counter; // for a phrase that is not empty
    };
    std::vector<Distinct> distinct;
    // Keyed by views into w.phrases, which outlive this search.
    QHash<QStringView, int> seen;
    const bool independent = phrases_independent(w);
    for (const QString& p : w.phrases) {
        const auto it = seen.constFind(QStringView(p));
        if (it != seen.constEnd()) {
            ++distinct[*it].times;
            continue;
        }
        seen.insert(QStringView(p), int(distinct.size()));
        distinct.push_back(
            {QStringView(p), 1,
             p.isEmpty() ? nullptr : std::make_unique<OccurrenceCounter>(p, independent)});
    }
    const auto all = [&](QStringView text) -> long long {
        long long sum = 0;
        for (const Distinct& d : distinct) {
            const long long r = d.counter ? d.counter->count(text)
                                          : phrase_occurrences(text, d.phrase, independent);
            // One missing phrase rejects the verse. Otherwise each count is weighted by the times
            // its phrase stands in the list: for ["x","y","x"], x twice and y once give 2·2 + 1·1
            // = 5.
            if (r == 0)
                return 0;
            sum += r * d.times;
        }
        return sum;
    };
    finish(session, scan(session, all), true);
}

void phrases_begin(Session& session, const PhraseListWindow& w) {
    edge_search(session, w, true, false);
}

void phrases_end(Session& session, const PhraseListWindow& w) {
    edge_search(session, w, false, true);
}

void phrases_begin_end(Session& session, const PhraseListWindow& w) {
    edge_search(session, w, true, true);
}

} // namespace tallyra

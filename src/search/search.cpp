// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/search.h"

#include "corpus/surahs.h"
#include "display/display.h"
#include "measures/measures.h"
#include "table/frame.h"
#include "table/ordering.h"
#include "table/results.h"
#include "table/tables.h"

namespace tallyra {

namespace {

const QString kNoTerm = QStringLiteral("أكتب نصا للبحث عنه");

// Takes the term as the current one and ends the phrase list's marking;
// false, with the message to show, when there is none. The term and its
// length stay set either way, so that later row displays mark nothing after
// a failed check.
bool take_term(Session& session, const QString& term, QString& message) {
    session.search.s = term;
    session.search.j = int(term.size());
    if (term.isEmpty() || term == kSearchPlaceholder) {
        message = kNoTerm;
        session.askFocus(Focus::SearchBox);
        return false;
    }
    session.search.n = 0;
    return true;
}

QString surah_summary(long long q, int p) {
    return QStringLiteral("عدد النتائج ") + QString::number(q) + QStringLiteral("     عدد السور ") +
           QString::number(p);
}

// The rule of the search options: whole words in exact mode.
MatchRule search_rule(const Session& session) {
    return {Where::Anywhere, exact_mode(session)};
}

// The verse rows of the hits, each with its text as the list searched holds it.
std::vector<VerseHit> verse_rows(const Hits& found, const auto& text) {
    std::vector<VerseHit> rows;
    rows.reserve(found.verses.size());
    for (const Hit& h : found.verses)
        rows.push_back({h.v, text(h.index), h.count});
    return rows;
}

// The verses of `source` that hold the term, each with its count.
std::vector<VerseHit> verse_hits(const Session& session, const std::vector<SourceVerse>& source) {
    std::vector<VerseText> verses;
    verses.reserve(source.size());
    for (const SourceVerse& sv : source)
        verses.push_back({sv.v, sv.text});
    const Hits found = find_hits(verses, {session.search.s}, search_rule(session));
    return verse_rows(found, [&](size_t i) { return source[i].text; });
}

// The same over every verse of the active variant.
std::vector<VerseHit> corpus_hits(const Session& session) {
    const QStringList& lines = session.corpus.lines(session.variant());
    const Hits found =
        find_hits(session.corpus, session.variant(), {session.search.s}, search_rule(session));
    return verse_rows(found, [&](size_t i) { return lines[qsizetype(i)]; });
}

// The occurrences of the term in each of `texts`, in their order, none
// counting 0.
std::vector<int> counts_in(const Session& session, const std::vector<VerseText>& texts) {
    const Hits found = find_hits(texts, {session.search.s}, search_rule(session));
    std::vector<int> counts(texts.size(), 0);
    for (const Hit& h : found.verses)
        counts[h.index] = h.count;
    return counts;
}

// The same in the texts of the surahs numbered `surahs`.
std::vector<int> surah_counts(const Session& session, const std::vector<int>& surahs) {
    std::vector<VerseText> texts;
    for (const int k : surahs)
        texts.push_back({k, session.souar[size_t(k)]});
    return counts_in(session, texts);
}

// A surah row of the table where the term occurs: the surah, the row's
// order cell and the count.
struct SurahHit {
    int k;
    QString order;
    int r;
};

// The surah rows of the table where the term occurs, in table order. The
// surah number is read from column 1, which holds it in every surah table;
// column 0 holds the position after a surah statistics command.
std::vector<SurahHit> surah_hits_in_table(const Session& session) {
    const Grid& t = session.table;
    std::vector<int> rows, surahs;
    for (int row = 1; row < t.rowCount(); ++row) {
        const int k = to_int(t.cell(surah_col::number, row)).value_or(0);
        if (k >= 1 && k <= kSurahCount) {
            rows.push_back(row);
            surahs.push_back(k);
        }
    }
    const std::vector<int> counts = surah_counts(session, surahs);
    std::vector<SurahHit> hits;
    for (size_t i = 0; i < rows.size(); ++i)
        if (counts[i] > 0)
            hits.push_back({surahs[i], t.cell(surah_col::order, rows[i]), counts[i]});
    return hits;
}

// Lists the verse hits, or the no-result state, and ends the search.
void finish_verse_search(Session& session, const std::vector<VerseHit>& hits) {
    const Totals totals = list_verse_hits(session, hits);
    if (!hits.empty()) {
        add_repeats_item(session);
        session.table.setColumnWidth(verse_col::repeats, 80);
        session.setSummary(occurrence_summary(totals));
    }
    bit(session, as_count(totals.repeats));
    session.askFocus(Focus::Table);
}

void show_first_surah(Session& session) {
    const int k = to_int(session.table.cell(surah_col::number, 1)).value_or(0);
    if (k >= 1 && k < int(session.souar.size()))
        show_text(session, session.souar[k], 4, false);
    session.table.setCurrentRow(1);
}

} // namespace

bool exact_mode(const Session& session) {
    return session.checked(MainItem::N104);
}

bool table_only(const Session& session) {
    return session.checked(MainItem::N88);
}

QString bahte(Session& session, const QString& term, const QString& boxText) {
    session.search.s_hifdh = boxText;
    QString message;
    if (!take_term(session, term, message))
        return message;
    Grid& t = session.table;
    t.setRowCount(2);
    select_ordering_item(session, 0);

    if (session.ayat) {
        finish_verse_search(session, corpus_hits(session));
        return {};
    }

    t.setColumnWidth(surah_col::repeats, 80);
    t.setRowCount(kSurahCount + 1);
    const std::vector<int> counts = surah_counts(session, source_surahs(session, false));
    long long q = 0;
    int p = 0;
    for (int k = 1; k <= kSurahCount; ++k) {
        const int r = counts[size_t(k - 1)];
        if (r > 0)
            ++p;
        q += r;
        write_surah_row(session, k, k, true, QString::number(r));
    }
    session.setEnabled(MainItem::N6, true);
    show_first_surah(session);
    session.setSummary(surah_summary(q, p));
    session.showSummary();
    session.setEnabled(MainItem::RadioGroup1, true);
    add_repeats_item(session);
    session.askFocus(Focus::Table);
    return {};
}

QString bahte_2(Session& session, const QString& term, const QString& boxText) {
    session.search.s_hifdh = boxText;
    if (session.display.text.isEmpty())
        return session.ayat ? QStringLiteral("لا يوجد آيات لتبحث فيها")
                            : QStringLiteral("لا يوجد سور لتبحث فيها");
    QString message;
    if (!take_term(session, term, message))
        return message;
    add_repeats_item(session);
    Grid& t = session.table;

    if (session.ayat) {
        t.setColumnWidth(verse_col::repeats, 80);
        finish_verse_search(session, verse_hits(session, source_verses(session, true)));
        return {};
    }

    t.setColumnWidth(surah_col::repeats, 80);
    session.setEnabled(MainItem::BitBtn2, true);
    const std::vector<SurahHit> hits = surah_hits_in_table(session);
    long long q = 0;
    for (const SurahHit& h : hits)
        q += h.r;
    if (q > 0) {
        t.setRowCount(int(hits.size()) + 1);
        for (int p = 1; p <= int(hits.size()); ++p) {
            const SurahHit& h = hits[p - 1];
            write_surah_row(session, p, h.k, true, QString::number(h.r));
            t.setCell(surah_col::order, p, h.order);
        }
        show_first_surah(session);
    } else {
        nigatif(session, 0);
    }
    session.setEnabled(MainItem::N6, q > 0);
    session.setSummary(surah_summary(q, int(hits.size())));
    session.setEnabled(MainItem::RadioGroup1, t.dataRowCount() > 1);
    session.showSummary();
    session.askFocus(Focus::Table);
    return {};
}

QString bahte_3(Session& session, const QString& term) {
    QString message;
    if (!take_term(session, term, message))
        return message;
    add_repeats_item(session);
    Grid& t = session.table;
    t.setColumnWidth(verse_col::repeats, 80);
    std::vector<VerseText> texts;
    for (int i = 1; i < t.rowCount(); ++i)
        texts.push_back({i, t.cell(verse_col::text, i)});
    const std::vector<int> counts = counts_in(session, texts);
    long long q = 0;
    Totals totals;
    totals.rows = t.dataRowCount();
    int v = 0;
    for (int i = 1; i < t.rowCount(); ++i) {
        v = to_int(t.cell(verse_col::index, i)).value_or(v);
        const QString text = t.cell(verse_col::text, i);
        if (text.isEmpty())
            continue;
        const int r = counts[size_t(i - 1)];
        write_verse_text_row(session, i, v, i, text, QString::number(r));
        q += r;
        totals.words += nb_kalimat(text);
        totals.letters += nb_harf(text);
    }
    show_text(session, t.cell(verse_col::text, 1), 3, false);
    t.setCurrentRow(1);
    totals.repeats = q;
    session.setSummary(occurrence_summary(totals));
    bit(session, as_count(q));
    session.askFocus(Focus::Table);
    return {};
}

QString BitBtn1Click(Session& session, const QString& boxText) {
    return table_only(session) ? bahte_2(session, boxText, boxText)
                               : bahte(session, boxText, boxText);
}

QString search_in_table(Session& session, const QString& boxText) {
    return bahte_2(session, boxText, boxText);
}

void N88Click(Session& session) {
    using enum MainItem;
    session.setChecked(N88, !session.checked(N88));
    const bool text = !session.display.text.isEmpty();
    const bool words = !session.checked(N88) || text;
    session.setEnabled(N8, session.ayat && words);
    session.setEnabled(N7, words);
    if (!session.ayat)
        session.setEnabled(N20, words);
}

QString search_box_entered(const Session& session, const QString& boxText) {
    const DisplayBox& box = session.display;
    if (box.selectionLength <= 0)
        return boxText;
    const QString selected = box.text.mid(box.selectionStart, box.selectionLength);
    return selected.isEmpty() ? boxText : selected;
}

} // namespace tallyra

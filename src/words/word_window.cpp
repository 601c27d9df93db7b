// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_window.h"

#include "core/columns.h"
#include "display/display.h"
#include "export/export.h"
#include "measures/measures.h"
#include "search/phrase_list.h"
#include "table/filters.h"

#include <algorithm>
#include <vector>

namespace tallyra {

namespace {

const QString kNoText = QStringLiteral("لا يوجد أي نص لفرز كلماته");
// The ordering selector's item, which is enabled only when the table holds more than one data row
// (rowCount above 2, row 0 being the captions).
constexpr WordSortItem kOrdering = WordSortItem::RadioGroup1;

// The captions of the five word columns in word_col order; entry 0 names the index column, which
// is never seen.
const QStringList& captions() {
    static const QStringList c = {QStringLiteral("index"), QStringLiteral("الترتيب"),
                                  QStringLiteral("الكلمة"), QStringLiteral("عدد الحروف"),
                                  QStringLiteral("التكرار")};
    return c;
}

// An empty table: the captions over one empty row; column 0 is never seen.
void empty_table(Grid& t, int rows) {
    // Replacing the grid drops every earlier row. `rows` counts the caption row, so 2 means the
    // captions plus one empty data row.
    t = Grid(word_col::count, rows);
    for (int c = 0; c < word_col::count; ++c)
        t.setCell(c, 0, captions()[c]);
    // A width of 0 hides the index column, which keeps each word's first-occurrence number for
    // word_order.
    static const int widths[] = {0, 64, 150, 80, 70};
    for (int c = 0; c < word_col::count; ++c)
        t.setColumnWidth(c, widths[c]);
}

bool holds_words(const Grid& t) {
    // Only row 1's word cell decides: the table of no result leaves it empty, and a filled table
    // always has a word there.
    return !t.cell(word_col::word, 1).isEmpty();
}

void show_row(WordWindow& w, int row);

// The columns the filters read, q = 1..3.
NumberColumn filtered_column(int q) {
    static const int columns[] = {word_col::position, word_col::letters, word_col::repeats};
    // q outside 1..3 is clamped, so 0 reads the position column and 7 reads the repeats column.
    return {columns[std::clamp(q, 1, 3) - 1]};
}

// What a filter or a deletion ends with once `kept` rows are in place: row
// `current` made current and its word shown, or, with none kept, the table
// of no result.
void finish_cut(WordWindow& w, int kept, int current = 1) {
    if (kept > 0) {
        show_row(w, current);
        // The selection shrinks to the current row alone, dropping whatever range a deletion left.
        w.table.setSelection(current, current);
    } else {
        empty_table(w.table, 2);
        w.table.setCurrentRow(1);
        w.display.replace(QString());
        w.letters.clear();
    }
    // The summary and the ordering item depend on the row count, so both are recomputed after
    // every cut.
    w.summary = word_table_summary(w.table);
    w.items.setEnabled(kOrdering, w.table.rowCount() > 2);
}

void cut(WordWindow& w, NumberColumn column, NumberTest test) {
    // rows_passing gives the rows whose value in `column` passes `test`, and keep_rows reduces the
    // table to them; their count decides in finish_cut between showing row 1 and the table of no
    // result.
    const std::vector<int> rows = rows_passing(w.table, column, test);
    keep_rows(w.table, rows, word_col::position);
    finish_cut(w, int(rows.size()));
}

// Shows the word of `row` and makes it the current row.
void show_row(WordWindow& w, int row) {
    // The row is made current before its word is shown.
    w.table.setCurrentRow(row);
    show_word_letters(w, w.table.cell(word_col::word, row));
}

// A row's identity as an ordering rewrites it from its key.
struct Keyed {
    // The sort key. The other three fields are written back into whichever row the key lands on.
    QString key;
    int index;
    QString word;
    int repeats;
};

} // namespace

const QStringList& word_ordering_items() {
    // Item i is the ordering word_order applies for item i. The leading space is part of each
    // caption and is carried into the export heading.
    static const QStringList items = {
        QStringLiteral(" ترتيب المصحف"), QStringLiteral(" بداية الكلمة"),
        QStringLiteral(" نهاية الكلمة"), QStringLiteral(" عدد الحروف"), QStringLiteral(" التكرار")};
    return items;
}

void word_window_start(WordWindow& w) {
    // Two rows: the captions and one empty row. With no words, ordering and exporting stay off.
    empty_table(w.table, 2);
    w.items.setEnabled(kOrdering, false);
    w.items.setEnabled(WordSortItem::BitBtn1, false);
}

QString word_table_summary(const Grid& t) {
    if (!holds_words(t))
        return QStringLiteral("لا يوجد نتائج");
    // Each row adds repeats to the occurrences and repeats × letter count to the letters: a row
    // with 12 repeats and 4 letters adds 12 and 48.
    long long occurrences = 0;
    long long letters = 0;
    for (int r = 1; r < t.rowCount(); ++r) {
        // A cell that is no number counts as 0 instead of stopping the sum.
        const long long count = to_int(t.cell(word_col::repeats, r)).value_or(0);
        occurrences += count;
        letters += count * to_int(t.cell(word_col::letters, r)).value_or(0);
    }
    return QStringLiteral("الكلمات ") + QString::number(occurrences) +
           QStringLiteral("    النوع ") + QString::number(t.dataRowCount()) +
           QStringLiteral("    الحروف ") + QString::number(letters);
}

Result fill_word_window(WordWindow& w, Session& session, WordFindings findings) {
    w.caption = std::move(findings.caption);
    // The terms are optional; when the findings leave them unset, the previous showing's terms
    // stay and are marked again.
    if (findings.terms)
        w.terms = std::move(*findings.terms);
    // These are cleared first, so with no words nothing of the previous showing stays.
    w.display.replace(QString());
    w.letters.clear();
    const std::vector<DistinctWords::Entry>& words = findings.words.entries();
    const int d = int(words.size());
    // There is always at least one data row: d = 0 gives the captions plus the empty row, and d =
    // 3 gives four rows.
    empty_table(w.table, std::max(d, 1) + 1);
    for (int i = 1; i <= d; ++i) {
        const DistinctWords::Entry& e = words[i - 1];
        const std::span<QString> row = w.table.rowToWrite(i);
        // Index and position both start as the first-occurrence number. Index travels with the
        // word through every reordering, while position records its place.
        row[word_col::index] = decimal(i);
        row[word_col::position] = decimal(i);
        row[word_col::word] = e.word;
        // A word is made of letters only: its length is its letter count.
        row[word_col::letters] = decimal(e.word.size());
        row[word_col::repeats] = zero_pad(e.count, 4);
    }
    // The session's gauge is hidden once the table is filled.
    session.gauge.visible = false;
    if (d > 0)
        show_row(w, 1);
    else
        w.table.setCurrentRow(1);
    w.summary = word_table_summary(w.table);
    w.items.setEnabled(kOrdering, w.table.rowCount() > 2);
    // The table is written out once it shows a word.
    w.items.setEnabled(WordSortItem::BitBtn1, !w.display.text.isEmpty());
    // Each showing starts in first-occurrence order.
    w.awal = true;
    // Item 0 is first-occurrence order, matching awal.
    w.orderingIndex = 0;
    // A fresh gauge drops any state left by an earlier ordering.
    w.gauge = Gauge();
    Result r;
    r.open = WindowId::WordSort;
    return r;
}

Result N13Click(WordWindow& w, Session& session) {
    const Grid& t = session.table;
    // An empty text cell in row 1 means the verse table shows no verse, so the message is returned
    // and the window is left untouched.
    if (t.cell(verse_col::text, 1).isEmpty())
        return said(kNoText);
    WordFindings f;
    // The whole-text caption is chosen when the table shows as many verses as the corpus holds;
    // otherwise the caption names the number of verses shown.
    f.caption = t.dataRowCount() == session.corpus.verseCount()
                    ? QStringLiteral("فرز كلمات كل القرآن الكريم")
                    : QStringLiteral("فرز كلمات ") + QString::number(t.dataRowCount()) +
                          QStringLiteral(" آية المعروضة في جدول الآيات");
    // The text column after its caption.
    WordSource source;
    source.kind = WordSource::Rows;
    for (int r = 1; r < t.rowCount(); ++r)
        source.texts.push_back(t.cell(verse_col::text, r));
    // The predicate accepts every word, so every word of the texts is counted.
    f.words = count_source_words(session, source, [](QStringView) { return true; });
    f.terms = QStringList();
    return fill_word_window(w, session, std::move(f));
}

Result N15Click(WordWindow& w, Session& session) {
    if (session.display.text.isEmpty())
        return said(kNoText);
    const Grid& t = session.table;
    const int row = t.currentRow();
    WordFindings f;
    // session.ayat chooses the caption. With the verse table, the current row supplies the verse
    // and surah numbers; otherwise it supplies the surah's name.
    f.caption = session.ayat
                    ? QStringLiteral("فرز كلمات الآية رقم ") + t.cell(verse_col::verse, row) +
                          QStringLiteral(" من سورة ") + t.cell(verse_col::surah, row)
                    : QStringLiteral("فرز كلمات سورة ") + t.cell(surah_col::name, row);
    WordSource source;
    source.kind = WordSource::Surah;
    // The displayed text is one source of kind Surah, even when it holds a single verse.
    source.texts.push_back(session.display.text);
    f.words = count_source_words(session, source, [](QStringView) { return true; });
    f.terms = QStringList();
    return fill_word_window(w, session, std::move(f));
}

void show_word_letters(WordWindow& w, const QString& word) {
    LineList& list = w.letters;
    list.clear();
    // Both the list and the display are reset before the empty check, so an empty word leaves them
    // blank.
    w.display.replace(word);
    if (word.isEmpty())
        return;
    list.setSorted(true);
    list.add(QStringLiteral("--------------"));
    // add_letter_lines returns how many lines it added from the word's character tally, and that
    // count heads the list, inserted at index 0.
    const int lines = add_letter_lines(list, tally_characters(word), 1);
    list.insert(0, QStringLiteral("عدد الحروف ") + QString::number(lines));
    // Each term is marked in the display, so a word that contains a term shows it marked.
    for (const QString& term : w.terms)
        mark_occurrences(w.display, term);
}

void word_rows_selected(WordWindow& w, int top, int bottom, int current) {
    const std::optional<RowSelection> chosen = row_selection(w.table, top, bottom, current);
    // When row_selection gives no selection, the window is left unchanged.
    if (!chosen)
        return;
    // The empty row of a result without words shows nothing.
    if (holds_words(w.table))
        show_row(w, chosen->current);
    w.table.setSelection(chosen->top, chosen->bottom);
}

void word_order(WordWindow& w, int item) {
    // Items out of range and the item already chosen are ignored, so choosing the same ordering
    // twice does no work.
    if (item < 0 || item >= word_ordering_items().size() || item == w.orderingIndex)
        return;
    // The index is stored before the words check, so the export heading follows the selector even
    // on an empty table.
    w.orderingIndex = item;
    Grid& t = w.table;
    if (!holds_words(t))
        return;
    // The first-occurrence order is made again only when the rows left it.
    if (item != 0 || !w.awal) {
        const int n = t.dataRowCount();
        Gauge& gauge = w.gauge;
        // Two passes of n steps each: building the keys takes the gauge to n, and writing the rows
        // takes it to 2n.
        gauge.maximum = 2 * n;
        std::vector<Keyed> keys;
        keys.reserve(n);
        for (int r = 1; r <= n; ++r) {
            const int index = to_int(t.cell(word_col::index, r)).value_or(0);
            const int repeats = to_int(t.cell(word_col::repeats, r)).value_or(0);
            const QString& word = t.cell(word_col::word, r);
            // Fixed-width zero padding makes string order equal number order: 00009 comes before
            // 00010, whereas "9" would come after "10".
            const QString i5 = zero_pad(index, 5);
            const QString r4 = zero_pad(repeats, 4);
            QString key;
            // Item 0 keys on the first-occurrence number; item 1 on the word, then repeats and
            // index; item 2 on invers(word), then repeats and index; item 3 on the letter count
            // padded to 2; any other item on repeats, ascending.
            switch (item) {
            case 0:
                key = i5 + r4 + word;
                break;
            case 1:
                key = word + r4 + i5;
                break;
            case 2:
                key = invers(word) + r4 + i5;
                break;
            case 3:
                key =
                    zero_pad(to_int(t.cell(word_col::letters, r)).value_or(0), 2) + i5 + r4 + word;
                break;
            default:
                key = r4 + i5 + word;
                break;
            }
            keys.push_back({std::move(key), index, word, repeats});
            gauge.value = r;
        }
        // Code-point order: digits before letters, so that a word comes
        // before its longer extensions.
        std::stable_sort(keys.begin(), keys.end(),
                         [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        for (int r = 1; r <= n; ++r) {
            const Keyed& k = keys[r - 1];
            const std::span<QString> row = t.rowToWrite(r);
            // Index is written back padded to 5 digits, and position becomes the new place r.
            row[word_col::index] = zero_pad(k.index, 5);
            row[word_col::position] = decimal(r);
            row[word_col::word] = k.word;
            // The letter count is recounted with nb_harf rather than copied from the old cell.
            row[word_col::letters] = decimal(nb_harf(k.word));
            row[word_col::repeats] = zero_pad(k.repeats, 4);
            gauge.value = n + r;
        }
        // The gauge returns to 0 once both passes are done.
        gauge.value = 0;
        // awal holds only after an item-0 ordering, so a later choice of item 0 is skipped while
        // the rows stay in that order.
        w.awal = item == 0;
    }
    // Row 1 is shown and selected even when the sort was skipped.
    show_row(w, 1);
    t.setSelection(1, 1);
}

void word_reverse(WordWindow& w) {
    if (!holds_words(w.table))
        return;
    // retri_aya rewrites the row order in place, and the new first row's word is then shown.
    retri_aya(w.table);
    show_row(w, 1);
}

void word_menu_opened(WordWindow& w, const Session& session) {
    // More than two rows means more than one word, since two rows are the captions plus one row.
    const bool words = w.table.rowCount() > 2;
    using enum WordSortItem;
    for (const WordSortItem item : {N1, N3, N4, N5, N18, N21})
        w.items.setVisible(item, words);
    // N19 additionally needs session.ayat.
    w.items.setVisible(N19, words && session.ayat);
}

QString word_bound_prompt(int q) {
    static const char16_t* const prompts[] = {u": رقم الترتيب أكبر من أو يساوي",
                                              u": عدد حروف الكلمة أكبر من أو يساوي",
                                              u": تكرار الكلمة أكبر من أو يساوي"};
    // q is clamped as in filtered_column, so a q out of range gets the first or the last prompt.
    return QString::fromUtf16(prompts[std::clamp(q, 1, 3) - 1]);
}

QString word_bound_message(int q) {
    static const char16_t* const messages[] = {u"يجب عليك كتابة حدي الحصر لرقم الترتيب",
                                               u"يجب عليك كتابة حدي الحصر لعدد حروف الكلمة",
                                               u"يجب عليك كتابة حدي الحصر لتكرار الكلمة"};
    return QString::fromUtf16(messages[std::clamp(q, 1, 3) - 1]);
}

QString farz_kalimat(WordWindow& w, int q, const QString& first, const QString& second,
                     const QString& message) {
    const std::optional<int> lo = typed_number(first);
    const std::optional<int> hi = typed_number(second);
    // The bounds are checked before the table, so bad input is reported even when the table holds
    // no words.
    if (!lo || !hi)
        return message;
    if (!holds_words(w.table))
        return {};
    NumberTest test;
    // q = 4..6 are the exclusions of columns 1..3: q = 5 keeps the rows whose letter count lies
    // outside lo..hi.
    test.kind = q > 3 ? NumberTest::Outside : NumberTest::Within;
    test.lo = *lo;
    test.hi = *hi;
    cut(w, filtered_column(q > 3 ? q - 3 : q), test);
    return {};
}

QString qabilia_kisma(WordWindow& w, int q, const QString& divisor) {
    const std::optional<int> d = typed_number(divisor);
    // Zero is refused, so no test ever divides by it.
    if (!d || *d == 0)
        return QStringLiteral("أدخل عددا طبيعيا أكبر من الصفر");
    if (!holds_words(w.table))
        return {};
    NumberTest test;
    test.kind = NumberTest::Divisible;
    test.divisor = *d;
    cut(w, filtered_column(q), test);
    return {};
}

void N21Click(WordWindow& w) {
    Grid& t = w.table;
    if (!holds_words(t))
        return;
    const int top = t.selectionTop();
    const int bottom = t.selectionBottom();
    // The rows are numbered by their place: the selection's rows are those
    // whose order number lies in it.
    NumberTest test;
    test.kind = NumberTest::Outside;
    test.lo = top;
    test.hi = bottom;
    const std::vector<int> rows = rows_passing(t, filtered_column(1), test);
    keep_rows(t, rows, word_col::position);
    const int kept = int(rows.size());
    // The row above the deleted block becomes current, capped at kept: deleting rows 4..6 of 10
    // keeps 7 rows and makes row 3 current, and deleting from row 1 makes row 1 current.
    finish_cut(w, kept, top >= 2 ? std::min(top - 1, kept) : 1);
}

QStringList word_table_lines(const WordWindow& w) {
    // 43 hyphens and a space frame the table.
    const QString rule = QString(43, u'-') + u' ';
    const Grid& t = w.table;
    // line(r) pads row r's position, word, letters and repeats cells; the index column is left
    // out, and line(0) gives the captions.
    const auto line = [&](int r) {
        static const int widths[] = {9, 14, 12, 8};
        QString out;
        for (int c = word_col::position; c <= word_col::repeats; ++c)
            out += ikmal_jomla(t.cell(c, r), widths[c - word_col::position]);
        return out;
    };
    QStringList lines = {
        w.caption, w.summary, QStringLiteral("فرز حسب ") + word_ordering_items()[w.orderingIndex],
        rule,      line(0),   rule};
    for (int r = 1; r < t.rowCount(); ++r)
        lines << line(r);
    lines << rule;
    return lines;
}

QString word_export(const WordWindow& w, Session& session, const QString& name) {
    return write_word_lines(session, name, word_table_lines(w));
}

Result word_add_all(const WordWindow& w, PhraseListWindow& list, const Session& session) {
    QStringList words;
    // With no words an empty list is appended, and the result may still open the phrase list.
    if (holds_words(w.table))
        for (int r = 1; r < w.table.rowCount(); ++r)
            words << w.table.cell(word_col::word, r);
    phrases_append(list, words);
    Result r;
    if (session.ayat)
        r.open = WindowId::PhraseList;
    return r;
}

Result word_pass(const WordWindow& w, PhraseListWindow& list, Session& session) {
    const QString& word = w.display.text;
    if (word.isEmpty())
        return {};
    bool added = false;
    // The search box is set before the add, whether or not the list accepts the word; only
    // idhafa's message is returned.
    session.setSearchBox(word);
    return said(idhafa(list, word, added));
}

} // namespace tallyra

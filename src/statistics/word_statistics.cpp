// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/word_statistics.h"

#include "core/columns.h"
#include "display/display.h"
#include "search/search.h"

#include <QVarLengthArray>
#include <algorithm>
#include <limits>

namespace tallyra {

namespace {

// How a caption names the letters it looked for: as typed, in their order,
// or in any order.
enum class Tail { Plain, InOrder, AnyOrder };

// Where the words were counted, as the captions end.
QString caption_tail(const Session& session, const WordSource& source, Tail tail) {
    // Indexed by int(Tail), so the order of this array must match the enumerators Plain, InOrder
    // and AnyOrder.
    static const QString leads[] = {QStringLiteral("  في "), QStringLiteral("   بالترتيب في "),
                                    QStringLiteral("  بدون مراعاة الترتيب في ")};
    const QString& lead = leads[int(tail)];
    // A row source that covers as many rows as the corpus has verses is named as the whole corpus,
    // just like a corpus source.
    const bool whole =
        source.kind == WordSource::Corpus ||
        (source.kind == WordSource::Rows && source.rows == session.corpus.verseCount());
    if (whole)
        return lead + QStringLiteral("القرآن الكريم كله");
    if (source.kind == WordSource::Rows)
        return lead + QString::number(source.rows) +
               QStringLiteral("  آية المعروضة في جدول الآيات");
    // Otherwise the source is a surah, named by the name that word_source took from the surah
    // table.
    return lead + QStringLiteral("سورة ") + source.surah;
}

QString starred(const QString& prefix, const QString& h) {
    // Example: prefix P and h ab give P*ab*.
    return prefix + QStringLiteral("*") + h + QStringLiteral("*");
}

// True, with the message to show and the focus set, when the search box
// holds no phrase.
bool no_phrase(Session& session, const QString& h, const QString& message, QString& out) {
    // Returns true for an empty box or the placeholder, with the message in out and the focus
    // request made; callers return that message.
    if (!h.isEmpty() && h != kSearchPlaceholder)
        return false;
    session.askFocus(Focus::SearchBoxSelected);
    out = message;
    return true;
}

// Counts the words that pass and names where; the terms are set only when
// a word passed, and leave the two-term marking off.
void find(Session& session, WordFindings& out, const QString& prefix, Tail tail,
          const std::function<bool(QStringView)>& passes, const QStringList& terms) {
    const WordSource source = word_source(session);
    // The words and the caption are always replaced. The terms and the na3am flag change only when
    // some word passed, so a failed search keeps the earlier terms.
    out.words = count_source_words(session, source, passes);
    out.caption = prefix + caption_tail(session, source, tail);
    if (!out.words.isEmpty()) {
        out.terms = terms;
        session.search.na3am = false;
    }
}

const QString kWhat = QStringLiteral("أكتب المطلوب في مربع البحث");
const QString kLettersOf = QStringLiteral("إحصاء كل الكلمات التي يوجد بها حروف كلمة  ");

} // namespace

WordSource word_source(const Session& session) {
    WordSource source;
    // Without table-only, every line of the session's variant is taken, and the kind keeps its
    // default.
    if (!table_only(session)) {
        for (const QString& line : session.corpus.lines(session.variant()))
            source.texts.push_back(line);
        return source;
    }
    const Grid& t = session.table;
    // A verse table gives the text cell of each data row; the row count is saved for the caption.
    if (session.ayat) {
        // The rows after the header, whose words are never counted.
        source.kind = WordSource::Rows;
        source.rows = t.dataRowCount();
        for (int r = 1; r < t.rowCount(); ++r)
            source.texts.push_back(t.cell(verse_col::text, r));
        return source;
    }
    // A surah table gives the display box's text as its only text, named by the current row's name
    // cell.
    source.kind = WordSource::Surah;
    source.surah = t.cell(surah_col::name, t.currentRow());
    source.texts.push_back(session.display.text);
    return source;
}

DistinctWords count_source_words(Session& session, const WordSource& source,
                                 const std::function<bool(QStringView)>& passes) {
    // The texts as one, each followed by a line break.
    qsizetype total = 0;
    // Each text counts one extra place for its line break, matching the offset step below. Texts
    // of 10 and 5 characters give a total of 17, and position p of the second maps to 11 + p.
    for (QStringView text : source.texts)
        total += text.size() + 1;
    Gauge& gauge = session.gauge;
    // The total is clamped to the int range, since the gauge holds an int.
    gauge.maximum = int(std::min<qsizetype>(total, std::numeric_limits<int>::max()));
    gauge.value = 0;
    gauge.visible = true;
    DistinctWords words;
    qsizetype offset = 0;
    for (QStringView text : source.texts) {
        scan_words(text, words, passes, [&](qsizetype p) {
            // Each position is clamped to the maximum, so the clamped total cannot be passed.
            session.advanceGauge(int(std::min<qsizetype>(offset + p, gauge.maximum)));
        });
        offset += text.size() + 1;
    }
    gauge.visible = false;
    return words;
}

QString word_begin_prompt() {
    return QStringLiteral("أكتب بداية الكلمة التي تبحث عنها");
}

QString word_end_prompt() {
    return QStringLiteral("أكتب نهاية الكلمة التي تبحث عنها");
}

bool letters_in_order(QStringView word, QStringView letters) {
    // Greedy subsequence test: letters ktb in the word kitab match at 0, 2 and 4, so next reaches
    // 3. Empty letters always pass.
    qsizetype next = 0;
    for (QChar c : word)
        if (next < letters.size() && c == letters[next])
            ++next;
    return next == letters.size();
}

bool letters_in_any_order(QStringView word, QStringView letters) {
    // Each character asked for takes one letter of the word's pool.
    QVarLengthArray<QChar, 40> pool(word.begin(), word.end());
    for (QChar c : letters) {
        const auto it = std::find(pool.begin(), pool.end(), c);
        if (it == pool.end())
            return false;
        // Each match is removed, so a repeated letter needs as many copies in the word: aa fails
        // on ab.
        pool.erase(it);
    }
    return true;
}

QString N9Click(Session& session, const QString& h, WordFindings& out) {
    QString message;
    if (no_phrase(session, h, QStringLiteral("أكتب بداية الكلمة في مربع البحث"), message))
        return message;
    find(
        session, out, starred(QStringLiteral("إحصاء كل الكلمات التي تبدأ بـ "), h), Tail::Plain,
        [&](QStringView w) { return w.startsWith(h); }, tafkik(h, false));
    return {};
}

QString N10Click(Session& session, const QString& h, WordFindings& out) {
    QString message;
    if (no_phrase(session, h, QStringLiteral("أكتب نهاية الكلمة في مربع البحث"), message))
        return message;
    find(
        session, out, starred(QStringLiteral("إحصاء كل الكلمات التي تنتهي بـ "), h), Tail::Plain,
        [&](QStringView w) { return w.endsWith(h); }, tafkik(h, false));
    return {};
}

QString N11Click(Session& session, const QString& a, const QString& b, WordFindings& out) {
    SearchState& st = session.search;
    // Both ends are saved before the check. Unlike the one-phrase commands, there is no
    // placeholder check and no focus request.
    st.setEnds(a, b);
    if (a.isEmpty() || b.isEmpty())
        return QStringLiteral("أكتب بداية الكلمة ونهايتها أيضا");
    const QString prefix = starred(QStringLiteral("إحصاء كل الكلمات التي تبدأ بـ "), a) +
                           QStringLiteral("   ") + starred(QStringLiteral("وتنتهي بـ "), b);
    // The two may overlap: «ال» passes for «ال» and «ل».
    find(
        session, out, prefix, Tail::Plain,
        [&](QStringView w) { return w.startsWith(a) && w.endsWith(b); }, tafkik(a + b, true));
    return {};
}

QString N17Click(Session& session, const QString& h, WordFindings& out) {
    // The text must be all digits before the conversion below is tried.
    if (h.isEmpty() || !number_only(h)) {
        session.askFocus(Focus::SearchBoxSelected);
        return QStringLiteral("أكتب عدد حروف الكلمة في مربع البحث");
    }
    // Digits that make no 32-bit number (too many, or of another script).
    const std::optional<int> number = to_int(h);
    if (!number) {
        session.askFocus(Focus::SearchBoxSelected);
        return QStringLiteral("هناك خطأ في كتابة الرقم");
    }
    // No terms are marked, whatever is found.
    out.terms = QStringList();
    const WordSource source = word_source(session);
    out.words =
        count_source_words(session, source, [&](QStringView w) { return w.size() == *number; });
    out.caption = starred(QStringLiteral("إحصاء كل الكلمات التي عدد حروفها "), h) +
                  caption_tail(session, source, Tail::Plain);
    return {};
}

QString N18Click(Session& session, const QString& h, WordFindings& out) {
    QString message;
    if (no_phrase(session, h, kWhat, message))
        return message;
    find(
        session, out, starred(QStringLiteral("إحصاء كل الكلمات التي يوجد بها "), h), Tail::Plain,
        [&](QStringView w) { return w.contains(h); }, tafkik(h, false));
    return {};
}

QString N43Click(Session& session, const QString& h, WordFindings& out) {
    QString message;
    if (no_phrase(session, h, kWhat, message))
        return message;
    find(
        session, out, starred(kLettersOf, h), Tail::InOrder,
        [&](QStringView w) { return letters_in_order(w, h); }, tafkik(h, true));
    return {};
}

QString N45Click(Session& session, const QString& h, WordFindings& out) {
    QString message;
    if (no_phrase(session, h, kWhat, message))
        return message;
    find(
        session, out, starred(kLettersOf, h), Tail::AnyOrder,
        [&](QStringView w) { return letters_in_any_order(w, h); }, tafkik(h, true));
    return {};
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/verse_statistics.h"

#include "measures/measures.h"
#include "search/search.h"
#include "table/frame.h"
#include "table/results.h"
#include "table/tables.h"

namespace tallyra {

namespace {

const QString kNoPhrase = QStringLiteral("أكتب المُراد البحث عنه في مربع البحث");

bool letter_at(const QString& text, qsizetype i) {
    // Any index outside the text counts as no letter, so a phrase that fills the whole text passes
    // the exact test.
    return i >= 0 && i < text.size() && is_letter(text[i]);
}

// The text begins with the phrase (and, exact, no letter follows it).
bool begins(const QString& text, const QString& phrase, bool exact) {
    // In exact mode, the character after the phrase must not be a letter: with a text "abc d", the
    // phrase ab fails but abc passes.
    return text.startsWith(phrase) && !(exact && letter_at(text, phrase.size()));
}

// The text ends with the phrase (and, exact, no letter precedes it).
bool ends(const QString& text, const QString& phrase, bool exact) {
    // The index text.size() − phrase.size() − 1 is the character just before the phrase. For a
    // 5-character text ending with a 2-character phrase, that is index 2.
    return text.endsWith(phrase) && !(exact && letter_at(text, text.size() - phrase.size() - 1));
}

// Used for phrase commands and adds the occurrence total to the row, word and letter sums.
QString phrase_summary(const Totals& t) {
    return QStringLiteral("عدد الآيات ") + QString::number(t.rows) +
           QStringLiteral("    مجموع التكرارات ") + QString::number(t.repeats) +
           QStringLiteral("    مجموع الكلمات ") + QString::number(t.words) +
           QStringLiteral("    مجموع الحروف ") + QString::number(t.letters);
}

// Writes the hits over the table and ends the command. `phrases`: the
// command counts occurrences, shown in column 7; `two`: both terms of a
// two-term command are marked.
void finish(Session& session, const std::vector<VerseHit>& hits, bool phrases, bool two) {
    const Totals totals = list_verse_hits(session, hits, two);
    // The summary and the repeats column are set only for a non-empty result. The remaining calls
    // end the command either way.
    if (!hits.empty()) {
        session.setSummary(phrases ? phrase_summary(totals) : verse_totals_summary(totals));
        if (phrases) {
            add_repeats_item(session);
            session.table.setColumnWidth(verse_col::repeats, 80);
        }
    }
    bit(session, int(hits.size()));
    session.askFocus(Focus::Table);
}

// N1 and N2: the phrase from the search box.
QString phrase_command(Session& session, const QString& boxText, bool atStart) {
    SearchState& st = session.search;
    // The search state takes the box text before the check, so even a rejected entry is kept.
    st.s = boxText;
    st.j = int(boxText.size());
    if (boxText.isEmpty() || boxText == kSearchPlaceholder) {
        session.askFocus(Focus::SearchBoxSelected);
        return kNoPhrase;
    }
    st.n = 0;
    // verses mirrors source one to one, so each hit's index picks the matching source verse's
    // text.
    const std::vector<SourceVerse> source = source_verses(session, table_only(session));
    std::vector<VerseText> verses;
    verses.reserve(source.size());
    for (const SourceVerse& sv : source)
        verses.push_back({sv.v, sv.text});
    // Begins or ends, depending on the command, and exact when the session's exact mode is on.
    const MatchRule rule{atStart ? Where::Begins : Where::Ends, exact_mode(session)};
    std::vector<VerseHit> hits;
    for (const Hit& h : find_hits(verses, {boxText}, rule).verses)
        hits.push_back({h.v, source[h.index].text, h.count});
    finish(session, hits, true, false);
    return {};
}

} // namespace

QString two_term_caption() {
    return QStringLiteral("مربع الإدخال");
}

// The surah statistics and the verse statistics use the same prompts, differing only in the last
// word.
QString begin_prompt(bool surahs) {
    return surahs ? QStringLiteral("أكتب العبارة التي تبحث عنها في بداية السورة")
                  : QStringLiteral("أكتب العبارة التي تبحث عنها في بداية الآية");
}

QString end_prompt(bool surahs) {
    return surahs ? QStringLiteral("أكتب العبارة التي تبحث عنها في نهاية السورة")
                  : QStringLiteral("أكتب العبارة التي تبحث عنها في نهاية الآية");
}

QString N1Click(Session& session, const QString& boxText) {
    return phrase_command(session, boxText, true);
}

QString N2Click(Session& session, const QString& boxText) {
    return phrase_command(session, boxText, false);
}

QString N3Click(Session& session, const QString& a, const QString& b) {
    SearchState& st = session.search;
    st.setEnds(a, b);
    // Unlike the one-phrase commands, this one does not check for the placeholder and does not ask
    // for focus.
    if (a.isEmpty() || b.isEmpty())
        return QStringLiteral("أكتب البداية والنهاية للآية الكريمة");
    st.n = 0;
    const bool exact = exact_mode(session);
    std::vector<VerseHit> hits;
    for (const SourceVerse& sv : source_verses(session, table_only(session))) {
        // Both tests must pass; each uses the same exact mode.
        if (!begins(sv.text, a, exact) || !ends(sv.text, b, exact))
            continue;
        int r = count_occurrences(sv.text, a, exact);
        // Identical terms are counted once, not twice.
        if (b != a)
            r += count_occurrences(sv.text, b, exact);
        hits.push_back({sv.v, sv.text, r});
    }
    finish(session, hits, true, true);
    return {};
}

// Only the search state is set before the checks, so a refused number leaves the table and the
// repeats item as they were.
QString adadhoka(Session& session, int kind, const QString& message, const QString& boxText) {
    session.search.s = boxText;
    if (boxText.isEmpty() || !number_only(boxText)) {
        session.askFocus(Focus::SearchBoxSelected);
        return message;
    }
    // Digits that do not make a 32-bit number (too many, or of another
    // script) are refused before anything changes.
    const std::optional<int> number = to_int(boxText);
    if (!number) {
        session.askFocus(Focus::SearchBoxSelected);
        return QStringLiteral("هناك خطأ في كتابة الرقم");
    }
    // The repeats column is hidden before the walk. finish gets phrases false, so it stays hidden
    // even when verses are found.
    session.table.setColumnWidth(verse_col::repeats, 0);
    remove_repeats_item(session);
    std::vector<VerseHit> hits;
    for (const SourceVerse& sv : source_verses(session, table_only(session))) {
        // Kind 1 compares letter counts; any other kind compares word counts.
        const int size = kind == 1 ? nb_harf(sv.text) : nb_kalimat(sv.text);
        if (size == *number)
            hits.push_back({sv.v, sv.text, 0});
    }
    finish(session, hits, false, false);
    return {};
}

QString N5Click(Session& session, const QString& boxText) {
    // Kind 1 compares letter counts.
    return adadhoka(session, 1, QStringLiteral("أكتب عدد حروف الآية في مربع البحث"), boxText);
}

QString N4Click(Session& session, const QString& boxText) {
    // Kind 2 compares word counts.
    return adadhoka(session, 2, QStringLiteral("أكتب عدد كلمات الآية في مربع البحث"), boxText);
}

} // namespace tallyra

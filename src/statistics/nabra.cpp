// SPDX-License-Identifier: GPL-3.0-or-later
#include "statistics/nabra.h"

#include "corpus/surahs.h"
#include "display/display.h"
#include "measures/measures.h"
#include "search/search.h"
#include "statistics/surah_statistics.h"
#include "table/frame.h"
#include "table/ordering.h"
#include "table/results.h"
#include "table/tables.h"

namespace tallyra {

namespace {

// Every mark begins with this letter.
constexpr char16_t kAlifMaqsura = u'ى';

// The display marks the six marks as a phrase list.
void mark_the_marks(Session& session) {
    // The six marks go into the phrase list, so the display marks them as it marks searched
    // phrases.
    session.search.ar3ibara2 = nabra_marks();
    session.search.n = 6;
}

} // namespace

// Built once, on the first call, and shared by reference. Its letter order sets the order of
// nabra_marks.
const QString& nab() {
    static const QString letters = QStringLiteral("كلمنهة");
    return letters;
}

QStringList nabra_marks() {
    // Each mark is the alif maqsura followed by one letter of nab(), giving six two-character
    // entries in nab() order.
    QStringList marks;
    for (QChar c : nab())
        marks << QString(QChar(kAlifMaqsura)) + c;
    return marks;
}

int nabra_count(QStringView text) {
    int count = 0;
    // Checks each adjacent pair. Text shorter than two characters gives 0. Example: the four
    // characters ى ك ى ه hold two marks, at 0 and 2.
    for (qsizetype k = 0; k + 1 < text.size(); ++k)
        if (text[k] == kAlifMaqsura && nab().contains(text[k + 1]))
            ++count;
    return count;
}

void N46Click(Session& session) {
    mark_the_marks(session);
    std::vector<VerseHit> hits;
    // The mark count of each verse becomes that verse's repeats figure; verses without a mark are
    // left out.
    for (const SourceVerse& sv : source_verses(session, table_only(session))) {
        const int r = nabra_count(sv.text);
        if (r > 0)
            hits.push_back({sv.v, sv.text, r});
    }
    // Shown with the six marks marked, as the phrase list is.
    const Totals totals = list_verse_hits(session, hits);
    // The repeats column, its width and the summary are set only when some verse carries a mark.
    if (!hits.empty()) {
        add_repeats_item(session);
        session.table.setColumnWidth(verse_col::repeats, 70);
        session.setSummary(occurrence_summary(totals));
    }
    bit(session, as_count(totals.repeats));
    session.askFocus(Focus::Table);
}

void N01Click(Session& session) {
    // The repeats item is removed first and added back only when a surah is found, so it never
    // stays from an earlier command.
    remove_repeats_item(session);
    session.setEnabled(MainItem::BitBtn2, true);
    mark_the_marks(session);
    select_ordering_item(session, 0);
    std::vector<SurahHit> hits;
    for (int k : source_surahs(session, table_only(session))) {
        // Counts over the whole surah text, looked up by surah number in session.souar.
        const int r = nabra_count(session.souar[k]);
        if (r > 0)
            hits.push_back({k, r});
    }
    Grid& t = session.table;
    const int p = int(hits.size());
    // The first hit's surah text is shown and row 1 becomes current only when at least one surah
    // was found.
    if (p > 0) {
        // Column 0 holds the surah number here, not the position.
        session.setSummary(write_surah_hits(session, hits, true));
        show_text(session, session.souar[hits[0].k], 4, false);
        t.setCurrentRow(1);
        add_repeats_item(session);
        t.setColumnWidth(surah_col::repeats, 70);
    } else {
        nigatif(session, 0);
    }
    bit(session, p);
    session.askFocus(Focus::Table);
}

void N02Click(Session& session, WordFindings& out) {
    const WordSource source = word_source(session);
    out.words =
        count_source_words(session, source, [](QStringView word) { return nabra_count(word) > 0; });
    QString caption = QStringLiteral("إحصاء كل الكلمات التي يوجد بها رمز النبرة في ");
    // A row source that covers every verse of the corpus gets the same whole-corpus caption as the
    // corpus itself.
    if (source.kind == WordSource::Rows && source.rows != session.corpus.verseCount())
        caption += QString::number(source.rows) + QStringLiteral("  آية المعروضة في جدول الآيات");
    else if (source.kind == WordSource::Surah)
        caption += QStringLiteral("سورة ") + source.surah;
    else
        caption += QStringLiteral("كل القرآن الكريم");
    out.caption = caption;
    if (!out.words.isEmpty())
        out.terms = nabra_marks();
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/window_list.h"

#include "search/phrase_list.h"
#include "shell/program.h"
#include "table/choosers.h"
#include "words/factorization.h"
#include "words/word_window.h"

namespace tallyra {

namespace {

// A window's heading lines and table, and the letters of the word shown.
WindowOutput words_output(Program& p) {
    // The head holds the caption, then the summary. The table and the letter list point into the
    // word window's state in the program, so they stay valid only as long as that state does.
    return {{p.words.caption, p.words.summary}, &p.words.table, &p.words.letters};
}

// The distribution window has heading lines and a table but no letter list, so letters stays null.
WindowOutput chart_output(Program& p) {
    return {{p.distribution.caption, p.distribution.summary}, &p.distribution.table};
}

// The result line and the digit count, once the factorization is done.
WindowOutput factorization_lines(Program& p) {
    // Each newline-separated piece of the factorization text becomes one heading line.
    QStringList lines = factorization_output(p.factorization).split(u'\n');
    // This drops the last piece. When the text ends in a newline, that piece is the empty string
    // after it.
    lines.removeLast();
    // With no table, the window prints these lines alone.
    return {lines};
}

} // namespace

const std::vector<WindowEntry>& program_windows() {
    // Built once, on the first call. Each entry gives, in order: the id, the accessor for the
    // items, and the registry rows. It may then give the created hook, the closed hook, the output
    // name and the output function. Members left out stay null, so About has no rows at all.
    static const std::vector<WindowEntry> list = {
        {WindowId::Main, [](Program& p) -> Items& { return p.main.items; }, main_window_commands},
        {WindowId::GoTo, [](Program& p) -> Items& { return p.goTo.items; }, goto_window_commands},
        {WindowId::SurahChooser, [](Program& p) -> Items& { return p.surahChooser.items; },
         surah_chooser_commands, [](Program& p) { surah_chooser_created(p.surahChooser); }},
        {WindowId::VerseChooser, [](Program& p) -> Items& { return p.verseChooser.items; },
         verse_chooser_commands, [](Program& p) { verse_chooser_created(p.verseChooser); },
         [](Program& p) { verse_chooser_closed(p.verseChooser); }},
        {WindowId::WordSort, [](Program& p) -> Items& { return p.words.items; },
         word_window_commands, [](Program& p) { word_window_start(p.words); }, nullptr, "words",
         words_output},
        {WindowId::PhraseList, [](Program& p) -> Items& { return p.phraseList.items; },
         phrase_list_commands, [](Program& p) { phrase_list_start(p.phraseList); }},
        {WindowId::Factorization, [](Program& p) -> Items& { return p.factorization.items; },
         factorization_window_commands, nullptr, nullptr, "factorization", factorization_lines},
        {WindowId::Notes, [](Program& p) -> Items& { return p.notes.items; },
         notes_window_commands},
        {WindowId::Distribution, [](Program& p) -> Items& { return p.distribution.items; },
         distribution_window_commands, nullptr, nullptr, "chart", chart_output},
        {WindowId::About, [](Program& p) -> Items& { return p.about.items; }},
    };
    return list;
}

const WindowEntry* window_entry(WindowId id) {
    // A linear search in list order; the first entry with the id is returned.
    for (const WindowEntry& w : program_windows())
        if (w.id == id)
            return &w;
    // WindowId::None has no entry, and neither does any id missing from the list.
    return nullptr;
}

} // namespace tallyra

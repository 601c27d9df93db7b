// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's word and letter statistics menu: the word commands, the
// word sorting of the table or the display box, the word and letter position
// lookups and the phrase list.
#include "shell/rows.h"

#include "search/position.h"
#include "statistics/nabra.h"
#include "statistics/verse_statistics.h"
#include "statistics/word_statistics.h"
#include "words/word_window.h"

namespace tallyra::rows {

namespace {

// The word and letter statistics menu: the commands on the display box's
// text need text there, and those that read the verse table need one shown.
void open_word_statistics(Program& p) {
    Session& s = p.main;
    const bool d = !s.display.text.isEmpty();
    // d is true when the display box holds text. Each of these six items needs it.
    for (const MainItem item : {N13, N15, N22, N28, N29, N30})
        s.setEnabled(item, d);
    // The second loop rewrites N13, N28 and N30 to need the verse table as well as text, and adds
    // N78. It must run after the first loop; swapped, the first loop would re-enable those items
    // whenever the display had text, even with no verse table shown.
    for (const MainItem item : {N13, N28, N30, N78})
        s.setEnabled(item, s.ayat && d);
}

// The word commands: what they found fills the word sorting window, which
// opens; a message leaves it closed.
Result show_findings(Program& p, const QString& message, WordFindings& found) {
    // A non-empty message from the search is reported, and the findings are dropped, so the word
    // window is neither filled nor opened.
    if (!message.isEmpty())
        return said(message);
    // Otherwise the findings are moved into the word window, and fill_word_window's Result is what
    // the command line gets.
    return fill_word_window(p.words, p.main, std::move(found));
}

// One handler serves every one-string word search. F fills found and returns a message, and an
// empty message lets the findings through.
template <auto F> Result words_one(Program& p, const QString& text) {
    WordFindings found;
    const QString message = F(p.main, text, found);
    return show_findings(p, message, found);
}

// The begin-and-end search takes A and B from its two dialogs, in that order.
Result words_two(Program& p, const QString& first, const QString& last) {
    WordFindings found;
    const QString message = N11Click(p.main, first, last, found);
    return show_findings(p, message, found);
}

// The nabra search gives no message, so an empty one is passed and its findings always reach the
// word window.
Result nabra_words(Program& p) {
    WordFindings found;
    N02Click(p.main, found);
    return show_findings(p, {}, found);
}

// F sorts the words against the main session: N13Click sorts the table's verses and N15Click the
// display box. Its Result is returned as is.
template <Result (*F)(WordWindow&, Session&)> Result sort_words(Program& p) {
    return F(p.words, p.main);
}

// This only asks for the phrase list window to open; nothing in the list changes.
Result open_phrase_list(Program&) {
    Result r;
    r.open = WindowId::PhraseList;
    return r;
}

} // namespace

std::vector<Command> word_menu_commands() {
    // A single input, N, serves both word lookups, the one in the display box and the one in the
    // table.
    const Input wordNumber = required(dialog(word_number_caption(), word_number_prompt(), "N"));
    Input letterInDisplay = required(dialog(letter_number_caption(), letter_number_prompt(), "N"));
    // The letter lookup in an empty display box says so before it asks.
    letterInDisplay.asked = display_holds_text;
    // The table's letter lookup gets its own input without the display_holds_text check, since it
    // reads the verse table. That is why the two letter inputs are built separately while the word
    // input is shared.
    const Input letterInTable =
        required(dialog(letter_number_caption(), letter_number_prompt(), "N"));

    // The menu row N7 comes first, then its items in menu order; separated() starts a new group.
    // N02 is hidden() but still carries a command-line verb.
    return {
        menu(N7, u"إحصاء الكلمات والحروف      ").in(MainMenu).opened(open_word_statistics),
        item(N9, u"إحصاء الكلمات التي تبدأ بـ")
            .in(N7)
            .shortcut("Ctrl+F6")
            .reads(search_box("P"))
            .verb("words-begin", "the distinct words that begin with P")
            .does(words_one<N9Click>),
        item(N10, u"إحصاء الكلمات التي تنتهي بـ")
            .in(N7)
            .shortcut("Ctrl+F7")
            .reads(search_box("P"))
            .verb("words-end", "the distinct words that end with P")
            .does(words_one<N10Click>),
        item(N11, u"إحصاء الكلمات التي تبدأ بـ  وتنتهي بـ")
            .in(N7)
            .shortcut("Ctrl+F8")
            .reads(dialog(two_term_caption(), word_begin_prompt(), "A"))
            .reads(dialog(two_term_caption(), word_end_prompt(), "B"))
            .verb("words-begin-end", "the distinct words that begin with A and end with B")
            .does(words_two),
        item(N17, u"إحصاء الكلمات التي عدد حروفها ...")
            .in(N7)
            .separated()
            .shortcut("Ctrl+F9")
            .reads(search_box("N"))
            .verb("words-length", "the distinct words of N letters")
            .does(words_one<N17Click>),
        item(N18, u"إحصاء الكلمات التي يوجد بها ...")
            .in(N7)
            .shortcut("Ctrl+F5")
            .reads(search_box("P"))
            .verb("words-containing", "the distinct words that contain P")
            .does(words_one<N18Click>),
        item(N02, u"إحصاء الكلمات التي يوجد بها رمز النبرة")
            .in(N7)
            .hidden()
            .verb("nabra-words", "the distinct words that carry the nabra mark")
            .does(nabra_words),
        item(N43, u"إحصاء الكلمات التي تحوي الحروف مع مراعاة الترتيب")
            .in(N7)
            .shortcut("Ctrl+F10")
            .reads(search_box("P"))
            .verb("words-letters-in-order",
                  "the distinct words that hold the letters of P in order")
            .does(words_one<N43Click>),
        item(N45, u"إحصاء الكلمات التي تحوي الحروف دون مراعاة الترتيب       ")
            .in(N7)
            .shortcut("Alt+F12")
            .reads(search_box("P"))
            .verb("words-letters-any-order",
                  "the distinct words that hold the letters of P in any order")
            .does(words_one<N45Click>),
        item(N13, u"فرز كلمات كل الآيات المعروضة في الجدول")
            .in(N7)
            .separated()
            .shortcut("F11")
            .verb("words-of-table", "the distinct words of the verses the table shows")
            .does(sort_words<N13Click>),
        item(N15, u"فرز كلمات الآية أو السورة المختارة في مربع العرض")
            .in(N7)
            .shortcut("F12")
            .verb("words-of-display", "the distinct words of the verse or surah shown")
            .does(sort_words<N15Click>),
        item(N22, u"البحث عن الكلمة رقم ...في مربع العرض")
            .in(N7)
            .separated()
            .shortcut("Ctrl+F1")
            .reads(wordNumber)
            .verb("word-at", "find word N of the display box")
            .does(N22Click),
        item(N28, u"البحث عن الكلمة رقم ...في جدول الآيات")
            .in(N7)
            .shortcut("Ctrl+F2")
            .reads(wordNumber)
            .verb("word-in-table", "find word N of the verse table")
            .does(N28Click),
        item(N29, u"البحث عن الحرف رقم ...في مربع العرض")
            .in(N7)
            .separated()
            .shortcut("Ctrl+F3")
            .reads(letterInDisplay)
            .verb("letter-at", "find letter N of the display box")
            .does(N29Click),
        item(N30, u"البحث عن الحرف رقم ...في جدول الآيات")
            .in(N7)
            .shortcut("Ctrl+F4")
            .reads(letterInTable)
            .verb("letter-in-table", "find letter N of the verse table")
            .does(N30Click),
        item(N78, u"للبحث متعدد الكلمات أو العبارات")
            .in(N7)
            .shortcut("Ctrl+N")
            .does(open_phrase_list),
    };
}

} // namespace tallyra::rows

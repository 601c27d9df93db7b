// SPDX-License-Identifier: GPL-3.0-or-later
// The phrase list window's rows of the registry: its two independence
// options, the add and delete buttons with their keys, the list, and the
// list's context menu with the five searches and the list files. The
// command line opens the window through the main window's item N78.
#include "shell/program.h"
#include "shell/registry.h"

#include "measures/measures.h"
#include "search/phrase_list.h"
#include "table/tables.h"

namespace tallyra {

namespace {

using enum PhraseListItem;
// Resolved.
constexpr WindowId P = WindowId::PhraseList;

// Builds one item of the list's context menu: every item row made here stands in PopupMenu1, and
// the command line reaches it by first opening the window through the main window's item N78. `in`
// stops the program while the registry is built if PopupMenu1 were of another window.
Row item(PhraseListItem name, const char16_t* caption) {
    return Row(ItemKind::Command, name, caption).in(PopupMenu1).via(MainItem::N78);
}

// Runs one of the phrase searches with the main window's session and the phrase list's state. The
// empty Result opens and closes no window. Since the search is a template argument, each
// `search<...>` is a plain function that `action` can take.
template <void (*F)(Session&, const PhraseListWindow&)> Result search(Program& p) {
    F(p.main, p.phraseList);
    return {};
}

// The phrase comes from the search box, and the command line refuses it empty. The input box is
// cleared only when `idhafa` reports through `added` that the phrase went in, so a refused phrase
// stays there to be edited. Its message, if any, is shown through `said`.
Result add(Program& p, const QString& phrase) {
    bool added = false;
    Result r = said(idhafa(p.phraseList, phrase, added));
    if (added)
        p.phraseList.input.clear();
    return r;
}

// INDEX counts from 0, in the range list_range gives. A text that is not a number reaches
// phrase_select as -1.
Result choose(Program& p, const QString& index) {
    phrase_select(p.phraseList, to_int(index).value_or(-1));
    return {};
}

// The delete button; the command line names the phrase (from 1) first.
Result delete_phrase(Program& p, const QString& given) {
    // The command line counts from 1, so "3" selects entry 2. Without a number (the window's
    // button), the current selection is deleted.
    if (const std::optional<int> index = to_int(given))
        phrase_select(p.phraseList, *index - 1);
    phrase_delete(p.phraseList);
    return {};
}

// The context menu's delete item has no verb. It always deletes the entry selected now.
Result delete_selected(Program& p) {
    phrase_delete(p.phraseList);
    return {};
}

// Emptying the list also takes the main window's session.
Result clear(Program& p) {
    phrase_clear(p.phraseList, p.main);
    return {};
}

// NAME is required, so only the window passes an empty name, from a cancelled dialog. The save's
// message is shown through `said`.
Result save(Program& p, const QString& name) {
    return said(phrases_save(p.phraseList, name));
}

// FILE is required on the command line, as in save.
Result load(Program& p, const QString& name) {
    return said(phrases_load(p.phraseList, name));
}

// Presses the main window's button BitBtn3; the row's verb says this shows every verse in the main
// table.
Result all_verses(Program& p) {
    BitBtn3Click(p.main);
    return {};
}

// The "no matter" choice turns the independence option off.
Result not_independent(Program& p) {
    choose_independent(p.phraseList, false);
    return {};
}

// The window key "+" asks the main window's session to focus the search box with its text
// selected.
Result focus_input(Program& p) {
    p.main.askFocus(Focus::SearchBoxSelected);
    return {};
}

// The opening rule of PopupMenu1, run as the list's context menu opens.
void open_list_menu(Program& p) {
    phrase_menu_opened(p.phraseList);
}

// With 3 phrases the range is 0 to 2. An empty list gives {0, -1}, which holds no number.
std::pair<int, int> list_range(const Program& p, const QStringList&) {
    return {0, int(p.phraseList.phrases.size()) - 1};
}

// With 3 phrases the range is 1 to 3. An empty list gives {1, 0}, which holds no number.
std::pair<int, int> phrase_range(const Program& p, const QStringList&) {
    return {1, int(p.phraseList.phrases.size())};
}

} // namespace

// The rows are in layout order. Each item name may stand once and each verb once, or the program
// stops as the registry is built.
std::vector<Command> phrase_list_commands() {
    return {
        Row(ItemKind::Check, RadioButton2, u"مُستقلة")
            .via(MainItem::N78)
            .verb("phrases-whole", "count a phrase only where it stands as a word or words of its "
                                   "own (off: also inside longer words)"),
        Row(ItemKind::Control, RadioButton1, u"لا يَهُم").does(not_independent),
        Row(ItemKind::Button, BitBtn1, u"إضافة العبارة إلى القائمة")
            .windowKey("Enter")
            .reads(required(search_box("P")))
            .via(MainItem::N78)
            .verb("phrase", "add the phrase P to the phrase list")
            .does(add),
        Row(ItemKind::Key, FocusInput).windowKey("+").does(focus_input),
        Row(ItemKind::Control, ListBox1).reads(chosen("INDEX", list_range)).does(choose),
        Row(ItemKind::Button, BitBtn2, u"حذف العبارة المختارة")
            .reads(given("INDEX", phrase_range))
            .via(MainItem::N78)
            .verb("phrase-delete", "delete phrase INDEX (from 1) of the phrase list")
            .does(delete_phrase),

        Row(ItemKind::Menu, PopupMenu1).owner(ListBox1).opened(open_list_menu),
        item(N4, u"عرض الآيات التي يوجد بها إحدى العبارات على الأقل")
            .verb("phrases-any", "the verses that hold at least one phrase of the list")
            .does(search<phrases_any>),
        item(N5, u"عرض الآيات التي يوجد بها كل العبارات معا")
            .verb("phrases-all", "the verses that hold every phrase of the list")
            .does(search<phrases_all>),
        item(N1, u"عرض الآيات التي تبدأ بإحدى العبارات")
            .separated()
            .verb("phrases-begin", "the verses that begin with a phrase of the list")
            .does(search<phrases_begin>),
        item(N2, u"عرض الآيات التي تنتهي بإحدى العبارات")
            .verb("phrases-end", "the verses that end with a phrase of the list")
            .does(search<phrases_end>),
        item(N3, u"عرض الآيات التي تبدأ و تنتهي بإحدى العبارات")
            .verb("phrases-begin-end", "the verses that begin and end with phrases of the list")
            .does(search<phrases_begin_end>),
        item(N9, u"حفظ القائمة الحالية تحت إسم ...")
            .separated()
            .reads(save_file("NAME"))
            .verb("phrases-save", "save the phrase list as NAME.txt")
            .does(save),
        item(N11, u"فتح قائمة محفوظة سابقا")
            .reads(open_file("FILE"))
            .verb("phrases-load", "replace the phrase list with the lines of FILE")
            .does(load),
        item(N13, u"عرض كل آيات القرآن الكريم في الجدول")
            .verb("phrases-verses", "show every verse in the main table")
            .does(all_verses),
        item(N10, u"حذف العبارة المختارة").separated().does(delete_selected),
        item(N7, u"مسح كل ما في القائمة")
            .verb("phrases-clear", "empty the phrase list")
            .does(clear),
    };
}

} // namespace tallyra

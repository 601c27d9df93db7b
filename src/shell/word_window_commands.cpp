// SPDX-License-Identifier: GPL-3.0-or-later
// The word sorting window's rows of the registry: its ordering selector, its
// table, the key that passes the word shown to the phrase list, its export
// button, its closing, and the table's context menu.
#include "shell/program.h"
#include "shell/registry.h"

#include "measures/measures.h"
#include "table/filters.h"
#include "words/word_window.h"

#include <array>
#include <utility>

namespace tallyra {

namespace {

using enum WordSortItem;
// W names this window when close asks for it to shut.
constexpr WindowId W = WindowId::WordSort;

// A command row that sits in PopupMenu1 by default; the filter submenus pass their submenu name as
// menu instead.
Row item(WordSortItem name, const char16_t* caption, WordSortItem menu = PopupMenu1) {
    return Row(ItemKind::Command, name, caption).in(menu);
}

Result order(Program& p, const QString& item) {
    // A K that is not a number becomes -1 and is left to word_order. After the reordering, the
    // main session is asked to focus the table.
    word_order(p.words, to_int(item).value_or(-1));
    p.main.askFocus(Focus::Table);
    return {};
}

Result show(Program& p, const QString& chosen) {
    // The chosen row is passed as first, last and current at once, which is a one-row selection. A
    // non-number gives row 0.
    const int row = to_int(chosen).value_or(0);
    word_rows_selected(p.words, row, row, row);
    return {};
}

Result reverse(Program& p) {
    word_reverse(p.words);
    return {};
}

// Adding the words needs the word window, the phrase list and the main session all three.
Result add_all(Program& p) {
    return word_add_all(p.words, p.phraseList, p.main);
}

Result pass_on(Program& p) {
    return word_pass(p.words, p.phraseList, p.main);
}

Result open_phrase_list(Program&) {
    Result r;
    r.open = WindowId::PhraseList;
    return r;
}

Result close(Program&) {
    Result r;
    r.close = W;
    return r;
}

// The three columns the filters read, with the word that names each on the
// command line; q = 1..3.
struct Column {
    const char16_t* caption;
    const char* word;
    const char* help;
};
// Entry i describes column q = i + 1, the Q that range_item and divisibility_item pass to the
// filters.
constexpr Column kColumns[3] = {
    {u"الترتيب", "order", "order number"},
    {u"عدد حروف الكلمة", "letters", "letter count"},
    {u"تكرار الكلمة", "repetition", "occurrences"},
};

// Q from 1 to 3 keeps the words within the bounds, and Q from 4 to 6 is the exclusion of the same
// columns. The bound message always gets the column from 1 to 3: Q = 5 gives
// word_bound_message(2), the letter count.
template <int Q> Result range_item(Program& p, const QString& low, const QString& high) {
    Result r = said(farz_kalimat(p.words, Q, low, high, word_bound_message(Q > 3 ? Q - 3 : Q)));
    p.main.askFocus(Focus::Table);
    return r;
}
// Q is the column, from 1 to 3. Divisibility has no exclusion form, so Q never exceeds 3 here.
template <int Q> Result divisibility_item(Program& p, const QString& divisor) {
    p.main.askFocus(Focus::Table);
    return said(qabilia_kisma(p.words, Q, divisor));
}

// The enum's value indexes verbs and how in filter_menu, so its order must stay Range, Exclusion,
// Divisibility.
enum class Filter { Range, Exclusion, Divisibility };

// A filter submenu of the table's menu: one item for each column, asking its
// bounds (or its divisor) in input dialogs.
void filter_menu(std::vector<Command>& rows, Filter filter, WordSortItem name,
                 const char16_t* caption, const std::array<WordSortItem, 3>& items,
                 const std::array<Action, 3>& handlers) {
    static const char* const verbs[] = {"word-within", "word-outside", "word-divisible"};
    static const char* const how[] = {"keep the words whose %1 lies from LO to HI",
                                      "keep the words whose %1 lies below LO or above HI",
                                      "keep the words whose %1 is divisible by N"};
    // The submenu row comes first, then its three items, each placed in it through item's menu
    // argument.
    rows.push_back(Row(ItemKind::Menu, name, caption).in(PopupMenu1));
    for (size_t i = 0; i < 3; ++i) {
        const Column& c = kColumns[i];
        // %1 takes the column's help, so Range on column 2 gives "keep the words whose letter
        // count lies from LO to HI".
        const QByteArray help =
            QString::fromLatin1(how[int(filter)]).arg(QLatin1String(c.help)).toUtf8();
        // The divisibility items name the letters in the plural.
        Row row =
            item(items[i],
                 filter == Filter::Divisibility && i == 1 ? u"عدد حروف الكلمات" : c.caption, name);
        // Divisibility reads a single N. The other two filters read LO, prompted for column i + 1,
        // then HI.
        if (filter == Filter::Divisibility)
            row.reads(dialog(filter_caption(), QStringLiteral(": قابلية القسمة على "), "N"));
        else
            row.reads(dialog(filter_caption(), word_bound_prompt(int(i) + 1), "LO"))
                .reads(dialog(filter_caption(), QStringLiteral(": وأصغر من أو يساوي "), "HI"));
        // The three items of a submenu share its verb; choice(c.word) tells them apart on the
        // command line.
        rows.push_back(
            row.verb(verbs[int(filter)], help.constData()).choice(c.word).does(handlers[i]));
    }
}

// N21Click deletes the selected words, and then the focus goes back to the table.
Result delete_selected(Program& p) {
    N21Click(p.words);
    p.main.askFocus(Focus::Table);
    return {};
}

// A drag in the table from row FIRST to row LAST: LAST is current.
Result select_range(Program& p, const QString& first, const QString& last) {
    // Unlike show, FIRST and LAST may differ: the selection spans them and LAST is the current
    // row. Non-numbers become 0.
    const int current = to_int(last).value_or(0);
    word_rows_selected(p.words, to_int(first).value_or(0), current, current);
    return {};
}

// NAME comes from a save-file input whose default is the main session's wordFileName.
Result export_table(Program& p, const QString& name) {
    return said(word_export(p.words, p.main, name));
}

void open_table_menu(Program& p) {
    word_menu_opened(p.words, p.main);
    // After word_menu_opened, the calculator item N2 is shown only when a calculator exists.
    p.words.items.setVisible(N2, !p.calculator.isEmpty());
}

std::pair<int, int> item_range(const Program&, const QStringList&) {
    // K runs from 0 to the number of ordering items minus one; with the five items the help names,
    // that is 0 to 4.
    return {0, int(word_ordering_items().size()) - 1};
}

std::pair<int, int> row_range(const Program& p, const QStringList&) {
    // Rows offered run from 1 to the last row of the word table; row 0 is never offered.
    return {1, p.words.table.rowCount() - 1};
}

} // namespace

std::vector<Command> word_window_commands() {
    // Rows in layout order: the controls, the menu with its fixed items, then the three filter
    // submenus appended by filter_menu, then the tools.
    std::vector<Command> rows = {
        Row(ItemKind::Control, RadioGroup1)
            .reads(chosen("K", item_range))
            .verb("word-order", "order the words by item K of the ordering selector (0: mushaf "
                                "order, 1: beginning, 2: end, 3: letters, 4: occurrences)")
            .does(order),
        Row(ItemKind::Control, StringGrid1)
            .reads(chosen("ROW", row_range))
            .verb("word-show", "show the word of row ROW with its letters")
            .does(show),
        // Enter anywhere in the window, and a double-click on the table.
        Row(ItemKind::Key, PassOn)
            .windowKey("Enter")
            .verb("word-pass", "put the word shown into the search box and the phrase list")
            .does(pass_on),
        Row(ItemKind::Button, BitBtn1, u"نسخ الجدول إلى ملف وورد")
            .reads(save_file("NAME", QStringLiteral("Word|*.doc"),
                             [](const Program& p) { return p.main.wordFileName; }))
            .verb("word-export", "write the word table to NAME.doc")
            .does(export_table),
        Row(ItemKind::Control, Close)
            .verb("word-close", "close the word sorting window")
            .does(close),

        Row(ItemKind::Menu, PopupMenu1).owner(StringGrid1).opened(open_table_menu),
        item(N1, u"عكس الترتيب الحالي")
            .verb("word-reverse", "reverse the order of the words")
            .does(reverse),
        item(N18, u"إضافة كل الكلمات إلى القائمة")
            .verb("word-add-all", "add every word to the phrase list")
            .does(add_all),
        item(N19, u"عرض القائمة")
            .verb("word-phrases", "open the phrase list")
            .does(open_phrase_list),
        item(N21, u"حذف الكلمات المحددة")
            .separated()
            .verb("word-delete-selected", "delete the words selected")
            .does(delete_selected),
        // A drag in the table, which only the command line makes as a command.
        Row(ItemKind::Control, StringGrid1Rows)
            .reads(given("FIRST", row_range))
            .reads(given("LAST", row_range))
            .verb("word-select", "select the word rows FIRST to LAST, as a drag in the table does")
            .does(select_range),
    };
    // The range submenu uses columns 1 to 3, with items N12, N13 and N14 for order, letters and
    // repetition.
    filter_menu(rows, Filter::Range, N3, u"الحصر بين عددين", {N12, N13, N14},
                {action(&range_item<1>), action(&range_item<2>), action(&range_item<3>)});
    // The exclusion submenu reuses range_item with Q from 4 to 6, which range_item maps back onto
    // columns 1 to 3.
    filter_menu(rows, Filter::Exclusion, N4, u"إستثناء حصر العددين", {N9, N10, N11},
                {action(&range_item<4>), action(&range_item<5>), action(&range_item<6>)});
    // The items follow the column order: N8 is the order column, N6 the letters and N7 the
    // repetition.
    filter_menu(rows, Filter::Divisibility, N5, u"قابلية القسمة", {N8, N6, N7},
                {action(&divisibility_item<1>), action(&divisibility_item<2>),
                 action(&divisibility_item<3>)});
    // These three items go after the filter submenus, so they end the menu; N17 starts a new
    // group.
    for (Command& c : std::vector<Command>{
             item(N17, u"تحليل عدد إلى جداء عوامل أولية").separated().does(open_factorization),
             item(N2, u"الحاسبة").does(start_calculator),
             item(N20, u"دفتر الملاحظات").does(open_notes),
         })
        rows.push_back(std::move(c));
    return rows;
}

} // namespace tallyra

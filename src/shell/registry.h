// SPDX-License-Identifier: GPL-3.0-or-later
// The registry of commands: one row for every menu, menu item, button,
// control and key of every window. A row says where the item stands (its
// window, its menu, a separator before it), how it shows (caption, key,
// hint), what it reads before it runs (the search box, input dialogs, the
// choice of its control), its command-line verb, and what it does. The
// menus, the shortcuts, the windows' dispatch and the command line are all
// made from these rows.
#pragma once

#include "core/result.h"
#include "core/windows.h"
#include "shell/program.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace tallyra {

enum class ItemKind {
    Menu,    // the menu bar, a context menu, or a submenu (when it stands in a menu)
    Command, // a menu item that runs a command
    Check,   // a menu item with a tick; choosing it flips the tick
    Button,
    Control, // another control of the window: a selector, a list, the table
    Key,     // a key of the window that has no control of its own
};

// One input a command reads before it runs.
struct Input {
    enum class From {
        SearchBox,   // the text of the window's search box
        Dialog,      // the answer of a one-line input dialog (cancelled: empty)
        Control,     // the choice of the control itself: an item, a row
        CommandLine, // only the command line gives it; the window makes the choice by hand
        SaveFile,    // a file name from a save dialog (cancelled: empty)
        OpenFile,    // a file name from an open dialog (cancelled: empty)
        Confirm,     // the answer of a Yes/No question: "1" for Yes, empty for No
    };
    From from = From::SearchBox;
    // Its name on the command line. Empty: the command line does not give it,
    // and a search box input then holds the text of the last search.
    QString name;
    QString caption; // of the dialog
    QString prompt;  // of the dialog; the question of a Yes/No box
    QString filter;  // of a file dialog ("Word|*.doc"; empty: any file)
    // The name a save dialog proposes (null: none).
    std::function<QString(const Program&)> proposal;
    // The window asks the dialog only while this holds (null: always); an
    // input not asked counts as empty.
    std::function<bool(const Program&)> asked;
    // For a whole number given on the command line: the range it must lie
    // in, which may depend on the inputs before it (null: any text).
    std::function<std::pair<int, int>(const Program&, const QStringList& before)> range;
    // For a text the command line gives: why it is not one the command
    // takes, as the command line says it; empty when it is (null: any text).
    std::function<QString(const QString&)> check;
    // The last input may take one value or more: every choice of the control
    // from this one on, or every argument left on the command line.
    bool many = false;
};

using Handler = std::function<Result(Program& program, const QStringList& inputs)>;
using Rule = void (*)(Program& program);

// A command as a row runs it: its handler over the inputs in the row's
// order, and how many texts the handler takes (-1: the list of them all).
struct Action {
    Handler run;
    int texts = -1;
};

// The action of a function, its inputs taken by its parameters: it works on
// the Program or on the main window's Session, takes as many `const
// QString&` as the row reads inputs (or one `const QStringList&` with them
// all, for a row whose last input may be given more than once), and returns
// a Result, the message to show (QString) or nothing.
template <class F> Action action(F handler);

struct Command {
    ItemId item; // the item, and with it its window
    ItemKind kind = ItemKind::Command;
    QString caption;
    // A menu item's shortcut, in portable text ("Ctrl+F6"), or with
    // `windowKey` a key the window sees before the focused control does
    // ("F2", "Enter", "Ctrl+Enter", "+").
    QString key;
    bool windowKey = false;
    ItemId menu; // the menu the item stands in, of the same window; null: none
    bool separatorBefore = false;
    bool hidden = false; // hidden in its menu as laid out
    QString hint;        // a button's tooltip, a menu item's status hint
    ItemId owner;        // a context menu's control; null: the menu bar
    std::vector<Input> inputs;
    QString verb; // command-line verb; empty: none
    // The word that picks this row among the rows that share its verb (the
    // kinds of number of a filter); empty: the verb names this row alone.
    QString choice;
    QString help; // its help line
    // The command line opens this row's window first through this item of
    // the main window; null: it does not.
    ItemId via;
    Handler run;           // empty: the item does nothing (yet)
    int texts = -1;        // the texts `run` takes (-1: the list of all inputs)
    Rule opened = nullptr; // a menu's opening rule

    WindowId window() const { return item.window(); }
};

// Every row of every window, each window's rows in layout order.
const std::vector<Command>& registry();

// The row of an item, or null for an item that has none.
const Command* find_command(ItemId item);
// The row of a command-line verb, or null. A verb whose rows carry choice
// words takes one after it; without it, the first of its rows.
const Command* find_verb(const QString& verb, const QString& choice = {});
// The choice words of a verb, in the registry's order; empty when the verb
// names one row.
QStringList verb_choices(const QString& verb);
// The rows that stand in a menu, in order.
std::vector<const Command*> menu_rows(ItemId menu);
// The menus above an item, outermost first (N1 -> {MainMenu, N8}).
std::vector<ItemId> menus_above(ItemId item);

// The rows of each window, for the registry.
std::vector<Command> main_window_commands();
std::vector<Command> goto_window_commands();
std::vector<Command> surah_chooser_commands();
std::vector<Command> verse_chooser_commands();
std::vector<Command> word_window_commands();
std::vector<Command> phrase_list_commands();
std::vector<Command> factorization_window_commands();
std::vector<Command> notes_window_commands();
std::vector<Command> distribution_window_commands();

// The commands that rows of several windows share: the menu bar's, the main
// table's menu's and the word window's items that open the about window,
// the notes pad or the prime factorization window, write out and open the
// rules document, or start the calculator.
Result open_about(Program& program);
Result open_notes(Program& program);
Result open_factorization(Program& program);
Result open_rules_document(Program& program);
Result start_calculator(Program& program);

// Builds a row; the registry's tables read as a list of these.
class Row {
public:
    Row(ItemKind kind, ItemId item, const char16_t* caption = u"");

    Row& in(ItemId menu);
    Row& separated();
    Row& shortcut(const char* key);
    Row& windowKey(const char* key);
    Row& hidden();
    Row& hint(const char16_t* text);
    Row& hint(const char* text);
    Row& owner(ItemId control);
    Row& reads(Input input);
    Row& verb(const char* verb, const char* help);
    Row& choice(const char* word);
    Row& via(MainItem item);
    // The row's handler; a handler that does not take the inputs the row
    // reads stops the program as the registry is made, naming the row.
    Row& does(Action action);
    template <class F> Row& does(F handler) { return does(action(handler)); }
    Row& opened(Rule rule);

    operator Command() const;

private:
    void same_window(ItemId other) const;

    Command c_;
};

// Inputs as the rows read them.
Input search_box(const char* name = "");
Input dialog(const QString& caption, const QString& prompt, const char* name);
// A whole number the control chooses (the command line gives it by name).
Input chosen(const char* name,
             std::function<std::pair<int, int>(const Program&, const QStringList&)> range);
// A file to save to, with the name the dialog proposes; the command line
// gives it by name, not empty.
Input save_file(const char* name, const QString& filter = {},
                std::function<QString(const Program&)> proposal = nullptr);
// A file to read; the command line gives it by name, not empty.
Input open_file(const char* name, const QString& filter = {});
// A Yes/No question; the command line, which asks for the command outright,
// answers Yes.
Input confirm(const QString& question);
// A whole number that only the command line gives.
Input given(const char* name,
            std::function<std::pair<int, int>(const Program&, const QStringList&)> range);
// A text that only the command line gives, which `check` accepts.
Input given_text(const char* name, std::function<QString(const QString&)> check);
// The input takes one value or more (the last input of a row).
Input many(Input input);
// The command line refuses the input empty: the window takes an empty
// answer for a cancelled dialog or an empty box, and does nothing, but a
// command asked for outright says why it did nothing.
Input required(Input input);

namespace detail {

// The signature of a handler: a function, or a lambda without captures.
template <class F> struct Signature : Signature<decltype(+std::declval<F>())> {};
template <class R, class S, class... T> struct Signature<R (*)(S&, T...)> {
    using Return = R;
    using State = S;
    static constexpr bool list =
        sizeof...(T) == 1 && (std::is_same_v<T, const QStringList&> && ...);
    static constexpr int texts = list ? -1 : int(sizeof...(T));
    static_assert(list || (std::is_same_v<T, const QString&> && ...),
                  "a handler takes const QString& inputs, or one const QStringList&");
};

// What a handler works on: the program, or the main window's session.
template <class S> S& state_of(Program& program) = delete;
template <> inline Program& state_of<Program>(Program& program) {
    return program;
}
template <> inline Session& state_of<Session>(Program& program) {
    return program.main;
}
template <> inline SessionState& state_of<SessionState>(Program& program) {
    return program.main;
}

// The handler's inputs: the list of all, or one text each.
template <class Sig, class F, size_t... I>
auto call(F f, Program& p, const QStringList& in, std::index_sequence<I...>) {
    auto& state = state_of<std::remove_cv_t<typename Sig::State>>(p);
    if constexpr (Sig::list)
        return f(state, in);
    else
        return f(state, in.value(qsizetype(I))...);
}

template <class R> Result as_result(R&& r) {
    if constexpr (std::is_same_v<std::decay_t<R>, QString>)
        return said(r);
    else
        return std::forward<R>(r);
}

} // namespace detail

template <class F> Action action(F handler) {
    using Sig = detail::Signature<F>;
    constexpr size_t count = Sig::list ? 1 : size_t(Sig::texts);
    auto f = +handler;
    Handler run = [f](Program& p, const QStringList& in) -> Result {
        const auto indexes = std::make_index_sequence<count>();
        if constexpr (std::is_void_v<typename Sig::Return>) {
            detail::call<Sig>(f, p, in, indexes);
            return {};
        } else {
            return detail::as_result(detail::call<Sig>(f, p, in, indexes));
        }
    };
    return {std::move(run), Sig::texts};
}

} // namespace tallyra

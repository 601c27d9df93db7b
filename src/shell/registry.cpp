// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/registry.h"

#include "shell/window_list.h"

#include <QHash>
#include <QtGlobal>

namespace tallyra {

namespace {

// `items` maps each item to its row's index in registry(). `choices` keeps each verb's choice
// words in registry order.
struct Index {
    QHash<ItemId, int> items;
    // By the verb, and by the verb and a choice word after a space.
    QHash<QString, int> verbs;
    QHash<QString, QStringList> choices;
};

const Index& index() {
    // Built once, on the first lookup, from the finished registry. A duplicate item or verb stops
    // the program then, before any row is used.
    static const Index built = [] {
        Index out;
        const std::vector<Command>& rows = registry();
        for (int i = 0; i < int(rows.size()); ++i) {
            const Command& c = rows[i];
            // Two rows of one name would make one of them unreachable.
            if (out.items.contains(c.item))
                qFatal("The item %s stands twice in the registry of its window.",
                       qPrintable(c.item.name()));
            out.items.insert(c.item, i);
            if (!c.verb.isEmpty()) {
                // Verb "v" with choice "c" gives the key "v c", the same key find_verb forms.
                const QString key = c.choice.isEmpty() ? c.verb : c.verb + u' ' + c.choice;
                // A verb names one row, or rows that all carry choice words.
                if (out.verbs.contains(key) ||
                    (out.verbs.contains(c.verb) &&
                     c.choice.isEmpty() != out.choices.value(c.verb).isEmpty()))
                    qFatal("The verb %s stands twice in the registry.", qPrintable(key));
                // The bare verb keeps the first of its rows, so find_verb without a choice word
                // finds that row. Later rows of the verb do not overwrite it.
                if (!out.verbs.contains(c.verb))
                    out.verbs.insert(c.verb, i);
                if (!c.choice.isEmpty()) {
                    out.verbs.insert(key, i);
                    out.choices[c.verb] << c.choice;
                }
            }
        }
        return out;
    }();
    return built;
}

} // namespace

const std::vector<Command>& registry() {
    // Built once, each window's rows in program_windows() order, moved from the vector each `rows`
    // call returns. The vector never changes afterwards, so the pointers find_command, find_verb
    // and menu_rows return stay valid.
    static const std::vector<Command> rows = [] {
        std::vector<Command> all;
        for (const WindowEntry& w : program_windows())
            if (w.rows)
                for (Command& c : w.rows())
                    all.push_back(std::move(c));
        return all;
    }();
    return rows;
}

const Command* find_command(ItemId item) {
    const auto it = index().items.constFind(item);
    // The index's numbers point into the same vector registry() returns.
    return it == index().items.constEnd() ? nullptr : &registry()[*it];
}

const Command* find_verb(const QString& verb, const QString& choice) {
    // Builds the same "verb choice" key as the index. An unknown verb or choice gives null.
    const auto it = index().verbs.constFind(choice.isEmpty() ? verb : verb + u' ' + choice);
    return it == index().verbs.constEnd() ? nullptr : &registry()[*it];
}

QStringList verb_choices(const QString& verb) {
    // Empty for an unknown verb and for a verb whose row has no choice word.
    return index().choices.value(verb);
}

std::vector<const Command*> menu_rows(ItemId menu) {
    std::vector<const Command*> out;
    // A scan over all rows. A null menu yields no rows, though every row outside a menu carries a
    // null menu.
    for (const Command& c : registry())
        if (c.menu == menu && !menu.isNull())
            out.push_back(&c);
    return out;
}

std::vector<ItemId> menus_above(ItemId item) {
    std::vector<ItemId> above;
    // Walks from the item's row to its menu's row, inserting each menu at the front. For N1 in N8
    // in MainMenu: [N8], then [MainMenu, N8]; MainMenu's row has no menu, so the walk stops.
    for (const Command* c = find_command(item); c && !c->menu.isNull(); c = find_command(c->menu))
        above.insert(above.begin(), c->menu);
    return above;
}

Row::Row(ItemKind kind, ItemId item, const char16_t* caption) {
    c_.kind = kind;
    c_.item = item;
    c_.caption = QString::fromUtf16(caption);
}

// A menu, or the control that owns a menu, is of the item's own window.
Row& Row::in(ItemId menu) {
    same_window(menu);
    c_.menu = menu;
    return *this;
}

Row& Row::separated() {
    c_.separatorBefore = true;
    return *this;
}

Row& Row::shortcut(const char* key) {
    // shortcut and windowKey share `key`, so the last of them called decides.
    c_.key = QString::fromLatin1(key);
    c_.windowKey = false;
    return *this;
}

Row& Row::windowKey(const char* key) {
    c_.key = QString::fromLatin1(key);
    c_.windowKey = true;
    return *this;
}

Row& Row::hidden() {
    c_.hidden = true;
    return *this;
}

// Captions and hints in Arabic come as UTF-16 literals. The other overload takes Latin-1 text.
Row& Row::hint(const char16_t* text) {
    c_.hint = QString::fromUtf16(text);
    return *this;
}

Row& Row::hint(const char* text) {
    c_.hint = QString::fromLatin1(text);
    return *this;
}

Row& Row::owner(ItemId control) {
    same_window(control);
    c_.owner = control;
    return *this;
}

Row& Row::reads(Input input) {
    // Each call appends, so the order of `reads` calls is the order in which the handler receives
    // its inputs.
    c_.inputs.push_back(std::move(input));
    return *this;
}

Row& Row::verb(const char* verb, const char* help) {
    c_.verb = QString::fromLatin1(verb);
    // The verb is read as Latin-1, the help as UTF-8.
    c_.help = QString::fromUtf8(help);
    return *this;
}

Row& Row::choice(const char* word) {
    c_.choice = QString::fromLatin1(word);
    return *this;
}

Row& Row::via(MainItem item) {
    c_.via = item;
    return *this;
}

Row& Row::does(Action action) {
    c_.run = std::move(action.run);
    c_.texts = action.texts;
    return *this;
}

// The handler takes the inputs the row reads: as many texts, or the list of
// them when the last input may be given more than once.
Row::operator Command() const {
    // Rows convert as each window's table is built, so a mismatch stops the program with the
    // registry. For example, add reads one search box input and takes one text: texts 1, inputs 1,
    // no list. Surah chooser's ok reads one `many` input and takes a QStringList: texts -1, list
    // true. A row without a handler is not checked.
    const int inputs = int(c_.inputs.size());
    const bool list = inputs > 0 && c_.inputs.back().many;
    if (c_.run && (c_.texts >= 0 ? c_.texts != inputs || list : !list))
        qFatal("The row %s reads %d input(s)%s, but its handler takes %s.",
               qPrintable(c_.item.name()), inputs, list ? ", the last of them many" : "",
               c_.texts >= 0 ? qPrintable(QString::number(c_.texts) + QStringLiteral(" text(s)"))
                             : "the list of all inputs");
    return c_;
}

Row& Row::opened(Rule rule) {
    c_.opened = rule;
    return *this;
}

void Row::same_window(ItemId other) const {
    // Compares the windows of the two items.
    if (other.window() != c_.item.window())
        qFatal("The row %s names %s of another window.", qPrintable(c_.item.name()),
               qPrintable(other.name()));
}

Input search_box(const char* name) {
    Input in;
    in.from = Input::From::SearchBox;
    in.name = QString::fromLatin1(name);
    return in;
}

// An empty answer is what a cancelled dialog gives.
Input dialog(const QString& caption, const QString& prompt, const char* name) {
    Input in;
    in.from = Input::From::Dialog;
    in.caption = caption;
    in.prompt = prompt;
    in.name = QString::fromLatin1(name);
    return in;
}

Input chosen(const char* name,
             std::function<std::pair<int, int>(const Program&, const QStringList&)> range) {
    Input in;
    // The range's function may read earlier inputs through its QStringList.
    in.from = Input::From::Control;
    in.name = QString::fromLatin1(name);
    in.range = std::move(range);
    return in;
}

Input save_file(const char* name, const QString& filter,
                std::function<QString(const Program&)> proposal) {
    Input in;
    in.from = Input::From::SaveFile;
    in.name = QString::fromLatin1(name);
    in.filter = filter;
    in.proposal = std::move(proposal);
    // Wrapped in `required`, so the command line refuses an empty file name.
    return required(std::move(in));
}

Input open_file(const char* name, const QString& filter) {
    Input in;
    in.from = Input::From::OpenFile;
    in.name = QString::fromLatin1(name);
    in.filter = filter;
    return required(std::move(in));
}

Input confirm(const QString& question) {
    Input in;
    in.from = Input::From::Confirm;
    in.prompt = question;
    return in;
}

Input given(const char* name,
            std::function<std::pair<int, int>(const Program&, const QStringList&)> range) {
    // Keeps chosen's name and range and changes only where the number comes from.
    Input in = chosen(name, std::move(range));
    in.from = Input::From::CommandLine;
    return in;
}

Input given_text(const char* name, std::function<QString(const QString&)> check) {
    Input in;
    in.from = Input::From::CommandLine;
    in.name = QString::fromLatin1(name);
    in.check = std::move(check);
    return in;
}

Input many(Input input) {
    input.many = true;
    return input;
}

Input required(Input input) {
    // The former check, if any, runs only on a non-empty text. For example, save_file("NAME")
    // given "" answers "NAME must not be empty". An empty answer from the check means the text is
    // taken.
    input.check = [name = input.name, check = std::move(input.check)](const QString& text) {
        if (text.isEmpty())
            return name + QStringLiteral(" must not be empty");
        return check ? check(text) : QString();
    };
    return input;
}

} // namespace tallyra

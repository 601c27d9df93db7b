// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's rows of the registry share: the builders of its
// rows and the commands several of them run.
#pragma once

#include "shell/program.h"
#include "shell/registry.h"
#include "statistics/distribution.h"

#include <initializer_list>

namespace tallyra::rows {

using enum MainItem;

inline Row menu(MainItem name, const char16_t* caption = u"") {
    return Row(ItemKind::Menu, name, caption);
}
inline Row item(MainItem name, const char16_t* caption) {
    return Row(ItemKind::Command, name, caption);
}
inline Row check(MainItem name, const char16_t* caption) {
    return Row(ItemKind::Check, name, caption);
}
inline Row button(MainItem name, const char16_t* caption) {
    return Row(ItemKind::Button, name, caption);
}

inline void show_items(Session& s, std::initializer_list<MainItem> items, bool visible) {
    for (const MainItem item : items)
        s.setVisible(item, visible);
}

inline bool display_holds_text(const Program& p) {
    return !p.main.display.text.isEmpty();
}

// Opens the chart of the table's result per surah, filled from the table.
inline Result open_distribution(Program& p) {
    fill_distribution(p.main, p.distribution);
    Result r;
    r.open = WindowId::Distribution;
    return r;
}

// The rows of the word and letter statistics menu and of the table's
// context menu, which the main window's rows take in.
std::vector<Command> word_menu_commands();
std::vector<Command> table_menu_commands();

} // namespace tallyra::rows

// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/program.h"

#include "auxiliary/about.h"
#include "shell/window_list.h"

#include <algorithm>

namespace tallyra {

// The calculator is looked up once, and the main window's item N44 shows only when one was found.
// Each window's `created` hook runs after all members are made, so a hook may reach any window's
// state.
Program::Program(const Corpus& corpus) : main(corpus), calculator(find_calculator()) {
    main.setVisible(MainItem::N44, !calculator.isEmpty());
    for (const WindowEntry& w : program_windows())
        if (w.created)
            w.created(*this);
}

Items& Program::items(WindowId window) {
    const WindowEntry* w = window_entry(window);
    // An unknown window gets none_, one shared set of item states for WindowId::None.
    return w ? w->items(*this) : none_;
}

const Items& Program::items(WindowId window) const {
    return const_cast<Program&>(*this).items(window);
}

bool Program::isShown(WindowId window) const {
    // The main window counts as always shown, though it never stands in shown_.
    return window == WindowId::Main ||
           std::find(shown_.begin(), shown_.end(), window) != shown_.end();
}

WindowId Program::active() const {
    return shown_.empty() ? WindowId::Main : shown_.back();
}

void Program::show(WindowId window) {
    // None and a window already shown leave the list unchanged.
    if (window != WindowId::None && !isShown(window))
        shown_.push_back(window);
}

void Program::hide(WindowId window) {
    const WindowEntry* w = window_entry(window);
    // The `closed` hook runs only for a window that is shown. Every entry of the window is then
    // erased.
    if (w && w->closed && isShown(window))
        w->closed(*this);
    shown_.erase(std::remove(shown_.begin(), shown_.end(), window), shown_.end());
}

void Program::apply(const Result& result) {
    // Hiding comes first, so a result that closes one window and opens another leaves the new one
    // active.
    hide(result.close);
    show(result.open);
}

} // namespace tallyra

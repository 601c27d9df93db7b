// SPDX-License-Identifier: GPL-3.0-or-later
// The program's windows, one entry each: where its state and its items are,
// its rows of the registry, what it does as the program starts and as it
// closes, and what the command line prints while it is on top. The registry,
// the program and the command line read this list; the window layer makes
// each window's widgets from a list of its own keyed by the same ids.
#pragma once

#include "core/grid.h"
#include "measures/line_list.h"
#include "shell/registry.h"

#include <QStringList>
#include <vector>

namespace tallyra {

class Program;

// What the command line prints of a window: its heading lines, then its
// table (or with --letters its letter list); a window without a table
// prints its lines alone.
struct WindowOutput {
    QStringList head;
    const Grid* table = nullptr;
    const LineList* letters = nullptr;
};

struct WindowEntry {
    WindowId id = WindowId::None;
    // The item states of the window's state in the program.
    Items& (*items)(Program& program) = nullptr;
    // Its rows of the registry, in layout order (null: it has none).
    std::vector<Command> (*rows)() = nullptr;
    // What the window's state is when the program starts, and what it
    // forgets when the window closes (null: nothing).
    void (*created)(Program& program) = nullptr;
    void (*closed)(Program& program) = nullptr;
    // Its name in the command line's JSON output and what it prints there
    // and as text while it is on top (null: nothing of its own; a dialog on
    // top that prints nothing is closed when another window's command comes).
    const char* outputName = nullptr;
    WindowOutput (*output)(Program& program) = nullptr;
};

// The windows, in the order of their rows in the registry.
const std::vector<WindowEntry>& program_windows();
// The entry of a window, or null for WindowId::None.
const WindowEntry* window_entry(WindowId id);

} // namespace tallyra

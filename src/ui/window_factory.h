// SPDX-License-Identifier: GPL-3.0-or-later
// The widgets of the secondary windows, one entry each, keyed by the ids of
// the engine's list of windows (shell/window_list.h).
#pragma once

#include "ui/secondary_window.h"

#include <vector>

namespace tallyra {

// Every secondary window, each made once over its state, in the order the
// program creates them.
std::vector<SecondaryWindow*> make_secondary_windows(Program& program, Dialogs& dialogs,
                                                     QWidget* parent);

} // namespace tallyra

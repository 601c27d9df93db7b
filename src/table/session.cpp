// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/session.h"

#include "table/tables.h"

namespace tallyra {

Session::Session(const Corpus& c) : SessionState(c) {
    FormCreate(*this);
    // Showing the main window builds the surah texts.
    build_surah_texts(*this);
}

} // namespace tallyra

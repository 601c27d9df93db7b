// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_factory.h"

#include "ui/about_dialog.h"
#include "ui/distribution_chart.h"
#include "ui/factorization_dialog.h"
#include "ui/goto_dialog.h"
#include "ui/notes_pad.h"
#include "ui/phrase_list_dialog.h"
#include "ui/surah_chooser.h"
#include "ui/verse_chooser.h"
#include "ui/word_sort_dialog.h"

namespace tallyra {

namespace {

using Make = SecondaryWindow* (*)(Program&, Dialogs&, QWidget*);

// Builds a window of type W over the shared program and dialogs state with the given parent; each
// instantiation is one entry's maker, so every listed window type needs a constructor taking
// exactly these three arguments.
template <class W> SecondaryWindow* make(Program& program, Dialogs& dialogs, QWidget* parent) {
    return new W(program, dialogs, parent);
}

// Pairs a window id with the maker expected to build the window of that id.
struct Factory {
    WindowId id;
    Make make;
};

// The table's order is the order in which make_secondary_windows builds and returns the windows; a
// new secondary window needs one entry here.
constexpr Factory kWindows[] = {
    {WindowId::GoTo, make<GoToDialog>},
    {WindowId::WordSort, make<WordSortDialog>},
    {WindowId::PhraseList, make<PhraseListDialog>},
    {WindowId::About, make<AboutDialog>},
    {WindowId::Notes, make<NotesPad>},
    {WindowId::Factorization, make<FactorizationDialog>},
    {WindowId::SurahChooser, make<SurahChooser>},
    {WindowId::VerseChooser, make<VerseChooser>},
    {WindowId::Distribution, make<DistributionChart>},
};

} // namespace

std::vector<SecondaryWindow*> make_secondary_windows(Program& program, Dialogs& dialogs,
                                                     QWidget* parent) {
    std::vector<SecondaryWindow*> out;
    for (const Factory& f : kWindows) {
        // Each maker runs exactly once per call, so every window is built once; the returned
        // pointers are parented to `parent`.
        SecondaryWindow* w = f.make(program, dialogs, parent);
        // The widget is of the window its entry names.
        if (w->id() != f.id)
            qFatal("The window factory makes window %d for id %d.", int(w->id()), int(f.id));
        out.push_back(w);
    }
    return out;
}

} // namespace tallyra

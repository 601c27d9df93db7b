// SPDX-License-Identifier: GPL-3.0-or-later
// The verse go-to dialog's rows of the registry: its two lists and its OK
// button, which the command line presses with a surah and a verse chosen.
#include "shell/program.h"
#include "shell/registry.h"

#include "corpus/surahs.h"
#include "measures/measures.h"
#include "table/goto_verse.h"

namespace tallyra {

namespace {

using enum GoToItem;
constexpr WindowId G = WindowId::GoTo;

Result choose_surah(Program& p, const QString& index) {
    goto_choose_surah(p.goTo, to_int(index).value_or(-1));
    return {};
}

Result choose_verse(Program& p, const QString& index) {
    goto_choose_verse(p.goTo, to_int(index).value_or(-1));
    return {};
}

// OK; the command line chooses the surah and the verse (from 1) first.
Result ok(Program& p, const QString& surah, const QString& verse) {
    if (!surah.isEmpty()) {
        goto_choose_surah(p.goTo, to_int(surah).value_or(0) - 1);
        goto_choose_verse(p.goTo, to_int(verse).value_or(0) - 1);
    }
    Result r;
    if (const std::optional<QString> message = goto_ok(p.goTo, p.main))
        r.message = *message;
    else
        r.close = WindowId::GoTo;
    return r;
}

std::pair<int, int> surah_range(const Program&, const QStringList&) {
    return {1, kSurahCount};
}

std::pair<int, int> verse_range(const Program&, const QStringList& before) {
    return {1, verse_count(to_int(before.value(0)).value_or(0))};
}

std::pair<int, int> index_range(const Program&, const QStringList&) {
    return {0, kVerseCount};
}

} // namespace

std::vector<Command> goto_window_commands() {
    return {
        Row(ItemKind::Control, ListBox1).reads(chosen("INDEX", index_range)).does(choose_surah),
        Row(ItemKind::Control, ListBox2).reads(chosen("INDEX", index_range)).does(choose_verse),
        Row(ItemKind::Button, Button1, u"موافق")
            .reads(given("SURAH", surah_range))
            .reads(given("VERSE", verse_range))
            .via(MainItem::BitBtn4)
            .verb("goto", "go to verse VERSE of surah SURAH in the verse table")
            .does(ok),
    };
}

} // namespace tallyra

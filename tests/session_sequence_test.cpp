// SPDX-License-Identifier: GPL-3.0-or-later
// Long runs of whatever a user may do in the main window, checked after every
// step for a consistent state: no step may leave the table, the display box or
// the selector in a state the window cannot show.
#include "display/display.h"
#include "shell/dispatch.h"
#include "shell/registry.h"
#include "table/frame.h"
#include "table/goto_verse.h"
#include "table/ordering.h"
#include "table/tables.h"

#include "session_invariants.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace tallyra;

// Runs 600 steps, each picking one of nine kinds of action on the main window at random, and stops
// at the first step after which program_fault reports anything; the failure message names that
// step, and the fixed seed makes the same step repeat on every run.
TEST(SessionSequence, AnyRunOfUserActionsKeepsTheWindowConsistent) {
    Program p;
    Session& s = p.main;
    constexpr WindowId M = WindowId::Main;
    std::mt19937 random(20261211);
    // Returns 0 to n - 1 by taking the generator's value modulo n; callers that subtract one, as
    // in pick(7) - 1, also try -1, one below any valid index.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    // Eight keys, matched by the pick(8) below: adding a key here means changing that count too.
    const int keys[] = {Qt::Key_F2,     Qt::Key_F3,   Qt::Key_F4,    Qt::Key_F5,
                        Qt::Key_Return, Qt::Key_Plus, Qt::Key_Minus, Qt::Key_Asterisk};
    const char* const items[] = {"N6",   "N80", "N87",  "N89", "N107", "N104", "N88",  "N105",
                                 "N106", "N99", "N103", "N1",  "N2",   "N3",   "N4",   "N5",
                                 "N24",  "N25", "N31",  "N48", "N49",  "N210", "N310", "N51",
                                 "N77",  "N86", "N22",  "N28", "N29",  "N30",  "N46",  "N01"};
    // Taken from the array itself, so an item added to the list needs no other change.
    constexpr int kItems = int(std::size(items));
    // What a user may type into the search box or a dialog.
    const QString inputs[] = {QString(),
                              kSearchPlaceholder,
                              QStringLiteral(" "),
                              QStringLiteral("الم"),
                              QStringLiteral("ون"),
                              QStringLiteral("xyz"),
                              QStringLiteral("3"),
                              QStringLiteral("١٢"),
                              QStringLiteral("0"),
                              QStringLiteral("99999999999"),
                              QStringLiteral("-2"),
                              QStringLiteral("الله")};
    // Each call picks one of the inputs afresh, so a command given two inputs may get two
    // different ones.
    const auto input = [&] { return inputs[pick(int(std::size(inputs)))]; };
    // Six menus, matched by the pick(6) below.
    const char* const menus[] = {"N8", "N7", "N37", "N20", "PopupMenu1", "PopupMenu2"};
    for (int step = 0; step < 600; ++step) {
        // Nine outcomes: cases 0 to 7 and the default for 8, so each kind of action comes up about
        // one step in nine.
        switch (pick(9)) {
        case 0: {
            const int key = keys[pick(8)];
            // Only the three symbol keys carry their character; the function keys and Return go
            // with empty text.
            const QString text = key == Qt::Key_Plus       ? QStringLiteral("+")
                                 : key == Qt::Key_Minus    ? QStringLiteral("-")
                                 : key == Qt::Key_Asterisk ? QStringLiteral("*")
                                                           : QString();
            const KeyResult r = key_command(p, M, key, Qt::NoModifier, text);
            // A key the window does not take runs nothing; a taken key runs its item with one
            // random input.
            if (r.consumed)
                run_command(p, r.item, {input()});
            // The go-to key opens its dialog: choose in it and close it.
            if (p.isShown(WindowId::GoTo)) {
                // The choice runs from -1 to 114, so a choice below the list is tried as well.
                // Closing the dialog afterwards matters because while it is active the main
                // window's commands are not allowed.
                run_command(p, GoToItem::ListBox1, {QString::number(pick(116) - 1)});
                run_command(p, GoToItem::Button1);
                p.hide(WindowId::GoTo);
            }
            break;
        }
        case 1:
            // From -1 to 5: one below the first item, and one past the last when only five items
            // are shown.
            select_ordering_item(s, pick(7) - 1);
            break;
        case 2:
            // From -1 to rowCount, so the header row 0 and one row past the end are tried too.
            change_row(s, pick(s.table.rowCount() + 2) - 1);
            break;
        case 3:
            // Top, bottom and current row each fall anywhere in 0 to rowCount - 1 and in any
            // order, so reversed selections and a current row outside the selection are both
            // tried.
            select_rows(s, pick(s.table.rowCount()), pick(s.table.rowCount()),
                        pick(s.table.rowCount()));
            break;
        case 4:
            // From -1 to one past the last letter.
            letter_list_click(s, pick(s.letters.size() + 2) - 1);
            break;
        case 5:
            // Both positions run from -1 to two past the end of the display text.
            display_selection_changed(s, pick(int(s.display.text.size()) + 3) - 1,
                                      pick(int(s.display.text.size()) + 3) - 1);
            break;
        case 6: {
            // Through the item's shortcut, as a user reaches it.
            const QString item = QString::fromLatin1(items[pick(kItems)]);
            // The same gate a shortcut passes through, so an item whose menu would be closed is
            // skipped rather than run.
            if (command_allowed(p, N(M, item)))
                run_command(p, N(M, item), {input(), input()});
            break;
        }
        case 7:
            // Opening a menu runs its rules, which change what is enabled or shown for the steps
            // that follow.
            open_menu(p, N(M, menus[pick(6)]));
            break;
        default:
            // Drives the go-to functions directly, only while the go-to button is enabled, as it
            // is not in the surah table; the verse runs from 0 to 299.
            if (s.enabled(MainItem::BitBtn4)) {
                goto_choose_surah(p.goTo, pick(116) - 1);
                goto_choose_verse(p.goTo, pick(300));
                goto_ok(p.goTo, s);
            }
            break;
        }
        ASSERT_EQ(program_fault(p), QString()) << "step " << step;
    }
}

// The same for the word sorting window and the phrase list: each opened by
// one of the commands that open it, from states the main window's commands
// leave, then whatever a user may do there, until the user closes it.
TEST(SessionSequence, AnyRunInTheWordAndPhraseWindowsKeepsThemConsistent) {
    Program p;
    constexpr WindowId M = WindowId::Main;
    // A seed of its own, so this test's run does not follow the first test's.
    std::mt19937 random(20261214);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QString inputs[] = {QString(),
                              kSearchPlaceholder,
                              QStringLiteral("ل"),
                              QStringLiteral("الم"),
                              QStringLiteral("ون"),
                              QStringLiteral("xyz"),
                              QStringLiteral("3"),
                              QStringLiteral("١٢"),
                              QStringLiteral("0"),
                              QStringLiteral("-2"),
                              QStringLiteral("الله"),
                              QStringLiteral(" ")};
    const auto input = [&] { return inputs[pick(int(std::size(inputs)))]; };
    // What leaves the main table in another state, and what opens a window.
    const char* const before[] = {"BitBtn2", "BitBtn3", "BitBtn5", "N1", "N48", "N88", "BitBtn1"};
    const char* const openers[] = {"N9",  "N10", "N11", "N17", "N18", "N43",
                                   "N45", "N13", "N15", "N02", "N78", "N92"};
    // rows[0] holds the word sorting window's items and rows[1] the phrase list's, indexed by the
    // bool comparison; menus are left out because running a menu is refused.
    std::vector<const Command*> rows[2];
    for (const Command& c : registry())
        if (c.kind != ItemKind::Menu &&
            (c.window() == WindowId::WordSort || c.window() == WindowId::PhraseList))
            rows[c.window() == WindowId::PhraseList].push_back(&c);
    // Counts the steps whose opener left a window other than the main one active.
    int opened = 0;
    for (int step = 0; step < 150; ++step) {
        const QString prior = QString::fromLatin1(before[pick(int(std::size(before)))]);
        if (command_allowed(p, N(M, prior)))
            run_command(p, N(M, prior), {input()});
        const QString opener = QString::fromLatin1(openers[pick(int(std::size(openers)))]);
        if (command_allowed(p, N(M, opener)))
            run_command(p, N(M, opener), {input(), input()});
        ASSERT_EQ(program_fault(p), QString()) << "step " << step << ", " << opener.toStdString();
        opened += p.active() != M;
        // At most 30 actions per opened window; the loop also ends as soon as a command or a
        // random hide brings the main window back.
        for (int inner = 0; p.active() != M && inner < 30; ++inner) {
            const WindowId w = p.active();
            const std::vector<const Command*>& own = rows[w == WindowId::PhraseList];
            const Command& c = *own[pick(int(own.size()))];
            // File dialogs are cancelled: the files are the fuzzer's to try.
            QStringList given;
            // One answer per input the row declares: file dialogs get the empty answer, and any
            // other input gets, with even odds, a number from -1 to 6 or one of the typed inputs.
            for (const Input& in : c.inputs)
                given << (in.from == Input::From::SaveFile || in.from == Input::From::OpenFile
                              ? QString()
                          : pick(2) ? QString::number(pick(8) - 1)
                                    : input());
            if (command_allowed(p, c.item))
                run_command(p, c.item, given);
            // Closes the window about one time in ten, as a user might at any moment.
            if (pick(10) == 0)
                p.hide(w);
            ASSERT_EQ(program_fault(p), QString())
                << "step " << step << ", " << c.item.name().toString().toStdString();
        }
        // Closes every window still open, so the next step starts from the main window.
        while (p.active() != M)
            p.hide(p.active());
    }
    // Over a third of the 150 steps must open a window, or the inner loop would hardly have been
    // exercised.
    EXPECT_GT(opened, 50);
}

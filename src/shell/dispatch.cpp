// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dispatch.h"

#include <utility>

namespace tallyra {

namespace {

// Does a key event match a row's key text? Keys written without a modifier
// ("F2", "Enter", "+") match as long as neither Ctrl, Alt nor Meta is held;
// keys written with modifiers ("Ctrl+Enter") match exactly those.
bool key_matches(const QString& keyText, int key, Qt::KeyboardModifiers modifiers,
                 const QString& text) {
    // The keypad flag is dropped, so a key pressed on the numeric keypad matches the same key text
    // as the main keyboard. For example, keypad "+" matches "+" and keypad Enter matches "Enter".
    const Qt::KeyboardModifiers mods = modifiers & ~Qt::KeypadModifier;
    // Shift is left out of this test. A one-character key such as "+" or "*" often needs Shift to
    // be typed, and it should still match.
    const bool ctrlOrAlt = mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // A one-character key text is compared with the typed text, not with the key code. So "+"
    // matches whichever physical key types a plus.
    if (keyText.size() == 1)
        return !ctrlOrAlt && text == keyText;
    // The one-character case has already returned, so splitting on '+' cannot break a key text
    // that is itself "+".
    QStringList parts = keyText.split(u'+');
    // The last part is the key name and the parts before it are modifiers. For example,
    // "Ctrl+Enter" gives the name "Enter" and the parts ["Ctrl"].
    const QString name = parts.takeLast();
    Qt::KeyboardModifiers wanted;
    for (const QString& m : parts) {
        if (m == QStringLiteral("Ctrl"))
            wanted |= Qt::ControlModifier;
        else if (m == QStringLiteral("Alt"))
            wanted |= Qt::AltModifier;
        else if (m == QStringLiteral("Shift"))
            wanted |= Qt::ShiftModifier;
    }
    // A key text written with modifiers must match them exactly, Shift included. "Ctrl+Enter"
    // fails while Ctrl+Shift is held, and bare "Enter" fails while Ctrl is held.
    const bool modsMatch = parts.isEmpty() ? !ctrlOrAlt : mods == wanted;
    if (!modsMatch)
        return false;
    if (name == QStringLiteral("Enter"))
        return key == Qt::Key_Return || key == Qt::Key_Enter;
    // Function keys are read from their number. "F5" gives n = 5 and the key Key_F1 + 4, which
    // relies on Qt's F-key codes being consecutive. A name such as "Fx" fails toInt and matches
    // nothing.
    if (name.size() >= 2 && name[0] == u'F') {
        bool ok = false;
        const int n = name.mid(1).toInt(&ok);
        return ok && n >= 1 && n <= 35 && key == Qt::Key_F1 + n - 1;
    }
    // Names other than Enter and F1 to F35 never match a key.
    return false;
}

} // namespace

void open_menu(Program& program, ItemId menu) {
    const Command* c = find_command(menu);
    if (c && c->kind == ItemKind::Menu && c->opened)
        c->opened(program);
}

bool command_allowed(Program& program, ItemId item) {
    const Command* c = find_command(item);
    // Unlike run_command, this gate also needs the item's window to be the active one. A menu is
    // never itself allowed.
    if (!c || c->kind == ItemKind::Menu || program.active() != item.window())
        return false;
    const Items& items = program.items(item.window());
    for (const ItemId menu : menus_above(item)) {
        if (!items.enabled(menu) || !items.visible(menu))
            return false;
        // Each menu's opening rule runs before the next, inner menu is tested. This matters
        // because the rule may enable or hide that inner menu. As a result, checking reachability
        // also changes the items' state.
        open_menu(program, menu);
    }
    return items.enabled(item) && items.visible(item);
}

bool asked_now(const Input& input, const Program& program) {
    switch (input.from) {
    case Input::From::SearchBox:
    case Input::From::Control:
        return true;
    case Input::From::Dialog:
    case Input::From::SaveFile:
    case Input::From::OpenFile:
    case Input::From::Confirm:
        // A dialog input without an asked rule is always asked.
        return !input.asked || input.asked(program);
    case Input::From::CommandLine:
        return false;
    }
    // This is reached only for a value outside the enumerators handled above.
    return false;
}

std::vector<Input> dialogs_asked(const Program& program, ItemId item) {
    std::vector<Input> out;
    if (const Command* c = find_command(item))
        for (const Input& in : c->inputs)
            if (in.from == Input::From::Dialog && asked_now(in, program))
                out.push_back(in);
    return out;
}

Result run_command(Program& program, ItemId item, const QStringList& inputs) {
    const Command* c = find_command(item);
    Items& items = program.items(item.window());
    // Only enablement is checked here. Visibility, the enclosing menus and the active window are
    // left to command_allowed.
    if (!c || c->kind == ItemKind::Menu || !items.enabled(item)) {
        Result refused;
        refused.refused = true;
        return refused;
    }
    // The focus asked for is the one this command asks.
    program.main.takeFocus();
    Result result;
    // A row's own command takes precedence. Only a check item without one flips its tick, so a
    // check row with no command (for example "letters-sorted") just toggles.
    if (c->run)
        result = c->run(program, inputs);
    else if (c->kind == ItemKind::Check)
        items.setChecked(item, !items.checked(item));
    // Even an empty result is applied, so it is applied after every command that is not refused.
    program.apply(result);
    return result;
}

KeyResult key_command(const Program& program, WindowId window, int key,
                      Qt::KeyboardModifiers modifiers, const QString& text) {
    // Rows are searched in registry order, and the first matching row decides.
    for (const Command& c : registry()) {
        if (c.window() != window || !c.windowKey || !key_matches(c.key, key, modifiers, text))
            continue;
        // A matching but disabled row ends the search with an empty result. A later row with the
        // same key is not tried, and the key is not consumed.
        if (!program.items(window).enabled(c.item))
            return {};
        return {c.item, true};
    }
    return {};
}

} // namespace tallyra

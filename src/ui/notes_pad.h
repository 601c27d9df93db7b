// SPDX-License-Identifier: GPL-3.0-or-later
// The notes pad: one plain-text box filling the window, right to left, with
// its context menu of edit actions, export and clearing. The notes file is
// read as the pad is created and written each time it closes; the text
// stays while the program runs.
#pragma once

#include "ui/secondary_window.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace tallyra {

class RegistryMenu;

class NotesPad : public SecondaryWindow {
    Q_OBJECT
public:
    NotesPad(Program& program, Dialogs& dialogs, QWidget* parent = nullptr);

    // Shows the pad centred on the screen, the caret at the start.
    void open() override;
    void render() override;

    QPlainTextEdit* box() const { return box_; }
    QMenu* menu() const;
    QAction* action(ItemId item) const;

protected:
    // However the pad closes, the notes file is written first.
    void reject() override;

private:
    // The box's text, as the engine keeps it.
    void takeText();
    void menuOpening();
    void runItem(ItemId item);

    QPlainTextEdit* box_;
    RegistryMenu* menu_;
};

} // namespace tallyra

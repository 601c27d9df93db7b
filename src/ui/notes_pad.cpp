// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/notes_pad.h"

#include "auxiliary/notes.h"
#include "shell/dispatch.h"
#include "ui/fonts.h"
#include "ui/registry_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace tallyra {

namespace {

constexpr WindowId P = WindowId::Notes;

} // namespace

NotesPad::NotesPad(Program& program, Dialogs& dialogs, QWidget* parent)
    : SecondaryWindow(program, dialogs, P, parent), box_(new QPlainTextEdit(this)),
      menu_(new RegistryMenu(program, NotesItem::PopupMenu1, this,
                             [this](ItemId item) { runItem(item); })) {
    setWindowTitle(QStringLiteral("دفتر الملاحظات"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);

    box_->setFont(arabic_font(29));
    box_->setLayoutDirection(Qt::RightToLeft);
    QTextOption option = box_->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(Qt::AlignRight);
    box_->document()->setDefaultTextOption(option);
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box_->setToolTip(QStringLiteral("لخيارات متعددة إضغط على زر الفأرة الأيمن"));
    box_->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box_);
    resize(786, 373);

    // The context menu from the rows: the box's own edit actions first, then
    // the export and the clearing, which run through the engine. The box
    // performs its edit actions and says when they can be done.
    connect(menu_, &RegistryMenu::aboutToOpen, this, &NotesPad::takeText);
    connect(menu_, &RegistryMenu::opened, this, &NotesPad::menuOpening);
    connect(box_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(box_->viewport()->mapToGlobal(at)); });

    // The notes of the last run; a failure is told once the program shows.
    const QString message = load_notes(program_.notes);
    box_->setPlainText(program_.notes.text);
    if (!message.isEmpty())
        QTimer::singleShot(0, this, [this, message] { dialogs_.message(parentWidget(), message); });

    // The program ending while the pad is open still writes the notes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (program_.isShown(P))
            reject();
    });
}

void NotesPad::open() {
    SecondaryWindow::open();
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    box_->setFocus(Qt::ActiveWindowFocusReason);
    box_->moveCursor(QTextCursor::Start);
}

void NotesPad::render() {
    const QString& text = program_.notes.text;
    if (box_->toPlainText() == text)
        return;
    // Replaced as one edit, which the undo action can take back.
    QTextCursor cursor(box_->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
}

void NotesPad::takeText() {
    program_.notes.text = box_->toPlainText();
}

QMenu* NotesPad::menu() const {
    return menu_->menu();
}

QAction* NotesPad::action(ItemId item) const {
    return menu_->action(item);
}

// The box's edit actions are enabled as the platform allows them.
void NotesPad::menuOpening() {
    using enum NotesItem;
    const bool selected = box_->textCursor().hasSelection();
    const std::pair<NotesItem, bool> platform[] = {
        {Copy, selected},
        {Cut, selected},
        {Paste, box_->canPaste()},
        {SelectAll, !box_->document()->isEmpty()},
        {Undo, box_->document()->isUndoAvailable()},
    };
    for (const auto& [item, enabled] : platform)
        menu_->action(item)->setEnabled(enabled);
}

// The box's edit actions are its own; the rest run through the engine.
void NotesPad::runItem(ItemId item) {
    using enum NotesItem;
    const std::pair<NotesItem, void (QPlainTextEdit::*)()> edits[] = {
        {Copy, &QPlainTextEdit::copy},   {Cut, &QPlainTextEdit::cut},
        {Paste, &QPlainTextEdit::paste}, {SelectAll, &QPlainTextEdit::selectAll},
        {Undo, &QPlainTextEdit::undo},
    };
    for (const auto& [edit, perform] : edits)
        if (item == ItemId(edit))
            return (box_->*perform)();
    takeText();
    run(item);
}

void NotesPad::reject() {
    if (program_.isShown(P))
        runItem(NotesItem::FormClose);
    SecondaryWindow::reject();
}

} // namespace tallyra

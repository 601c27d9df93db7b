// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/phrase_list_dialog.h"

#include "search/phrase_list.h"
#include "shell/registry.h"
#include "ui/fonts.h"
#include "ui/registry_menu.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tallyra {

namespace {

using enum PhraseListItem;
constexpr WindowId kWindow = WindowId::PhraseList;

// Looks up the item's registry row and returns its caption, so each control bears the same text as
// its row.
QString caption_of(PhraseListItem item) {
    return find_command(item)->caption;
}

} // namespace

PhraseListDialog::PhraseListDialog(Program& program, Dialogs& dialogs, QWidget* parent)
    : SecondaryWindow(program, dialogs, kWindow, parent), count_(new QLabel(this)),
      whole_(new QRadioButton(caption_of(RadioButton2), this)),
      any_(new QRadioButton(caption_of(RadioButton1), this)), input_(new QLineEdit(this)),
      add_(new QPushButton(caption_of(BitBtn1), this)), list_(new QListWidget(this)),
      delete_(new QPushButton(caption_of(BitBtn2), this)),
      menu_(new RegistryMenu(program, PopupMenu1, this, [this](ItemId item) { runItem(item); })) {
    setWindowTitle(QStringLiteral("قائمة العبارات"));
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);

    count_->setAlignment(Qt::AlignCenter);
    count_->setFont(arabic_font(20));
    input_->setFont(arabic_font(20));
    input_->setToolTip(QStringLiteral("أكتب الكلمة أو العبارة التي تريد البحث عنها ثم إضغط عل  "
                                      "Enter أو الزر الموالي"));
    list_->setFont(arabic_font(19));
    list_->setToolTip(QStringLiteral("لمزيد من الخيارات إضغط زر الفأرة الأيمن"));
    // The list's right-click reaches customContextMenuRequested, which pops the registry menu at
    // the clicked point.
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    list_->setUniformItemSizes(true);

    auto* options = new QHBoxLayout;
    options->addWidget(whole_);
    options->addWidget(any_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(count_);
    layout->addLayout(options);
    layout->addWidget(input_);
    layout->addWidget(add_);
    layout->addWidget(list_, 1);
    layout->addWidget(delete_);

    // Height is the screen's available height less 30, but at least 300: for 1040 available it is
    // 1010; with no screen it is 600. The width stays 285.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() - 30 : 600;
    setFixedSize(285, std::max(300, height));

    // Both buttons go through runItem, so their items read the input box's text as the search box.
    connect(add_, &QPushButton::clicked, this, [this] { runItem(BitBtn1); });
    connect(delete_, &QPushButton::clicked, this, [this] { runItem(BitBtn2); });
    // An option is chosen when it becomes checked; the one checked already
    // chooses nothing.
    connect(whole_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runItem(RadioButton2);
    });
    connect(any_, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            runItem(RadioButton1);
    });
    // The new current row goes to the engine as the choice of ListBox1, in decimal; Qt sends -1
    // when no row is current.
    connect(list_, &QListWidget::currentRowChanged, this,
            [this](int row) { run(ListBox1, {QString::number(row)}); });
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu_->popup(list_->viewport()->mapToGlobal(p)); });
    // What the user types into the input box is the engine's.
    connect(input_, &QLineEdit::textChanged, this,
            [this](const QString& text) { program_.phraseList.input = text; });
}

void PhraseListDialog::open() {
    SecondaryWindow::open();
    input_->setFocus(Qt::ActiveWindowFocusReason);
}

void PhraseListDialog::render() {
    const PhraseListWindow& w = program_.phraseList;
    count_->setText(phrase_count_label(w));
    {
        // Blocking both buttons keeps setChecked from firing toggled, which would run the option
        // items again during a render.
        const QSignalBlocker a(whole_), b(any_);
        const bool whole = phrases_independent(w);
        whole_->setChecked(whole);
        any_->setChecked(!whole);
    }
    // Blocked for the rest of render, so clearing, refilling and setting the current row do not
    // send ListBox1 back to the engine.
    const QSignalBlocker block(list_);
    // shown_ mirrors the list's contents; comparing against it rebuilds the list only when the
    // phrases really changed, keeping its scroll position otherwise.
    if (w.phrases != shown_) {
        list_->clear();
        list_->addItems(w.phrases);
        shown_ = w.phrases;
    }
    // A selected of -1 leaves no row current; only a real row is scrolled into view.
    if (list_->currentRow() != w.selected) {
        list_->setCurrentRow(w.selected);
        if (w.selected >= 0)
            list_->scrollToItem(list_->item(w.selected));
    }
    // setText only when different, so the caret is not moved while the user types; its textChanged
    // just writes the same value back.
    if (input_->text() != w.input)
        input_->setText(w.input);
    const Items& items = w.items;
    add_->setEnabled(items.enabled(BitBtn1));
    delete_->setEnabled(items.enabled(BitBtn2));
    // The context menu's items take the enabled, visible and checked state the window's items now
    // hold.
    menu_->sync();
}

QString PhraseListDialog::searchBoxText() const {
    return program_.phraseList.input;
}

void PhraseListDialog::applyFocus(Focus focus) {
    switch (focus) {
    // Table and Display have no control in this window, so they change nothing here.
    case Focus::SearchBox:
        input_->setFocus();
        break;
    case Focus::SearchBoxSelected:
        input_->setFocus();
        input_->selectAll();
        break;
    case Focus::Table:
    case Focus::Display:
    case Focus::Unchanged:
        break;
    }
}

} // namespace tallyra

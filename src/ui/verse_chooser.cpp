// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verse_chooser.h"

#include "shell/dispatch.h"
#include "table/choosers.h"
#include "table/goto_verse.h"
#include "ui/fonts.h"
#include "ui/registry_menu.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace tallyra {

namespace {

constexpr WindowId kId = WindowId::VerseChooser;
using enum VerseChooserItem;

QString caption_of(VerseChooserItem item) {
    return find_command(item)->caption;
}

// A list shows these entries with these selected; nothing is sent back.
void show_list(QListWidget* list, const QStringList& entries, const std::vector<int>& selected) {
    // Blocked, so rebuilding and reselecting send no selection back to the engine.
    const QSignalBlocker block(list);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    // The list is rebuilt only when its texts differ from the entries, keeping its scroll position
    // otherwise.
    if (shown != entries) {
        list->clear();
        list->addItems(entries);
    }
    for (int i = 0; i < list->count(); ++i) {
        // Here selected holds row indices from 0, unlike the surah chooser's numbers from 1.
        const bool on = std::find(selected.begin(), selected.end(), i) != selected.end();
        if (list->item(i)->isSelected() != on)
            list->item(i)->setSelected(on);
    }
}

} // namespace

VerseChooser::VerseChooser(Program& program, Dialogs& dialogs, QWidget* parent)
    : SecondaryWindow(program, dialogs, kId, parent), count_(new QLabel(this)),
      show_(new QPushButton(caption_of(BitBtn2), this)),
      mode_(new QCheckBox(caption_of(CheckBox1), this)),
      all_(new QPushButton(caption_of(BitBtn3), this)), surahs_(new QListWidget(this)),
      verses_(new QListWidget(this)), add_(new QPushButton(caption_of(BitBtn1), this)),
      chosen_(new QListWidget(this)),
      menu_(new RegistryMenu(program, PopupMenu1, this, [this](ItemId item) { run(item); })) {
    setWindowTitle(QStringLiteral("إختيار آيات لعرضها في الجدول"));

    const QFont font = arabic_font(19);
    count_->setFont(arabic_font(18));
    count_->setAlignment(Qt::AlignCenter);
    count_->setMinimumWidth(60);
    for (QListWidget* list : {surahs_, verses_, chosen_})
        list->setFont(font);
    surahs_->addItems(goto_surah_entries());
    surahs_->setSelectionMode(QAbstractItemView::SingleSelection);
    chosen_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    const QFontMetrics fm(font);
    // Widths come from sample texts of the widest expected shape plus 48 pixels for frame and
    // scroll bar; chosen_ may grow, the other two may not.
    surahs_->setFixedWidth(fm.horizontalAdvance(QStringLiteral("082-الإنفطار")) + 48);
    verses_->setFixedWidth(fm.horizontalAdvance(QStringLiteral("0000")) + 48);
    chosen_->setMinimumWidth(fm.horizontalAdvance(QStringLiteral("082-الإنفطار 000")) + 48);

    auto* top = new QHBoxLayout;
    top->addWidget(count_);
    top->addWidget(show_);
    top->addWidget(mode_);
    top->addWidget(all_);
    top->addStretch(1);

    auto* lists = new QHBoxLayout;
    lists->addWidget(surahs_);
    lists->addWidget(verses_);
    lists->addWidget(add_, 0, Qt::AlignVCenter);
    lists->addWidget(chosen_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(top);
    layout->addLayout(lists, 1);

    // Height as in the phrase list: available screen height less 30, at least 300, else 600; the
    // width is at least 640.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int height = screen ? screen->availableGeometry().height() - 30 : 600;
    resize(std::max(sizeHint().width(), 640), std::max(300, height));

    chosen_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(chosen_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { menu_->popup(chosen_->viewport()->mapToGlobal(p)); });

    connect(surahs_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> items = surahs_->selectedItems();
        // An empty selection sends nothing; otherwise the selected surah's row, from 0, goes as
        // ListBox1's choice.
        if (!items.isEmpty())
            run(ListBox1, {QString::number(surahs_->row(items.first()))});
    });
    // Both lists send all selected rows, from 0, on every selection change.
    connect(verses_, &QListWidget::itemSelectionChanged, this,
            [this] { sendSelection(verses_, ListBox2); });
    connect(chosen_, &QListWidget::itemSelectionChanged, this,
            [this] { sendSelection(chosen_, ListBox3); });
    // clicked fires only on the user's click, so render setting the box runs nothing.
    connect(mode_, &QCheckBox::clicked, this, [this] { run(CheckBox1); });
    connect(all_, &QPushButton::clicked, this, [this] { run(BitBtn3); });
    connect(add_, &QPushButton::clicked, this, [this] { run(BitBtn1); });
    connect(show_, &QPushButton::clicked, this, [this] { run(BitBtn2); });
}

QMenu* VerseChooser::chosenMenu() const {
    return menu_->menu();
}

QAction* VerseChooser::chosenMenuItem(VerseChooserItem item) const {
    return menu_->action(item);
}

void VerseChooser::sendSelection(QListWidget* list, VerseChooserItem item) {
    run(item, selectedRows(list));
}

void VerseChooser::render() {
    const VerseChooserWindow& w = program_.verseChooser;
    count_->setText(w.count);
    // The check box sets the mode of the verse list only; chosen_ keeps its extended selection.
    showSelectionMode(verses_, mode_, w.items.checked(CheckBox1));
    show_list(verses_, w.verses, w.selectedVerses);
    show_list(chosen_, w.chosen, w.selectedChosen);
    // The surah whose verse numbers the middle list shows stands selected.
    const QSignalBlocker block(surahs_);
    // With no verses shown, no surah is forced selected; otherwise the surah at index w.la is
    // selected, single selection dropping any other, with no ListBox1 sent back.
    if (!w.verses.isEmpty() && !surahs_->item(w.la)->isSelected())
        surahs_->item(w.la)->setSelected(true);
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/surah_chooser.h"

#include "corpus/surahs.h"
#include "shell/registry.h"
#include "table/choosers.h"
#include "table/goto_verse.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallyra {

namespace {

using enum SurahChooserItem;
constexpr int kColumns = 8;
// Rounded up: a count of 114 gives (114 + 7) / 8 = 15 rows, the last column holding only the
// remainder.
constexpr int kRows = (kSurahCount + kColumns - 1) / kColumns;

QString caption_of(SurahChooserItem item) {
    return find_command(item)->caption;
}

} // namespace

SurahChooser::SurahChooser(Program& program, Dialogs& dialogs, QWidget* parent)
    : SecondaryWindow(program, dialogs, WindowId::SurahChooser, parent), count_(new QLabel(this)),
      surahs_(new QListWidget(this)), mode_(new QCheckBox(caption_of(CheckBox1), this)),
      ok_(new QPushButton(caption_of(BitBtn1), this)),
      cancel_(new QPushButton(caption_of(BitBtn2), this)) {
    setWindowTitle(QStringLiteral("إختيار سُور من الجدول"));

    count_->setFont(arabic_font(18));
    count_->setAlignment(Qt::AlignCenter);

    // The surahs stand in eight columns, read from the right, each column
    // down from the top.
    surahs_->setFont(arabic_font(18));
    surahs_->addItems(goto_surah_entries());
    // Top to bottom with wrapping fills each column down before the next; right to left comes from
    // the dialog's layout direction.
    surahs_->setFlow(QListView::TopToBottom);
    surahs_->setWrapping(true);
    surahs_->setUniformItemSizes(true);
    surahs_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    surahs_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics fm(surahs_->font());
    int widest = 0;
    for (const QString& entry : goto_surah_entries())
        widest = std::max(widest, fm.horizontalAdvance(entry));
    // Each cell is the widest entry plus three average characters, and one text line plus 6 pixels
    // high.
    const QSize cell(widest + 3 * fm.averageCharWidth(), fm.height() + 6);
    surahs_->setGridSize(cell);
    const int frame = 2 * surahs_->frameWidth();
    // Sized to hold every cell plus both frames and 2 pixels, so no scroll bar is needed, which is
    // why both are off.
    surahs_->setFixedSize(kColumns * cell.width() + frame + 2, kRows * cell.height() + frame + 2);

    ok_->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(mode_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(count_);
    layout->addWidget(surahs_);
    layout->addLayout(buttons);
    // The fixed size constraint keeps the dialog at its layout's size; the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Its size is known before it first shows, so that it opens centred.
    adjustSize();

    // Each selection change sends every selected row, from 0, as ListBox1's choices.
    connect(surahs_, &QListWidget::itemSelectionChanged, this, &SurahChooser::selectionChanged);
    // clicked, unlike toggled, fires only on the user's click, not when render sets the box.
    connect(mode_, &QCheckBox::clicked, this, [this] { run(CheckBox1); });
    connect(ok_, &QPushButton::clicked, this, [this] { run(BitBtn1); });
    connect(cancel_, &QPushButton::clicked, this, [this] { run(BitBtn2); });
}

void SurahChooser::selectionChanged() {
    run(ListBox1, selectedRows(surahs_));
}

void SurahChooser::render() {
    const SurahChooserWindow& w = program_.surahChooser;
    count_->setText(w.count);
    // The check box's state from the engine picks the list's selection mode.
    showSelectionMode(surahs_, mode_, w.items.checked(CheckBox1));
    // Blocked, so selecting rows here does not call selectionChanged and send ListBox1 back to the
    // engine.
    const QSignalBlocker block(surahs_);
    for (int i = 0; i < surahs_->count(); ++i) {
        // binary_search needs w.selected in ascending order; it holds surah numbers from 1, so row
        // i is surah i + 1.
        const bool selected = std::binary_search(w.selected.begin(), w.selected.end(), i + 1);
        if (surahs_->item(i)->isSelected() != selected)
            surahs_->item(i)->setSelected(selected);
    }
}

} // namespace tallyra

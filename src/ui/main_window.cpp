// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "core/columns.h"
#include "display/display.h"
#include "search/search.h"
#include "shell/dispatch.h"
#include "table/frame.h"
#include "table/tables.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/goto_dialog.h"
#include "ui/grid_model.h"
#include "ui/grid_view.h"
#include "ui/inputs.h"
#include "ui/key_dispatch.h"
#include "ui/marked_text_box.h"
#include "ui/mode_indicator.h"
#include "ui/panes.h"
#include "ui/phrase_list_dialog.h"
#include "ui/registry_menu.h"
#include "ui/secondary_window.h"
#include "ui/summary_label.h"
#include "ui/window_factory.h"
#include "ui/window_style.h"
#include "ui/word_sort_dialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace tallyra {

namespace {

// The table's tooltip, set in buildBottom. GridView falls back to it when the cell under the mouse
// shows its whole text.
const QString kListHint = QStringLiteral("لمزيد من الخيارات إضغط زر الفأرة الأيمن");
constexpr WindowId kMain = WindowId::Main;

// The focus came from another control of the window, not back from another
// window, a dialog or a menu that had it for a while.
bool focus_moved_within(Qt::FocusReason reason) {
    // eventFilter uses this so that coming back to the window with the search box focused does not
    // take the display's selected word again.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

using enum MainItem;
// Button i (0 to 4) runs kButtons[i]. button(number) and syncItems follow the same order, and
// syncItems also gives the fifth button its caption.
constexpr MainItem kButtons[5] = {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5};

} // namespace

// The build steps depend on their order. buildPanes adds the display, middle and bottom panes, so
// those must exist first. buildMenus needs the four controls that own context menus.
// connectControls needs the table's selection model, which exists only after setModel in
// buildBottom.
MainWindow::MainWindow(Program& program, Dialogs& dialogs, QWidget* parent)
    : QMainWindow(parent), program_(program), s_(program.main), dialogs_(dialogs),
      keys_(new KeyDispatch(program, this)) {
    setWindowTitle(QStringLiteral("Tallyra - الإصدار الأول"));
    setLayoutDirection(Qt::RightToLeft);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(3);
    column->addWidget(buildSearchBar());
    buildDisplay(central);
    column->addWidget(buildPanes(central, buildMiddle(central), buildBottom(central)), 1);
    setCentralWidget(central);
    buildMenus();
    connectControls();

    // A long scan repaints the gauge as it advances and lets no other event in.
    s_.progress = [this] {
        syncGauge();
        gauge_->repaint();
    };
    buildWindows();

    // Tooltips stay 20 seconds.
    for (QWidget* w : findChildren<QWidget*>())
        w->setToolTipDuration(20000);

    // The window sees the events of these controls before they do.
    for (QObject* watched :
         {static_cast<QObject*>(search_), static_cast<QObject*>(display_->viewport()),
          static_cast<QObject*>(table_->viewport())})
        watched->installEventFilter(this);
    // Fills every control from the engine state. syncing_ stays true throughout, so the selection
    // signals this raises are not fed back to the engine.
    refresh();
    applyFocus(Focus::Table);
}

// Only creates the box. buildPanes later places it as the first pane.
void MainWindow::buildDisplay(QWidget* central) {
    display_ = new MarkedTextBox(central);
    display_->setFont(arabic_font(kDisplayFontPixels));
    display_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    display_->setContextMenuPolicy(Qt::CustomContextMenu);
    // With tracking on, mouse moves reach eventFilter without a button held, which lets selectrich
    // follow the pointer.
    display_->viewport()->setMouseTracking(true);
}

// The summary line with its gauge, and the letter list.
QWidget* MainWindow::buildMiddle(QWidget* central) {
    auto* middle = new QWidget(central);
    auto* middleLayout = new QVBoxLayout(middle);
    middleLayout->setContentsMargins(0, 0, 0, 0);
    middleLayout->setSpacing(3);
    middleLayout->addWidget(buildSummaryRow(middle));

    letters_ = new QListWidget(middle);
    letters_->setFont(arabic_font(16));
    // Items fill a column from the top, then wrap into the next column. Adjust lays them out again
    // on each resize. syncLetters sets the common cell size.
    letters_->setFlow(QListView::TopToBottom);
    letters_->setWrapping(true);
    letters_->setResizeMode(QListView::Adjust);
    letters_->setUniformItemSizes(true);
    letters_->setContextMenuPolicy(Qt::CustomContextMenu);
    middleLayout->addWidget(letters_, 1);
    return middle;
}

QWidget* MainWindow::buildSummaryRow(QWidget* middle) {
    auto* summaryRow = new QWidget(middle);
    auto* summaryLayout = new QHBoxLayout(summaryRow);
    // On the label's callback, the engine's summary_double_click runs and then every control is
    // refreshed.
    summary_ = new SummaryLabel(
        [this] {
            summary_double_click(s_);
            refresh();
        },
        summaryRow);
    summary_->setAlignment(Qt::AlignCenter);
    summary_->setFont(arabic_font(18));
    summary_->setTextInteractionFlags(Qt::NoTextInteraction);
    // The row is exactly one summary line high, plus 4 pixels, whatever the pane gives it.
    summaryRow->setFixedHeight(summary_->fontMetrics().height() + 4);
    gauge_ = new QProgressBar(summaryRow);
    gauge_->setFixedSize(100, 17);
    gauge_->setTextVisible(false);
    // The gauge keeps its place when hidden, so the summary text does not move each time a scan
    // shows or hides it.
    QSizePolicy keep = gauge_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    gauge_->setSizePolicy(keep);
    gauge_->hide();
    summaryLayout->addWidget(summary_, 1);
    // The layout runs right to left: the gauge sits at the left end, 9 pixels
    // below the line's top.
    auto* gaugeColumn = new QVBoxLayout;
    gaugeColumn->setContentsMargins(0, 9, 0, 0);
    gaugeColumn->addWidget(gauge_);
    gaugeColumn->addStretch(1);
    summaryLayout->addLayout(gaugeColumn);
    summaryLayout->setContentsMargins(0, 0, 0, 0);
    return summaryRow;
}

// The ordering selector and the table.
QWidget* MainWindow::buildBottom(QWidget* central) {
    auto* bottom = new QWidget(central);
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->setSpacing(3);
    ordering_ = new QGroupBox(QStringLiteral(" الترتيب حسب "), bottom);
    // The caption stands in the frame's top edge, on the reading side.
    ordering_->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 4px;"
        " margin-top: 0.5em; padding: 0 4px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 12px; padding: 0 4px; }"));
    auto* orderingLayout = new QHBoxLayout(ordering_);
    orderingLayout->setContentsMargins(6, 0, 6, 0);
    orderingGroup_ = new QButtonGroup(this);
    // Six radio buttons with ids 0 to 5. The id of the one clicked becomes the command's choice.
    // syncOrdering hides the buttons past the engine's list.
    for (int i = 0; i < 6; ++i) {
        orderingItems_[i] = new QRadioButton(ordering_);
        orderingGroup_->addButton(orderingItems_[i], i);
        orderingLayout->addWidget(orderingItems_[i]);
    }
    bottomLayout->addWidget(ordering_);

    table_ = new GridView(bottom);
    // The model reads s_.table by reference, but shows only what it read at its last sync.
    model_ = new GridModel(s_.table, this);
    table_->setModel(model_);
    table_->setFont(arabic_font(17));
    // One table row is the font height plus 4. buildPanes and sizePanes count table heights in
    // this unit.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);
    table_->setToolTip(kListHint);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    bottomLayout->addWidget(table_, 1);
    return bottom;
}

// The user may give the three panes other heights; the table takes
// whatever height the window gains.
QWidget* MainWindow::buildPanes(QWidget* central, QWidget* middle, QWidget* bottom) {
    auto* panes = new Panes(central);
    // Whenever Panes calls fit, sizePanes hands out the heights again.
    panes->fit = [this] { sizePanes(); };
    panes_ = panes;
    // Non-collapsible panes never shrink below the minimum heights set below.
    panes_->setChildrenCollapsible(false);
    panes_->addWidget(display_);
    panes_->addWidget(middle);
    panes_->addWidget(bottom);
    // Only the table, the third pane, grows when the splitter gains height.
    panes_->setStretchFactor(0, 0);
    panes_->setStretchFactor(1, 0);
    panes_->setStretchFactor(2, 1);
    // A frame border on the top and one on the bottom. The same value is reused for all three
    // minima.
    const int frame = 2 * display_->frameWidth();
    const int margin = 2 * int(display_->document()->documentMargin());
    // At least one line of text fits in the display box.
    display_->setMinimumHeight(display_->fontMetrics().lineSpacing() + frame + margin);
    // Two rows of letters, and the scroll bar of the columns that do not fit.
    letters_->setMinimumHeight(2 * (letters_->fontMetrics().height() + 2) + frame +
                               letters_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6);
    // At least the header and three rows of the table.
    table_->setMinimumHeight(table_->horizontalHeader()->sizeHint().height() +
                             3 * table_->verticalHeader()->defaultSectionSize() + frame);
    return panes_;
}

void MainWindow::connectControls() {
    // The clicked button's id, as text, is the one choice that gather_inputs hands to the
    // command's Control input.
    connect(orderingGroup_, &QButtonGroup::idClicked, this,
            [this](int id) { runItem(RadioGroup1, {QString::number(id)}); });
    // Both signals end in tableCurrentChanged. While refresh runs, syncing_ makes both handlers
    // return at once.
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::tableSelectionChanged);
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MainWindow::tableCurrentChanged);
    connect(display_, &QTextEdit::selectionChanged, this, &MainWindow::displaySelectionChanged);
    // The clicked row number goes to the engine, which then decides what every control shows.
    connect(letters_, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        letter_list_click(s_, index.row());
        refresh();
    });
    // Each pair is the owner of a popup and the widget whose coordinates the request gives. For
    // the table and the list, Qt gives them in viewport coordinates.
    const std::pair<QWidget*, QWidget*> owners[] = {{table_, table_->viewport()},
                                                    {letters_, letters_->viewport()},
                                                    {buttons_[0], buttons_[0]},
                                                    {display_, display_}};
    for (const auto& [owner, area] : owners)
        connect(owner, &QWidget::customContextMenuRequested, this,
                [this, owner = owner, area = area](const QPoint& p) {
                    // A control that no registry menu claims shows no popup.
                    if (RegistryMenu* popup = popups_.value(owner))
                        popup->popup(area->mapToGlobal(p));
                });
    connect(table_, &GridView::copyRequested, this, &MainWindow::copyTableRows);
    // What the user types, and any text the box is given, is the engine's.
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { s_.setSearchBox(text); });
}

// The secondary windows, in the order the program creates them; what their
// items leave, the main window acts on. Each takes its keys, and the main
// window its own, through the one key filter of the application.
void MainWindow::buildWindows() {
    // The main window's keys run through runItem, so they gather inputs exactly as its buttons and
    // menus do.
    keys_->add(kMain, this, [this](ItemId item) { runItem(item); });
    for (SecondaryWindow* w : make_secondary_windows(program_, dialogs_, this)) {
        // A secondary window's results go through act, so the main window handles clipboard text,
        // opening, closing and redrawing.
        w->setForward([this](const Result& r) { act(r); });
        windows_.insert(w->id(), w);
        keys_->add(w->id(), w, [w](ItemId item) { w->runKey(item); });
    }
}

MainWindow::~MainWindow() {
    // Keeps the engine from calling a callback that captures a destroyed window.
    s_.progress = nullptr;
}

QLabel* MainWindow::summary() const {
    return summary_;
}

QRadioButton* MainWindow::orderingItem(int index) const {
    // Any index outside 0 to 5 gives null.
    return index >= 0 && index < 6 ? orderingItems_[index] : nullptr;
}

QPushButton* MainWindow::button(int number) const {
    // Numbered from 1: button(1) is buttons_[0], and numbers outside 1 to 5 give null.
    return number >= 1 && number <= 5 ? buttons_[number - 1] : nullptr;
}

QLabel* MainWindow::modeIndicator(ItemId item) const {
    return modes_.value(item);
}

QString MainWindow::shownSummary() const {
    return summary_->shown();
}

int MainWindow::textColumnFits() const {
    return table_->fits();
}

QWidget* MainWindow::buildSearchBar() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // The box starts with the engine's search text. After that, connectControls passes every
    // change back.
    search_ = new QLineEdit(s_.searchBox(), bar);
    search_->setFont(arabic_font(22));
    search_->setMinimumHeight(search_->fontMetrics().height() + 12);
    search_->setAlignment(Qt::AlignCenter);
    search_->setToolTip(QStringLiteral("أدخل الحرف أو الكلمة أو العبارة التي تريد البحث عنها"));
    // Its context menu is empty: no edit menu either.
    search_->setContextMenuPolicy(Qt::PreventContextMenu);
    row->addWidget(search_, 1);

    // Beside the search box, the search modes that are on.
    auto* modes = new QWidget(bar);
    auto* modesLayout = new QVBoxLayout(modes);
    modesLayout->setContentsMargins(0, 0, 0, 0);
    modesLayout->setSpacing(2);
    // syncModes shows each label only while its item is checked. A hidden label keeps its size, so
    // the buttons do not move.
    const std::pair<MainItem, const char16_t*> indicators[] = {
        {N104, u"بحث مطابق"},
        {N88, u"في الجدول فقط"},
    };
    for (const auto& [item, text] : indicators) {
        auto* label = new ModeIndicator(QString::fromUtf16(text), modes);
        label->setToolTip(find_command(item)->caption.trimmed());
        QSizePolicy kept = label->sizePolicy();
        kept.setRetainSizeWhenHidden(true);
        label->setSizePolicy(kept);
        label->hide();
        modesLayout->addWidget(label);
        modes_.insert(item, label);
    }
    row->addWidget(modes);

    // Each button takes its caption and tooltip from the command it runs. The lambda captures the
    // item by value.
    for (int i = 0; i < 5; ++i) {
        const MainItem name = kButtons[i];
        const Command* c = find_command(name);
        auto* b = new QPushButton(c->caption, bar);
        b->setToolTip(tooltip_lines(c->hint));
        row->addWidget(b);
        buttons_[i] = b;
        connect(b, &QPushButton::clicked, this, [this, name] { runItem(name); });
    }
    // Only the first button has a context menu, matching the BitBtn1 owner in buildMenus.
    buttons_[0]->setContextMenuPolicy(Qt::CustomContextMenu);
    return bar;
}

// A trace: total 400, minBottom 60, tableRow 25, wantDisplay 80, wantMiddle 150, minDisplay 40,
// minMiddle 90. bottomNeeds is max(60, min(235, 220)) = 220. room is clamp(180, 130, 230) = 180,
// and share is 180/230. That gives d = 62, m = 117, and a bottom of 221.
void MainWindow::sizePanes() {
    // Wanted: two lines and a half of the display box, five rows of the
    // letter list and a table of ten rows; a smaller window shrinks the first
    // two towards their least heights before the table gives up its rows.
    const int handles = 2 * panes_->handleWidth();
    const int total = panes_->height() - handles;
    QWidget* middle = panes_->widget(1);
    QWidget* bottom = panes_->widget(2);
    const int frame = 2 * display_->frameWidth();
    const int wantDisplay = 5 * display_->fontMetrics().lineSpacing() / 2 + frame +
                            2 * int(display_->document()->documentMargin());
    const int wantMiddle =
        middle->minimumSizeHint().height() + 3 * (letters_->fontMetrics().height() + 2);
    const int minDisplay = display_->minimumHeight();
    const int minMiddle = middle->minimumSizeHint().height();
    const int tableRow = table_->verticalHeader()->defaultSectionSize();
    const int minBottom = bottom->minimumSizeHint().height();
    // minBottom already holds the table's minimum of three rows, so seven more make the ten
    // wanted.
    const int wantBottom = minBottom + 7 * tableRow;
    // The table keeps its ten rows, or at least more than half the height.
    const int bottomNeeds = std::max(minBottom, std::min(wantBottom, total * 11 / 20));
    // The display and the middle get what the table leaves, but never less than their minima
    // together or more than they want together.
    const int room =
        std::clamp(total - bottomNeeds, minDisplay + minMiddle, wantDisplay + wantMiddle);
    const double share = double(room) / (wantDisplay + wantMiddle);
    // Both panes scale by the same share, each kept at or above its minimum. The table then takes
    // whatever height is left.
    const int d = std::max(minDisplay, int(wantDisplay * share));
    const int m = std::max(minMiddle, int(wantMiddle * share));
    panes_->setSizes({d, m, std::max(minBottom, total - d - m)});
}

// The menu bar and the context menus, each owned by its control.
void MainWindow::buildMenus() {
    // Builds the menu bar, and a popup for each main-window menu that has an owning control.
    // menus_ lists the popups first and the bar last.
    const auto run = [this](ItemId item) { runItem(item); };
    bar_ = new RegistryMenu(program_, MainMenu, menuBar(), run);
    const std::pair<MainItem, QWidget*> owners[] = {
        {StringGrid1, table_}, {ListBox1, letters_}, {BitBtn1, buttons_[0]}, {RichEdit1, display_}};
    for (const Command& root : registry()) {
        // Roots of other windows, items that are not menus, and menus with no owner get no popup
        // here.
        if (root.window() != kMain || root.kind != ItemKind::Menu || root.owner.isNull())
            continue;
        auto* popup = new RegistryMenu(program_, root.item, this, run);
        for (const auto& [control, widget] : owners)
            if (root.owner == ItemId(control))
                popups_.insert(widget, popup);
        menus_.push_back(popup);
    }
    menus_.push_back(bar_);
}

QAction* MainWindow::action(ItemId item) const {
    // The first menu in menus_ that holds the item wins, so a popup's action is found before the
    // bar's.
    for (const RegistryMenu* m : menus_)
        if (QAction* a = m->action(item))
            return a;
    return nullptr;
}

QMenu* MainWindow::menu(ItemId item) const {
    for (const RegistryMenu* m : menus_)
        if (QMenu* sub = m->submenu(item))
            return sub;
    return nullptr;
}

// An unknown item does nothing. Any dialogs the inputs need open before the command runs, and its
// result then goes to act.
void MainWindow::runItem(ItemId item, const QStringList& chosen) {
    if (const Command* c = find_command(item))
        act(run_command(program_, item,
                        gather_inputs(*c, program_, dialogs_, this, s_.searchBox(), chosen)));
}

void MainWindow::act(const Result& result) {
    // A refused command changes nothing else, but the buttons and menus are brought up to date
    // again.
    if (result.refused) {
        syncItems();
        return;
    }
    if (!result.clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(result.clipboard);
    // windows_.value gives null for an id it does not hold, so a result that closes no secondary
    // window hides nothing.
    if (SecondaryWindow* closed = windows_.value(result.close))
        closed->hide();
    refresh();
    // A command of one window may change what another shows.
    for (WindowId shown : program_.shown())
        if (SecondaryWindow* w = windows_.value(shown))
            w->render();
    if (!result.message.isEmpty())
        dialogs_.message(this, result.message);
    // Focus moves only while the main window takes the input, so a secondary window keeps its own
    // focus.
    if (program_.active() == kMain)
        applyFocus(s_.takeFocus());
    // A window opens after the message is answered and after every control is refreshed.
    if (SecondaryWindow* opened = windows_.value(result.open))
        opened->open();
    if (!result.openDocument.isEmpty())
        dialogs_.openDocument(result.openDocument);
    if (!result.startProgram.isEmpty())
        dialogs_.startProgram(result.startProgram);
}

GoToDialog* MainWindow::goToDialog() const {
    return static_cast<GoToDialog*>(window(WindowId::GoTo));
}

WordSortDialog* MainWindow::wordSortDialog() const {
    return static_cast<WordSortDialog*>(window(WindowId::WordSort));
}

PhraseListDialog* MainWindow::phraseListDialog() const {
    return static_cast<PhraseListDialog*>(window(WindowId::PhraseList));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == search_ &&
        focus_moved_within(static_cast<QFocusEvent*>(event)->reason())) {
        // A word selected in the display box becomes the text to search.
        s_.setSearchBox(search_box_entered(s_, s_.searchBox()));
        syncSearchBox();
    } else if (event->type() == QEvent::Resize && watched == table_->viewport()) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        // Only a change of width refits the columns. A change of height alone leaves them as they
        // are, so fits() counts width changes.
        if (resize->size().width() != resize->oldSize().width())
            table_->fitColumns();
    } else if (event->type() == QEvent::MouseMove && watched == display_->viewport()) {
        selectrich(s_);
        syncSummary();
    }
    // Nothing is consumed here: every watched event still reaches its control.
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Resizes before the window is shown are not passed to the engine.
    if (isVisible()) {
        window_resized(s_);
        refresh();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    window_closing(s_);
    QMainWindow::closeEvent(event);
}

void MainWindow::tableSelectionChanged() {
    if (syncing_)
        return;
    // A selection that leaves out the current row is mostly the first half
    // of a move: the current row follows at once. If it does not, the table
    // makes it whole when the events of this move are done.
    const auto [top, bottom] = table_->selectedRange();
    const int current = table_->currentIndex().row();
    if (current >= 0 && top >= 0 && (current < top || current > bottom)) {
        // A zero-delay timer runs the handler after the events already queued, by which time the
        // current row has usually caught up.
        QTimer::singleShot(0, this, &MainWindow::tableCurrentChanged);
        return;
    }
    tableCurrentChanged();
}

void MainWindow::tableCurrentChanged() {
    if (syncing_)
        return;
    // chosenRows numbers rows from 1. For example, view rows 2 to 4 with current row 3 become
    // select_rows(s_, 3, 5, 4).
    const std::optional<RowSelection> rows = table_->chosenRows();
    if (!rows)
        return;
    select_rows(s_, rows->top, rows->bottom, rows->current);
    refresh();
    applyFocus(s_.takeFocus());
}

void MainWindow::copyTableRows() {
    // The text comes from the engine's grid, not from what the view shows.
    QGuiApplication::clipboard()->setText(selected_rows_text(s_.table));
}

void MainWindow::displaySelectionChanged() {
    if (syncing_)
        return;
    const QTextCursor cursor = display_->textCursor();
    // QTextCursor keeps selectionStart at or below selectionEnd, so the length is never negative,
    // and a bare caret gives 0.
    display_selection_changed(s_, cursor.selectionStart(),
                              cursor.selectionEnd() - cursor.selectionStart());
    // Recording the engine's values means the next syncDisplay moves the cursor only if the engine
    // changes the selection.
    shownSelection_ = {s_.display.selectionStart, s_.display.selectionLength};
    syncSummary();
}

void MainWindow::refresh() {
    syncing_ = true;
    syncSearchBox();
    syncTable();
    syncDisplay();
    syncLetters();
    syncSummary();
    syncGauge();
    syncOrdering();
    syncItems();
    syncModes();
    syncing_ = false;
}

// The search box shows the text the engine holds for it.
void MainWindow::syncSearchBox() {
    // setText would move the cursor and drop the user's selection even for the same text.
    if (search_->text() != s_.searchBox())
        search_->setText(s_.searchBox());
}

void MainWindow::syncTable() {
    const Grid& grid = s_.table;
    // The model resets only when the grid's cells or shape changed. A reset also clears the view's
    // selection and its column setup.
    const bool reset = model_->sync();
    std::vector<int> widths;
    for (int c = 0; c < grid.columnCount(); ++c)
        widths.push_back(grid.columnWidth(c));
    // The verse text takes whatever width the other columns leave.
    if (reset || widths != table_->columnWidths())
        table_->setColumnWidths(widths, s_.ayat ? int(verse_col::text) : -1);

    // Comes after the model sync so that it selects rows in the grid as just read. A reset centres
    // the current row.
    table_->showGridSelection(grid, reset);
}

void MainWindow::syncDisplay() {
    const DisplayBox& box = s_.display;
    // A mismatch with either the last text shown or the widget's own content sets the text again.
    const bool newText = box.text != shownText_ || display_->content() != box.text;
    if (newText) {
        display_->setContent(box.text);
        shownText_ = box.text;
    }
    // New content is given its marks again, even when the marks themselves did not change.
    if (newText || box.marks != shownMarks_) {
        display_->setMarks(box.marks);
        shownMarks_ = box.marks;
    }
    const std::pair<int, int> selection{box.selectionStart, box.selectionLength};
    if (newText || box.caret != shownCaret_ || selection != shownSelection_) {
        QTextCursor cursor = display_->textCursor();
        const int size = int(box.text.size());
        if (selection.second > 0) {
            // A command's selection (a word or letter found) shows as one.
            cursor.setPosition(std::clamp(selection.first, 0, size));
            // Both ends are clamped to the text. For example, start 10 and length 5 in a
            // 12-character text select 10 to 12.
            cursor.setPosition(std::clamp(selection.first + selection.second, 0, size),
                               QTextCursor::KeepAnchor);
        } else {
            cursor.setPosition(std::clamp(box.caret, 0, size));
        }
        display_->setTextCursor(cursor);
        shownCaret_ = box.caret;
        shownSelection_ = selection;
    }
    display_->setToolTip(display_hint(s_));
}

void MainWindow::syncLetters() {
    const QStringList& lines = s_.letters.lines();
    if (lines != shownLetters_) {
        letters_->clear();
        letters_->addItems(lines);
        shownLetters_ = lines;
        // The lines stand in columns of equal width, as many as the width
        // holds, each as wide as the longest line.
        const QFontMetrics fm(letters_->font());
        // A sample line sets the least column width, so short lines still get usable columns.
        int widest = fm.horizontalAdvance(QStringLiteral("0000 = ب"));
        for (const QString& line : lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        // Each cell is the widest line plus three average characters and 16 pixels, and one line
        // plus 2 pixels high.
        letters_->setGridSize(QSize(widest + 3 * fm.averageCharWidth() + 16, fm.height() + 2));
    }
    letters_->setToolTip(letters_hint(s_));
}

// The summary line's tooltip is its whole text.
void MainWindow::syncSummary() {
    summary_->setText(s_.label());
    summary_->setToolTip(s_.label());
}

void MainWindow::syncGauge() {
    // A maximum of at least 1 keeps a zero maximum from turning the bar into a busy indicator. The
    // value is then clamped into range.
    gauge_->setMaximum(std::max(1, s_.gauge.maximum));
    gauge_->setValue(std::clamp(s_.gauge.value, 0, gauge_->maximum()));
    gauge_->setVisible(s_.gauge.visible);
}

void MainWindow::syncOrdering() {
    const QStringList& items = s_.orderingItems;
    for (int i = 0; i < 6; ++i) {
        QRadioButton* b = orderingItems_[i];
        const bool present = i < items.size();
        b->setVisible(present);
        if (present)
            b->setText(items[i]);
    }
    // An exclusive group cannot uncheck its checked button. Exclusivity is turned off while the
    // buttons are set, so an index outside 0 to 5 leaves them all unchecked, and is turned back on
    // afterwards.
    orderingGroup_->setExclusive(false);
    for (int i = 0; i < 6; ++i)
        orderingItems_[i]->setChecked(i == s_.orderingIndex);
    orderingGroup_->setExclusive(true);
    ordering_->setEnabled(s_.enabled(RadioGroup1));
}

void MainWindow::syncItems() {
    for (int i = 0; i < 5; ++i)
        buttons_[i]->setEnabled(s_.enabled(kButtons[i]));
    // The fifth button's caption follows the engine's waw state.
    buttons_[4]->setText(waw_button_caption(s_.waw));
    for (RegistryMenu* m : menus_)
        m->sync();
}

void MainWindow::syncModes() {
    // Each indicator is visible exactly while its item is checked.
    for (auto it = modes_.constBegin(); it != modes_.constEnd(); ++it)
        it.value()->setVisible(s_.items.checked(it.key()));
}

void MainWindow::applyFocus(Focus focus) {
    switch (focus) {
    case Focus::Table:
        table_->setFocus();
        break;
    case Focus::SearchBox:
        search_->setFocus();
        break;
    case Focus::SearchBoxSelected:
        search_->setFocus();
        // With the text all selected, typing replaces it.
        search_->selectAll();
        break;
    case Focus::Display:
        display_->setFocus();
        break;
    case Focus::Unchanged:
        break;
    }
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/secondary_window.h"

#include "shell/dispatch.h"
#include "ui/inputs.h"

#include <QCheckBox>
#include <QListWidget>

namespace tallyra {

SecondaryWindow::SecondaryWindow(Program& program, Dialogs& dialogs, WindowId id, QWidget* parent)
    : QDialog(parent), program_(program), dialogs_(dialogs), id_(id) {
    setLayoutDirection(Qt::RightToLeft);
    // Application-modal: the other windows take no input while this one shows.
    setWindowModality(Qt::ApplicationModal);
}

void SecondaryWindow::open() {
    // The engine is told first, so render draws this window's current state; centring uses the
    // rendered size.
    program_.show(id_);
    render();
    if (QWidget* p = parentWidget())
        move(p->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

Result SecondaryWindow::run(ItemId item, const QStringList& chosen, const QString& searchBox) {
    const Command* c = find_command(item);
    // An item with no registry row runs nothing and renders nothing.
    if (!c)
        return {};
    const QStringList inputs = gather_inputs(*c, program_, dialogs_, this, searchBox, chosen);
    const Result r = run_command(program_, item, inputs);
    render();
    if (!r.message.isEmpty())
        dialogs_.message(this, r.message);
    // The message was shown here; the focus asked for goes here while this
    // window still takes the input; the main window acts on the rest.
    Result rest = r;
    rest.message.clear();
    if (program_.active() == id_)
        applyFocus(program_.main.takeFocus());
    if (forward_)
        forward_(rest);
    return r;
}

void SecondaryWindow::done(int r) {
    // Hiding in done covers accept, reject and Escape alike, so the engine never keeps this window
    // as shown after it closes.
    program_.hide(id_);
    QDialog::done(r);
}

QStringList SecondaryWindow::selectedRows(const QListWidget* list) {
    QStringList rows;
    // Rows are sent as decimal strings counted from 0.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            rows << QString::number(i);
    return rows;
}

void SecondaryWindow::showSelectionMode(QListWidget* list, QCheckBox* box, bool extended) {
    box->setChecked(extended);
    // Not extended, MultiSelection makes every click toggle one entry.
    list->setSelectionMode(extended ? QAbstractItemView::ExtendedSelection
                                    : QAbstractItemView::MultiSelection);
}

} // namespace tallyra

// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/registry_menu.h"

#include "shell/dispatch.h"
#include "shell/registry.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QToolTip>
#include <algorithm>

namespace tallyra {

RegistryMenu::RegistryMenu(Program& program, ItemId menu, QWidget* parent,
                           std::function<void(ItemId)> run)
    : QObject(parent), program_(program), window_(menu.window()), menu_(new QMenu(parent)),
      run_(std::move(run)) {
    // The menu is registered under its own row, so submenu(menu) finds it and fill hooks its rule
    // to aboutToShow.
    menu_->setLayoutDirection(Qt::RightToLeft);
    menus_.insert(menu, menu_);
    fill(menu_, menu);
}

RegistryMenu::RegistryMenu(Program& program, ItemId root, QMenuBar* bar,
                           std::function<void(ItemId)> run)
    : QObject(bar), program_(program), window_(root.window()), run_(std::move(run)) {
    // Top-level rows of the root: menu rows become bar menus built by fill; other rows become
    // commands on the bar itself.
    for (const Command* c : menu_rows(root)) {
        if (c->kind == ItemKind::Menu) {
            QMenu* sub = bar->addMenu(c->caption);
            menus_.insert(c->item, sub);
            actions_.insert(c->item, sub->menuAction());
            fill(sub, c->item);
        } else {
            QAction* a = bar->addAction(c->caption);
            // The key goes into the action's data rather than its text; eventFilter shows it as
            // the tooltip.
            a->setData(c->key);
            wire(a, *c);
        }
    }
    bar->installEventFilter(this);
    addShortcuts(root, bar->parentWidget());
}

void RegistryMenu::fill(QMenu* menu, ItemId name) {
    // Order on opening: aboutToOpen, then open_menu applies the menu's rule to the engine, then
    // sync shows the resulting state, then opened. Each submenu gets its own connection through
    // the recursion below.
    connect(menu, &QMenu::aboutToShow, this, [this, name] {
        emit aboutToOpen();
        open_menu(program_, name);
        sync();
        emit opened();
    });
    for (const Command* c : menu_rows(name)) {
        if (c->separatorBefore)
            menu->addSeparator();
        if (c->kind != ItemKind::Menu) {
            addItem(menu, *c);
            continue;
        }
        QMenu* sub = menu->addMenu(c->caption);
        sub->setLayoutDirection(Qt::RightToLeft);
        menus_.insert(c->item, sub);
        // The submenu's own action is kept too, so sync can disable or hide the whole submenu.
        actions_.insert(c->item, sub->menuAction());
        fill(sub, c->item);
    }
}

void RegistryMenu::addItem(QMenu* menu, const Command& row) {
    // The text after a tab shows as the item's key.
    const bool key = !row.key.isEmpty() && !row.windowKey;
    QAction* a = menu->addAction(key ? row.caption + u'\t' + row.key : row.caption);
    // Arabic captions come out a little wider than measured: the menu gives
    // its widest a margin, so that none is cut short.
    const QFontMetrics fm(menu->font());
    // The minimum width only grows: a caption 120 px wide with average character width 7 asks for
    // 176, and a later narrower caption keeps that.
    menu->setMinimumWidth(std::max(menu->minimumWidth(),
                                   fm.horizontalAdvance(row.caption) + 8 * fm.averageCharWidth()));
    wire(a, row);
}

void RegistryMenu::wire(QAction* action, const Command& row) {
    action->setCheckable(row.kind == ItemKind::Check);
    if (!row.hint.isEmpty())
        action->setStatusTip(row.hint);
    actions_.insert(row.item, action);
    // The item is captured by value, so each action runs its own row through run_.
    connect(action, &QAction::triggered, this, [this, item = row.item] { run_(item); });
}

void RegistryMenu::addShortcuts(ItemId root, QWidget* window) {
    for (const Command& c : registry()) {
        const std::vector<ItemId> above = menus_above(c.item);
        // Skips rows without a key, window keys, rows under no menu, and rows whose first entry in
        // menus_above is not this root.
        if (c.key.isEmpty() || c.windowKey || above.empty() || above.front() != root)
            continue;
        auto* shortcut = new QShortcut(QKeySequence(c.key), window);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, item = c.item] {
            // A key refused by command_allowed still syncs, so the menu items show why nothing
            // ran.
            if (command_allowed(program_, item))
                run_(item);
            else
                sync();
        });
    }
}

void RegistryMenu::popup(const QPoint& global) {
    // For a menu bar menu_ is null, and an empty menu is not popped up either.
    if (menu_ && !menu_->actions().isEmpty())
        menu_->popup(global);
}

void RegistryMenu::sync() {
    const Items& items = program_.items(window_);
    for (auto it = actions_.constBegin(); it != actions_.constEnd(); ++it) {
        const ItemState state = items.state(it.key());
        const Command* row = find_command(it.key());
        QAction* a = it.value();
        a->setEnabled(state.enabled);
        // A row marked hidden stays hidden even when the window's items call it visible.
        a->setVisible(state.visible && !(row && row->hidden));
        if (a->isCheckable())
            a->setChecked(state.checked);
    }
}

// A command that stands on the menu bar itself tells its key in a tooltip.
bool RegistryMenu::eventFilter(QObject* watched, QEvent* event) {
    auto* bar = qobject_cast<QMenuBar*>(watched);
    // Only tooltip events on a menu bar are handled; the rest go to the base filter.
    if (!bar || event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QAction* a = bar->actionAt(help->pos());
    // Submenus and commands without a key fall through to the default tooltip handling.
    if (!a || a->menu() || a->data().toString().isEmpty())
        return QObject::eventFilter(watched, event);
    QToolTip::showText(help->globalPos(), a->data().toString(), bar, bar->actionGeometry(a));
    // Returning true stops the bar from showing its own tooltip over this one.
    return true;
}

} // namespace tallyra

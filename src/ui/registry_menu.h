// SPDX-License-Identifier: GPL-3.0-or-later
// A window's menu made from the registry's rows: a context menu, or the
// menu bar with the shortcuts of its items. Its items, submenus and
// separators stand in their order, each item with its key after a tab and
// its hint as status tip. Opening a menu, or a submenu, applies its rule;
// the items then show the enabled, visible and checked state the window's
// items hold. The same class builds the menus of every window.
#pragma once

#include "shell/program.h"
#include "shell/registry.h"

#include <QHash>
#include <QObject>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace tallyra {

class RegistryMenu : public QObject {
    Q_OBJECT
public:
    // A context menu: `menu` is its row; `run` runs an item of the window
    // when it is chosen.
    RegistryMenu(Program& program, ItemId menu, QWidget* parent, std::function<void(ItemId)> run);
    // The menu bar of a main window, from the row of its root: its menus and
    // the commands that stand on it (their key shows as a tooltip), and the
    // shortcuts of every item below it, which work wherever the focus is in
    // the window, through the rules of the menus above them.
    RegistryMenu(Program& program, ItemId root, QMenuBar* bar, std::function<void(ItemId)> run);

    // The context menu; null for a menu bar.
    QMenu* menu() const { return menu_; }
    WindowId window() const { return window_; }
    QAction* action(ItemId item) const { return actions_.value(item); }
    // A submenu by its row; null for none.
    QMenu* submenu(ItemId item) const { return menus_.value(item); }

    // Opens the context menu at a point of the screen, its rule applied first.
    void popup(const QPoint& global);

    // The items' state as the window's items hold it.
    void sync();

signals:
    // A menu is about to open, before its rule runs.
    void aboutToOpen();
    // A menu opened: its rule ran and its items show their state.
    void opened();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fill(QMenu* menu, ItemId name);
    void addItem(QMenu* menu, const Command& row);
    void wire(QAction* action, const Command& row);
    void addShortcuts(ItemId root, QWidget* window);

    Program& program_;
    WindowId window_;
    QMenu* menu_ = nullptr;
    std::function<void(ItemId)> run_;
    QHash<ItemId, QAction*> actions_;
    QHash<ItemId, QMenu*> menus_;
};

} // namespace tallyra

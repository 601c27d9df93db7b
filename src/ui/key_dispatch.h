// SPDX-License-Identifier: GPL-3.0-or-later
// The one event filter of the whole application: a key pressed anywhere in
// the window that takes the input (Program::active()) runs the item whose
// window key it is, before the focused control sees it. Every window adds
// itself with the way it runs an item; no window filters keys of its own.
#pragma once

#include "shell/program.h"

#include <QHash>
#include <QObject>
#include <functional>

class QWidget;

namespace tallyra {

class KeyDispatch : public QObject {
public:
    // Installs itself on the application until it is destroyed.
    KeyDispatch(const Program& program, QObject* parent);
    ~KeyDispatch() override;

    // The widget of a window and how it runs an item that a key names.
    void add(WindowId id, QWidget* window, std::function<void(ItemId)> run);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Target {
        QWidget* window = nullptr;
        std::function<void(ItemId)> run;
    };
    // The window a key pressed in `widget` goes to, or null.
    const Target* targetOf(const QWidget* widget) const;

    const Program& program_;
    QHash<WindowId, Target> targets_;
};

} // namespace tallyra

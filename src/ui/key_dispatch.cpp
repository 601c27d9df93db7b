// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/key_dispatch.h"

#include "shell/dispatch.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tallyra {

KeyDispatch::KeyDispatch(const Program& program, QObject* parent)
    : QObject(parent), program_(program) {
    qApp->installEventFilter(this);
}

KeyDispatch::~KeyDispatch() {
    qApp->removeEventFilter(this);
}

void KeyDispatch::add(WindowId id, QWidget* window, std::function<void(ItemId)> run) {
    targets_.insert(id, {window, std::move(run)});
}

// The key goes to the window that takes the input, when it was pressed in
// that window, with no menu open and no other dialog over it.
const KeyDispatch::Target* KeyDispatch::targetOf(const QWidget* widget) const {
    const auto it = targets_.constFind(program_.active());
    if (!widget || it == targets_.constEnd() || !it->window->isVisible() ||
        widget->window() != it->window || QApplication::activePopupWidget())
        return nullptr;
    QWidget* modal = QApplication::activeModalWidget();
    const bool main = program_.active() == WindowId::Main;
    return (main ? modal == nullptr : modal == it->window) ? &*it : nullptr;
}

bool KeyDispatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const Target* target = targetOf(qobject_cast<QWidget*>(watched));
    if (!target)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const KeyResult k =
        key_command(program_, program_.active(), key->key(), key->modifiers(), key->text());
    if (!k.consumed)
        return false;
    target->run(k.item);
    return true;
}

} // namespace tallyra

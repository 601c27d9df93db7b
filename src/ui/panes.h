// SPDX-License-Identifier: GPL-3.0-or-later
// The three panes of the main window, one above the other; until the user
// drags an edge between them, they take heights that suit the window's
// height (`fit` sets them).
#pragma once

#include <QSplitter>
#include <functional>

namespace tallyra {

class Panes : public QSplitter {
public:
    explicit Panes(QWidget* parent);

    std::function<void()> fit;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool moved_ = false;
};

} // namespace tallyra

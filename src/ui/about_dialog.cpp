// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about_dialog.h"

#include "auxiliary/about.h"
#include "ui/fonts.h"

#include <QIcon>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tallyra {

namespace {

// A serif face for the title and the credits, and the Arabic faces for the
// letters it lacks.
QFont serif_font(int pixelSize) {
    QFont font;
    // Qt tries the families in order; the Arabic families come last and supply the letters the
    // serif faces lack.
    font.setFamilies(QStringList{QStringLiteral("Times New Roman"),
                                 QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"),
                                 QStringLiteral("DejaVu Serif")} +
                     arabic_families());
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

AboutDialog::AboutDialog(Program& program, Dialogs& dialogs, QWidget* parent)
    : SecondaryWindow(program, dialogs, WindowId::About, parent), title_(new QLabel(this)),
      emblem_(new QLabel(this)), credits_(new QTextEdit(this)) {
    setWindowTitle(QStringLiteral("حول البرنامج - الإصدار الأول"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    // Window and Base are both set white, so the labels and the text box share one ground whatever
    // the theme.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    white.setColor(QPalette::Text, Qt::black);
    setPalette(white);

    title_->setFont(serif_font(32));
    title_->setAlignment(Qt::AlignCenter);
    title_->setFixedHeight(52);

    // The emblem, drawn for the program, in a band 222 pixels high; sharp at
    // any scale.
    const QIcon picture(QStringLiteral(":/about/emblem.png"));
    // The pixmap is taken at the widget's device pixel ratio, which keeps it sharp on scaled
    // screens.
    emblem_->setPixmap(picture.pixmap(QSize(153, 222), devicePixelRatioF()));
    emblem_->setAlignment(Qt::AlignCenter);
    emblem_->setFixedHeight(222);

    credits_->setReadOnly(true);
    credits_->setFrameShape(QFrame::NoFrame);
    credits_->setLineWrapMode(QTextEdit::NoWrap);
    credits_->setAcceptRichText(false);
    credits_->setFont(serif_font(25));
    credits_->setPlainText(credits_text());
    // Selecting the whole document and merging the alignment centres every line of the credits.
    QTextCursor all(credits_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignCenter);
    all.mergeBlockFormat(centred);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->addWidget(title_);
    column->addWidget(emblem_);
    // Stretch 1 gives the credits all the spare height; the title and emblem keep their fixed
    // heights.
    column->addWidget(credits_, 1);
}

void AboutDialog::open() {
    title_->setText(QStringLiteral("Tallyra"));
    SecondaryWindow::open();
    // Maximising happens after the base open, so it applies to the shown window.
    setWindowState(windowState() | Qt::WindowMaximized);
    credits_->setFocus(Qt::ActiveWindowFocusReason);
    QTextCursor caret(credits_->document());
    // characterCount includes the final paragraph separator, so characterCount - 1 is the last
    // valid position; a text shorter than two characters puts the caret at its end.
    caret.setPosition(std::min(2, credits_->document()->characterCount() - 1));
    credits_->setTextCursor(caret);
}

} // namespace tallyra

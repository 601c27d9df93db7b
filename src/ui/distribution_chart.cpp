// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/distribution_chart.h"

#include "core/text_file.h"
#include "corpus/surahs.h"
#include "shell/registry.h"
#include "statistics/distribution.h"
#include "ui/fonts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSvgGenerator>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

namespace tallyra {

namespace {

using enum DistributionItem;
// The id this window passes to SecondaryWindow, which the base uses to know which window's items
// it runs.
constexpr WindowId D = WindowId::Distribution;

// The colours of the first and the second figure.
const QColor kFigureColours[] = {QColor(0x1f, 0x5f, 0x9f), QColor(0xc0, 0x39, 0x2b)};

} // namespace

// Only the view, summary and buttons are built here; the chart itself is first made by render, so
// view_ starts with no chart of its own.
DistributionChart::DistributionChart(Program& program, Dialogs& dialogs, QWidget* parent)
    : SecondaryWindow(program, dialogs, D, parent), view_(new QChartView(this)),
      summary_(new QLabel(this)) {
    setMinimumSize(1200, 700);
    view_->setRenderHint(QPainter::Antialiasing);
    view_->setLayoutDirection(Qt::LeftToRight); // the axis runs right to left by itself
    summary_->setAlignment(Qt::AlignCenter);
    auto* row = new QHBoxLayout;
    // Each button is named after its item's id so that button() can find it again by object name;
    // a click goes through runItem, so a picture result is written.
    for (const DistributionItem item : {SavePng, SaveSvg, Close}) {
        auto* b = new QPushButton(find_command(item)->caption, this);
        b->setObjectName(ItemId(item).name());
        connect(b, &QPushButton::clicked, this, [this, item] { runItem(item); });
        row->addWidget(b);
        buttons_ << b;
    }
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(summary_);
    layout->addLayout(row);
}

// Linear search by object name over the three buttons; an item without a button, such as Chart,
// gives nullptr.
QPushButton* DistributionChart::button(DistributionItem item) const {
    for (QPushButton* b : buttons_)
        if (b->objectName() == ItemId(item).name())
            return b;
    return nullptr;
}

void DistributionChart::render() {
    const DistributionWindow& w = program_.distribution;
    setWindowTitle(w.caption);
    summary_->setText(w.summary);
    // The chart is drawn anew only for new figures: a click on a bar, which
    // renders the window again, keeps the bars it came from.
    if (series_ && w.table.revision() == drawn_)
        return;
    drawn_ = w.table.revision();

    // The chart is owned by the view once setChart takes it below; the series and axes made here
    // belong to it.
    auto* chart = new QChart;
    // The chart is laid out left to right, its bars placed by hand in
    // mushaf order from the right: a mirrored chart would place its bars
    // and find them under the mouse at opposite ends.
    chart->setLayoutDirection(Qt::LeftToRight);
    chart->setTitle(w.caption);
    chart->setFont(font());
    chart->setTitleFont(font());
    chart->legend()->setAlignment(Qt::AlignTop);
    chart->legend()->setFont(font());
    series_ = new QBarSeries;
    // Row 0 holds the headers and rows 1 on hold the surahs; every column from
    // distribution_col::figures on is one figure, named by its row-0 cell.
    const int figures = w.table.columnCount() - distribution_col::figures;
    qint64 highest = 0;
    for (int i = 0; i < figures; ++i) {
        const int column = distribution_col::figures + i;
        auto* set = new QBarSet(w.table.cell(column, 0));
        // Colours alternate with the figure's index, so a third figure reuses the first colour.
        set->setColor(kFigureColours[i % 2]);
        set->setBorderColor(kFigureColours[i % 2]);
        // Mushaf order from right to left: surah 114 first, at the left.
        for (int k = w.table.rowCount() - 1; k >= 1; --k) {
            // Cell text that is not a number reads as 0.
            const qint64 value = w.table.cell(column, k).toLongLong();
            set->append(double(value));
            highest = std::max(highest, value);
        }
        series_->append(set);
    }
    chart->addSeries(series_);

    auto* surahs = new QBarCategoryAxis;
    QStringList numbers;
    // Labels are taken in the same reversed order as the bar values, so label i sits under bar i.
    for (int k = w.table.rowCount() - 1; k >= 1; --k)
        numbers << w.table.cell(distribution_col::number, k);
    surahs->append(numbers);
    surahs->setLabelsAngle(-90);
    QFont small = font();
    // Axis labels use 70% of the window font, never below 6 points.
    small.setPointSizeF(std::max(6.0, small.pointSizeF() * 0.7));
    surahs->setLabelsFont(small);
    chart->addAxis(surahs, Qt::AlignBottom);
    series_->attachAxis(surahs);
    auto* values = new QValueAxis;
    // Keeps the range non-empty when every figure is 0; applyNiceNumbers then rounds the bounds
    // outward.
    values->setRange(0, double(std::max<qint64>(highest, 1)));
    values->setLabelFormat(QStringLiteral("%d"));
    values->applyNiceNumbers();
    values->setLabelsFont(small);
    chart->addAxis(values, Qt::AlignRight);
    series_->attachAxis(values);

    connect(series_, &QBarSeries::hovered, this, [this](bool on, int index, QBarSet*) {
        if (on)
            QToolTip::showText(QCursor::pos(), barText(surahAt(index)), view_);
        else
            QToolTip::hideText();
    });
    // The click passes the surah number as the chosen text; the render that follows keeps these
    // bars because the revision is unchanged.
    connect(series_, &QBarSeries::clicked, this,
            [this](int index, QBarSet*) { runItem(Chart, {QString::number(surahAt(index))}); });

    // The previous chart is deleted only after the view holds the new one, since setChart releases
    // it without deleting it.
    QChart* old = view_->chart();
    view_->setChart(chart);
    delete old;
}

// With 115 rows, index 0 gives surah 114 and index 113 gives surah 1.
int DistributionChart::surahAt(int index) const {
    return program_.distribution.table.rowCount() - 1 - index;
}

QString DistributionChart::barText(int surah) const {
    const Grid& t = program_.distribution.table;
    if (surah < 1 || surah >= t.rowCount())
        return {};
    QStringList lines{surah_label(surah)};
    for (int c = distribution_col::figures; c < t.columnCount(); ++c)
        lines << t.cell(c, 0) + QStringLiteral(" : ") + t.cell(c, surah);
    return lines.join(u'\n');
}

// The picture is made in memory first, then written in one piece by write_file, whose message is
// returned.
QString DistributionChart::writePicture(const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The ending is matched regardless of case: "chart.SVG" gives SVG, while "chart.jpg" or a name
    // with no ending gives PNG.
    if (path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(view_->size());
        svg.setViewBox(QRect(QPoint(0, 0), view_->size()));
        svg.setTitle(program_.distribution.caption);
        // The painter ends with this block, which finishes the SVG output before buffer.data() is
        // read.
        QPainter painter(&svg);
        view_->render(&painter);
    } else {
        view_->grab().save(&buffer, "PNG");
    }
    return write_file(path, buffer.data());
}

void DistributionChart::runItem(DistributionItem item, const QStringList& chosen) {
    // A non-empty picture path means the item asked for a file; a failed write is shown in a
    // message box.
    const Result r = run(item, chosen);
    if (!r.picture.isEmpty())
        if (const QString message = writePicture(r.picture); !message.isEmpty())
            dialogs_.message(this, message);
}

} // namespace tallyra

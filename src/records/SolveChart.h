// The chart of the statistics window: the solve times of the last 30 days, drawn with QPainter
// (no chart library to load). Each grade has its colour and its own mark, so the grades part
// without telling colours apart; a filled mark is an unassisted solve, a hollow one an assisted
// one, and a line joins the unassisted solves of a grade.
#pragma once

#include "records/Statistics.h"

#include <QWidget>

class QPainter;

namespace skerrow {

class TSolveChart : public QWidget {
public:
    explicit TSolveChart(QWidget* Parent = nullptr);

    // The solves to show, on the days First to Last, their times read in Zone.
    void SetSeries(QList<TChartSeries> Series, QDate First, QDate Last, const QTimeZone& Zone);

    // Where the plot lies in the widget, and where a solve is drawn in it.
    QRectF PlotArea() const;
    QPointF PointOf(const QDateTime& Finished, double Seconds) const;
    // The time at the top of the plot, in seconds: a round figure above the longest solve.
    double TopSeconds() const { return Top; }

    QSize sizeHint() const override { return {720, 260}; }
    QSize minimumSizeHint() const override { return {360, 180}; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Describe();
    void DrawTimeAxis(QPainter& Painter) const;
    void DrawDays(QPainter& Painter) const;
    void DrawLegend(QPainter& Painter) const;
    void DrawSolves(QPainter& Painter) const;

    QList<TChartSeries> Series;
    QDate First;
    QDate Last;
    QTimeZone Zone;
    double Top = 60;
    double Step = 15;
};

// The colour of a grade in the chart; gray when it is not known.
QColor GradeColour(const QString& Grade);

} // namespace skerrow

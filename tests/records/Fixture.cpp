/*
 * Turns a table written as text into the list of solves that tests work on, one solve to a line,
 * in six cells split by '|'. Blank lines are skipped, so a table can be laid out freely. The first
 * line refused throws std::invalid_argument with the line and the reason, so no partial list is
 * returned.
 */
#include "Fixture.h"

#include <QStringList>

#include <limits>
#include <stdexcept>

namespace skerrow::test {

namespace {

[[noreturn]] void Refuse(const QString& Line, const char* Why)
{
    throw std::invalid_argument(QStringLiteral("fixture line '%1': %2").arg(Line, QLatin1String(Why)).toStdString());
}

int Count(const QString& Token, const QString& Line)
{
    bool Number = false;
    // The first character is the letter for the kind of help, so "h3" gives 3 and a bare "h" is
    // refused.
    const int Value = Token.mid(1).toInt(&Number);
    if (!Number)
        Refuse(Line, "a count of help is not a number");
    return Value;
}

} // namespace

QList<TSolve> Solves(const char* Table)
{
    QList<TSolve> All;
    for (const QString& Raw : QString::fromUtf8(Table).split(QLatin1Char('\n'))) {
        const QString Line = Raw.trimmed();
        if (Line.isEmpty())
            continue;
        const QStringList Cells = Line.split(QLatin1Char('|'));
        if (Cells.size() != 6)
            Refuse(Line, "not six cells");
        TSolve Solve;
        Solve.Finished = QDateTime::fromString(Cells[0].trimmed(), Qt::ISODate);
        if (!Solve.Finished.isValid())
            Refuse(Line, "no ISO 8601 time");
        const QString Grade = Cells[1].trimmed();
        Solve.Grade = Grade == QLatin1String("-") ? QString() : Grade;
        const QStringList Size = Cells[2].trimmed().split(QLatin1Char('x'));
        if (Size.size() != 2)
            Refuse(Line, "no size WxH");
        Solve.Width = Size[0].toInt();
        Solve.Height = Size[1].toInt();
        const QString Seconds = Cells[3].trimmed();
        bool Number = true;
        // A "?" gives NaN without touching Number, which is why Number starts as true.
        Solve.Seconds = Seconds == QLatin1String("?") ? std::numeric_limits<double>::quiet_NaN() : Seconds.toDouble(&Number);
        if (!Number)
            Refuse(Line, "seconds are not a number");
        for (const QString& Help : Cells[4].split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (Help == QLatin1String("-"))
                continue;
            if (Help == QLatin1String("a"))
                Solve.Assisted = true;
            else if (Help.startsWith(QLatin1Char('h')))
                Solve.Hints = Count(Help, Line);
            else if (Help.startsWith(QLatin1Char('c')))
                Solve.Checks = Count(Help, Line);
            else if (Help.startsWith(QLatin1Char('s')))
                Solve.Shows = Count(Help, Line);
            else
                Refuse(Line, "unknown help");
        }
        Solve.Name = Cells[5].trimmed();
        // The solve is not in the list yet, so the first one gets 1. The running number keeps the
        // codes of boards of the same size apart.
        Solve.Puzzle = QStringLiteral("%1x%2:code-of-%3").arg(Solve.Width).arg(Solve.Height).arg(All.size() + 1);
        All.append(Solve);
    }
    return All;
}

} // namespace skerrow::test

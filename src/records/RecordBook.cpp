/*
 * Opens one folder's records in SQLite, adds a row for each solve and reads them all back. The
 * constructor does the opening: a damaged file is moved aside and Open runs a second time, and a
 * book that cannot be used keeps a message for the player. Add and Solves look at IsReady before
 * they touch the connection. Add puts the look-up of the old best and the new row into one
 * transaction, so both rest on the same state of the table.
 */
#include "records/RecordBook.h"

#include "records/RecordErrors.h"
#include "records/Statistics.h"
#include "ui/Language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <limits>
#include <optional>

namespace skerrow {

namespace {

QString Iso(const QDateTime& When)
{
    return When.isValid() ? When.toUTC().toString(Qt::ISODate) : QString();
}

QVariant OrNull(const QString& Text) { return Text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : Text; }

} // namespace

int SqlResultCode(const QSqlError& Error)
{
    bool Number = false;
    const int Code = Error.nativeErrorCode().toInt(&Number);
    // SQLite keeps the primary code in the low byte of an extended one: 266 & 0xff gives 10. An
    // error without a numeric code becomes -1, which matches none of the constants in
    // RecordErrors.h.
    return Number ? Code & 0xff : -1;
}

QString SqlErrorWords(const QSqlError& Error)
{
    const QString Text = Error.databaseText().isEmpty() ? Error.text() : Error.databaseText();
    return Text.isEmpty() ? Tr("Records", "no reason given") : Text;
}

QString FreeAsideName(const QString& Path, const QDateTime& When)
{
    const QString Base = Path + QStringLiteral(".unreadable-") + When.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int Number = 1;; ++Number) {
        const QString Name = Number == 1 ? Base : Base + QLatin1Char('-') + QString::number(Number);
        bool Taken = false;
        // A journal left under a candidate name also makes it taken, since the damaged file's own
        // journals are to move to the same name with these suffixes.
        for (const char* Suffix : {"", "-wal", "-shm", "-journal"})
            Taken = Taken || QFileInfo::exists(Name + QLatin1String(Suffix));
        if (!Taken)
            return Name;
    }
}

TRecordBook::TRecordBook(const QString& Folder) : File(QDir(Folder).filePath(FileName()))
{
    // Unique among the connections open at once, whoever else in the program opens books.
    Connection = QStringLiteral("skerrow-records-%1").arg(reinterpret_cast<quintptr>(this), 0, 16);

    if (Folder.isEmpty()) {
        Reason = Tr("Records", "no folder is given for them");
        Message = Tr("Records", "Solves cannot be recorded: %1.").arg(Reason);
        return;
    }
    if (!QDir().mkpath(Folder)) {
        Reason = Tr("Records", "the folder %1 cannot be made").arg(QDir::toNativeSeparators(Folder));
        Message = Tr("Records", "Solves cannot be recorded: %1.").arg(Reason);
        return;
    }
    QString Why;
    switch (Open(Why)) {
    case TOpened::Fine:
        return;
    case TOpened::Newer:
        Reason = Tr("Records", "the records were written by a newer Skerrow");
        Message = Tr("Records", "The records were written by a newer Skerrow: they are left as they are, and no solve is recorded.");
        return;
    case TOpened::Cannot:
        Reason = Why;
        Message = Tr("Records", "The records cannot be opened (%1): no solve is recorded.").arg(Why);
        return;
    case TOpened::Damaged:
        break;
    }

    // Set the damaged file aside with its journals, which belong to it, and begin anew.
    Close();
    // The connection is closed by now: Windows does not let an open database file be renamed, and
    // the second Open registers the same connection name again.
    const QString Aside = FreeAsideName(File, QDateTime::currentDateTime());
    // The database moves before its journals, so a failure here leaves the whole set together
    // under the old name.
    if (!QFile::rename(File, Aside)) {
        Reason = Tr("Records", "the records are damaged");
        Message = Tr("Records", "The records could not be read (%1), nor set aside: no solve is recorded.").arg(Why);
        return;
    }
    for (const char* Suffix : {"-wal", "-shm", "-journal"})
        if (QFileInfo::exists(File + QLatin1String(Suffix)))
            QFile::rename(File + QLatin1String(Suffix), Aside + QLatin1String(Suffix));
    const QString AsideName = QFileInfo(Aside).fileName();
    QString Again;
    if (Open(Again) != TOpened::Fine) {
        Close();
        Reason = Again;
        Message = Tr("Records", "The records could not be read (%1) and were set aside as %2, but new ones cannot be begun (%3).")
                      .arg(Why, AsideName, Again);
        return;
    }
    Message = Tr("Records", "The records could not be read (%1); they were set aside as %2, and new ones begun.").arg(Why, AsideName);
}

TRecordBook::~TRecordBook() { Close(); }

void TRecordBook::Close()
{
    IsReady = false;
    if (!QSqlDatabase::contains(Connection))
        return;
    // The false keeps the lookup from opening the database again. No QSqlDatabase copy is held in
    // a variable, as removeDatabase wants none in use.
    QSqlDatabase::database(Connection, false).close();
    QSqlDatabase::removeDatabase(Connection);
}

TWritten TRecordBook::Add(const TSolve& Solve)
{
    TWritten Result;
    if (!IsReady) {
        Result.Problem = Tr("Records", "This solve was not recorded: %1.").arg(Reason);
        return Result;
    }
    QSqlDatabase Db = QSqlDatabase::database(Connection, false);
    QSqlQuery Query(Db);
    QString Why;
    // Takes the error's words at the failing step. The && chain skips the steps after it, so Why
    // keeps the first failure and ROLLBACK cannot replace it.
    const auto Run = [&](bool Done) {
        if (!Done)
            Why = SqlErrorWords(Query.lastError());
        return Done;
    };

    std::optional<double> Best;
    // IMMEDIATE takes the write lock now, so no other connection can add a better time between the
    // look-up and the insert.
    bool Done = Run(Query.exec(QStringLiteral("BEGIN IMMEDIATE")));
    // IS lets a NULL grade match NULL, which = would not. The look-up runs before the insert, or
    // the solve would be compared with its own time. The bounds on seconds leave out negative and
    // infinite times.
    Done = Done && Run(Query.prepare(QStringLiteral(
                       "SELECT min(seconds) FROM solves WHERE width = ? AND height = ? AND grade IS ? "
                       "AND assisted = 0 AND hints = 0 AND checks = 0 AND shows = 0 "
                       "AND seconds >= 0 AND seconds < 1e308")));
    if (Done) {
        Query.addBindValue(Solve.Width);
        Query.addBindValue(Solve.Height);
        Query.addBindValue(OrNull(Solve.Grade));
        Done = Run(Query.exec());
        // min() over no rows still gives one row, holding NULL; Best then stays empty, which means
        // there is no earlier time to beat.
        if (Done && Query.next() && !Query.value(0).isNull())
            Best = Query.value(0).toDouble();
    }
    Done = Done && Run(Query.prepare(QStringLiteral(
                       "INSERT INTO solves (finished, puzzle, name, grade, width, height, seconds, hints, checks, shows, assisted) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")));
    if (Done) {
        Query.addBindValue(OrNull(Iso(Solve.Finished)));
        Query.addBindValue(Solve.Puzzle);
        Query.addBindValue(Solve.Name);
        Query.addBindValue(OrNull(Solve.Grade));
        Query.addBindValue(Solve.Width);
        Query.addBindValue(Solve.Height);
        // NaN and infinity are stored as NULL, and Solves gives NULL back as NaN.
        Query.addBindValue(std::isfinite(Solve.Seconds) ? QVariant(Solve.Seconds) : QVariant(QMetaType(QMetaType::Double)));
        Query.addBindValue(Solve.Hints);
        Query.addBindValue(Solve.Checks);
        Query.addBindValue(Solve.Shows);
        // With Hints = 1 and Assisted false this stores 1, so the solve reads back as assisted.
        Query.addBindValue(Solve.UsedHelp() ? 1 : 0);
        Done = Run(Query.exec()) && Run(Query.numRowsAffected() == 1);
    }
    Done = Done && Run(Query.exec(QStringLiteral("COMMIT")));
    if (!Done) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN on this connection
        // would then be refused.
        Query.exec(QStringLiteral("ROLLBACK"));
        Result.Problem = Tr("Records", "This solve could not be recorded (%1).").arg(Why);
        return Result;
    }
    Result.Written = true;
    Result.BestLine = NewBestLine(Best, Solve);
    return Result;
}

QList<TSolve> TRecordBook::Solves(QString* Problem) const
{
    QList<TSolve> All;
    if (!IsReady) {
        if (Problem)
            *Problem = Reason;
        return All;
    }
    QSqlQuery Query(QSqlDatabase::database(Connection, false));
    Query.setForwardOnly(true);
    if (!Query.exec(QStringLiteral("SELECT finished, puzzle, name, grade, width, height, seconds, hints, checks, shows, assisted "
                                   "FROM solves ORDER BY id"))) {
        if (Problem)
            *Problem = SqlErrorWords(Query.lastError());
        return All;
    }
    while (Query.next()) {
        TSolve Solve;
        Solve.Finished = QDateTime::fromString(Query.value(0).toString(), Qt::ISODate);
        Solve.Puzzle = Query.value(1).toString();
        Solve.Name = Query.value(2).toString();
        Solve.Grade = Query.value(3).toString();
        Solve.Width = Query.value(4).toInt();
        Solve.Height = Query.value(5).toInt();
        const QVariant Seconds = Query.value(6);
        Solve.Seconds = Seconds.isNull() ? std::numeric_limits<double>::quiet_NaN() : Seconds.toDouble();
        Solve.Hints = Query.value(7).toInt();
        Solve.Checks = Query.value(8).toInt();
        Solve.Shows = Query.value(9).toInt();
        Solve.Assisted = Query.value(10).toInt() != 0;
        All.append(Solve);
    }
    // next() returns false at the end of the rows and on an error alike. On an error the rows read
    // so far are dropped, so part of the records is not taken for all of them.
    if (Query.lastError().isValid()) {
        if (Problem)
            *Problem = SqlErrorWords(Query.lastError());
        return {};
    }
    return All;
}

} // namespace skerrow

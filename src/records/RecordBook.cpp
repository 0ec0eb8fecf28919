#include "records/RecordBook.h"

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

const char* const Driver = "QSQLITE";

// A fresh file gets the whole layout at once; older ones take the steps after their version.
const char* const Layout = R"(CREATE TABLE solves(
  id INTEGER PRIMARY KEY,
  finished TEXT,     /* when it was solved, ISO 8601 in UTC: 2026-12-24T10:15:30Z */
  puzzle TEXT,       /* the puzzle's code */
  name TEXT,         /* "Puzzle 202", "Hard #48213", "Daily Medium 2026-12-24" */
  grade TEXT,        /* Easy Medium Hard Expert Search, or NULL when not known */
  width INTEGER,
  height INTEGER,
  seconds REAL,      /* the time taken */
  hints INTEGER,     /* hints, checks and "Show me" used on the way */
  checks INTEGER,
  shows INTEGER,
  assisted INTEGER   /* 1 when any help was used, else 0 */
))";

// Made again when it is missing; the look-up in Add matches its condition word for word.
const char* const BestIndex = "CREATE INDEX IF NOT EXISTS solves_best ON solves(width, height, grade, seconds) "
                              "WHERE assisted = 0 AND hints = 0 AND checks = 0 AND shows = 0";

struct TStep {
    int To;
    QStringList Statements;
};

const QList<TStep>& Steps()
{
    static const QList<TStep> All = {
        {2,
         {QStringLiteral("ALTER TABLE solves ADD COLUMN shows INTEGER"),
          QStringLiteral("ALTER TABLE solves ADD COLUMN assisted INTEGER /* 1 when any help was used, else 0 */"),
          QStringLiteral("UPDATE solves SET shows = 0, assisted = (hints > 0 OR checks > 0)")}},
    };
    return All;
}

// The columns of `solves` as PRAGMA table_info tells them: name and type.
const QStringList& Columns()
{
    static const QStringList All = {
        QStringLiteral("id INTEGER"),     QStringLiteral("finished TEXT"), QStringLiteral("puzzle TEXT"),
        QStringLiteral("name TEXT"),      QStringLiteral("grade TEXT"),    QStringLiteral("width INTEGER"),
        QStringLiteral("height INTEGER"), QStringLiteral("seconds REAL"),  QStringLiteral("hints INTEGER"),
        QStringLiteral("checks INTEGER"), QStringLiteral("shows INTEGER"), QStringLiteral("assisted INTEGER")};
    return All;
}

// SQLite's result codes: a statement it refuses, a damaged file, a file that is no database.
constexpr int SqliteError = 1, Corrupt = 11, NotADatabase = 26;

// The primary result code of an error (without its extended part), or -1 when it has none.
int ResultCode(const QSqlError& Error)
{
    bool Number = false;
    const int Code = Error.nativeErrorCode().toInt(&Number);
    return Number ? Code & 0xff : -1;
}

QString Words(const QSqlError& Error)
{
    const QString Text = Error.databaseText().isEmpty() ? Error.text() : Error.databaseText();
    return Text.isEmpty() ? Tr("Records", "no reason given") : Text;
}

QString Iso(const QDateTime& When)
{
    return When.isValid() ? When.toUTC().toString(Qt::ISODate) : QString();
}

QVariant OrNull(const QString& Text) { return Text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : Text; }

} // namespace

QString FreeAsideName(const QString& Path, const QDateTime& When)
{
    const QString Base = Path + QStringLiteral(".unreadable-") + When.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int Number = 1;; ++Number) {
        const QString Name = Number == 1 ? Base : Base + QLatin1Char('-') + QString::number(Number);
        bool Taken = false;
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
    const QString Aside = FreeAsideName(File, QDateTime::currentDateTime());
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
    QSqlDatabase::database(Connection, false).close();
    QSqlDatabase::removeDatabase(Connection);
}

// One opening of the file, in steps: each answers what stops the opening, or nothing to go on.
class TRecordBook::TOpening {
public:
    TOpening(const QSqlDatabase& Db, QString& Why) : Query(Db), Why(Why) {}

    // SQLite's own check of the whole file.
    std::optional<TOpened> CheckWhole()
    {
        if (!Run(QStringLiteral("PRAGMA quick_check")))
            return Failure();
        if (!Query.next() || Query.value(0).toString() != QLatin1String("ok")) {
            Why = Tr("Records", "its own check finds it damaged");
            return TOpened::Damaged;
        }
        return std::nullopt;
    }

    std::optional<TOpened> CheckVersion()
    {
        if (!ReadVersion())
            return Failure();
        if (Found < 0) {
            Why = Tr("Records", "its version is none Skerrow knows");
            return TOpened::Damaged;
        }
        if (Found > Version)
            return TOpened::Newer;
        if (Found == 0 && !Empty)
            return Foreign();
        return std::nullopt;
    }

    // Nothing is written before the file is known to be of this program: a file set aside is
    // left as it was found. A step that fails is taken back whole.
    std::optional<TOpened> BringUp()
    {
        if (Found == Version)
            return std::nullopt;
        // Another Skerrow may be doing the same at this moment: look again once the file is ours.
        if (!Run(QStringLiteral("BEGIN IMMEDIATE")))
            return Failure();
        bool Done = ReadVersion();
        if (Done && Found == 0 && !Empty) {
            Query.exec(QStringLiteral("ROLLBACK"));
            return Foreign();
        }
        if (Done && Found < Version)
            Done = Migrate();
        Done = Done && Run(QStringLiteral("COMMIT"));
        if (!Done) {
            Query.exec(QStringLiteral("ROLLBACK"));
            return Failure(TOpened::Damaged);
        }
        if (Found > Version)
            return TOpened::Newer;
        return std::nullopt;
    }

    std::optional<TOpened> CheckColumns()
    {
        if (!Run(QStringLiteral("PRAGMA table_info(solves)")))
            return Failure();
        QStringList Have;
        while (Query.next())
            Have.append(Query.value(1).toString() + QLatin1Char(' ') + Query.value(2).toString().toUpper());
        if (Have != Columns()) {
            Why = Tr("Records", "its table is not the one Skerrow lays out");
            return TOpened::Damaged;
        }
        return std::nullopt;
    }

    std::optional<TOpened> Tune()
    {
        // Written rows survive a crash of the program in this mode; the file stays whole after a
        // power cut, when the last solves may be lost.
        if (!Run(QStringLiteral("PRAGMA journal_mode = WAL")) || !Run(QStringLiteral("PRAGMA synchronous = NORMAL")))
            return Failure();
        // The best time of a size and grade, looked up at every write, without reading every row.
        if (!Run(QLatin1String(BestIndex)))
            return Failure();
        return std::nullopt;
    }

private:
    // Runs one statement; false when it fails, with Why, and in Failed what that makes of the
    // file: damaged, or not to be opened now (locked, unreadable, no room). Left empty for a
    // statement SQLite refuses as such, which only the caller can judge.
    bool Run(const QString& Statement)
    {
        if (Query.exec(Statement))
            return true;
        Why = Words(Query.lastError());
        const int Code = ResultCode(Query.lastError());
        if (Code != SqliteError)
            Failed = Code == Corrupt || Code == NotADatabase ? TOpened::Damaged : TOpened::Cannot;
        return false;
    }

    TOpened Failure(TOpened Otherwise = TOpened::Cannot) const { return Failed.value_or(Otherwise); }

    TOpened Foreign()
    {
        Why = Tr("Records", "it holds tables Skerrow did not make");
        return TOpened::Damaged;
    }

    // The file's version, and whether it holds any table at all.
    bool ReadVersion()
    {
        if (!Run(QStringLiteral("PRAGMA user_version")) || !Query.next())
            return false;
        Found = Query.value(0).toInt();
        if (!Run(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !Query.next())
            return false;
        Empty = Query.value(0).toInt() == 0;
        return true;
    }

    // The layout of this version on a fresh file, or the steps after the file's version.
    bool Migrate()
    {
        bool Done = true;
        if (Found == 0) {
            Done = Run(QLatin1String(Layout));
        } else {
            for (const TStep& Step : Steps())
                if (Step.To > Found)
                    for (const QString& Statement : Step.Statements)
                        Done = Done && Run(Statement);
            // A step that cannot be made finds a table that is not the one of its version.
            if (!Done && !Failed.has_value())
                Why = Tr("Records", "it cannot be brought up from version %1: %2").arg(Found).arg(Why);
        }
        return Done && Run(QStringLiteral("PRAGMA user_version = %1").arg(Version));
    }

    QSqlQuery Query;
    QString& Why;
    std::optional<TOpened> Failed;
    int Found = 0;
    bool Empty = true;
};

TRecordBook::TOpened TRecordBook::Open(QString& Why)
{
    if (!QSqlDatabase::isDriverAvailable(QLatin1String(Driver))) {
        Why = Tr("Records", "Qt's SQLite driver is not installed");
        return TOpened::Cannot;
    }
    QSqlDatabase Db = QSqlDatabase::addDatabase(QLatin1String(Driver), Connection);
    Db.setDatabaseName(File);
    Db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!Db.open()) {
        Why = Words(Db.lastError());
        const int Code = ResultCode(Db.lastError());
        return Code == Corrupt || Code == NotADatabase ? TOpened::Damaged : TOpened::Cannot;
    }

    TOpening Opening(Db, Why);
    for (const auto Step : {&TOpening::CheckWhole, &TOpening::CheckVersion, &TOpening::BringUp, &TOpening::CheckColumns,
                            &TOpening::Tune})
        if (const std::optional<TOpened> Stop = (Opening.*Step)())
            return *Stop;
    IsReady = true;
    return TOpened::Fine;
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
    const auto Run = [&](bool Done) {
        if (!Done)
            Why = Words(Query.lastError());
        return Done;
    };

    std::optional<double> Best;
    bool Done = Run(Query.exec(QStringLiteral("BEGIN IMMEDIATE")));
    Done = Done && Run(Query.prepare(QStringLiteral(
                       "SELECT min(seconds) FROM solves WHERE width = ? AND height = ? AND grade IS ? "
                       "AND assisted = 0 AND hints = 0 AND checks = 0 AND shows = 0 "
                       "AND seconds >= 0 AND seconds < 1e308")));
    if (Done) {
        Query.addBindValue(Solve.Width);
        Query.addBindValue(Solve.Height);
        Query.addBindValue(OrNull(Solve.Grade));
        Done = Run(Query.exec());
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
        Query.addBindValue(std::isfinite(Solve.Seconds) ? QVariant(Solve.Seconds) : QVariant(QMetaType(QMetaType::Double)));
        Query.addBindValue(Solve.Hints);
        Query.addBindValue(Solve.Checks);
        Query.addBindValue(Solve.Shows);
        Query.addBindValue(Solve.UsedHelp() ? 1 : 0);
        Done = Run(Query.exec()) && Run(Query.numRowsAffected() == 1);
    }
    Done = Done && Run(Query.exec(QStringLiteral("COMMIT")));
    if (!Done) {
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
            *Problem = Words(Query.lastError());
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
    if (Query.lastError().isValid()) {
        if (Problem)
            *Problem = Words(Query.lastError());
        return {};
    }
    return All;
}

} // namespace skerrow

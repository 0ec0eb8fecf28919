// Opening the records' file: its layout, the steps that bring an older layout up to this one, and
// the checks an opening makes before the records are read or written.
#include "records/RecordBook.h"

#include "records/RecordErrors.h"
#include "ui/Language.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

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

} // namespace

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
        Why = SqlErrorWords(Query.lastError());
        const int Code = SqlResultCode(Query.lastError());
        if (Code != SqlRefused)
            Failed = Code == SqlDamaged || Code == SqlNoDatabase ? TOpened::Damaged : TOpened::Cannot;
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
        Why = SqlErrorWords(Db.lastError());
        const int Code = SqlResultCode(Db.lastError());
        return Code == SqlDamaged || Code == SqlNoDatabase ? TOpened::Damaged : TOpened::Cannot;
    }

    TOpening Opening(Db, Why);
    for (const auto Step : {&TOpening::CheckWhole, &TOpening::CheckVersion, &TOpening::BringUp, &TOpening::CheckColumns,
                            &TOpening::Tune})
        if (const std::optional<TOpened> Stop = (Opening.*Step)())
            return *Stop;
    IsReady = true;
    return TOpened::Fine;
}

} // namespace skerrow

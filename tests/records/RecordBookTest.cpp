// The records on disk: a solve is one row with its fields, older layouts are brought up to date,
// a damaged file is set aside and never lost, a later version is left alone, and a write that
// fails writes nothing and says so.
#include "Fixture.h"

#include "records/RecordBook.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace skerrow;

namespace {

// Runs statements on the file at Path with a connection of the test's own, closed again after.
// Returns the rows of the last one, each as its columns joined by " | ".
QStringList Sql(const QString& Path, const QStringList& Statements)
{
    QStringList Rows;
    {
        // The connection and the query live only in this inner block, because Qt wants every
        // object that uses a connection gone before removeDatabase drops it by name. The name is
        // free again after each call, so calls can follow one another.
        QSqlDatabase Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("test"));
        Db.setDatabaseName(Path);
        // SQLite creates a missing file here, but not a missing folder, so a test that lays out a
        // file of its own calls mkpath first. A failure ends the whole program through qFatal, not
        // just the running test.
        if (!Db.open())
            qFatal("cannot open %s", qPrintable(Path));
        QSqlQuery Query(Db);
        for (const QString& Statement : Statements) {
            if (!Query.exec(Statement))
                qFatal("%s: %s", qPrintable(Statement), qPrintable(Query.lastError().text()));
            // Cleared for each statement, so that CREATE, INSERT and then SELECT returns the rows
            // of the SELECT alone. A last statement without rows gives an empty list.
            Rows.clear();
            while (Query.next()) {
                QStringList Columns;
                // NULL is spelled out because its toString() is empty: a missing grade has to look
                // different from an empty one in the expected rows.
                for (int Column = 0; Column < Query.record().count(); ++Column)
                    Columns.append(Query.value(Column).isNull() ? QStringLiteral("NULL") : Query.value(Column).toString());
                Rows.append(Columns.join(QStringLiteral(" | ")));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("test"));
    return Rows;
}

// The columns are named rather than taken with *, so that the expected texts have a fixed order.
// It needs a file in the current layout: the first one has no shows or assisted column, and the
// failing statement would end the program.
QStringList Rows(const QString& Path)
{
    return Sql(Path, {QStringLiteral("SELECT id, finished, puzzle, name, grade, width, height, seconds, hints, checks, shows, "
                                     "assisted FROM solves ORDER BY id")});
}

// Gives one "name type" text for each column in table order, so a comparison covers names, types
// and order at once. Without a solves table the list is empty.
QStringList Layout(const QString& Path)
{
    return Sql(Path, {QStringLiteral("SELECT name || ' ' || type FROM pragma_table_info('solves')")});
}

// SQLite keeps user_version as a number in the file itself, 0 until somebody sets it.
int Version(const QString& Path) { return Sql(Path, {QStringLiteral("PRAGMA user_version")}).value(0).toInt(); }

// A file that cannot be opened gives empty bytes, the same as an empty file does.
QByteArray Bytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Opening with WriteOnly cuts off whatever the file held before, so Bytes becomes its whole
// content. The folder has to exist already.
void Write(const QString& Path, const QByteArray& Bytes)
{
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly) || File.write(Bytes) != Bytes.size())
        qFatal("cannot write %s", qPrintable(Path));
}

// The files set aside in Folder.
QStringList Aside(const QString& Folder)
{
    // Sorted by name for a steady order. A folder that does not exist gives an empty list.
    return QDir(Folder).entryList({QStringLiteral("records.sqlite.unreadable-*")}, QDir::Files, QDir::Name);
}

// The order counts, since Layout() lists columns as the table has them. The columns shows and
// assisted stand last, where ALTER TABLE ADD COLUMN would put them, so a file brought up from
// FirstLayout can match a new one exactly.
const QStringList CurrentLayout = {
    QStringLiteral("id INTEGER"),     QStringLiteral("finished TEXT"), QStringLiteral("puzzle TEXT"),
    QStringLiteral("name TEXT"),      QStringLiteral("grade TEXT"),    QStringLiteral("width INTEGER"),
    QStringLiteral("height INTEGER"), QStringLiteral("seconds REAL"),  QStringLiteral("hints INTEGER"),
    QStringLiteral("checks INTEGER"), QStringLiteral("shows INTEGER"), QStringLiteral("assisted INTEGER")};

// The first layout, before the "Show me" count and the mark of help.
const QString FirstLayout = QStringLiteral(
    "CREATE TABLE solves(id INTEGER PRIMARY KEY, finished TEXT, puzzle TEXT, name TEXT, grade TEXT, width INTEGER, "
    "height INTEGER, seconds REAL, hints INTEGER, checks INTEGER)");

} // namespace

// Each test works on a real file below one temporary folder. Most open a TRecordBook there and
// then look at the same file through Sql() and its helpers, so that what the book says is checked
// against what the disk holds.
class RecordBookTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;
    // The folder handed to the book. It does not exist when a test begins; a test that puts a file
    // there first has to make it.
    QString Folder;
    // Where the book is expected to keep its file; ANewFileHasTheLayoutAndVersion compares it with
    // Path().
    QString File;

private slots:
    // Qt Test calls this before every test function and before every data row, so no row sees the
    // file of the one before it.
    void init()
    {
        QVERIFY(Dir.isValid());
        Folder = Dir.path() + QStringLiteral("/data/Skerrow");  // made by the book
        File = Folder + QStringLiteral("/records.sqlite");
        // The whole folder goes, not just the file, which also clears away files set aside and
        // journals. Otherwise the counts of Aside() would grow from row to row.
        QDir(Folder).removeRecursively();
    }

    // Opening the book is enough to make the folder, the file, the table and the version. The
    // helpers read them through a second connection while the book is still open.
    void ANewFileHasTheLayoutAndVersion()
    {
        TRecordBook Book(Folder);
        QVERIFY(Book.Ready());
        QCOMPARE(Book.News(), QString());
        QCOMPARE(Book.Path(), File);
        QCOMPARE(Layout(File), CurrentLayout);
        QCOMPARE(Version(File), TRecordBook::Version);
        QCOMPARE(Rows(File), QStringList());
    }

    // The first column is a line as test::Solves reads it, the second the row that Rows() has to
    // return for it.
    void ASolveIsOneRowWithItsFields_data()
    {
        QTest::addColumn<QString>("solve");
        QTest::addColumn<QString>("row");
        // Finished at 11:15:30 an hour east of UTC, which is 10:15:30 UTC.
        QTest::newRow("unassisted") << "2026-12-24T11:15:30+01:00 | Medium | 10x10 | 192.4 | - | Medium #48213"
                                    << "1 | 2026-12-24T10:15:30Z | 10x10:code-of-1 | Medium #48213 | Medium | 10 | 10 | 192.4 | 0 | 0 | 0 | 0";
        // The counts land in the order hints, checks, shows: "h2 c1 s3" becomes 2 | 1 | 3, and the
        // last column is 1 because there was help.
        QTest::newRow("with hints, checks and Show me")
            << "2026-12-24T10:15:30Z | Hard | 10x10 | 600 | h2 c1 s3 | Hard #7"
            << "1 | 2026-12-24T10:15:30Z | 10x10:code-of-1 | Hard #7 | Hard | 10 | 10 | 600 | 2 | 1 | 3 | 1";
        // One check without any hint is enough to mark the solve as assisted.
        QTest::newRow("a single check") << "2026-12-24T10:15:30Z | Easy | 10x10 | 60 | c1 | Easy #1"
                                        << "1 | 2026-12-24T10:15:30Z | 10x10:code-of-1 | Easy #1 | Easy | 10 | 10 | 60 | 0 | 1 | 0 | 1";
        // Here all three counts stay 0 and only the last column tells of the help, so it cannot be
        // worked out from the counts alone.
        QTest::newRow("help the counts do not show") << "2026-12-24T10:15:30Z | Easy | 10x10 | 60 | a | Easy #1"
                                                     << "1 | 2026-12-24T10:15:30Z | 10x10:code-of-1 | Easy #1 | Easy | 10 | 10 | 60 | 0 | 0 | 0 | 1";
        // A missing grade is stored as NULL, not as an empty text. The unequal sides show that
        // width 8 comes before height 12.
        QTest::newRow("no grade, another size") << "2026-12-24T10:15:30Z | - | 8x12 | 75.25 | - | Puzzle 202"
                                                << "1 | 2026-12-24T10:15:30Z | 8x12:code-of-1 | Puzzle 202 | NULL | 8 | 12 | 75.25 | 0 | 0 | 0 | 0";
    }

    void ASolveIsOneRowWithItsFields()
    {
        QFETCH(QString, solve);
        QFETCH(QString, row);
        {
            // The book is closed at the end of this block, so the row compared below is what
            // remains on disk without it.
            TRecordBook Book(Folder);
            const TWritten Written = Book.Add(test::Solves(solve.toUtf8().constData()).front());
            QVERIFY2(Written.Written, qPrintable(Written.Problem));
            QCOMPARE(Written.Problem, QString());
        }
        QCOMPARE(Rows(File), QStringList{row});
    }

    // Follows five solves through Add, then reads them back through the same book and through a
    // second one on the same file.
    void EachSolveAddsARowAndReadsBack()
    {
        const QList<TSolve> Solves = test::Solves(R"(
            2026-12-20T09:00:00Z | Medium | 10x10 | 200 | -  | Medium #1
            2026-12-21T09:00:00Z | Medium | 10x10 | 150 | -  | Medium #2
            2026-12-22T09:00:00Z | Medium | 10x10 | 100 | h1 | Medium #3
            2026-12-23T09:00:00Z | Medium | 10x10 | 160 | -  | Medium #4
            2026-12-24T09:00:00Z | Medium | 10x10 | 140 | -  | Medium #5
        )");
        TRecordBook Book(Folder);
        QStringList Lines;
        // Each line is judged against the rows already in the file. 200 is the first and 150 beats
        // it; 100 had a hint and gets no line; 160 is slower than 150; 140 beats 150, although the
        // assisted 100 is lower still.
        for (const TSolve& Solve : Solves)
            Lines.append(Book.Add(Solve).BestLine);
        // The best so far counts only unassisted solves of the file.
        QCOMPARE(Lines, (QStringList{QStringLiteral("A new best for Medium 10 × 10: 3:20"), QStringLiteral("A new best for Medium 10 × 10: 2:30"),
                                     QString(), QString(), QStringLiteral("A new best for Medium 10 × 10: 2:20")}));
        QCOMPARE(Rows(File).size(), 5);

        QString Problem;
        const QList<TSolve> Read = Book.Solves(&Problem);
        QCOMPARE(Problem, QString());
        QCOMPARE(Read.size(), Solves.size());
        for (qsizetype Index = 0; Index < Read.size(); ++Index) {
            QCOMPARE(Read[Index].Finished, Solves[Index].Finished);
            // Two QDateTime values are equal when they mean the same moment, even in different
            // zones, so the comparison above would accept local time. This one insists on UTC.
            QCOMPARE(Read[Index].Finished.timeSpec(), Qt::UTC);
            QCOMPARE(Read[Index].Name, Solves[Index].Name);
            QCOMPARE(Read[Index].Puzzle, Solves[Index].Puzzle);
            QCOMPARE(Read[Index].Seconds, Solves[Index].Seconds);
            QCOMPARE(Read[Index].Hints, Solves[Index].Hints);
            // Compared with UsedHelp() of the solve that went in, not with its Assisted field:
            // Medium #3 only carries a hint count, and still has to come back marked.
            QCOMPARE(Read[Index].Assisted, Solves[Index].UsedHelp());
        }

        // A second book on the same file, as another window would have, sees them and adds to them.
        TRecordBook Other(Folder);
        QCOMPARE(Other.Solves().size(), 5);
        // The solve added again took 200 seconds, slower than the 140 which the first book wrote,
        // so the second book has no new best to tell.
        QCOMPARE(Other.Add(Solves.front()).BestLine, QString());
        // The first book counts the row added by the other, so Solves() has to read the file each
        // time and not repeat an earlier list.
        QCOMPARE(Book.Solves().size(), 6);
    }

    // The file is brought up in place: the old rows keep their ids and values, the two missing
    // columns are filled in, and nothing is set aside.
    void AnOlderLayoutIsBroughtUpToDate()
    {
        QDir().mkpath(Folder);
        Sql(File, {FirstLayout,
                   QStringLiteral("INSERT INTO solves VALUES (1, '2026-12-01T10:00:00Z', 'c1', 'Easy #1', 'Easy', 10, 10, 95.5, 0, 0)"),
                   QStringLiteral("INSERT INTO solves VALUES (2, '2026-12-02T10:00:00Z', 'c2', 'Hard #2', 'Hard', 10, 10, 300, 2, 0)"),
                   QStringLiteral("INSERT INTO solves VALUES (3, '2026-12-03T10:00:00Z', 'c3', 'Puzzle 202', NULL, 10, 10, 80, 0, 1)"),
                   QStringLiteral("PRAGMA user_version = 1")});
        {
            TRecordBook Book(Folder);
            QVERIFY(Book.Ready());
            QCOMPARE(Book.News(), QString());
            QCOMPARE(Aside(Folder), QStringList());
            QCOMPARE(Version(File), TRecordBook::Version);
            QCOMPARE(Layout(File), CurrentLayout);
            // For old rows shows becomes 0, and assisted follows from the counts: 0 hints and 0
            // checks give 0, 2 hints give 1, and a single check gives 1.
            QCOMPARE(Rows(File), (QStringList{
                                     QStringLiteral("1 | 2026-12-01T10:00:00Z | c1 | Easy #1 | Easy | 10 | 10 | 95.5 | 0 | 0 | 0 | 0"),
                                     QStringLiteral("2 | 2026-12-02T10:00:00Z | c2 | Hard #2 | Hard | 10 | 10 | 300 | 2 | 0 | 0 | 1"),
                                     QStringLiteral("3 | 2026-12-03T10:00:00Z | c3 | Puzzle 202 | NULL | 10 | 10 | 80 | 0 | 1 | 0 | 1"),
                                 }));
            // The kept best of the old rows counts for the new ones.
            const TWritten Written = Book.Add(test::Solves("2026-12-24T10:00:00Z | Easy | 10x10 | 96 | - | Easy #9").front());
            QVERIFY(Written.Written);
            // The new solve took 96 seconds and the old unassisted row 95.5, so there is no new
            // best.
            QCOMPARE(Written.BestLine, QString());
        }
        // Opened again, there is nothing left to do.
        TRecordBook Again(Folder);
        QVERIFY(Again.Ready());
        // The three old rows and the one added above, so opening a second time neither repeats nor
        // loses any.
        QCOMPARE(Again.Solves().size(), 4);
    }

    // To SQLite a file of no bytes is a valid database without tables, so it is laid out like a
    // missing one instead of being set aside.
    void AnEmptyFileIsBegunAsNew()
    {
        QDir().mkpath(Folder);
        Write(File, QByteArray());
        TRecordBook Book(Folder);
        QVERIFY(Book.Ready());
        QCOMPARE(Book.News(), QString());
        QCOMPARE(Layout(File), CurrentLayout);
        QCOMPARE(Aside(Folder), QStringList());
    }

    // The first column picks the branch that spoils the file, the second is a part of the reason
    // the news has to give.
    void ADamagedFileIsSetAsideAndNewOnesBegun_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("why");
        QTest::newRow("not a database") << "text" << "file is not a database";
        // The reason is left open here. Every text contains the empty one, so this row checks only
        // how the news begins and ends.
        QTest::newRow("pages overwritten") << "pages" << "";
        QTest::newRow("tables of another program") << "foreign" << "it holds tables Skerrow did not make";
        QTest::newRow("a column missing") << "column" << "its table is not the one Skerrow lays out";
        QTest::newRow("an older version without its table") << "notable" << "it cannot be brought up from version 1";
        QTest::newRow("an older version of another layout") << "oldlayout" << "it cannot be brought up from version 1";
        QTest::newRow("a version below 0") << "negative" << "its version is none Skerrow knows";
    }

    // Whatever the damage, the outcome has to be the same: one file set aside with its bytes
    // unchanged, news that names it and says why, and a fresh file that takes solves at once.
    void ADamagedFileIsSetAsideAndNewOnesBegun()
    {
        QFETCH(QString, damage);
        QFETCH(QString, why);
        QDir().mkpath(Folder);
        if (damage == QLatin1String("text")) {
            Write(File, "These are not the records you are looking for.\n");
        } else if (damage == QLatin1String("pages")) {
            {
                // A real file is made first, and the book closed again, before its bytes are
                // changed.
                TRecordBook Book(Folder);
                TSolve Long = test::Solves("2026-12-24T10:00:00Z | Easy | 10x10 | 60 | - | Easy #1").front();
                // Long names fill pages quickly: 50 rows of 2000 characters make about 100,000
                // bytes, well above the 8 * 4096 = 32,768 asked for below.
                Long.Name = QString(2000, QLatin1Char('x'));
                for (int Copy = 0; Copy < 50; ++Copy)
                    QVERIFY(Book.Add(Long).Written);
            }
            QByteArray Damaged = Bytes(File);
            QVERIFY(Damaged.size() > 8 * 4096);
            // Starts at the second page. The first one, with the file header and the table
            // definitions, stays whole, so the file still passes for a database and the damage
            // shows only when later pages are read.
            for (qsizetype At = 4096; At < Damaged.size(); At += 4096)
                Damaged.replace(At, 64, QByteArray(64, '\xa5'));
            Write(File, Damaged);
        } else if (damage == QLatin1String("foreign")) {
            // The version is still 0, as in a new file, so only the foreign table tells the two
            // apart.
            Sql(File, {QStringLiteral("CREATE TABLE recipes(name TEXT)"), QStringLiteral("INSERT INTO recipes VALUES ('soup')")});
        } else if (damage == QLatin1String("column")) {
            // Gives its version as 2 but lacks the assisted column, so the version alone is not
            // enough to accept a file.
            Sql(File, {FirstLayout, QStringLiteral("ALTER TABLE solves ADD COLUMN shows INTEGER"), QStringLiteral("PRAGMA user_version = 2")});
        } else if (damage == QLatin1String("notable")) {
            // Version 1 promises a solves table to bring up, and there is none.
            Sql(File, {QStringLiteral("CREATE TABLE other(x)"), QStringLiteral("PRAGMA user_version = 1")});
        } else if (damage == QLatin1String("oldlayout")) {
            // There is a solves table, but not with the columns of the first layout, so the step
            // up from version 1 has nothing it can build on.
            Sql(File, {QStringLiteral("CREATE TABLE solves(id INTEGER PRIMARY KEY, shows INTEGER)"), QStringLiteral("PRAGMA user_version = 1")});
        } else if (damage == QLatin1String("negative")) {
            // SQLite takes a negative user_version, so such a file can really exist.
            Sql(File, {FirstLayout, QStringLiteral("PRAGMA user_version = -3")});
        }
        // Taken before the book opens the file, to compare with the file set aside afterwards,
        // byte for byte.
        const QByteArray Before = Bytes(File);

        TRecordBook Book(Folder);
        QVERIFY(Book.Ready());
        const QStringList SetAside = Aside(Folder);
        QCOMPARE(SetAside.size(), 1);
        QVERIFY2(Book.News().startsWith(QStringLiteral("The records could not be read (")), qPrintable(Book.News()));
        QVERIFY2(Book.News().contains(why), qPrintable(Book.News()));
        // The name comes from the folder, so the news has to name the file that is really there.
        QVERIFY2(Book.News().endsWith(QStringLiteral("they were set aside as %1, and new ones begun.").arg(SetAside.front())),
                 qPrintable(Book.News()));
        QCOMPARE(Bytes(Folder + QLatin1Char('/') + SetAside.front()), Before);
        QCOMPARE(Layout(File), CurrentLayout);
        QCOMPARE(Rows(File), QStringList());
        QVERIFY(Book.Add(test::Solves("2026-12-24T10:00:00Z | Easy | 10x10 | 60 | - | Easy #1").front()).Written);
        QCOMPARE(Rows(File).size(), 1);
    }

    // The name for a file set aside carries the time only to the second, so two in quick
    // succession would clash without a further number. Should the second change in between, the
    // names differ anyway and the test still holds.
    void SetAsideTwiceInOneSecondKeepsBoth()
    {
        QDir().mkpath(Folder);
        Write(File, "first damaged file");
        { TRecordBook Book(Folder); }
        // Written over the fresh file that the first book has just begun, once that book is
        // closed.
        Write(File, "second damaged file");
        { TRecordBook Book(Folder); }
        const QStringList SetAside = Aside(Folder);
        QCOMPARE(SetAside.size(), 2);
        QStringList Kept;
        for (const QString& Name : SetAside)
            Kept.append(QString::fromLatin1(Bytes(Folder + QLatin1Char('/') + Name)));
        // Which of the two names belongs to which file does not matter, only that both contents
        // survive.
        Kept.sort();
        QCOMPARE(Kept, (QStringList{QStringLiteral("first damaged file"), QStringLiteral("second damaged file")}));
    }

    // The moment is passed in, so the name does not depend on the clock: 10:15 on 24 December 2026
    // becomes 20261224-101500.
    void AFreeNameForWhatIsSetAside()
    {
        QDir().mkpath(Folder);
        const QDateTime When(QDate(2026, 12, 24), QTime(10, 15));
        const QString Base = File + QStringLiteral(".unreadable-20261224-101500");
        QCOMPARE(FreeAsideName(File, When), Base);
        Write(Base, "taken");
        QCOMPARE(FreeAsideName(File, When), Base + QStringLiteral("-2"));
        // The name ending in -2 is itself free, but SQLite takes a file with "-wal" after a
        // database's name for its journal. A file set aside under that name would be paired with a
        // journal not its own, so the next number is used.
        Write(Base + QStringLiteral("-2-wal"), "a journal takes its name too");
        QCOMPARE(FreeAsideName(File, When), Base + QStringLiteral("-3"));
    }

    void ALaterVersionIsLeftAlone()
    {
        QDir().mkpath(Folder);
        // The table has the first layout, which the current version does not accept as it is. The
        // news still speaks of a newer Skerrow, so the version has to be looked at before the
        // columns.
        Sql(File, {FirstLayout, QStringLiteral("PRAGMA user_version = 7")});
        const QByteArray Before = Bytes(File);
        TRecordBook Book(Folder);
        QVERIFY(!Book.Ready());
        QCOMPARE(Book.News(), QStringLiteral("The records were written by a newer Skerrow: they are left as they are, and no solve is recorded."));
        const TWritten Written = Book.Add(test::Solves("2026-12-24T10:00:00Z | Easy | 10x10 | 60 | - | Easy #1").front());
        QVERIFY(!Written.Written);
        QCOMPARE(Written.Problem, QStringLiteral("This solve was not recorded: the records were written by a newer Skerrow."));
        // Neither opening the book nor the refused Add may change a single byte.
        QCOMPARE(Bytes(File), Before);
        QCOMPARE(Aside(Folder), QStringList());
    }

    void AWriteThatFailsWritesNothingAndSaysWhy()
    {
        {
            // The book makes the table first, since a trigger can only be put on a table that
            // exists.
            TRecordBook Book(Folder);
            QVERIFY(Book.Add(test::Solves("2026-12-20T10:00:00Z | Easy | 10x10 | 60 | - | Easy #1").front()).Written);
        }
        // The disk refusing the row, as SQLite would tell it.
        Sql(File, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON solves BEGIN SELECT RAISE(ABORT, 'no room left'); END")});
        TRecordBook Book(Folder);
        // The trigger does not stand in the way of opening, so the failure comes only with the
        // insert.
        QVERIFY(Book.Ready());
        // With 30 seconds against 60 this would be a new best. The empty BestLine below shows that
        // a solve which is not written is not announced either.
        const TWritten Written = Book.Add(test::Solves("2026-12-24T10:00:00Z | Easy | 10x10 | 30 | - | Easy #2").front());
        QVERIFY(!Written.Written);
        QCOMPARE(Written.BestLine, QString());
        // The words in brackets are the message given to RAISE, passed on as SQLite reports it.
        QCOMPARE(Written.Problem, QStringLiteral("This solve could not be recorded (no room left)."));
        QCOMPARE(Rows(File).size(), 1);
        // And the book goes on: once the file takes rows again, the next solve is written.
        Sql(File, {QStringLiteral("DROP TRIGGER refuse")});
        // The same book as before, not opened again. A write left unfinished by the failed Add
        // would have kept the file locked against the DROP above.
        QVERIFY(Book.Add(test::Solves("2026-12-24T11:00:00Z | Easy | 10x10 | 30 | - | Easy #3").front()).Written);
        QCOMPARE(Rows(File).size(), 2);
    }

    void NoFolderNoRecords()
    {
        QDir().mkpath(Dir.path());
        // No folder can be made below a plain file, whatever rights the user has, so this fails
        // the same way everywhere.
        Write(Dir.path() + QStringLiteral("/plain-file"), "a file where the folder should be");
        TRecordBook Book(Dir.path() + QStringLiteral("/plain-file/Skerrow"));
        QVERIFY(!Book.Ready());
        QVERIFY2(Book.News().startsWith(QStringLiteral("Solves cannot be recorded: the folder ")), qPrintable(Book.News()));
        QVERIFY(!Book.Add(TSolve{}).Written);

        // Braces, because with round brackets C++ would read the line as the declaration of a
        // function named None.
        TRecordBook None{QString()};
        QVERIFY(!None.Ready());
        QCOMPARE(None.Add(TSolve{}).Problem, QStringLiteral("This solve was not recorded: no folder is given for them."));
        // An empty folder must not turn into a relative path, which would leave a file in the
        // working directory.
        QVERIFY(!QFileInfo::exists(QStringLiteral("records.sqlite")));
    }
};

// Needs no display: the book works without widgets, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(RecordBookTest)
#include "RecordBookTest.moc"

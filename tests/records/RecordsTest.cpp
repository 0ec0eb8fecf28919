// The records as the window uses them: nothing of them loads before their first use, a solve is
// written on their own thread and answered on the window's, the writes asked for are done before
// they go, and a missing module or a damaged file is told, never waited on. The test loads the
// module built beside the program and links no Qt SQL of its own.
#include "Fixture.h"

#include "records/Records.h"
#include "records/RecordsModule.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace skerrow;

namespace {

// The build passes the path in, so the tests load the module just built and not an installed one.
const QString Module = QStringLiteral(SKERROW_RECORDS_MODULE);

// The process has a library of that name mapped.
bool Loaded(const char* Name)
{
    // Linux lists here the files mapped into the process, loaded libraries among them, so this
    // test runs only where /proc exists.
    QFile Maps(QStringLiteral("/proc/self/maps"));
    if (!Maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    // Looks for the name anywhere in the list, so "libQt6Sql" also finds the file with its version
    // at the end.
    return Maps.readAll().contains(Name);
}

TSolve Solve(const char* Line) { return test::Solves(Line).front(); }

// Reads the file through a book of its own straight from the module, not through TRecords, so a
// test can look at the rows after its TRecords is gone. Any failure ends the program.
QList<TSolve> Read(const QString& Folder)
{
    IRecordsModule* Records = TRecords::Module(Module);
    if (!Records)
        qFatal("no records module at %s", qPrintable(Module));
    QString Problem;
    const QList<TSolve> Solves = Records->OpenBook(Folder)->Solves(&Problem);
    if (!Problem.isEmpty())
        qFatal("%s", qPrintable(Problem));
    return Solves;
}

} // namespace

// The tests share one temporary folder and each takes a subfolder of its own, so nothing is
// cleared between them. Their order matters: a library once loaded may stay in the process, so the
// test for nothing being loaded has to run first.
class RecordsTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

private slots:
    // First, while nothing has loaded the module yet.
    void NothingLoadsBeforeTheFirstUse()
    {
        // Checked before any TRecords exists, to be sure that the test program itself did not
        // bring the libraries in.
        QVERIFY(!Loaded("libQt6Sql"));
        QVERIFY(!Loaded("skerrow-records"));
        const QString Folder = Dir.filePath(QStringLiteral("first"));
        TRecords Records(Folder, Module);
        QSignalSpy News(&Records, &TRecords::News);
        // Lets the event loop run once, so that anything the constructor had put off until later
        // would show in the checks below.
        QTest::qWait(0);
        QVERIFY(!Loaded("libQt6Sql"));
        QVERIFY(!Loaded("skerrow-records"));
        QVERIFY(!QFileInfo::exists(Folder));

        Records.Prepare();
        // The file is made on another thread, so the test asks again until it is there instead of
        // expecting it at once.
        QTRY_VERIFY(QFileInfo::exists(Folder + QStringLiteral("/records.sqlite")));
        QTRY_VERIFY(Loaded("libQt6Sql"));
        QVERIFY(Loaded("skerrow-records"));
        QCOMPARE(News.count(), 0);
    }

    void ASolveIsWrittenAndAnsweredOnTheWindowsThread()
    {
        const QString Folder = Dir.filePath(QStringLiteral("written"));
        TRecords Records(Folder, Module);
        QSignalSpy Written(&Records, &TRecords::Written);
        QSignalSpy News(&Records, &TRecords::News);
        QList<QThread*> Threads;
        connect(&Records, &TRecords::Written, this, [&] { Threads.append(QThread::currentThread()); });

        Records.Add(Solve("2026-12-24T10:00:00Z | Medium | 10x10 | 200 | -  | Medium #1"));
        Records.Add(Solve("2026-12-24T11:00:00Z | Medium | 10x10 | 100 | h1 | Medium #2"));
        // Compared with the 200 of the first solve and not with the 100 of the second, which had a
        // hint, so 150 is a new best.
        Records.Add(Solve("2026-12-24T12:00:00Z | Medium | 10x10 | 150 | -  | Medium #3"));
        QTRY_COMPARE(Written.count(), 3);
        // The signal carries the line for a new best and then the problem. Both empty means that
        // the solve was written and there is nothing to tell.
        QCOMPARE(Written[0], (QList<QVariant>{QStringLiteral("A new best for Medium 10 × 10: 3:20"), QString()}));
        QCOMPARE(Written[1], (QList<QVariant>{QString(), QString()}));
        QCOMPARE(Written[2], (QList<QVariant>{QStringLiteral("A new best for Medium 10 × 10: 2:30"), QString()}));
        QCOMPARE(Threads, (QList<QThread*>{qApp->thread(), qApp->thread(), qApp->thread()}));
        QCOMPARE(News.count(), 0);

        const QList<TSolve> Rows = Read(Folder);
        QCOMPARE(Rows.size(), 3);
        QCOMPARE(Rows[1].Name, QStringLiteral("Medium #2"));
        QVERIFY(Rows[1].Assisted);
        QVERIFY(!Rows[2].Assisted);
    }

    void TheWritesAskedForAreDoneBeforeItGoes()
    {
        const QString Folder = Dir.filePath(QStringLiteral("going"));
        {
            // Destroyed at the end of this block without the event loop having run, so the
            // destructor has to see all 25 writes through before it returns.
            TRecords Records(Folder, Module);
            // The counter hides the function of the same name, hence the :: in front of the call.
            for (int Solve = 1; Solve <= 25; ++Solve)
                Records.Add(::Solve("2026-12-24T10:00:00Z | Easy | 10x10 | 60 | - | Easy"));
        }
        QCOMPARE(Read(Folder).size(), 25);
    }

    void ADamagedFileIsToldOnce()
    {
        const QString Folder = Dir.filePath(QStringLiteral("damaged"));
        QVERIFY(QDir().mkpath(Folder));
        QFile Damaged(Folder + QStringLiteral("/records.sqlite"));
        QVERIFY(Damaged.open(QIODevice::WriteOnly));
        QVERIFY(Damaged.write("nothing like a database") > 0);
        // Closed so that the bytes are on disk before the records open the file.
        Damaged.close();

        TRecords Records(Folder, Module);
        QSignalSpy Written(&Records, &TRecords::Written);
        QSignalSpy News(&Records, &TRecords::News);
        Records.Add(Solve("2026-12-24T10:00:00Z | Easy | 10x10 | 60 | - | Easy #1"));
        Records.Add(Solve("2026-12-24T11:00:00Z | Easy | 10x10 | 50 | - | Easy #2"));
        QTRY_COMPARE(Written.count(), 2);
        // The news belongs to opening the file, not to each solve: two solves, but one message.
        QCOMPARE(News.count(), 1);
        QVERIFY2(News[0][0].toString().contains(QStringLiteral("set aside as records.sqlite.unreadable-")), qPrintable(News[0][0].toString()));
        // 50 beats the 60 of the first solve, so that one did go into the new file.
        QCOMPARE(Written[1], (QList<QVariant>{QStringLiteral("A new best for Easy 10 × 10: 0:50"), QString()}));
    }

    void AMissingModuleIsToldAndNothingWaits_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("why");
        QTest::newRow("no file") << Dir.filePath(QStringLiteral("nowhere/libskerrow-records.so"))
                                 << "the records module cannot be loaded (";
        // A plugin of Qt's own, of another kind.
        QTest::newRow("another plugin") << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/sqldrivers/libqsqlite.so")
                                        << "is not the records module of this Skerrow";
    }

    void AMissingModuleIsToldAndNothingWaits()
    {
        QFETCH(QString, module);
        QFETCH(QString, why);
        // Only this row depends on a file of the Qt installation; the other runs everywhere.
        if (QTest::currentDataTag() == QLatin1String("another plugin") && !QFileInfo::exists(module))
            QSKIP("Qt's SQLite driver is not installed");
        TRecords Records(Dir.filePath(QStringLiteral("missing")), module);
        QSignalSpy Written(&Records, &TRecords::Written);
        QSignalSpy News(&Records, &TRecords::News);
        Records.Add(Solve("2026-12-24T10:00:00Z | Easy | 10x10 | 60 | - | Easy #1"));
        QTRY_COMPARE(Written.count(), 1);
        // Each solve is answered even without a module, so a window that counts on an answer is
        // not left waiting. The cause itself comes as news.
        QCOMPARE(Written[0], (QList<QVariant>{QString(), QStringLiteral("This solve was not recorded: the records cannot be opened.")}));
        QCOMPARE(News.count(), 1);
        QVERIFY2(News[0][0].toString().startsWith(QStringLiteral("Solves cannot be recorded: ")), qPrintable(News[0][0].toString()));
        QVERIFY2(News[0][0].toString().contains(why), qPrintable(News[0][0].toString()));

        QWidget Parent;
        QCOMPARE(Records.OpenStatistics(&Parent), nullptr);
        // The window was asked for by the user, so the failure is told again, with a beginning of
        // its own.
        QCOMPARE(News.count(), 2);
        QVERIFY2(News[1][0].toString().startsWith(QStringLiteral("The statistics cannot be shown: ")), qPrintable(News[1][0].toString()));
    }

    // Having no folder is a choice and not a failure: the solve is answered with two empty texts
    // and there is no news, unlike with a missing module.
    void NoFolderKeepsNone()
    {
        TRecords Records(QString(), Module);
        QSignalSpy Written(&Records, &TRecords::Written);
        QSignalSpy News(&Records, &TRecords::News);
        Records.Add(Solve("2026-12-24T10:00:00Z | Easy | 10x10 | 60 | - | Easy #1"));
        QTRY_COMPARE(Written.count(), 1);
        QCOMPARE(Written[0], (QList<QVariant>{QString(), QString()}));
        QCOMPARE(News.count(), 0);
    }

    void OpensTheStatisticsWindow()
    {
        const QString Folder = Dir.filePath(QStringLiteral("statistics"));
        TRecords Records(Folder, Module);
        QSignalSpy Written(&Records, &TRecords::Written);
        TSolve Today = Solve("2026-12-24T10:00:00Z | Hard | 10x10 | 321 | - | Hard #7");
        // Replaces the date of the line, so the solve is from today whenever the test runs.
        Today.Finished = QDateTime::currentDateTimeUtc();
        Records.Add(Today);
        QTRY_COMPARE(Written.count(), 1);

        // Declared after Records and so destroyed before it, taking the statistics window, its
        // child, along while the records still exist.
        QWidget Parent;
        QDialog* Window = Records.OpenStatistics(&Parent);
        QVERIFY(Window);
        QCOMPARE(Window->parent(), &Parent);
        QCOMPARE(Window->windowTitle(), QStringLiteral("Statistics"));
        // Found by its object name, so renaming the table in the window breaks this test.
        auto* Groups = Window->findChild<QTableWidget*>(QStringLiteral("groups"));
        QVERIFY(Groups);
        QCOMPARE(Groups->rowCount(), 1);
        QCOMPARE(Groups->item(0, 0)->text(), QStringLiteral("Hard 10 × 10"));
        // 321 seconds are 5 minutes and 21 seconds.
        QCOMPARE(Groups->item(0, 3)->text(), QStringLiteral("5:21"));
    }
};

// The tests make widgets, so they need a full QApplication, unlike the other two test programs.
QTEST_MAIN(RecordsTest)
#include "RecordsTest.moc"

// The records through the real window: a solve played with real clicks writes one row with its
// fields, help on the way marks it assisted, a new best time joins the congratulation on a line of
// its own, Game ▸ Statistics… shows the solves, and Game ▸ Daily puzzle plays the day's puzzle.
// The rows are read back from the file with Qt's SQL driver, apart from the program's own reader.
#include "FormDriver.h"
#include "TestMain.h"

#include "engine/PuzzleCode.h"

#include <QDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <memory>

using namespace skerrow;
using namespace skerrow::test;

namespace {

const QString Congratulation = QStringLiteral("Congratulations!\nKeep up the good work and you will soon make Admiral!");

// A window over records of its own, its clock moved by hand, on 24 December 2026 unless told.
struct TRecordedWindow {
    explicit TRecordedWindow(QDateTime Wall = QDateTime(QDate(2026, 12, 24), QTime(10, 15, 30), Qt::UTC))
        : Folder(Dir.filePath("records"))
    {
        TOutside outside = Time->Outside();
        outside.Wall = [Wall] { return Wall; };
        outside.RecordsFolder = Folder;
        outside.RecordsModule = QStringLiteral(SKERROW_RECORDS_MODULE);
        Driver = std::make_unique<TFormDriver>(SampleCases(), TFormDriver::TShell::MainWindow, QString(), QString(),
                                               QString(), std::move(outside));
    }

    // Every row of the table, in the order written: finished | puzzle | name | grade | size |
    // seconds | hints checks shows | assisted.
    QStringList Rows() const
    {
        QStringList rows;
        const QString file = Folder + "/records.sqlite";
        if (!QFileInfo::exists(file))
            return rows;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "test-reader");
            db.setDatabaseName(file);
            db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
            if (!db.open())
                qFatal("cannot open %s: %s", qPrintable(file), qPrintable(db.lastError().text()));
            QSqlQuery query(db);
            if (!query.exec("SELECT finished, puzzle, name, grade, width, height, seconds, hints, checks, shows, "
                            "assisted FROM solves ORDER BY id"))
                qFatal("cannot read the solves: %s", qPrintable(query.lastError().text()));
            while (query.next()) {
                const QString grade = query.value(3).isNull() ? "NULL" : query.value(3).toString();
                rows << QString("%1 | %2 | %3 | %4 | %5x%6 | %7 | %8 %9 %10 | %11")
                            .arg(query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), grade)
                            .arg(query.value(4).toInt())
                            .arg(query.value(5).toInt())
                            .arg(query.value(6).toDouble())
                            .arg(query.value(7).toInt())
                            .arg(query.value(8).toInt())
                            .arg(query.value(9).toInt())
                            .arg(query.value(10).toInt());
            }
        }
        QSqlDatabase::removeDatabase("test-reader");
        return rows;
    }

    // Places every ship of the solution with real clicks, Seconds passing on the clock first.
    bool Solve(double Seconds)
    {
        if (!Driver->Activate())
            return false;
        Time->Pass(Seconds);
        for (const TMove& Ship : Driver->Form().Game().SolutionMoves())
            if (!Driver->Place(Ship))
                return false;
        return Driver->Puzzle().IsSolved();
    }

    // Another puzzle and back: the same puzzle played again from 0.
    void PlayAgain(int Case)
    {
        Driver->SelectCase(1 - Case);
        Driver->SelectCase(Case);
    }

    QTemporaryDir Dir;
    QString Folder;
    std::shared_ptr<TFakeTime> Time = std::make_shared<TFakeTime>();
    std::unique_ptr<TFormDriver> Driver;
};

const char Puzzle202[] = "10x10:2423201141/5112030512/tTzkM";

} // namespace

class SolveRecordTest : public QObject {
    Q_OBJECT
private slots:
    void ASolveIsWrittenWithItsHelp_data()
    {
        QTest::addColumn<QString>("help");
        QTest::addColumn<QString>("row");
        const QString start = QString("2026-12-24T10:15:30Z | %1 | Puzzle 202 | Medium | 10x10 | 95.5 | ").arg(Puzzle202);
        QTest::newRow("none") << "" << start + "0 0 0 | 0";
        QTest::newRow("a hint") << "hint" << start + "1 0 0 | 1";
        QTest::newRow("a check") << "check" << start + "0 1 0 | 1";
        // The game's own count of "Show me" starts again with the puzzle; the record's does not.
        QTest::newRow("Show me, then a restart") << "show" << start + "0 0 1 | 1";
    }
    void ASolveIsWrittenWithItsHelp()
    {
        QFETCH(QString, help);
        QFETCH(QString, row);
        TRecordedWindow window;
        TFormDriver& driver = *window.Driver;
        if (help == "hint") {
            QVERIFY(driver.Activate());
            driver.BoardGrid()->setFocus();
            driver.PressKeys(QKeySequence(Qt::Key_H));
            QCOMPARE(driver.Form().Game().HintsGiven(), 1);
        } else if (help == "check") {
            QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Check"));
        } else if (help == "show") {
            driver.ClickWidget(driver.ShowMeBtn());
            driver.ClickWidget(driver.DefcaseBtn());
            QCOMPARE(driver.Puzzle().State().ShowMeCount, 0);
        }
        QVERIFY(window.Solve(95.5));
        QCOMPARE(driver.Messages.value(0).left(Congratulation.size()), Congratulation);
        QTRY_COMPARE(window.Rows(), QStringList{row});
    }

    // One row for each solve: solving the same play again after taking a ship off writes none.
    void EachSolveIsWrittenOnce()
    {
        TRecordedWindow window;
        TFormDriver& driver = *window.Driver;
        QVERIFY(window.Solve(30));
        QTRY_COMPARE(window.Rows().size(), 1);
        const TMove last = driver.Form().Game().SolutionMoves().back();
        QVERIFY(!driver.DoubleClickSquare(last.Col, last.Row));
        QVERIFY(driver.Place(last));
        QCOMPARE(driver.Messages.size(), 2);  // congratulated again, as ever

        driver.SelectCase(1);
        QVERIFY(window.Solve(40));
        // Writes go in order: the one for Puzzle 229 comes after any other asked for before it.
        QTRY_COMPARE(window.Rows().size(), 2);
        QVERIFY(window.Rows()[0].contains("| Puzzle 202 |"));
        QVERIFY(window.Rows()[1].contains("| Puzzle 229 |"));
    }

    // The records open at the player's first move, not while the window merely shows.
    void TheRecordsOpenAtTheFirstMove()
    {
        TRecordedWindow window;
        TFormDriver& driver = *window.Driver;
        QTRY_VERIFY(driver.Main()->findChild<QWidget*>("Clock")->isVisible());  // the first paint is over
        QCoreApplication::processEvents();
        QVERIFY(!QFileInfo::exists(window.Folder));
        driver.ClickSquare(2, 8, "Battleship (Vertical)");
        QTRY_VERIFY(QFileInfo::exists(window.Folder + "/records.sqlite"));
    }

    // The congratulation's lines stay as they are; a new best time comes on a third line.
    void ANewBestTimeJoinsTheCongratulation()
    {
        TRecordedWindow window;
        TFormDriver& driver = *window.Driver;
        QSignalSpy status(driver.Main()->statusBar(), &QStatusBar::messageChanged);
        // The test holds each box until what it waits for has come.
        driver.HoldMessage = [](const QString& Text) { return !Text.contains("A new best"); };
        QVERIFY(window.Solve(95));
        QCOMPARE(driver.Messages, QStringList{Congratulation + "\nA new best for Medium 10 × 10: 1:35"});

        window.PlayAgain(0);
        driver.HoldMessage = [&window](const QString&) { return window.Rows().size() < 2; };
        QVERIFY(window.Solve(120));
        QCOMPARE(driver.Messages.value(1), Congratulation);

        window.PlayAgain(0);
        driver.HoldMessage = [](const QString& Text) { return !Text.contains("A new best"); };
        QVERIFY(window.Solve(60));
        QCOMPARE(driver.Messages.value(2), Congratulation + "\nA new best for Medium 10 × 10: 1:00");
        // The slower solve told no best time anywhere, not even after its box closed.
        for (const QList<QVariant>& message : status)
            QVERIFY2(!message.value(0).toString().contains("A new best"), qPrintable(message.value(0).toString()));
        QCOMPARE(window.Rows().size(), 3);
    }

    void TheStatisticsShowTheSolves()
    {
        TRecordedWindow window;
        TFormDriver& driver = *window.Driver;
        QVERIFY(window.Solve(95));
        QTRY_COMPARE(window.Rows().size(), 1);
        const auto shown = [&] {
            QList<QDialog*> open;
            for (QDialog* dialog : driver.Main()->findChildren<QDialog*>())
                if (dialog->isVisible() && dialog->findChild<QTableWidget*>())
                    open << dialog;
            return open;
        };
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Statistics…"));
        QTRY_COMPARE(shown().size(), 1);
        QStringList cells;
        for (const QTableWidget* table : shown().front()->findChildren<QTableWidget*>())
            for (int r = 0; r < table->rowCount(); ++r)
                for (int c = 0; c < table->columnCount(); ++c)
                    if (const QTableWidgetItem* item = table->item(r, c))
                        cells << item->text();
        QVERIFY2(cells.contains("Puzzle 202"), qPrintable(cells.join(" | ")));
        QVERIFY2(cells.contains("1:35"), qPrintable(cells.join(" | ")));
        // Asked again, the window opens afresh: still one.
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Statistics…"));
        QTRY_COMPARE(shown().size(), 1);
    }

    void TheDailyPuzzleIsTheDaysOwn_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("code");
        QTest::newRow("Medium, 24 December 2026")
            << "Medium" << QDate(2026, 12, 24) << "10x10:2312224130/1105061312/aTzxSoTaOlOkW";
        QTest::newRow("Expert, 1 January 2027") << "Expert" << QDate(2027, 1, 1) << "10x10:1241042213/2221142141/oBcOzqO";
    }
    void TheDailyPuzzleIsTheDaysOwn()
    {
        QFETCH(QString, grade);
        QFETCH(QDate, day);
        QFETCH(QString, code);
        TRecordedWindow window(QDateTime(day, QTime(23, 59, 0)));
        TFormDriver& driver = *window.Driver;
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), "Daily puzzle", grade));
        const QString name = QString("Daily %1 %2").arg(grade, day.toString(Qt::ISODate));
        QTRY_COMPARE(driver.NameLbl()->text(), name);
        QCOMPARE(QString::fromStdString(PuzzleCode(*driver.Puzzle().Definition())), code);
        QCOMPARE(driver.StatusText(), name + ": " + grade);
        QCOMPARE(driver.CasesGrp()->ItemIndex(), -1);

        QVERIFY(window.Solve(200));
        QTRY_COMPARE(window.Rows().size(), 1);
        QVERIFY2(window.Rows()[0].contains(QString("| %1 | %2 | %3 | 10x10 | 200 | 0 0 0 | 0").arg(code, name, grade)),
                 qPrintable(window.Rows()[0]));
    }
};

SKERROW_TEST_MAIN(SolveRecordTest)
#include "SolveRecordTest.moc"

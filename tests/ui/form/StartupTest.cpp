// The window after start-up, the sample cases and the footer link.
#include "FormDriver.h"
#include "TestMain.h"

#include "AppInfo.h"
#include "ui/Controls.h"
#include "ui/draw/StringGrid.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace skerrow;
using namespace skerrow::test;

// Catches the URLs the footer asks the desktop to open.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    // Handlers set on QDesktopServices hold for the whole process: while this object lives, an
    // openUrl call for either scheme lands in Open and no browser starts.
    TUrlCatcher()
    {
        // The slot is looked up by its name at run time, so Open has to stay a slot that takes a
        // QUrl; renaming it would still compile.
        QDesktopServices::setUrlHandler("https", this, "Open");
        QDesktopServices::setUrlHandler("http", this, "Open");
    }
    ~TUrlCatcher() override
    {
        // Given back so that later tests in the same run do not have their links sent to an object
        // that is gone.
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    // Kept in the order asked for, repeats included, so comparing the whole list also shows that
    // one click opened one page.
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& Url) { Opened << Url; }
};

// Counts the paints of a widget.
class TPaintCount : public QObject {
public:
    // The filter sits on the watched widget alone; paints of its child widgets are not counted.
    explicit TPaintCount(QWidget* Watched) { Watched->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override
    {
        // The comparison adds 1 for a paint event and 0 for any other.
        Paints += Event->type() == QEvent::Paint;
        // False passes the event on; true would swallow the paint being counted.
        return false;
    }
};

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void StartsWithTheFirstCase()
    {
        TFormDriver driver;
        TForm1& form = driver.Form();
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
        QCOMPARE(driver.CasesGrp()->ItemIndex(), 0);
        QVERIFY(driver.CheckBox1()->isChecked());
        // Cells are addressed column first, then row: this is column 1, row 3. Column 0 holds the
        // row numbers, so the next line reads row 1 as 5 in total, 0 displayed.
        QCOMPARE(form.Puzzle().Cell(1, 3), std::string("?VF"));
        QCOMPARE(form.Puzzle().Cell(0, 1), std::string("5/0"));
        QCOMPARE(driver.ShipGrid()->ColWidth(1), 50);
        QCOMPARE(driver.ShipGrid()->ColWidth(2), 50);
        // Column 0 starts at 90 and only ever grows to fit a class name.
        QVERIFY(driver.ShipGrid()->ColWidth(0) >= 90);
        QCOMPARE(driver.ShipGrid()->ColWidth(3), 30);
    }

    void ShowsTheStoredTexts()
    {
        TFormDriver driver;
        TForm1& form = driver.Form();
        QCOMPARE(form.windowTitle(), QString("Skerrow  V2.0"));
        QCOMPARE(driver.CasesGrp()->title(), QString("Sample pruzzles"));
        QCOMPARE(driver.CheckBox1()->text(), QString("Show unavailable squares. "));
        QCOMPARE(driver.DefcaseBtn()->text(), QString("Reload selected case"));
        QCOMPARE(driver.ShowMeBtn()->toolTip(), QString("Display solution (longer for each click)"));
        QCOMPARE(driver.Label2()->text(), QString("Numbers are Total / Displayed for each row & column"));
        QVERIFY(driver.StaticText1()->text().contains(QString::fromLatin1(appinfo::HomePage)));
        const QStringList memo = driver.Memo1()->toPlainText().split('\n');
        QCOMPARE(memo.size(), 27);
        for (int emptyLine : {5, 14, 18, 22})
            QVERIFY2(memo[emptyLine - 1].isEmpty(), qPrintable(QString::number(emptyLine)));
        QCOMPARE(memo[14], QString("Ships may be positioned horizontally or vertically, but no two"));
        QCOMPARE(memo[20], QString("Double click a placed boat to remove it."));
        QCOMPARE(form.ShipsMenu()->actions().size(), 7);
        QCOMPARE(form.ShipsMenu()->actions()[1]->objectName(), QString("etc1"));
        QCOMPARE(form.ShipsMenu()->actions()[6]->text(), QString("Destroyer"));
    }

    void FooterFollowsTheWindowWidth()
    {
        TFormDriver driver;
        TForm1& form = driver.Form();
        form.resize(1000, 700);
        // The footer spans the new width at the bottom edge: 680 + 20 = 700. The board keeps its
        // place and ends at 224 + 345 = 569, clear of the footer.
        QCOMPARE(driver.StaticText1()->geometry(), QRect(0, 680, 1000, 20));
        QCOMPARE(driver.BoardGrid()->geometry(), QRect(416, 224, 345, 345));
    }

    void WorkAfterTheFirstPaintRunsOnce()
    {
        // A bare form instead of a TFormDriver, so that the counters can be connected before the
        // window is first shown.
        TForm1 form;
        const TPaintCount painted(&form);
        int runs = 0;
        bool loadedWhenRun = false;
        QObject::connect(&form, &TForm1::FirstPainted, [&] {
            ++runs;
            loadedWhenRun = form.findChild<QLabel*>("NameLbl")->text() == "Puzzle 202";
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The signal may come after the window is exposed, hence the wait instead of a plain
        // comparison.
        QTRY_COMPARE(runs, 1);
        QVERIFY(loadedWhenRun);
        // Painted again, and whatever the paint left to run has run: still once.
        const int paintsBefore = painted.Paints;
        // update() only schedules a paint, so the count is taken before it and waited on
        // afterwards.
        form.update();
        form.findChild<TStringGrid*>("BoardGrid")->Invalidate();
        QTRY_VERIFY(painted.Paints > paintsBefore);
        // Delivers whatever the second paint queued; without this a second run could still be
        // pending when the count is compared.
        QCoreApplication::processEvents();
        QCOMPARE(runs, 1);
    }

    void LaterActivationsLoadNothing()
    {
        TFormDriver driver;
        // The placed ship is the marker for the rest of the test: loading the case again would
        // take it off.
        QCOMPARE(driver.ClickSquare(2, 8, "Battleship (Vertical)").size() > 0, true);
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        driver.Form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&driver.Form()));
        // Hiding and showing is the second way back to the window, after losing and regaining
        // activation.
        driver.Form().hide();
        driver.Form().show();
        QVERIFY(QTest::qWaitForWindowExposed(&driver.Form()));
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));
    }

    void ChoosingAndReloadingCases()
    {
        TFormDriver driver;
        TForm1& form = driver.Form();
        driver.SelectCase(1);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 229"));
        QCOMPARE(form.Puzzle().Cell(2, 6), std::string("?HF"));

        driver.ClickSquare(2, 6, "Cruiser (Horizontal)");
        // The Cruiser covers two squares, so from column 2 it ends in column 3. That square is
        // empty in the case as loaded, which makes it the one to tell a reload by.
        QCOMPARE(form.Puzzle().Cell(3, 6), std::string("2HL"));
        driver.SelectCase(1);  // already selected: nothing happens
        QCOMPARE(form.Puzzle().Cell(3, 6), std::string("2HL"));

        driver.ClickWidget(driver.DefcaseBtn());
        QCOMPARE(form.Puzzle().Cell(2, 6), std::string("?HF"));
        QCOMPARE(form.Puzzle().Cell(3, 6), std::string(""));

        driver.SelectCase(0);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));
    }

    void FooterOpensTheHomePage()
    {
        // Declared before the driver, so the handlers are in place before the click and outlast
        // the window.
        TUrlCatcher urls;
        TFormDriver driver;
        const TPuzzleState before = driver.Puzzle().State();
        driver.ClickWidget(driver.StaticText1());
        QCOMPARE(urls.Opened, QList<QUrl>{QUrl(QString::fromLatin1(appinfo::HomePage))});
        QVERIFY(driver.Puzzle().State() == before);
    }

    void RunTimeErrorIsReportedAndChangesNothing()
    {
        // A second case that is missing, so loading it must fail.
        TFormDriver driver({SampleCases()[0], nullptr});
        // The error count belongs to the class and carries over between tests, so only its growth
        // is checked; the messages belong to this driver and start from none.
        const int errorsBefore = TApplication::ErrorsReported();
        const TPuzzleState before = driver.Puzzle().State();

        driver.SelectCase(1);
        QCOMPARE(TApplication::ErrorsReported(), errorsBefore + 1);
        QCOMPARE(driver.Messages.size(), 1);
        QVERIFY2(driver.Messages[0].startsWith("Run-time error: "), qPrintable(driver.Messages[0]));
        // The failed load must leave the whole state of the first case in place, not a half-loaded
        // second one.
        QVERIFY(driver.Puzzle().State() == before);
        QCOMPARE(driver.NameLbl()->text(), QString("Puzzle 202"));

        // The program goes on: the first case still plays.
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        // A vertical Battleship from row 8 covers rows 8, 9 and 10, so its last part is here.
        QCOMPARE(driver.Puzzle().Cell(2, 10), std::string("1VL"));
    }
};

// The main() made here creates the TApplication whose error count the run-time error test reads.
SKERROW_TEST_MAIN(StartupTest)
#include "StartupTest.moc"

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
    TUrlCatcher()
    {
        QDesktopServices::setUrlHandler("https", this, "Open");
        QDesktopServices::setUrlHandler("http", this, "Open");
    }
    ~TUrlCatcher() override
    {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& Url) { Opened << Url; }
};

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void StartsWithTheFirstCase()
    {
        TFormDriver driver;
        TForm1& form = driver.Form();
        QCOMPARE(form.NameLbl->text(), QString("Puzzle 202"));
        QCOMPARE(form.CasesGrp->ItemIndex(), 0);
        QVERIFY(form.CheckBox1->isChecked());
        QCOMPARE(form.Puzzle().Cell(1, 3), std::string("?VF"));
        QCOMPARE(form.Puzzle().Cell(0, 1), std::string("5/0"));
        QCOMPARE(form.ShipGrid->ColWidth(1), 50);
        QCOMPARE(form.ShipGrid->ColWidth(2), 50);
        // Column 0 starts at 90 and only ever grows to fit a class name.
        QVERIFY(form.ShipGrid->ColWidth(0) >= 90);
        QCOMPARE(form.ShipGrid->ColWidth(3), 30);
    }

    void ShowsTheStoredTexts()
    {
        TFormDriver driver;
        TForm1& form = driver.Form();
        QCOMPARE(form.windowTitle(), QString("Skerrow  V2.0"));
        QCOMPARE(form.CasesGrp->title(), QString("Sample pruzzles"));
        QCOMPARE(form.CheckBox1->text(), QString("Show unavailable squares. "));
        QCOMPARE(form.DefcaseBtn->text(), QString("Reload selected case"));
        QCOMPARE(form.ShowMeBtn->toolTip(), QString("Display solution (longer for each click)"));
        QCOMPARE(form.Label2->text(), QString("Numbers are Total / Displayed for each row & column"));
        QVERIFY(form.StaticText1->text().contains(QString::fromLatin1(appinfo::HomePage)));
        const QStringList memo = form.Memo1->toPlainText().split('\n');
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
        QCOMPARE(form.StaticText1->geometry(), QRect(0, 680, 1000, 20));
        QCOMPARE(form.BoardGrid->geometry(), QRect(416, 224, 345, 345));
    }

    void WorkAfterTheFirstPaintRunsOnce()
    {
        TForm1 form;
        int runs = 0;
        bool loadedWhenRun = false;
        form.OnFirstPainted = [&] {
            ++runs;
            loadedWhenRun = form.NameLbl->text() == "Puzzle 202";
        };
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTRY_COMPARE(runs, 1);
        QVERIFY(loadedWhenRun);
        form.update();
        form.BoardGrid->Invalidate();
        QTest::qWait(20);
        QCOMPARE(runs, 1);
    }

    void LaterActivationsLoadNothing()
    {
        TFormDriver driver;
        QCOMPARE(driver.ClickSquare(2, 8, "Battleship (Vertical)").size() > 0, true);
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));

        QWidget other;
        other.show();
        other.activateWindow();
        QTest::qWait(20);
        driver.Form().activateWindow();
        driver.Form().hide();
        driver.Form().show();
        QTest::qWait(20);
        QCOMPARE(driver.Puzzle().Cell(2, 8), std::string("1VF"));
    }

    void ChoosingAndReloadingCases()
    {
        TFormDriver driver;
        TForm1& form = driver.Form();
        driver.SelectCase(1);
        QCOMPARE(form.NameLbl->text(), QString("Puzzle 229"));
        QCOMPARE(form.Puzzle().Cell(2, 6), std::string("?HF"));

        driver.ClickSquare(2, 6, "Cruiser (Horizontal)");
        QCOMPARE(form.Puzzle().Cell(3, 6), std::string("2HL"));
        driver.SelectCase(1);  // already selected: nothing happens
        QCOMPARE(form.Puzzle().Cell(3, 6), std::string("2HL"));

        driver.ClickWidget(form.DefcaseBtn);
        QCOMPARE(form.Puzzle().Cell(2, 6), std::string("?HF"));
        QCOMPARE(form.Puzzle().Cell(3, 6), std::string(""));

        driver.SelectCase(0);
        QCOMPARE(form.NameLbl->text(), QString("Puzzle 202"));
    }

    void FooterOpensTheHomePage()
    {
        TUrlCatcher urls;
        TFormDriver driver;
        const TPuzzleState before = driver.Puzzle().State();
        driver.ClickWidget(driver.Form().StaticText1);
        QCOMPARE(urls.Opened, QList<QUrl>{QUrl(QString::fromLatin1(appinfo::HomePage))});
        QVERIFY(driver.Puzzle().State() == before);
    }

    void RunTimeErrorIsReportedAndChangesNothing()
    {
        // A second case the board cannot play (9 columns), so loading it must fail.
        TPuzzleData narrow = SampleCases()[1]->Data();
        narrow.Width = 9;
        narrow.ColTotals = {3, 1, 3, 2, 2, 2, 4, 2, 1};
        narrow.Solution.clear();
        TFormDriver driver({SampleCases()[0], MakePuzzle(narrow)});
        const int errorsBefore = TApplication::ErrorsReported();
        const TPuzzleState before = driver.Puzzle().State();

        driver.SelectCase(1);
        QCOMPARE(TApplication::ErrorsReported(), errorsBefore + 1);
        QCOMPARE(driver.Messages.size(), 1);
        QVERIFY2(driver.Messages[0].startsWith("Run-time error: "), qPrintable(driver.Messages[0]));
        QVERIFY(driver.Puzzle().State() == before);
        QCOMPARE(driver.Form().NameLbl->text(), QString("Puzzle 202"));

        // The program goes on: the first case still plays.
        QVERIFY(driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        QCOMPARE(driver.Puzzle().Cell(2, 10), std::string("1VL"));
    }
};

SKERROW_TEST_MAIN(StartupTest)
#include "StartupTest.moc"

// Game ▸ Print… and Game ▸ Export PDF… through the real menu and the real dialogs, answered as
// they open: the PDF the window writes equals the tool's for the same puzzles and choices, and
// reads back with poppler (pages, names, totals); the choices for a set of new puzzles reach the
// pages; the print preview shows them, and prints them through Qt's print dialog; a write that
// fails, or a print module that cannot load, says why; the choices are kept for the next run;
// the window plays on while the pages are made; in German and French the pages speak it.
#include "FormDriver.h"
#include "TestMain.h"

#include "engine/Lookup.h"
#include "model/Words.h"
#include "ui/Language.h"
#include "modules/ProgramModule.h"
#include "ui/print/PrintChoiceDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>

#include <functional>
#include <optional>

#include <sys/resource.h>

using namespace skerrow;
using namespace skerrow::test;

namespace {

// What the test chooses in the window's print dialog.
struct TAnswer {
    bool NewPuzzles = false;
    int Count = 1;
    QString Grade = QStringLiteral("Easy");
    QString Size = QStringLiteral("10 × 10");
    QString PerPage = QStringLiteral("1");
    bool Solutions = false;
    bool Letter = false;
    bool Cancel = false;
};

} // namespace

Q_DECLARE_METATYPE(TAnswer)

namespace {

void ClickButton(QAbstractButton* Button) { QTest::mouseClick(Button, Qt::LeftButton, {}, Button->rect().center()); }

void Choose(QComboBox* Box, const QString& Item)
{
    const int Index = Box->findText(Item);
    if (Index < 0)
        qFatal("no item '%s' in %s", qPrintable(Item), qPrintable(Box->objectName()));
    Box->setCurrentIndex(Index);
}

// Answers the dialogs that open while a menu item runs: the window's print dialog with the
// answer given (telling what it showed first), and the print preview with a job of the test's.
class TDialogs {
public:
    TDialogs()
    {
        Watch.setInterval(5);
        QObject::connect(&Watch, &QTimer::timeout, [this] { Look(); });
        Watch.start();
    }

    void AnswerChoice(const TAnswer& Answer)
    {
        Choice = Answer;
        Shown.reset();
    }
    // The choices the print dialog showed when it opened.
    std::optional<TPrintChoice> Shown;

    // The next print preview is handed to Job, which closes it.
    void InPreview(std::function<void(QPrintPreviewDialog&)> Job) { Preview = std::move(Job); }

    // The file dialog's questions answered yes here, as they were asked.
    QStringList Asked;

private:
    void Look()
    {
        QWidget* Modal = QApplication::activeModalWidget();
        if (auto* Dialog = dynamic_cast<TPrintChoiceDialog*>(Modal); Dialog && Choice) {
            const TAnswer Answer = *std::exchange(Choice, std::nullopt);
            Shown = Dialog->Choice();
            Fill(*Dialog, Answer);
        }
        // The file dialog asks before it replaces a file, in a box of its own.
        if (auto* Box = qobject_cast<QMessageBox*>(Modal); Box && qobject_cast<QFileDialog*>(Box->parentWidget()))
            if (QAbstractButton* Yes = Box->button(QMessageBox::Yes)) {
                Asked << Box->text();
                ClickButton(Yes);
            }
        if (auto* Dialog = qobject_cast<QPrintPreviewDialog*>(Modal); Dialog && Preview && Dialog->isVisible())
            std::exchange(Preview, nullptr)(*Dialog);
    }

    static void Fill(QDialog& Dialog, const TAnswer& Answer)
    {
        const auto Child = [&]<typename T>(T*, const char* Name) {
            T* Found = Dialog.findChild<T*>(QLatin1String(Name));
            if (!Found)
                qFatal("the print dialog has no %s", Name);
            return Found;
        };
        ClickButton(Child(static_cast<QRadioButton*>(nullptr), Answer.NewPuzzles ? "NewPuzzles" : "ThisPuzzle"));
        if (Answer.NewPuzzles) {
            auto* Count = Child(static_cast<QSpinBox*>(nullptr), "Count");
            Count->setFocus();
            QTest::keyClick(Count, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(Count, QString::number(Answer.Count));
            Choose(Child(static_cast<QComboBox*>(nullptr), "Grade"), Answer.Grade);
            Choose(Child(static_cast<QComboBox*>(nullptr), "Size"), Answer.Size);
        }
        Choose(Child(static_cast<QComboBox*>(nullptr), "PerPage"), Answer.PerPage);
        Choose(Child(static_cast<QComboBox*>(nullptr), "Paper"), Answer.Letter ? QStringLiteral("Letter") : QStringLiteral("A4"));
        auto* Solutions = Child(static_cast<QCheckBox*>(nullptr), "Solutions");
        if (Solutions->isChecked() != Answer.Solutions)
            ClickButton(Solutions);
        auto* Buttons = Dialog.findChild<QDialogButtonBox*>();
        ClickButton(Buttons->button(Answer.Cancel ? QDialogButtonBox::Cancel : QDialogButtonBox::Ok));
    }

    QTimer Watch;
    std::optional<TAnswer> Choice;
    std::function<void(QPrintPreviewDialog&)> Preview;
};

// The process has a library of that name mapped.
bool Mapped(const char* Name)
{
    QFile Maps(QStringLiteral("/proc/self/maps"));
    if (!Maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return Maps.readAll().contains(Name);
}

struct TRun {
    int Status = -1;
    QString Out;
    QString Err;
};

TRun Run(const QString& Program, const QStringList& Arguments)
{
    QProcess Process;
    Process.start(Program, Arguments);
    TRun Result;
    if (!Process.waitForFinished(120'000))
        return Result;
    Result.Status = Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1;
    Result.Out = QString::fromUtf8(Process.readAllStandardOutput());
    Result.Err = QString::fromUtf8(Process.readAllStandardError());
    return Result;
}

QByteArray Bytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The PDF's page count and paper size as pdfinfo reads them ("612 x 792 pts (letter)").
std::pair<int, QString> PdfInfo(const QString& Path)
{
    const TRun Info = Run(QStringLiteral(SKERROW_PDFINFO), {Path});
    const auto Pages = QRegularExpression(QStringLiteral("\nPages: +(\\d+)")).match(Info.Out);
    const auto Size = QRegularExpression(QStringLiteral("\nPage size: +([^\n]*)")).match(Info.Out);
    return {Pages.hasMatch() ? Pages.captured(1).toInt() : -1, Size.captured(1)};
}

QString PagesText(int Pages) { return Pages == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(Pages); }

QString PdfText(const QString& Path)
{
    // In the order the page draws it: each puzzle's texts together, whatever stands beside it.
    return Run(QStringLiteral(SKERROW_PDFTOTEXT), {QStringLiteral("-raw"), Path, QStringLiteral("-")}).Out;
}

// The text holds the puzzle's column totals one after another, and then its row totals.
bool HasTotals(const QString& Text, const TPuzzleDef& Def)
{
    const auto Words = [](const std::vector<int>& Totals) {
        QStringList All;
        for (int Total : Totals)
            All << (Total == UnknownTotal ? QStringLiteral("-") : QString::number(Total));
        return All.join(QLatin1Char(' '));
    };
    const QString Spaced = Text.simplified();
    const QString ColumnTotals = Words(Def.ColTotals());
    const qsizetype Columns = Spaced.indexOf(ColumnTotals);
    // After the column totals, which may read the same as the row totals.
    return Columns >= 0 && Spaced.indexOf(Words(Def.RowTotals()), Columns + ColumnTotals.size()) > Columns;
}

// What the tool writes for the puzzles and options, as bytes.
QByteArray ToolPdf(const QString& Folder, const QStringList& Puzzles, const QString& PerPage, bool Solutions, bool Letter)
{
    const QString Path = Folder + QStringLiteral("/tool.pdf");
    QFile::remove(Path);
    QStringList Arguments{QStringLiteral("print"), QStringLiteral("--pdf"), Path, QStringLiteral("--per-page"), PerPage};
    if (Solutions)
        Arguments << QStringLiteral("--solutions");
    if (Letter)
        Arguments << QStringLiteral("--paper") << QStringLiteral("letter");
    const TRun Tool = Run(QStringLiteral(SKERROW_PUZZLE_TOOL), Arguments + Puzzles);
    if (Tool.Status != 0)
        qWarning("the tool: %d %s", Tool.Status, qPrintable(Tool.Err));
    return Bytes(Path);
}

// Exports through the menu with Answer, into Path (the file dialog's question whether to replace
// a file there is answered yes); true once the status line tells the outcome.
bool ExportPdf(TFormDriver& Driver, TDialogs& Dialogs, const TAnswer& Answer, const QString& Path)
{
    Dialogs.AnswerChoice(Answer);
    Driver.AnswerFileDialog(Path);
    if (!Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), QStringLiteral("Export PDF…")))
        return false;
    return QTest::qWaitFor([&] {
        const QString Status = Driver.StatusText();
        return Status.startsWith(QStringLiteral("Wrote ")) || Status.startsWith(QStringLiteral("The PDF was not written"));
    }, 120'000);
}

// The process in Language as the program starts in it, for as long as this lives; English after.
class TLanguage {
public:
    explicit TLanguage(const QByteArray& Language) : Saved(qgetenv("LANGUAGE")), WasSet(qEnvironmentVariableIsSet("LANGUAGE"))
    {
        const QList<QTranslator*> Before = qApp->findChildren<QTranslator*>();
        qputenv("LANGUAGE", Language);
        Loaded = UseDesktopLanguage();
        for (QTranslator* Translator : qApp->findChildren<QTranslator*>())
            if (!Before.contains(Translator))
                Added << Translator;
    }
    ~TLanguage()
    {
        SetTranslator(nullptr);
        for (QTranslator* Translator : Added) {
            QCoreApplication::removeTranslator(Translator);
            delete Translator;
        }
        if (WasSet)
            qputenv("LANGUAGE", Saved);
        else
            qunsetenv("LANGUAGE");
    }
    TLanguage(const TLanguage&) = delete;
    TLanguage& operator=(const TLanguage&) = delete;

    QString Loaded;

private:
    const QByteArray Saved;
    const bool WasSet;
    QList<QTranslator*> Added;
};

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

    QTemporaryDir Dir;

    QString Settings() const { return Dir.filePath(QStringLiteral("view.conf")); }

private slots:
    void initTestCase()
    {
        QVERIFY(Dir.isValid());
        SetModuleFolder(QStringLiteral(SKERROW_MODULE_FOLDER));
        QVERIFY2(QFileInfo::exists(QStringLiteral(SKERROW_PDFINFO)), "pdfinfo is missing: install Debian's poppler-utils");
    }

    void init() { QFile::remove(Settings()); }

    // First, while nothing has loaded the module yet: not the window, nor the print dialog.
    void NothingOfPrintingLoadsBeforeTheFirstPrint()
    {
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        TDialogs Dialogs;
        QVERIFY(!Mapped("libskerrow-print"));
        // Ctrl+P asks what to print; cancelled, nothing is printed and nothing loads.
        Dialogs.AnswerChoice({.Cancel = true});
        Driver.PressKeys(QKeySequence(Qt::CTRL | Qt::Key_P));
        QVERIFY(Dialogs.Shown);
        QVERIFY(!Mapped("libskerrow-print"));

        bool Previewed = false;
        Dialogs.AnswerChoice({});
        Dialogs.InPreview([&](QPrintPreviewDialog& Preview) {
            Previewed = true;
            Preview.reject();
        });
        QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), QStringLiteral("Print…")));
        QTRY_VERIFY(Previewed);
        QVERIFY(Mapped("libskerrow-print"));
    }

    void ExportsThePuzzleOnTheBoardAsTheToolDoes()
    {
        const QString Name = QStringLiteral("Hard #48213");
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Name, Settings());
        QCOMPARE(Driver.NameLbl()->text(), Name);
        TDialogs Dialogs;
        const QString Path = Dir.filePath(QStringLiteral("board.pdf"));
        QVERIFY(ExportPdf(Driver, Dialogs, {.Solutions = true}, Path));
        QCOMPARE(Driver.StatusText(), QStringLiteral("Wrote 2 pages to %1").arg(Path));
        QVERIFY(Dialogs.Shown && !Dialogs.Shown->NewPuzzles);

        QCOMPARE(PdfInfo(Path).first, 2);
        const QString Text = PdfText(Path);
        QVERIFY2(Text.contains(Name), qPrintable(Text));
        QVERIFY2(HasTotals(Text, *PuzzleFromText(Name.toStdString())), qPrintable(Text));
        QVERIFY2(Text.contains(QStringLiteral("Solutions")), qPrintable(Text));
        const QByteArray Tool = ToolPdf(Dir.path(), {Name}, QStringLiteral("1"), true, false);
        QVERIFY(!Tool.isEmpty());
        QVERIFY(Bytes(Path) == Tool);
    }

    // A name typed without ".pdf" is the file with it, and the dialog asks before that is replaced.
    void ANameWithoutItsSuffixAsksBeforeAFileIsReplaced()
    {
        QTemporaryDir Folder;
        const QString Path = Folder.filePath(QStringLiteral("mine.pdf"));
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly) && File.write("what was there") == 14);
        File.close();
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        TDialogs Dialogs;
        QVERIFY(ExportPdf(Driver, Dialogs, {}, Folder.filePath(QStringLiteral("mine"))));
        QCOMPARE(Driver.StatusText(), QStringLiteral("Wrote 1 page to %1").arg(Path));
        // Whichever watch answered the question heard it.
        QCOMPARE(Dialogs.Asked + Driver.Messages, QStringList{QStringLiteral("mine.pdf already exists.\nDo you want to replace it?")});
        QCOMPARE(PdfInfo(Path).first, 1);
    }

    void NewPuzzlesReachThePages_data()
    {
        QTest::addColumn<TAnswer>("answer");
        QTest::addColumn<QString>("named");  // a puzzle's name, as a pattern
        QTest::addColumn<int>("pages");
        QTest::newRow("3 Easy 6 x 6, 1 to a page") << TAnswer{true, 3, "Easy", "6 × 6", "1", false, false}
                                                   << "Easy 6x6 #\\d+" << 3;
        QTest::newRow("3 Medium 8 x 8, 2 to a page, solutions")
            << TAnswer{true, 3, "Medium", "8 × 8", "2", true, false} << "Medium 8x8 #\\d+" << 2 + 1;
        QTest::newRow("5 Hard 12 x 12, 4 to a page, solutions, Letter")
            << TAnswer{true, 5, "Hard", "12 × 12", "4", true, true} << "Hard 12x12 #\\d+" << 2 + 1;
        QTest::newRow("4 Expert 10 x 10, 4 to a page") << TAnswer{true, 4, "Expert", "10 × 10", "4", false, false}
                                                       << "Expert #\\d+" << 1;
    }
    void NewPuzzlesReachThePages()
    {
        QFETCH(TAnswer, answer);
        QFETCH(QString, named);
        QFETCH(int, pages);
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        TDialogs Dialogs;
        const QString Path = Dir.filePath(QStringLiteral("new %1.pdf").arg(QTest::currentDataTag()));
        QVERIFY(ExportPdf(Driver, Dialogs, answer, Path));
        QCOMPARE(Driver.StatusText(), QStringLiteral("Wrote %1 to %2").arg(PagesText(pages), Path));

        const auto [Pages, Paper] = PdfInfo(Path);
        QCOMPARE(Pages, pages);
        QVERIFY2(Paper.endsWith(answer.Letter ? QStringLiteral("(letter)") : QStringLiteral("(A4)")), qPrintable(Paper));
        // Each puzzle's name, on its page and again over its solution.
        const QString Text = PdfText(Path);
        QStringList Names;
        for (const auto& Match : QRegularExpression(named).globalMatch(Text))
            if (!Names.contains(Match.captured()))
                Names << Match.captured();
        QCOMPARE(Names.size(), answer.Count);
        for (const QString& Name : Names) {
            QCOMPARE(Text.count(Name), answer.Solutions ? 2 : 1);
            QVERIFY2(HasTotals(Text, *PuzzleFromText(Name.toStdString())), qPrintable(Name));
        }
        QVERIFY(Bytes(Path) == ToolPdf(Dir.path(), Names, answer.PerPage, answer.Solutions, answer.Letter));
    }

    void ThePreviewShowsThePages_data()
    {
        QTest::addColumn<TAnswer>("answer");
        QTest::addColumn<int>("pages");
        QTest::newRow("the puzzle on the board") << TAnswer{} << 1;
        QTest::newRow("5 new, 2 to a page") << TAnswer{true, 5, "Easy", "7 × 7", "2", false, false} << 3;
        QTest::newRow("5 new, 4 to a page, solutions") << TAnswer{true, 5, "Medium", "9 × 9", "4", true, false} << 2 + 1;
        QTest::newRow("7 new, 1 to a page, solutions") << TAnswer{true, 7, "Easy", "6 × 6", "1", true, false} << 7 + 2;
    }
    void ThePreviewShowsThePages()
    {
        QFETCH(TAnswer, answer);
        QFETCH(int, pages);
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        TDialogs Dialogs;
        Dialogs.AnswerChoice(answer);
        int Shown = -1;
        QImage Picture;
        Dialogs.InPreview([&](QPrintPreviewDialog& Preview) {
            auto* Pages = Preview.findChild<QPrintPreviewWidget*>();
            if (Pages && QTest::qWaitFor([&] { return Pages->pageCount() == pages; })) {
                Pages->setViewMode(QPrintPreviewWidget::SinglePageView);
                Pages->fitInView();
                QTest::qWait(0);
                Picture = Pages->grab().toImage();
            }
            Shown = Pages ? Pages->pageCount() : -1;
            Preview.reject();
        });
        const QString Before = Driver.StatusText();
        QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), QStringLiteral("Print…")));
        QTRY_VERIFY_WITH_TIMEOUT(Shown >= 0, 120'000);
        QCOMPARE(Shown, pages);
        // The page is drawn on it: black lines and text on the white of the paper.
        int Black = 0, White = 0;
        for (int y = 0; y < Picture.height(); ++y)
            for (int x = 0; x < Picture.width(); ++x) {
                const int Gray = qGray(Picture.pixel(x, y));
                Black += Gray < 40;
                White += Gray > 250;
            }
        QVERIFY2(Black > 100 && White > Picture.width() * Picture.height() / 4,
                 qPrintable(QStringLiteral("%1 black, %2 white").arg(Black).arg(White)));
        QVERIFY(!Driver.StatusText().startsWith(QStringLiteral("Sent")));
        QVERIFY(Before.isEmpty() || Driver.StatusText() != QStringLiteral("Printed"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // From the preview, Qt's print dialog prints to a PDF file of its own making, which holds the
    // puzzle's name and totals: the pages went through the painter to the printer.
    void PrintsFromThePreview()
    {
        if (!QPrinterInfo::availablePrinterNames().isEmpty())
            QSKIP("a printer is set up here: this test prints to a file only");
        const QString Name = QStringLiteral("Medium #1234");
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Name, Settings());
        TDialogs Dialogs;
        Dialogs.AnswerChoice({});
        const QString Path = Dir.filePath(QStringLiteral("printed.pdf"));
        bool Answered = false, FileNamed = false;
        Dialogs.InPreview([&](QPrintPreviewDialog& Preview) {
            // The print dialog, opened from the preview's tool bar, is answered in its own loop:
            // its file name set in its field (Qt's own name for it), or nothing printed.
            QTimer::singleShot(0, [&] {
                auto* Dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (!Dialog)
                    return;
                auto* File = Dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                Answered = true;
                FileNamed = File != nullptr;
                if (!File) {
                    Dialog->reject();
                    return;
                }
                File->setText(Path);
                Dialog->accept();
            });
            for (QAction* Action : Preview.findChild<QToolBar*>()->actions())
                if (Action->text().contains(QStringLiteral("Print"), Qt::CaseInsensitive)) {
                    Action->trigger();
                    break;
                }
            if (Preview.isVisible())
                Preview.reject();
        });
        QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), QStringLiteral("Print…")));
        QTRY_VERIFY_WITH_TIMEOUT(Answered, 60'000);
        QVERIFY2(FileNamed, "the print dialog has no file name field of that name");
        QTRY_VERIFY(Driver.StatusText().startsWith(QStringLiteral("Sent")));
        QCOMPARE(Driver.StatusText(), QStringLiteral("Sent 1 page to %1").arg(Path));
        QCOMPARE(PdfInfo(Path).first, 1);
        const QString Text = PdfText(Path);
        QVERIFY2(Text.contains(Name) && HasTotals(Text, *PuzzleFromText(Name.toStdString())), qPrintable(Text));
    }

    void AFailedExportSaysWhyAndLeavesWhatWasThere_data()
    {
        QTest::addColumn<QString>("target");  // in the test's folder
        QTest::addColumn<int>("limit");       // on the size of files the process writes; 0 for none
        QTest::newRow("into a file as if it were a folder") << "plain.txt/out.pdf" << 0;
        QTest::newRow("larger than the process may write, over an old file") << "old.pdf" << 1024;
    }
    void AFailedExportSaysWhyAndLeavesWhatWasThere()
    {
        QFETCH(QString, target);
        QFETCH(int, limit);
        QTemporaryDir Folder;
        const QString Old = Folder.filePath(target.section(QLatin1Char('/'), 0, 0));
        QFile File(Old);
        QVERIFY(File.open(QIODevice::WriteOnly) && File.write("what was there") == 14);
        File.close();
        const QString Path = Folder.filePath(target);

        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        TDialogs Dialogs;
        rlimit Unlimited{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &Unlimited), 0);
        rlimit Limited = Unlimited;
        if (limit > 0)
            Limited.rlim_cur = static_cast<rlim_t>(limit);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &Limited), 0);
        const bool Told = ExportPdf(Driver, Dialogs, {}, Path);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &Unlimited), 0);
        QVERIFY(Told);
        const QString Status = Driver.StatusText();
        QVERIFY2(Status.startsWith(QStringLiteral("The PDF was not written: cannot write '%1': ").arg(Path)), qPrintable(Status));
        QCOMPARE(Bytes(Old), QByteArray("what was there"));
        QCOMPARE(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QFileInfo(Old).fileName()});
    }

    void WithoutItsModuleNothingPrintsAndTheStatusLineSaysWhy()
    {
        QTemporaryDir Empty;
        SetModuleFolder(Empty.path());
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        SetModuleFolder(QStringLiteral(SKERROW_MODULE_FOLDER));
        TDialogs Dialogs;
        Dialogs.AnswerChoice({});
        QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), QStringLiteral("Print…")));
        QTRY_VERIFY(!Driver.StatusText().isEmpty() && !Driver.StatusText().startsWith(QStringLiteral("Puzzle")));
        const QString Status = Driver.StatusText();
        QVERIFY2(Status.startsWith(QStringLiteral("Nothing can be printed: the print module cannot be loaded (")), qPrintable(Status));
    }

    void TheChoicesAreKeptForTheNextRun()
    {
        const TAnswer Answer{true, 6, "Hard", "11 × 11", "2", true, true};
        {
            TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
            TDialogs Dialogs;
            QVERIFY(ExportPdf(Driver, Dialogs, Answer, Dir.filePath(QStringLiteral("kept.pdf"))));
            QVERIFY(Dialogs.Shown);
            QCOMPARE(*Dialogs.Shown, TPrintChoice{.Letter = LetterByDefault()});
        }
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        TDialogs Dialogs;
        Dialogs.AnswerChoice({.Cancel = true});
        QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), QStringLiteral("Print…")));
        QVERIFY(Dialogs.Shown);
        QCOMPARE(*Dialogs.Shown, (TPrintChoice{true, 6, TGrade::Hard, 11, 2, true, true}));
    }

    // While a set of puzzles is made the cursor says so, and the window plays on.
    void TheWindowPlaysWhileThePagesAreMade()
    {
        TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, {}, Settings());
        TDialogs Dialogs;
        Dialogs.AnswerChoice({true, 20, "Hard", "15 × 15", "4", true, false});
        Driver.AnswerFileDialog(Dir.filePath(QStringLiteral("many.pdf")));
        QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), QStringLiteral("Export PDF…")));
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        QCOMPARE(Driver.StatusText(), QStringLiteral("Making 20 new puzzles for paper…"));
        const TPuzzleState Before = Driver.Puzzle().State();
        QVERIFY(Driver.ClickSquare(2, 8, "Battleship (Vertical)").contains("Battleship (Vertical)"));
        QVERIFY(!(Driver.Puzzle().State() == Before));
        QTRY_VERIFY_WITH_TIMEOUT(Driver.StatusText().startsWith(QStringLiteral("Wrote ")), 300'000);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Last, as it loads a translation for a while: the window's pages in the player's language,
    // while the tool's pages of the same puzzle stay English.
    void ThePagesAreInThePlayersLanguage_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("German") << QByteArray("de") << QStringLiteral("Skerrow-Rätsel")
                                << QStringList{"Stufe: Schwer", "Lösungen", "Seite 1 von 2", "Seite 2 von 2"};
        QTest::newRow("French") << QByteArray("fr") << QStringLiteral("Grilles Skerrow")
                                << QStringList{"Niveau : Difficile", "Solutions", "Page 1 sur 2", "Page 2 sur 2"};
    }
    void ThePagesAreInThePlayersLanguage()
    {
        QFETCH(QByteArray, language);
        QFETCH(QString, title);
        QFETCH(QStringList, words);
        const QString Name = QStringLiteral("Hard #48213");
        const QString Path = Dir.filePath(QStringLiteral("%1.pdf").arg(QString::fromLatin1(language)));
        {
            const TLanguage Language(language);
            QCOMPARE(Language.Loaded, QString::fromLatin1(language));
            TFormDriver Driver(SampleCases(), TFormDriver::TShell::MainWindow, {}, Name, Settings());
            TDialogs Dialogs;
            Dialogs.AnswerChoice({.Solutions = true});
            Driver.AnswerFileDialog(Path);
            QVERIFY(Driver.ChooseMenuItem(Driver.MainMenu("GameMenu"), Tr("Menus", "&Export PDF…").remove('&')));
            QTRY_COMPARE_WITH_TIMEOUT(Driver.StatusText(),
                                      Tr("Status", "Wrote %1 to %2").arg(Tr("Status", "%1 pages").arg(2), Path), 120'000);
        }
        const QString Text = PdfText(Path);
        QVERIFY2(Text.contains(Name), qPrintable(Text));
        for (const QString& Word : words)
            QVERIFY2(Text.contains(Word), qPrintable(Word + " is not in:\n" + Text));
        const QRegularExpression Titled("^Title: +" + title + "$", QRegularExpression::MultilineOption);
        QVERIFY2(Run(QStringLiteral(SKERROW_PDFINFO), {Path}).Out.contains(Titled), qPrintable(title));

        ToolPdf(Dir.path(), {Name}, QStringLiteral("1"), true, false);
        const QString Tool = PdfText(Dir.filePath(QStringLiteral("tool.pdf")));
        for (const char* English : {"Grade: Hard", "Solutions", "Page 1 of 2", "Page 2 of 2"})
            QVERIFY2(Tool.contains(QLatin1String(English)), qPrintable(Tool));
        QVERIFY2(!Tool.contains(words.front()), qPrintable(Tool));
    }
};

SKERROW_TEST_MAIN(PrintTest)
#include "PrintTest.moc"

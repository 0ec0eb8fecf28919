/*
 * Puts puzzles on paper, either as a PDF file or through the print module's preview. Print and
 * ExportPdf ask for the choices, fill a TJob and hand it to Start, which runs Make on a worker
 * thread so that the window stays responsive. When the thread has finished, Done runs on the
 * window's thread and reports the outcome or opens the preview. The job needs no lock: the
 * window's thread fills it before the worker starts and reads the results after it ends. Stop is
 * the flag by which the destructor cuts the worker's loop short.
 */
#include "ui/print/Printing.h"

#include "engine/Generator.h"
#include "files/WholeFile.h"
#include "modules/ProgramModule.h"
#include "paper/Document.h"
#include "paper/Layout.h"
#include "ui/Application.h"
#include "ui/Language.h"
#include "ui/Platform.h"
#include "ui/PlayerFiles.h"
#include "ui/PuzzleMaker.h"
#include "ui/Settings.h"
#include "ui/StandardKeys.h"
#include "ui/print/PrintChoiceDialog.h"
#include "ui/print/PrintModule.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QThread>

#include <csignal>
#include <set>

namespace skerrow {

namespace {

QString PagesText(qsizetype Pages) { return Pages == 1 ? Tr("Status", "1 page") : Tr("Status", "%1 pages").arg(Pages); }

// Seeds for Count new puzzles, no two the same.
std::vector<std::uint64_t> FreshSeeds(int Count)
{
    // insert reports whether the seed is new; one seen before is dropped and another drawn, until
    // Seeds holds Count of them.
    std::set<std::uint64_t> Seen;
    std::vector<std::uint64_t> Seeds;
    while (static_cast<int>(Seeds.size()) < Count)
        if (const std::uint64_t Seed = TPuzzleMaker::FreshSeed(); Seen.insert(Seed).second)
            Seeds.push_back(Seed);
    return Seeds;
}

} // namespace

// One print or export: what was asked on the window's thread, what the worker made of it.
struct TPrinting::TJob {
    TPrintChoice Choice;
    TCurrent Puzzle;                   // when Choice.NewPuzzles is not set
    std::vector<std::uint64_t> Seeds;  // when it is
    QString PdfPath;                   // the file to write; empty to print

    // From here on the worker writes the fields, and Done reads them once the thread has finished.
    std::vector<paper::TPage> Pages;
    IPrintModule* Module = nullptr;  // to print, loaded by the worker
    QString Fault;                   // why nothing came of it
    bool Stopped = false;

    // On the worker: the puzzles, their pages, then the file or the print module.
    void Make(const std::atomic<bool>& Stop, const QString& ModuleFile)
    {
        // An exception that left the worker's function would end the program, so failures become
        // Fault text for Done to show.
        try {
            std::vector<paper::TPaperPuzzle> Puzzles;
            if (Choice.NewPuzzles) {
                for (std::uint64_t Seed : Seeds) {
                    // Stop is looked at between puzzles, so a stop waits for the one being
                    // generated. Pages then stays empty and no file is written.
                    if (Stop) {
                        Stopped = true;
                        return;
                    }
                    TPuzzleDefPtr Def = Generate(Choice.Grade, Seed, DefaultPlan(Choice.Size, Choice.Size));
                    // Copied out first, because the next line moves Def away.
                    std::string Name = Def->Name();
                    Puzzles.push_back(paper::ForPaper(std::move(Def), std::move(Name)));
                }
            } else {
                Puzzles.push_back(paper::ForPaper(Puzzle.Def, Puzzle.Name));
            }
            const paper::TPrintOptions Options{Choice.PerPage, Choice.Solutions,
                                               Choice.Letter ? paper::TPaperSize::Letter : paper::TPaperSize::A4};
            Pages = paper::PagesOf(paper::LayOut(Puzzles, Options));
            if (!PdfPath.isEmpty())
                WriteWholeFile(QFile::encodeName(PdfPath).toStdString(), paper::PuzzlesPdf(Pages));
            else
                Module = LoadModule<IPrintModule>(ModuleFile, Tr("Status", "print module"), &Fault);
        } catch (const TWriteError& Error) {
            Fault = WriteFailure(PdfPath, Error);
        } catch (const std::exception& Error) {
            Fault = QString::fromStdString(Error.what());
        }
    }
};

TPrinting::TPrinting(QWidget* Window, TSettings& Settings, std::function<TCurrent()> Current, QString ModulePath)
    : QObject(Window), Window(Window), Settings(Settings), Current(std::move(Current)), ModuleFile(std::move(ModulePath))
{
}

// Ends a job still running. The finished handler is queued to this object and cannot run once it
// is gone, so the worker is deleted and the busy cursor taken off here instead. Past the puzzle
// loop nothing checks Stop, so the wait then lasts until the file is written or the module loaded.
TPrinting::~TPrinting()
{
    if (!Worker)
        return;
    Stop = true;
    Worker->wait();
    delete Worker;
    QApplication::restoreOverrideCursor();
}

QString TPrinting::DefaultModulePath() { return ModulePath(QStringLiteral(SKERROW_PRINT_MODULE_NAME)); }

void TPrinting::AddActions(QMenu* Menu)
{
    QAction* PrintItem = Menu->addAction(Tr("Menus", "Pr&int…"));
    PrintItem->setObjectName(QStringLiteral("PrintAction"));
    PrintItem->setShortcuts(StandardKeys(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)));
    connect(PrintItem, &QAction::triggered, this, Guarded([this] { Print(); }));
    QAction* PdfItem = Menu->addAction(Tr("Menus", "&Export PDF…"));
    PdfItem->setObjectName(QStringLiteral("ExportPdfAction"));
    connect(PdfItem, &QAction::triggered, this, Guarded([this] { ExportPdf(); }));
}

// Choice is written only when the dialog is accepted. The choices are stored at once, so they are
// kept even if the player then cancels the save dialog.
bool TPrinting::Ask(const QString& Title, const QString& Go, TPrintChoice& Choice)
{
    if (Busy()) {
        emit Status(Tr("Status", "The pages asked for before are still being made."));
        return false;
    }
    TPrintChoiceDialog Dialog(Title, Go, QString::fromStdString(Current().Name), Settings.PrintChoice(), Window);
    if (Dialog.exec() != QDialog::Accepted)
        return false;
    Choice = Dialog.Choice();
    Settings.SetPrintChoice(Choice);
    return true;
}

void TPrinting::Print()
{
    auto Job = std::make_shared<TJob>();
    if (!Ask(Tr("Print dialog", "Print"), Tr("Print dialog", "Pre&view…"), Job->Choice))
        return;
    Start(std::move(Job));
}

void TPrinting::ExportPdf()
{
    auto Job = std::make_shared<TJob>();
    if (!Ask(Tr("Print dialog", "Export PDF"), Tr("Print dialog", "&Export…"), Job->Choice))
        return;
    QString Name = Job->Choice.NewPuzzles ? Tr("Print dialog", "Skerrow puzzles") : QString::fromStdString(Current().Name);
    // The puzzle's name becomes a file name, where a slash would be read as a folder: "A/B" gives
    // "A-B.pdf".
    Name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString Path = AskSaveFile(Window, Tr("Print dialog", "Export PDF"),
                                     DialogPath(Settings.RecentFiles(), Name + QStringLiteral(".pdf")),
                                     Tr("Dialogs", "PDF files (*.pdf)"), QStringLiteral("pdf"));
    // An empty path must not reach Start, since an empty PdfPath means printing.
    if (Path.isEmpty())
        return;
    // A file larger than the limits set on this process fails its write, which is then undone, rather
    // than ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    Job->PdfPath = Path;
    Start(std::move(Job));
}

void TPrinting::Start(std::shared_ptr<TJob> Job)
{
    if (Job->Choice.NewPuzzles) {
        Job->Seeds = FreshSeeds(Job->Choice.Count);
        emit Status(Job->Choice.Count == 1 ? Tr("Status", "Making a new puzzle for paper…")
                                           : Tr("Status", "Making %1 new puzzles for paper…").arg(Job->Choice.Count));
    } else {
        // Current is called here, on the window's thread, so the worker never has to call it.
        Job->Puzzle = Current();
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    Stop = false;
    Worker = QThread::create([this, Job] { Job->Make(Stop, ModuleFile); });
    Worker->setObjectName(QStringLiteral("paper"));
    // With this object as context the handler runs on the window's thread. Worker is cleared and
    // the cursor restored before Done, because the preview Done may open does not return until it
    // is closed.
    connect(Worker, &QThread::finished, this, [this, Job] {
        Worker->deleteLater();
        Worker = nullptr;
        QApplication::restoreOverrideCursor();
        Done(*Job);
        emit Finished();
    });
    Worker->start(QThread::LowPriority);
}

// A stopped job reports nothing. PdfPath tells an export from a print; for a print, a null Module,
// as after an exception in Make, leads to the message with Fault.
void TPrinting::Done(const TJob& Job)
{
    if (Job.Stopped)
        return;
    if (!Job.PdfPath.isEmpty()) {
        if (!Job.Fault.isEmpty())
            emit Status(Tr("Status", "The PDF was not written: %1").arg(Job.Fault));
        else
            emit Status(Tr("Status", "Wrote %1 to %2").arg(PagesText(static_cast<qsizetype>(Job.Pages.size())), Job.PdfPath));
        return;
    }
    if (!Job.Module) {
        emit Status(Tr("Status", "Nothing can be printed: %1").arg(Job.Fault));
        return;
    }
    ShowPreview(Job);
}

void TPrinting::ShowPreview(const TJob& Job)
{
    const QString Title = Job.Choice.NewPuzzles ? Tr("Print dialog", "Skerrow puzzles") : QString::fromStdString(Job.Puzzle.Name);
    const TPrinted Printed = Job.Module->Preview(Job.Pages, Title, Window);
    // A preview closed without printing leaves the status line as it was.
    if (!Printed.Printed)
        return;
    emit Status(Printed.Printer.isEmpty() ? Tr("Status", "Printed %1").arg(PagesText(Printed.Pages))
                                          : Tr("Status", "Sent %1 to %2").arg(PagesText(Printed.Pages), Printed.Printer));
}

} // namespace skerrow

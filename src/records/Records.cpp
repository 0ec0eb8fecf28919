/*
 * Hands the writing of solves to one low-priority thread and brings the answers back as signals on
 * this object's own thread. The first job starts the thread and, once there, loads the module and
 * opens the book; later jobs reuse that outcome and run in the order asked. The destructor must
 * let the queue run out, because the jobs hold a pointer to this object. The statistics window
 * goes another way: it is made on the caller's thread from the folder alone.
 */
#include "records/Records.h"

#include "modules/ProgramModule.h"
#include "records/RecordsModule.h"
#include "ui/Language.h"

#include <QThread>

#include <memory>

namespace skerrow {

namespace {

// The records opened on their thread: made there, used there and closed there.
class TWriter : public QObject {
public:
    TWriter(QString Folder, QString ModulePath) : Folder(std::move(Folder)), ModulePath(std::move(ModulePath)) {}

    // The records, opened at the first call; News what the opening had to tell.
    IRecordBook* Book(QString& News)
    {
        if (Tried)
            return Records.get();
        // Set before the attempt, so a failure is not tried again and News is filled at most once.
        Tried = true;
        if (Folder.isEmpty())
            return nullptr;
        QString Why;
        if (IRecordsModule* Module = TRecords::Module(ModulePath, &Why)) {
            Records = Module->OpenBook(Folder);
            News = Records->News();
        } else {
            News = Tr("Records", "Solves cannot be recorded: %1.").arg(Why);
        }
        return Records.get();
    }

private:
    QString Folder;
    QString ModulePath;
    bool Tried = false;
    std::unique_ptr<IRecordBook> Records;
};

} // namespace

TRecords::TRecords(QString Folder, QString ModulePath, QObject* Parent)
    : QObject(Parent), Where(std::move(Folder)), ModuleFile(std::move(ModulePath))
{
}

TRecords::~TRecords()
{
    if (!Thread)
        return;
    // Quitting from the queue lets every write asked for before it run first.
    QMetaObject::invokeMethod(Writer, [Records = Thread] { Records->quit(); });
    // The finished signal has Writer deleted on its own thread, which closes the book there;
    // without the wait a running QThread would be destroyed. Answers still queued for this object
    // are dropped with it.
    Thread->wait();
}

QString TRecords::DefaultModulePath() { return ModulePath(QStringLiteral(SKERROW_RECORDS_MODULE_NAME)); }

IRecordsModule* TRecords::Module(const QString& ModulePath, QString* Why)
{
    return LoadModule<IRecordsModule>(ModulePath, Tr("Status", "records module"), Why);
}

void TRecords::OnThread(std::function<void(IRecordBook*)> Job)
{
    if (!Thread) {
        Thread = new QThread(this);
        Thread->setObjectName(QStringLiteral("records"));
        // A QObject with a parent cannot change threads, so Writer is given none.
        Writer = new TWriter(Where, ModuleFile);
        Writer->moveToThread(Thread);
        connect(Thread, &QThread::finished, Writer, &QObject::deleteLater);
        Thread->start(QThread::LowPriority);
    }
    QMetaObject::invokeMethod(Writer, [this, Writer = static_cast<TWriter*>(Writer), Job = std::move(Job)] {
        QString Opening;
        IRecordBook* Book = Writer->Book(Opening);
        // Posted before Job runs, so the news arrives ahead of the first Written.
        if (!Opening.isEmpty())
            QMetaObject::invokeMethod(this, [this, Opening] { emit News(Opening); });
        Job(Book);
    });
}

void TRecords::Prepare()
{
    OnThread([](IRecordBook*) {});
}

void TRecords::Add(const TSolve& Solve)
{
    OnThread([this, Solve](IRecordBook* Book) {
        // With an empty folder both strings stay empty, yet Written is still emitted.
        TWritten Result;
        if (Book)
            Result = Book->Add(Solve);
        else if (!Where.isEmpty())
            Result.Problem = Tr("Records", "This solve was not recorded: the records cannot be opened.");
        QMetaObject::invokeMethod(this, [this, Result] { emit Written(Result.BestLine, Result.Problem); });
    });
}

QDialog* TRecords::OpenStatistics(QWidget* Parent)
{
    QString Why;
    IRecordsModule* Records = Module(ModuleFile, &Why);
    if (!Records) {
        emit News(Tr("Records", "The statistics cannot be shown: %1.").arg(Why));
        return nullptr;
    }
    return Records->StatisticsWindow(Where, Parent);
}

} // namespace skerrow

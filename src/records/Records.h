// The records as the window uses them: a solve to write at the congratulation, and the statistics
// window to open. Both live in the records module, a shared library loaded at the first use, so
// that nothing of the records (the module, Qt's SQL library, the database) loads or runs while
// the window starts up.
//
// Writes go to a thread of their own: Add returns at once, and Written follows on the window's
// thread once the row is in the file, or is known not to be. Prepare opens the records on that
// thread ahead of the first write, so that the first answer comes as quickly as the others.
//
// The window wires it like this (a sketch):
//     Records.Prepare();                        // after the first paint
//     Records.Add(Solve);                       // at the congratulation, once per solve
//     connect(&Records, &TRecords::Written, …)  // the best line for the congratulation, news
//     Records.OpenStatistics(this)->show();     // Game ▸ Statistics…
#pragma once

#include "records/Solve.h"

#include <QObject>

#include <functional>

class QDialog;
class QThread;
class QWidget;

namespace skerrow {

class IRecordBook;
class IRecordsModule;

class TRecords : public QObject {
    Q_OBJECT

public:
    // The records in Folder (the folder of the kept game, RecordsFolder in ui/PlayerFiles.h; empty
    // keeps none), written by the module at ModulePath. Nothing is loaded, opened or started yet.
    explicit TRecords(QString Folder, QString ModulePath = DefaultModulePath(), QObject* Parent = nullptr);
    // Waits for the writes asked for to end.
    ~TRecords() override;

    // The module beside the program (a build), or in the program's library folder (installed).
    static QString DefaultModulePath();

    const QString& Folder() const { return Where; }

    // Loads the module and opens the records on their thread, if that is not done yet. Returns at
    // once; what the opening has to tell comes with News.
    void Prepare();
    // Writes Solve on the records' thread; Written follows, once for each call.
    void Add(const TSolve& Solve);

    // The statistics window, a child of Parent, deleted when closed; loads the module on this
    // thread if it is not loaded yet. Null, with News saying why, when the module cannot load.
    QDialog* OpenStatistics(QWidget* Parent);

    // The module, loaded now if it was not. Null when it cannot be, and Why says why.
    static IRecordsModule* Module(const QString& ModulePath, QString* Why = nullptr);

signals:
    // A solve was written, or was not: BestLine is the congratulation's line for a new best time
    // ("A new best for Medium 10 × 10: 3:12") or empty; Problem says why the solve was not
    // written, or is empty.
    void Written(const QString& BestLine, const QString& Problem);
    // Something about the records as a whole, for the status line: the module is missing, a
    // damaged file was set aside. Told once.
    void News(const QString& Text);

private:
    // Runs Job on the records' thread with the records opened there, starting both if need be.
    void OnThread(std::function<void(IRecordBook*)> Job);

    QString Where;
    QString ModuleFile;
    QThread* Thread = nullptr;
    QObject* Writer = nullptr;  // lives on Thread, holds the records open there
};

} // namespace skerrow

// The face of the records module: the shared library that keeps the records in SQLite and shows
// the statistics window. The program loads it at the first use of the records (TRecords), never
// before, so that neither the module nor Qt's SQL library loads while the window starts up.
//
// The module and the program are built together and must match: its plugin id carries the
// program's version, and a module of another version is refused when it loads.
#pragma once

#include "records/Solve.h"

#include <QList>
#include <QtPlugin>

#include <memory>

class QDialog;
class QWidget;

namespace skerrow {

// What writing one solve gave.
struct TWritten {
    bool Written = false;
    QString BestLine;  // "A new best for Medium 10 × 10: 3:12", or empty
    QString Problem;   // why the solve was not written, or empty
};

// The records of one folder, opened on the thread that uses them.
class IRecordBook {
public:
    virtual ~IRecordBook() = default;
    // What the player should hear about opening them: a damaged file set aside, a file that could
    // not be opened. Empty when all went well.
    virtual QString News() const = 0;
    // Writes Solve as one row. Every step is checked; when one fails nothing is written.
    virtual TWritten Add(const TSolve& Solve) = 0;
    // Every solve, in the order written. Empty, and Problem set, when they cannot be read.
    virtual QList<TSolve> Solves(QString* Problem = nullptr) const = 0;
};

class IRecordsModule {
public:
    virtual ~IRecordsModule() = default;
    // The records in Folder, opened for the calling thread: made when missing, brought up to date
    // when older, set aside and begun again when damaged.
    virtual std::unique_ptr<IRecordBook> OpenBook(const QString& Folder) = 0;
    // The statistics window over the records in Folder, a child of Parent, deleted when closed.
    virtual QDialog* StatisticsWindow(const QString& Folder, QWidget* Parent) = 0;
};

} // namespace skerrow

// "org.example.skerrow.RecordsModule/<version>", defined by the build.
#define SkerrowRecordsModuleIid SKERROW_RECORDS_IID
Q_DECLARE_INTERFACE(skerrow::IRecordsModule, SkerrowRecordsModuleIid)

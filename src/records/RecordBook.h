// The records on disk: one SQLite file, records.sqlite, in the folder of the kept game, with one
// table `solves`, a row for each solved puzzle (its layout is in the README for players who want
// to read their own data).
//
// The layout has a version (PRAGMA user_version). Version 1 kept no "Show me" count and no mark
// of help; a file of version 1 is brought up to version 2 in one transaction when it opens, and
// its rows count as assisted when they had a hint or a check. A file that is not a database, is
// damaged, or holds a table Skerrow did not lay out is set aside beside it under a free name,
// never deleted and never overwritten, and new records are begun; a file of a later version is
// left alone and nothing is written to it. Every statement is checked: a write that fails writes
// nothing, and says why.
//
// A book is used on the thread that opened it (Qt's rule for a database connection); two books
// on one file, on two threads, see each other's rows.
#pragma once

#include "records/RecordsModule.h"


namespace skerrow {

class TRecordBook final : public IRecordBook {
public:
    static constexpr int Version = 2;
    static QString FileName() { return QStringLiteral("records.sqlite"); }

    // Opens the records in Folder, making the folder and the file when they are missing.
    explicit TRecordBook(const QString& Folder);
    ~TRecordBook() override;
    TRecordBook(const TRecordBook&) = delete;
    TRecordBook& operator=(const TRecordBook&) = delete;

    const QString& Path() const { return File; }
    // Open and of this version: the records can be read and written.
    bool Ready() const { return IsReady; }
    QString News() const override { return Message; }

    TWritten Add(const TSolve& Solve) override;

    QList<TSolve> Solves(QString* Problem = nullptr) const override;

private:
    enum class TOpened { Fine, Damaged, Newer, Cannot };
    class TOpening;

    TOpened Open(QString& Why);
    void Close();

    QString File;
    QString Connection;  // the name of this book's connection
    QString Message;     // News()
    QString Reason;      // why the records cannot be written, when they cannot
    bool IsReady = false;
};

// The name a damaged file is set aside under, "records.sqlite.unreadable-20261224-101500", with
// "-2", "-3" … after it while that name or one of its journals is taken.
QString FreeAsideName(const QString& Path, const QDateTime& When);

} // namespace skerrow

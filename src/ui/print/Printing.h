// Game ▸ Print… and Game ▸ Export PDF…: the puzzle on the board, or a set of new ones, laid out on
// paper (src/paper) and shown in Qt's print preview to print, or written to a PDF file, the same
// file the tool writes for the same puzzles and choices.
//
// The choices are asked in a small dialog and kept in the settings. New puzzles are made, and
// every puzzle graded and laid out, on a thread of its own, the window painting meanwhile under
// a busy cursor; the PDF is written there too, whole or not at all. Printing needs Qt Print
// Support, which lives in the print module, loaded at the first print (PrintModule.h).
#pragma once

#include "model/PuzzleDef.h"
#include "ui/print/PrintChoice.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QMenu;
class QThread;
class QWidget;

namespace skerrow {

class TSettings;

class TPrinting : public QObject {
    Q_OBJECT

public:
    // The puzzle on the board, and the name it is printed under.
    struct TCurrent {
        TPuzzleDefPtr Def;
        std::string Name;
    };

    // Printing for Window, its choices kept in Settings (which must outlive it), the puzzle on the
    // board from Current; the print module at ModulePath.
    TPrinting(QWidget* Window, TSettings& Settings, std::function<TCurrent()> Current, QString ModulePath);
    // Stops making puzzles, and waits for the one under way.
    ~TPrinting() override;

    // The module beside the program (a build), or in the program's library folder (installed).
    static QString DefaultModulePath();

    // Game ▸ Print… (the desktop's key for printing) and Export PDF…, at the end of Menu.
    void AddActions(QMenu* Menu);

    // Asks what to print, makes the pages, and shows them in the print preview.
    void Print();
    // Asks what to export and where, and writes the PDF.
    void ExportPdf();
    // Pages are being made.
    bool Busy() const { return Worker != nullptr; }

signals:
    // For the status line: what came of it, or why nothing did.
    void Status(const QString& Text);
    // A print or an export is over, whatever came of it.
    void Finished();

private:
    struct TJob;

    // Asks for the choices with the dialog titled Title; false when the player cancelled.
    bool Ask(const QString& Title, const QString& Go, TPrintChoice& Choice);
    // Makes the pages of Job on the worker, then Done on the window's thread.
    void Start(std::shared_ptr<TJob> Job);
    void Done(const TJob& Job);
    void ShowPreview(const TJob& Job);

    QWidget* Window;
    TSettings& Settings;
    std::function<TCurrent()> Current;
    QString ModuleFile;
    QThread* Worker = nullptr;
    std::atomic<bool> Stop = false;
};

} // namespace skerrow

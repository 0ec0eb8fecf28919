// The face of the print module: the shared library that prints pages through Qt Print Support.
// The program loads it at the first Game ▸ Print… (ModulePath, LoadModule), never before, so that
// neither the module nor Qt Print Support loads while the window starts up. Its plugin id carries
// the program's version.
#pragma once

#include "paper/Page.h"

#include <QString>
#include <QtPlugin>

#include <vector>

class QWidget;

namespace skerrow {

// What came of a print.
struct TPrinted {
    bool Printed = false;  // the pages went to a printer or a file; false when the player cancelled
    int Pages = 0;         // how many of them, the printer's page range taken into account
    QString Printer;       // the printer's name, or the file printed to
};

class IPrintModule {
public:
    virtual ~IPrintModule() = default;
    // Shows Pages in Qt's print preview, a modal child of Parent, from which the print dialog
    // prints them as the document Title; returns once it is closed. The printer is set to the
    // paper of the first page; on other paper each page is scaled to fit.
    virtual TPrinted Preview(const std::vector<paper::TPage>& Pages, const QString& Title, QWidget* Parent) = 0;
};

} // namespace skerrow

// "org.example.skerrow.PrintModule/<version>", defined by the build.
#define SkerrowPrintModuleIid SKERROW_PRINT_IID
Q_DECLARE_INTERFACE(skerrow::IPrintModule, SkerrowPrintModuleIid)

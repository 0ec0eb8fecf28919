// Says where a program of this build looks for one of its modules, "records", "print" or
// "handover", and whether the module loads from there: "loaded: PATH", or "not loaded: WHY" with
// exit status 1.
// The installation checks put it beside the installed program.
#include "modules/ProgramModule.h"
#include "records/Records.h"
#include "ui/OneProgram.h"
#include "ui/print/PrintModule.h"
#include "ui/print/Printing.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    const char* Name = argc == 2 ? argv[1] : "";
    QString Path, Why;
    bool Loaded = false;
    if (std::strcmp(Name, "records") == 0) {
        Path = skerrow::TRecords::DefaultModulePath();
        Loaded = skerrow::TRecords::Module(Path, &Why) != nullptr;
    } else if (std::strcmp(Name, "print") == 0) {
        Path = skerrow::TPrinting::DefaultModulePath();
        Loaded = skerrow::LoadModule<skerrow::IPrintModule>(Path, QStringLiteral("print module"), &Why) != nullptr;
    } else if (std::strcmp(Name, "handover") == 0) {
        Path = skerrow::TOneProgram::DefaultModulePath();
        Loaded = skerrow::TOneProgram::Module(Path, &Why) != nullptr;
    } else {
        std::fprintf(stderr, "usage: probe records|print|handover\n");
        return 2;
    }
    if (!Loaded) {
        std::printf("not loaded: %s\n", qPrintable(Why));
        return 1;
    }
    std::printf("loaded: %s\n", qPrintable(QFileInfo(Path).canonicalFilePath()));
    return 0;
}

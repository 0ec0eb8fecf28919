// Says where a program of this build looks for the records module, and whether the module loads
// from there: "loaded: PATH", or "not loaded: WHY" with exit status 1. The installation checks
// put it beside the installed program.
#include "records/Records.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    const QString Path = skerrow::TRecords::DefaultModulePath();
    QString Why;
    if (!skerrow::TRecords::Module(Path, &Why)) {
        std::printf("not loaded: %s\n", qPrintable(Why));
        return 1;
    }
    std::printf("loaded: %s\n", qPrintable(QFileInfo(Path).canonicalFilePath()));
    return 0;
}

// Renders the main window as it looks after start-up into a PNG file (headless), with the first
// case, or with the puzzle a code, a generated puzzle's name or a file gives.
//   screenshot OUTPUT.png [PUZZLE]
#include "ui/Application.h"
#include "ui/MainWindow.h"

#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [PUZZLE]\n", argv[0]);
        return 2;
    }
    skerrow::TApplication app(argc, argv);
    const QString puzzle = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();
    skerrow::TMainWindow form(skerrow::SampleCases(), {}, puzzle);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QCoreApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

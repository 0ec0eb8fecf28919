// Renders the main window as it looks after start-up into a PNG file (headless).
//   screenshot OUTPUT.png
#include "ui/Application.h"
#include "ui/MainWindow.h"

#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    skerrow::TApplication app(argc, argv);
    skerrow::TMainWindow form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QCoreApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

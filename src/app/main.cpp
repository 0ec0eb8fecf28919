// Placeholder entry point until the main window lands.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(854, 604);
    window.show();
    return QApplication::exec();
}

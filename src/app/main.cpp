// Skerrow: Battleship solitaire on a 10 x 10 board.
#include "AppInfo.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/MainWindow.h"

#include <QIcon>

using namespace skerrow;

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QString::fromLatin1(appinfo::Name));
    TApplication::setApplicationVersion(QString::fromLatin1(appinfo::Version));
    TApplication::setDesktopFileName(QString::fromLatin1(appinfo::AppId));

    TMainWindow Window;
    // The window icon, from the same pictures the desktop entry's icon is installed from. Reading
    // them loads the toolkit's image plugins, which the first picture of the window does not need.
    Window.Form->OnFirstPainted = [&Window] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/skerrow-48.png"));
        icon.addFile(QStringLiteral(":/icons/skerrow-256.png"));
        TApplication::setWindowIcon(icon);
        Window.setWindowIcon(icon);  // the window is up already; later ones take the application's
    };
    Window.show();
    return TApplication::exec();
}

// Skerrow: Battleship solitaire on a 10 x 10 board.
#include "AppInfo.h"
#include "ui/Application.h"
#include "ui/Form1.h"

#include <QIcon>

using namespace skerrow;

int main(int argc, char* argv[])
{
    TApplication app(argc, argv);
    TApplication::setApplicationName(QString::fromLatin1(appinfo::Name));
    TApplication::setApplicationVersion(QString::fromLatin1(appinfo::Version));
    TApplication::setDesktopFileName(QString::fromLatin1(appinfo::AppId));

    TForm1 Form1;
    // The window icon, from the same pictures the desktop entry's icon is installed from. Reading
    // them loads the toolkit's image plugins, which the first picture of the window does not need.
    Form1.OnFirstPainted = [&Form1] {
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/skerrow-48.png"));
        icon.addFile(QStringLiteral(":/icons/skerrow-256.png"));
        TApplication::setWindowIcon(icon);
        Form1.setWindowIcon(icon);  // the window is up already; later ones take the application's
    };
    Form1.show();
    return TApplication::exec();
}

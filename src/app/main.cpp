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
    // The same pictures the desktop entry's icon is installed from.
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/skerrow-48.png"));
    icon.addFile(QStringLiteral(":/icons/skerrow-256.png"));
    TApplication::setWindowIcon(icon);

    TForm1 Form1;
    Form1.show();
    return TApplication::exec();
}

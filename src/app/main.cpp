// Skerrow: Battleship solitaire on a 10 x 10 board.
#include "AppInfo.h"
#include "app/CommandLine.h"
#include "records/Records.h"
#include "ui/Application.h"
#include "ui/GameStore.h"
#include "ui/MainWindow.h"
#include "ui/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace skerrow;

namespace {

struct TEarlyMessage {
    QtMsgType Type;
    QString Text;
};
std::vector<TEarlyMessage> EarlyMessages;

// Until the application object stands, the toolkit fails only when it can reach no display: it
// then writes several lines and aborts. Say so in one line and leave with status 1 instead; the
// toolkit's other early notes are passed on once it stands.
void WhileStarting(QtMsgType Type, const QMessageLogContext&, const QString& Text)
{
    if (Type == QtFatalMsg) {
        std::fputs("skerrow: no display to open the window on (set DISPLAY or WAYLAND_DISPLAY)\n", stderr);
        std::_Exit(1);
    }
    EarlyMessages.push_back({Type, Text});
}

std::string ProgramName(const char* Path)
{
    const std::string path = Path ? Path : "skerrow";
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

int main(int argc, char* argv[])
{
    const TCommandLine Line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (Line.Action) {
    case TCommandLine::TAction::Help:
        std::fputs(HelpText(ProgramName(argv[0])).c_str(), stdout);
        return EXIT_SUCCESS;
    case TCommandLine::TAction::Version:
        std::fputs(VersionText().c_str(), stdout);
        return EXIT_SUCCESS;
    case TCommandLine::TAction::Refuse:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", ProgramName(argv[0]).c_str(),
                     Line.Message.c_str(), ProgramName(argv[0]).c_str());
        return 2;
    case TCommandLine::TAction::Play:
        break;
    }

    const QtMessageHandler usual = qInstallMessageHandler(WhileStarting);
    TApplication app(argc, argv);
    qInstallMessageHandler(usual);
    for (const TEarlyMessage& message : EarlyMessages)
        usual(message.Type, QMessageLogContext(), message.Text);

    TApplication::setApplicationName(QString::fromLatin1(appinfo::Name));
    TApplication::setApplicationVersion(QString::fromLatin1(appinfo::Version));
    TApplication::setDesktopFileName(QString::fromLatin1(appinfo::AppId));

    TMainWindow Window(SampleCases(), TGameStore::DefaultPath(), QString::fromLocal8Bit(Line.Puzzle.c_str()),
                       TSettings::DefaultPath(), TOutside{.RecordsFolder = TRecords::DefaultFolder(), .RecordsModule = {}});
    Window.show();
    return TApplication::exec();
}

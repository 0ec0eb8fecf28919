// Skerrow: Battleship solitaire on boards of 6 x 6 to 15 x 15.
#include "AppInfo.h"
#include "app/CommandLine.h"
#include "engine/Lookup.h"
#include "records/Records.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/GameStore.h"
#include "ui/Language.h"
#include "ui/MainWindow.h"
#include "ui/OneProgram.h"
#include "ui/PlayerFiles.h"
#include "ui/Settings.h"

#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace skerrow;

namespace {

// How long a later start waits for the window that keeps the game to take its argument.
constexpr int HandOverMilliseconds = 15000;

struct TEarlyMessage {
    QtMsgType Type;
    QString Text;
    bool FromPlatform;  // the platform plugin's own words: why it could not start
};
std::vector<TEarlyMessage> EarlyMessages;

// Until the application object stands, the toolkit fails only when it can reach no display: it
// then writes several lines and aborts. Say so in one line, with the toolkit's own reason, and
// leave with status 1 instead; the toolkit's other early notes are passed on once it stands.
void WhileStarting(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
{
    if (Type != QtFatalMsg) {
        EarlyMessages.push_back({Type, Text, Context.category && QByteArray(Context.category).startsWith("qt.qpa")});
        return;
    }
    QStringList reasons;
    for (const TEarlyMessage& message : EarlyMessages)
        if (message.FromPlatform && message.Type != QtDebugMsg && message.Type != QtInfoMsg)
            reasons << message.Text.section(QChar('\n'), 0, 0).trimmed();
    if (reasons.isEmpty())
        reasons << Text.section(QChar('\n'), 0, 0).trimmed();
    std::fprintf(stderr, "skerrow: no display to open the window on (set DISPLAY or WAYLAND_DISPLAY): %s\n",
                 reasons.join(QStringLiteral("; ")).toLocal8Bit().constData());
    std::_Exit(1);
}

std::string ProgramName(const char* Path)
{
    const std::string path = Path ? Path : "skerrow";
    return path.substr(path.find_last_of('/') + 1);
}

// The argument as the window that keeps the game reads it: a file named from this start's
// folder by its whole path.
QString ForAnotherWindow(const QString& Argument)
{
    if (Argument.isEmpty() || (IsPuzzleText(Argument.toStdString()) && !QFileInfo::exists(Argument)))
        return Argument;
    return QFileInfo(Argument).absoluteFilePath();
}

// What the command line asks that needs no window (help, version, a wrong line), answered here
// with the program's exit status; nothing when it asks to play.
std::optional<int> AnswerWithoutWindow(const TCommandLine& Line, const char* Argv0)
{
    const std::string name = ProgramName(Argv0);
    switch (Line.Action) {
    case TCommandLine::TAction::Help:
        std::fputs(HelpText(name).c_str(), stdout);
        return EXIT_SUCCESS;
    case TCommandLine::TAction::Version:
        std::fputs(VersionText().c_str(), stdout);
        return EXIT_SUCCESS;
    case TCommandLine::TAction::Refuse:
        std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.c_str(), Line.Message.c_str(),
                     name.c_str());
        return 2;
    case TCommandLine::TAction::Play:
        break;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[])
{
    const TCommandLine Line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> Status = AnswerWithoutWindow(Line, argv[0]))
        return *Status;

    const QtMessageHandler usual = qInstallMessageHandler(WhileStarting);
    TApplication app(argc, argv);
    qInstallMessageHandler(usual);
    for (const TEarlyMessage& message : EarlyMessages)
        usual(message.Type, QMessageLogContext(), message.Text);

    TApplication::setApplicationName(QString::fromLatin1(appinfo::Name));
    TApplication::setApplicationVersion(QString::fromLatin1(appinfo::Version));
    TApplication::setDesktopFileName(QString::fromLatin1(appinfo::AppId));
    UseDesktopLanguage();
    const QString start = QString::fromLocal8Bit(Line.Puzzle.c_str());

    // One program per kept game: a later start hands its puzzle to the window that keeps it.
    const QString kept = TGameStore::DefaultPath();
    QString notKept;
    std::optional<TOneProgram> one;
    if (kept.isEmpty()) {
        notKept = Tr("Status", "no home folder (%1)").arg(DataFolder().Why);
    } else {
        one.emplace(QFileInfo(kept).absolutePath());
        QString why;
        if (one->Claim() == TOneProgram::TClaim::Taken && one->HandOver(ForAnotherWindow(start), HandOverMilliseconds, why))
            return EXIT_SUCCESS;
        if (one->Claim() == TOneProgram::TClaim::Taken)
            notKept = Tr("Status", "another Skerrow keeps it, and did not answer (%1)").arg(why);
    }

    TMainWindow Window(SampleCases(), kept, start, TSettings::DefaultPath(),
                       TOutside{.RecordsFolder = RecordsFolder(), .RecordsModule = {}});
    if (!notKept.isEmpty())
        Window.KeepNothing(notKept);
    if (one && one->Claim() == TOneProgram::TClaim::Ours)
        QObject::connect(&Window.Form(), &TForm1::FirstPainted, &Window, [&one, &Window] {
            QString why;
            if (!one->Listen(&Window, [&Window](const QString& Argument) { Window.OpenFromElsewhere(Argument); }, why))
                std::fprintf(stderr, "skerrow: a later start cannot reach this window: %s\n", qPrintable(why));
        });
    Window.show();
    return TApplication::exec();
}

/*
 * Turns the game on the board into a file or a clipboard text, and a saved text back into the game
 * on the board. Saving and opening each handle two parts, the game from Form and the time from
 * Clock, which have to travel together. Failures arrive as exceptions from the writers and readers
 * and leave as a sentence for the status line, which SaveAs and the copy actions send on through
 * the News signal.
 */
#include "ui/collections/GameFiles.h"

#include "files/WholeFile.h"
#include "game/SavedGame.h"
#include "ui/Application.h"
#include "ui/ClockRoom.h"
#include "ui/Form1.h"
#include "ui/Platform.h"
#include "ui/PlayerFiles.h"
#include "ui/Settings.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>

namespace skerrow {

namespace {

const QString GameSuffix = QStringLiteral(".skerrow-game");

struct TCopyFormat {
    TPuzzleFormat Format;
    const char* Name;  // the action's object name
    const char* Item;  // the menu's item
    const char* Said;  // in the news
};

// The texts are only marked for translation here, under the class's own context, and translated
// where they are used, by tr in the members. A new format needs a row here to get its menu item.
constexpr TCopyFormat CopyFormats[] = {
    {TPuzzleFormat::PuzzLink, "CopyAsPuzzLinkAction", QT_TRANSLATE_NOOP("skerrow::TGameFiles", "&puzz.link URL"),
     QT_TRANSLATE_NOOP("skerrow::TGameFiles", "a puzz.link URL")},
    {TPuzzleFormat::Boats, "CopyAsBoatsAction", QT_TRANSLATE_NOOP("skerrow::TGameFiles", "&Boats ID"),
     QT_TRANSLATE_NOOP("skerrow::TGameFiles", "a Boats game ID")},
    {TPuzzleFormat::Code, "CopyAsCodeAction", QT_TRANSLATE_NOOP("skerrow::TGameFiles", "&Skerrow code"),
     QT_TRANSLATE_NOOP("skerrow::TGameFiles", "a Skerrow code")},
};

const TCopyFormat& CopyFormat(TPuzzleFormat Format)
{
    for (const TCopyFormat& format : CopyFormats)
        if (format.Format == Format)
            return format;
    // A format without a row gets the wording of the Skerrow code; the text copied still follows
    // the format asked for.
    return CopyFormats[2];
}

QString NameOf(const TForm1& Form)
{
    return QString::fromStdString(Form.Puzzle().State().CaseName);
}

} // namespace

// The action and the menu belong to the window, not to this object. Form, Clock and Settings are
// held by reference and must outlive it.
TGameFiles::TGameFiles(QWidget& Shell, TForm1& Played, TClockRoom& Timer, const TSettings& Kept)
    : QObject(&Shell), Window(Shell), Form(Played), Clock(Timer), Settings(Kept),
      Saving(new QAction(tr("Save &game as…"), &Shell)),
      Copying(new QMenu(tr("Copy puzzle &as"), &Shell))
{
    Saving->setObjectName(QStringLiteral("SaveGameAction"));
    connect(Saving, &QAction::triggered, this, Guarded([this] { SaveAs(); }));
    Copying->setObjectName(QStringLiteral("CopyAsMenu"));
    for (const TCopyFormat& format : CopyFormats) {
        QAction* action = Copying->addAction(tr(format.Item));
        action->setObjectName(QString::fromLatin1(format.Name));
        // The format is captured by value for each item, while the puzzle is looked up when the
        // item is chosen, so the copy is of the one on the board at that moment.
        connect(action, &QAction::triggered, this, Guarded([this, which = format.Format] {
                    emit News(CopyAs(which, *Form.Puzzle().Definition()));
                }));
    }
}

QString TGameFiles::GameFilter() { return tr("Skerrow games (*.skerrow-game);;All files (*)"); }

void TGameFiles::SaveAs()
{
    // The proposed name is the puzzle's with the suffix, "Harbour" giving "Harbour.skerrow-game";
    // mid(1) passes the suffix without its dot.
    const QString path = AskSaveFile(&Window, tr("Save game as"), DialogPath(Settings.RecentFiles(), NameOf(Form) + GameSuffix),
                                     GameFilter(), GameSuffix.mid(1));
    if (path.isEmpty())
        return;
    QString news;
    Save(path, news);
    emit News(news);
}

bool TGameFiles::Save(const QString& Path, QString& News)
{
    std::size_t dropped = 0;
    const std::string text = Form.KeptText(dropped, Clock.Kept());
    try {
        WriteWholeFile(QFile::encodeName(Path).toStdString(), text);
    } catch (const TWriteError& Error) {
        // Both values go into one arg call, so a % in the path is not taken for a place to fill.
        News = tr("Cannot save the game to %1: %2; a file there stays as it was")
                   .arg(Path, WriteFault(Error));
        return false;
    }
    News = tr("Saved the game of %1 to %2").arg(NameOf(Form), Path);
    if (dropped > 0)
        News += tr(", without its %1 oldest steps: a game holds at most 8 MB").arg(dropped);
    return true;
}

bool TGameFiles::Open(const std::string& Text, const QString& Source, QString& News)
{
    std::optional<TKeptClock> clock;
    try {
        // The clock is touched only after this succeeds: a refused text throws first, and the time
        // on the board runs on as it was.
        Form.RestoreGame(Text, &clock);
    } catch (const TBadSave& Error) {
        News = tr("Cannot open the game from %1: %2").arg(Source, QString::fromStdString(Error.what()));
        return false;
    }
    Clock.Restore(clock);
    // NameOf reads the game just restored, so this names the puzzle opened, not the one it
    // replaced.
    News = tr("%1, as saved in %2.").arg(NameOf(Form), Source);
    return true;
}

QString TGameFiles::CopyAs(TPuzzleFormat Format, const TPuzzleDef& Def)
{
    const TCopyFormat& format = CopyFormat(Format);
    const QString name = QString::fromStdString(Def.Name());
    QString text;
    // The whole text is made before the clipboard is touched, so a format that cannot hold the
    // puzzle leaves the old contents there.
    try {
        text = QString::fromStdString(WritePuzzleAs(Format, Def)).trimmed();
    } catch (const TCannotWrite& Error) {
        return tr("%1 cannot be copied as %2: %3; the clipboard is as it was.")
            .arg(name, tr(format.Said), QString::fromStdString(Error.what()));
    }
    QGuiApplication::clipboard()->setText(text);
    return tr("Copied %1 as %2: %3").arg(name, tr(format.Said), text);
}

} // namespace skerrow

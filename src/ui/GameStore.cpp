/*
 * Writes the game being played to one file and reads it back at start-up. Keep() only marks a
 * change and leaves the writing to a zero timer, while KeepNow() writes a marked change at once.
 * Both paths end in Save(), which compares the outcome with NotKeptWhy to decide what to announce.
 * Restore() has to run before the first save, which would otherwise replace the file it is to
 * read.
 */
#include "ui/GameStore.h"

#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "game/KeptGame.h"
#include "game/SavedGame.h"
#include "ui/Language.h"
#include "ui/PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTimer>

#include <utility>

namespace skerrow {

TGameStore::TGameStore(QString Path, const TGame& Game, TText GameText, QObject* Parent)
    : QObject(Parent), File(std::move(Path)), Kept(Game), Text(std::move(GameText))
{
}

QString TGameStore::DefaultPath()
{
    const TPlayerFolder folder = DataFolder();
    return folder.Path.isEmpty() ? QString() : folder.Path + QStringLiteral("/game.skerrow-game");
}

// Nothing here clears the flag again, and Save() returns before it reaches SetNotKept(), so the
// reason given stays as the lasting note.
void TGameStore::KeepNothing(const QString& Why)
{
    KeepingNothing = true;
    SetNotKept(Why);
}

void TGameStore::SetNotKept(const QString& Why)
{
    // The old reason comes back from the exchange, so a save that fails again for the same reason
    // emits nothing.
    if (std::exchange(NotKeptWhy, Why) != Why)
        emit KeepingChanged();
}

bool TGameStore::Restore(const std::function<void(std::string_view Text)>& Resume, QString& News)
{
    if (File.isEmpty() || KeepingNothing)
        return false;
    QString why;
    try {
        const std::string text = ReadRegularFile(QFile::encodeName(File).toStdString(), MaxKeptGameBytes);
        Resume(text);
        // Resume runs inside the try, so a TBadSave it throws leads to the same setting aside as a
        // file that cannot be read.
        return true;
    } catch (const TFileReadError& Error) {
        why = ReadFault(Error);
        if (why.isEmpty())
            return false;  // no game kept yet
    } catch (const TBadSave& Error) {
        why = QString::fromStdString(Error.what());
    }
    QString asideWhy;
    const QString aside = SetAsideUnreadable(File, asideWhy);
    if (!aside.isEmpty()) {
        News = Tr("Status", "The game you left could not be read (%1); it was set aside as %2.")
                   .arg(why, QFileInfo(aside).fileName());
        return false;
    }
    News = Tr("Status", "The game you left could not be read (%1); it could not be set aside either (%2), so it "
                        "stays as it is, and this game is not kept.")
               .arg(why, asideWhy);
    // Without this the next save would write over the file that could be neither read nor moved.
    KeepNothing(Tr("Status", "the game you left could not be set aside"));
    return false;
}

void TGameStore::Keep()
{
    // The first change starts the timer; later ones find the flag set and share its save, so five
    // changes in one handler cost one write.
    if (std::exchange(KeepPending, true))
        return;
    QTimer::singleShot(0, this, [this] { KeepNow(); });
}

void TGameStore::KeepNow()
{
    // While "Show me" shows the solution nothing is kept: its end is a change of its own.
    if (!std::exchange(KeepPending, false) || Kept.Replaying())
        return;
    Save();
}

void TGameStore::Save()
{
    if (File.isEmpty() || KeepingNothing || !Kept.Puzzle().Definition())
        return;
    // Only Text can raise this; SaveGame() leaves it at 0 and the news below is skipped.
    std::size_t dropped = 0;
    const std::string text = Text ? Text(dropped) : SaveGame(Kept);
    QString problem;
    const QString folder = QFileInfo(File).absolutePath();
    if (!QDir().mkpath(folder)) {
        problem = Tr("Status", "the folder %1 cannot be made").arg(folder);
    } else {
        try {
            WriteWholeFile(QFile::encodeName(File).toStdString(), text);
        } catch (const TWriteError& Error) {
            problem = WriteFault(Error);
        }
    }
    if (dropped > 0) {
        // Numbers as the player's language writes them: "1,000" in English, "1.000" in German.
        const QString language = DesktopLanguage();
        const QLocale numbers = language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
        emit Problem(Tr("Status", "The %1 oldest steps are no longer kept: a kept game holds at most %2 steps "
                                  "and %3 MB, and undo no longer reaches them.")
                         .arg(numbers.toString(static_cast<qulonglong>(dropped)),
                              numbers.toString(static_cast<qulonglong>(MaxKeptGameSteps)))
                         .arg(MaxKeptGameBytes >> 20));
    }
    // Read before SetNotKept() replaces the reason. A first failure and the first success after it
    // are announced; a failure that only changes its reason updates the note alone.
    const bool wasFailing = !NotKeptWhy.isEmpty();
    SetNotKept(problem);
    if (!problem.isEmpty() && !wasFailing)
        emit Problem(
            Tr("Status", "The game cannot be kept (%1): later steps are lost when Skerrow ends.").arg(problem));
    else if (problem.isEmpty() && wasFailing)
        emit Problem(Tr("Status", "The game is kept again."));
}

} // namespace skerrow

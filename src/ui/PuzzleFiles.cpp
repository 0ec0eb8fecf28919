/*
 * Turns files, text and generated puzzles into a TOpened, and writes a puzzle out as a file or a
 * code. FromCommandLine and FromClipboard only choose the input and pass it to FromFile or
 * FromText; a single puzzle from there, or from the generator, ends in Playable, which decides
 * whether it can be played. The readers' exceptions are caught here and become wording in Why. A
 * caller must look at more than Puzzle: with Puzzle and Why both empty, the result is in Several
 * or Game.
 */
#include "ui/PuzzleFiles.h"

#include "engine/Lookup.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"
#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "game/KeptGame.h"
#include "ui/Language.h"
#include "ui/PlayerFiles.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace skerrow {

namespace {

// MakePlayable refuses a puzzle by throwing TBadPuzzle; here that becomes a TOpened without a
// puzzle and with Why set, so the callers need no handler of their own.
TOpened Playable(TPuzzleDefPtr Def, const QString& Source, const QString& Name)
{
    try {
        return {MakePlayable(std::move(Def), Name.toStdString()), Source, {}};
    } catch (const TBadPuzzle& Error) {
        return {std::nullopt, Source,
                Tr("Status", "Cannot play the puzzle from %1: %2").arg(Source, QString::fromStdString(Error.what()))};
    }
}

QString NameOf(const TPuzzleDef& Def) { return QString::fromStdString(Def.Name()); }

// The text of the file when it is a saved game, else empty.
std::string SavedGameText(const QString& Path)
{
    // A file that cannot be read gives empty text, the same as one that is no saved game; FromFile
    // then reports the error it met first.
    try {
        std::string text = ReadRegularFile(QFile::encodeName(Path).toStdString(), MaxKeptGameBytes);
        if (StartsAsSavedGame(text))
            return text;
    } catch (const TFileReadError&) {
    }
    return {};
}

} // namespace

QString TOpened::SourceAtStart() const
{
    // Only a source without a path is changed: "the clipboard" becomes "The clipboard", while
    // "week-12.skerrow" with its path set keeps its small letter.
    if (!Path.isEmpty() || Source.isEmpty())
        return Source;
    return Source.left(1).toUpper() + Source.mid(1);
}

TOpened TPuzzleFiles::FromFile(const QString& Path)
{
    const QFileInfo file(Path);
    std::vector<TPuzzleDefPtr> puzzles;
    try {
        // A fault with a line number above 0 leads to a second read of the file, as a saved game;
        // a fault without one is reported directly.
        puzzles = ReadPuzzleFile(QFile::encodeName(Path).toStdString());
    } catch (const TReadError& Error) {
        // No puzzle in it may still be a game: its first line says so.
        if (std::string game = Error.Line() > 0 ? SavedGameText(Path) : std::string(); !game.empty())
            return {std::nullopt, file.fileName(), {}, file.absoluteFilePath(), {}, {}, std::move(game)};
        return {std::nullopt, Path, Tr("Status", "Cannot open the puzzle: %1").arg(QString::fromStdString(Error.what()))};
    }
    if (puzzles.empty())
        return {std::nullopt, Path, Tr("Status", "Cannot open the puzzle: %1 holds none").arg(Path)};
    // Why stays empty, as this is no failure. The puzzles have not been through MakePlayable yet,
    // so one of them may still be refused later.
    if (puzzles.size() > 1)
        return {std::nullopt, file.fileName(), {}, file.absoluteFilePath(), std::move(puzzles), file.completeBaseName()};
    TOpened opened = Playable(puzzles.front(), file.fileName(), file.completeBaseName());
    // Playable is not told the path, so it is added here, also when the puzzle was refused.
    opened.Path = file.absoluteFilePath();
    return opened;
}

TOpened TPuzzleFiles::FromText(const QString& Text, const QString& Source)
{
    const QString stem = QStringLiteral("Shared puzzle");
    std::optional<TReadError> listFault;  // why the text is no list of puzzles, line by line
    // Text on one line skips the list reader. A list of fewer than two puzzles falls through and
    // is read again as a single puzzle, so PuzzleFromText decides the outcome.
    if (Text.contains(QChar('\n'))) {
        try {
            std::vector<TPuzzleDefPtr> puzzles = ReadPuzzleText(Text.toStdString(), Source.toStdString());
            if (puzzles.size() > 1)
                return {std::nullopt, Source, {}, {}, std::move(puzzles), stem};
        } catch (const TReadError& Error) {
            listFault = Error;  // read again as one puzzle below
        }
    }
    TPuzzleDefPtr puzzle;
    try {
        puzzle = PuzzleFromText(Text.toStdString());
    } catch (const TReadError& Error) {
        // Text of several lines is told by the line at fault, as a file is.
        const QString why = listFault && listFault->Line() > 0
                                ? Tr("Status", "line %1: %2").arg(listFault->Line()).arg(QString::fromStdString(listFault->Fault()))
                                : QString::fromStdString(Error.Fault());
        return {std::nullopt, Source, Tr("Status", "Cannot read the puzzle from %1: %2").arg(Source, why)};
    }
    return Playable(puzzle, Source, stem);
}

TOpened TPuzzleFiles::FromCommandLine(const QString& Argument)
{
    const bool text = IsPuzzleText(Argument.toStdString());
    // An existing file wins even over an argument that reads as puzzle text. An argument that is
    // neither goes to FromFile as well, whose failed read gives the player the reason.
    if (QFileInfo::exists(Argument) || !text)
        return FromFile(Argument);
    return FromText(Argument, Tr("Status", "the command line"));
}

TOpened TPuzzleFiles::FromClipboard()
{
    // Trimming makes blank text count as empty, and drops a line break after a copied code, which
    // would otherwise send it through the list reader first.
    const QString text = QGuiApplication::clipboard()->text().trimmed();
    if (text.isEmpty())
        return {std::nullopt, Tr("Status", "the clipboard"), Tr("Status", "The clipboard holds no puzzle code.")};
    return FromText(text, Tr("Status", "the clipboard"));
}

TOpened TPuzzleFiles::FromGenerator(TPuzzleDefPtr Def)
{
    return Playable(std::move(Def), Tr("Status", "the generator"), QString());
}

bool TPuzzleFiles::Save(const TPuzzleDef& Def, const QString& Path, QString& News)
{
    try {
        WriteWholeFile(QFile::encodeName(Path).toStdString(), WritePuzzle(Def));
    } catch (const TWriteError& Error) {
        News = Tr("Status", "Cannot save the puzzle to %1: %2; a file there stays as it was")
                   .arg(Path, WriteFault(Error));
        return false;
    }
    News = Tr("Status", "Saved %1 to %2").arg(NameOf(Def), Path);
    return true;
}

QString TPuzzleFiles::CopyCode(const TPuzzleDef& Def)
{
    const QString code = QString::fromStdString(PuzzleCode(Def));
    QGuiApplication::clipboard()->setText(code);
    return Tr("Status", "Copied the code of %1: %2").arg(NameOf(Def), code);
}

QString TPuzzleFiles::FileFilter() { return Tr("Dialogs", "Skerrow puzzles (*.skerrow);;All files (*)"); }

QString TPuzzleFiles::OpenFilter()
{
    return Tr("Dialogs", "Skerrow puzzles and games (*.skerrow *.skerrow-game);;Skerrow puzzles (*.skerrow);;"
                         "Skerrow games (*.skerrow-game);;All files (*)");
}

} // namespace skerrow

#include "ui/PuzzleFiles.h"
#include "ui/Language.h"

#include "engine/Lookup.h"
#include "engine/PuzzleCode.h"
#include "engine/TextFormat.h"
#include "files/WholeFile.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

namespace skerrow {

namespace {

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

} // namespace

TOpened TPuzzleFiles::FromFile(const QString& Path)
{
    std::vector<TPuzzleDefPtr> puzzles;
    try {
        puzzles = ReadPuzzleFile(QFile::encodeName(Path).toStdString());
    } catch (const TReadError& Error) {
        return {std::nullopt, Path, Tr("Status", "Cannot open the puzzle: %1").arg(QString::fromStdString(Error.what()))};
    }
    if (puzzles.empty())
        return {std::nullopt, Path, Tr("Status", "Cannot open the puzzle: %1 holds none").arg(Path)};
    return Playable(puzzles.front(), QFileInfo(Path).fileName(), QFileInfo(Path).completeBaseName());
}

TOpened TPuzzleFiles::FromText(const QString& Text, const QString& Source)
{
    TPuzzleDefPtr puzzle;
    try {
        puzzle = PuzzleFromText(Text.toStdString());
    } catch (const TReadError& Error) {
        return {std::nullopt, Source,
                Tr("Status", "Cannot read the puzzle from %1: %2").arg(Source, QString::fromStdString(Error.Fault()))};
    }
    return Playable(puzzle, Source, QStringLiteral("Shared puzzle"));
}

TOpened TPuzzleFiles::FromCommandLine(const QString& Argument)
{
    const bool text = IsPuzzleText(Argument.toStdString());
    if (QFileInfo::exists(Argument) || !text)
        return FromFile(Argument);
    return FromText(Argument, Tr("Status", "the command line"));
}

TOpened TPuzzleFiles::FromClipboard()
{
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
                   .arg(Path, QString::fromStdString(Error.Cause()));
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

} // namespace skerrow

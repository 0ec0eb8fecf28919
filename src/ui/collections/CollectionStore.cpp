/*
 * Both files pass through two helpers: Read turns a file into a value with a parser, and WriteText
 * puts a text in its place. They share Folder and a blocked flag for each file. A read that can
 * neither use a file nor set it aside raises the flag, and later writes to that file are refused.
 * So each file has to be read before it is first written, or the write would replace one that was
 * not looked at.
 */
#include "ui/collections/CollectionStore.h"

#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "ui/PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace skerrow {

TCollectionStore::TCollectionStore(QString Path) : Folder(std::move(Path)) {}

// An empty path means that nothing is kept: Read and WriteText return early on it, so KeepNothing
// has only to clear Folder.
QString TCollectionStore::CollectionPath() const
{
    return Folder.isEmpty() ? QString() : Folder + QStringLiteral("/collection.skerrow-collection");
}

QString TCollectionStore::ProgressPath() const
{
    return Folder.isEmpty() ? QString() : Folder + QStringLiteral("/progress.skerrow-progress");
}

template <typename T, typename TParse>
T TCollectionStore::Read(const QString& Path, std::size_t MaxBytes, const QString& What, bool& Blocked,
                         QStringList& News, const TParse& Parse)
{
    if (Path.isEmpty())
        return {};
    QString why;
    // Parse runs inside the try, so a text it refuses with TBadSave goes the same way as a file
    // that cannot be read: the reason lands in why, and the file is set aside.
    try {
        return Parse(ReadRegularFile(QFile::encodeName(Path).toStdString(), MaxBytes));
    } catch (const TFileReadError& Error) {
        why = ReadFault(Error);
        if (why.isEmpty())
            return {};  // nothing kept yet
    } catch (const TBadSave& Error) {
        why = QString::fromStdString(Error.what());
    }
    QString asideWhy;
    const QString aside = SetAsideUnreadable(Path, asideWhy);
    QString news = tr("%1 could not be read (%2); ").arg(What, why);
    if (aside.isEmpty()) {
        Blocked = true;
        news += tr("it could not be set aside either (%1), so it stays as it is, and nothing is kept over it.")
                    .arg(asideWhy);
    } else {
        news += tr("it was set aside as %1.").arg(QFileInfo(aside).fileName());
    }
    News << news;
    return {};
}

TCollection TCollectionStore::ReadCollection(QStringList& News)
{
    // The qualified name is needed: inside the class, ReadCollection alone would find this member.
    return Read<TCollection>(CollectionPath(), MaxCollectionBytes, tr("The collection you chose from last"),
                             CollectionBlocked, News, [](const std::string& Text) { return skerrow::ReadCollection(Text); });
}

TProgress TCollectionStore::ReadProgress(const TCaseList& Cases, QStringList& News)
{
    return Read<TProgress>(ProgressPath(), MaxProgressBytes, tr("The positions of your collections' puzzles"),
                           ProgressBlocked, News, [&Cases](const std::string& Text) { return TProgress::Read(Text, Cases); });
}

QString TCollectionStore::WriteText(const QString& Path, const std::string& Text, bool Blocked)
{
    if (Path.isEmpty())
        return {};
    // The flag is never lowered again, so the file stays protected for as long as this store
    // lives.
    if (Blocked)
        return tr("%1 could not be read nor set aside").arg(QFileInfo(Path).fileName());
    if (!QDir().mkpath(Folder))
        return tr("the folder %1 cannot be made").arg(Folder);
    try {
        WriteWholeFile(QFile::encodeName(Path).toStdString(), Text);
    } catch (const TWriteError& Error) {
        return WriteFault(Error);
    }
    return {};
}

QString TCollectionStore::Write(const TCollection& Collection)
{
    if (Folder.isEmpty())
        return {};
    // Reading is held to the same limit, so a larger file would be refused at the next start. The
    // shift turns bytes into MB: 8388608 >> 20 is 8.
    const std::string text = CollectionText(Collection);
    if (text.size() > MaxCollectionBytes)
        return tr("it would be larger than the %1 MB a kept collection may be").arg(MaxCollectionBytes >> 20);
    return WriteText(CollectionPath(), text, CollectionBlocked);
}

QString TCollectionStore::Write(TProgress& Progress, std::size_t& Dropped)
{
    Dropped = 0;
    if (Folder.isEmpty())
        return {};
    return WriteText(ProgressPath(), Progress.Text(Dropped), ProgressBlocked);
}

} // namespace skerrow

#include "ui/GameStore.h"

#include "game/SavedGame.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <utility>

namespace skerrow {

namespace {

// Far more than a game of thousands of steps takes; a larger file is no kept game of ours.
constexpr qint64 MaxKeptBytes = 8 << 20;

// Moves a kept game that cannot be read out of the way: "game.skerrow-game.unreadable-<when>".
QString SetAside(const QString& Path)
{
    const QString aside =
        Path + QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    return QDir().rename(Path, aside) ? aside : QString();
}

} // namespace

TGameStore::TGameStore(QString Path, const TGame& Game, QObject* Parent)
    : QObject(Parent), File(std::move(Path)), Kept(Game)
{
}

QString TGameStore::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/game.skerrow-game");
}

bool TGameStore::Restore(const std::function<void(std::string_view Text)>& Resume, QString& News)
{
    if (File.isEmpty() || !QFileInfo::exists(File))
        return false;
    QString why;
    QFile kept(File);
    if (kept.size() > MaxKeptBytes) {
        why = QStringLiteral("it is far too large");
    } else if (!kept.open(QIODevice::ReadOnly)) {
        why = kept.errorString();
    } else {
        const QByteArray text = kept.read(MaxKeptBytes + 1);
        kept.close();
        try {
            Resume(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
            return true;
        } catch (const TBadSave& Error) {
            why = QString::fromStdString(Error.what());
        }
    }
    const QString aside = SetAside(File);
    News = QStringLiteral("The game you left could not be read (%1); ").arg(why) +
           (aside.isEmpty() ? QStringLiteral("it could not be set aside either.")
                            : QStringLiteral("it was set aside as %1.").arg(QFileInfo(aside).fileName()));
    return false;
}

void TGameStore::Keep()
{
    if (std::exchange(KeepPending, true))
        return;
    QTimer::singleShot(0, this, [this] { KeepNow(); });
}

void TGameStore::KeepNow()
{
    if (!std::exchange(KeepPending, false) || Kept.Replaying())
        return;
    if (const QString problem = Save(); !problem.isEmpty())
        emit Problem(problem);
}

QString TGameStore::Save()
{
    if (File.isEmpty() || !Kept.Puzzle().Definition())
        return {};
    QString problem;
    QDir().mkpath(QFileInfo(File).absolutePath());
    QSaveFile out(File);
    const std::string text = ClockOf ? SaveGame(Kept, ClockOf()) : SaveGame(Kept);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.data(), static_cast<qint64>(text.size())) < 0 || !out.commit())
        problem = QStringLiteral("The game cannot be kept (%1): it will be lost when Skerrow ends.").arg(out.errorString());
    const bool told = Failing;
    Failing = !problem.isEmpty();
    return told ? QString() : problem;
}

} // namespace skerrow

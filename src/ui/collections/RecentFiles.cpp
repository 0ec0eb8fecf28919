/*
 * Keeps the submenu of recently opened files in step with the list in the settings, which is the
 * only copy. Add rewrites that list, and Fill builds the menu from it each time the menu opens, so
 * Add need not touch the entries.
 */
#include "ui/collections/RecentFiles.h"

#include "ui/Application.h"
#include "ui/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace skerrow {

namespace {

// The path as a menu shows it: the home folder as "~", an ampersand as itself.
QString Shown(const QString& Path)
{
    QString shown = QDir::toNativeSeparators(Path);
    const QString home = QDir::homePath();
    // The slash keeps a home of /home/ann from matching /home/anna, and a home of just "/" is left
    // unshortened. /home/ann/a.txt becomes ~/a.txt.
    if (home.size() > 1 && shown.startsWith(home + QChar('/')))
        shown = QChar('~') + shown.mid(home.size());
    return shown.replace(QChar('&'), QStringLiteral("&&"));
}

} // namespace

TRecentFiles::TRecentFiles(QWidget& Window, TSettings& Kept, std::function<void(const QString&)> OpenFile)
    : QObject(&Window), Settings(Kept), Open(std::move(OpenFile)), List(new QMenu(tr("Open &recent"), &Window))
{
    List->setObjectName(QStringLiteral("RecentMenu"));
    List->menuAction()->setObjectName(QStringLiteral("RecentMenuAction"));
    // Filled as it opens: whether a file is still there is looked at then, not at start-up.
    connect(List, &QMenu::aboutToShow, this, Guarded([this] { Fill(); }));
    List->menuAction()->setEnabled(!Settings.RecentFiles().isEmpty());
}

void TRecentFiles::Fill()
{
    List->clear();
    const QStringList paths = Settings.RecentFiles();
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths[i];
        QAction* action = List->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(Shown(path)));
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        action->setData(path);
        const QFileInfo file(path);
        action->setEnabled(file.exists() && !file.isDir());
        // The path is captured by value because the list it comes from ends with Fill.
        connect(action, &QAction::triggered, this, Guarded([this, path] { Open(path); }));
    }
}

void TRecentFiles::Add(const QString& Path)
{
    if (Path.isEmpty())
        return;
    // Made absolute so that a file named by a relative path matches its earlier entry. That entry
    // is removed before the new one goes in front: adding C to A, B, C gives C, A, B.
    const QString path = QFileInfo(Path).absoluteFilePath();
    QStringList paths = Settings.RecentFiles();
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > Most)
        paths.removeLast();
    if (const QString problem = Settings.SetRecentFiles(paths); !problem.isEmpty())
        emit SettingsProblem(problem);
    List->menuAction()->setEnabled(true);
}

} // namespace skerrow

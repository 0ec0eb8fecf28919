// Game ▸ Open recent: the files opened last, the latest first, kept with the settings. A file that
// is no longer there is shown greyed, until newer ones push it off the list.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace skerrow {

class TSettings;

class TRecentFiles : public QObject {
    Q_OBJECT
public:
    // The most files listed.
    static constexpr int Most = 8;

    // Open opens a file of the list when the player chooses it.
    TRecentFiles(QWidget& Window, TSettings& Settings, std::function<void(const QString& Path)> Open);

    QMenu* Menu() const { return List; }
    // The file at Path was opened: it comes first.
    void Add(const QString& Path);

signals:
    // Why the list could not be kept with the settings.
    void SettingsProblem(const QString& Problem);

private:
    void Fill();

    TSettings& Settings;
    std::function<void(const QString&)> Open;
    QMenu* List;
};

} // namespace skerrow

#include "ui/Settings.h"

#include <QSettings>
#include <QStandardPaths>

namespace skerrow {

namespace {

template <typename T>
struct TSetting {
    const char* Key;
    T Default;
};

constexpr TSetting<bool> LineMarksSetting{"view/line-marks", false};
constexpr TSetting<int> LastGradeSetting{"play/last-grade", static_cast<int>(TGrade::Easy)};
constexpr TSetting<int> ThemeSetting{"view/theme", static_cast<int>(TThemeChoice::Desktop)};
constexpr TSetting<bool> ShowTimerSetting{"view/timer", true};
constexpr TSetting<int> ZoomSetting{"view/zoom", 100};
constexpr TSetting<int> NewWidthSetting{"new-puzzle/width", TNewPuzzleChoice{}.Width};
constexpr TSetting<int> NewHeightSetting{"new-puzzle/height", TNewPuzzleChoice{}.Height};
constexpr TSetting<bool> NewOwnFleetSetting{"new-puzzle/own-fleet", TNewPuzzleChoice{}.OwnFleet};
constexpr std::array<TSetting<int>, 5> NewShipsSettings = {{
    {"new-puzzle/ships-of-1", TNewPuzzleChoice{}.Counts[0]},
    {"new-puzzle/ships-of-2", TNewPuzzleChoice{}.Counts[1]},
    {"new-puzzle/ships-of-3", TNewPuzzleChoice{}.Counts[2]},
    {"new-puzzle/ships-of-4", TNewPuzzleChoice{}.Counts[3]},
    {"new-puzzle/ships-of-5", TNewPuzzleChoice{}.Counts[4]},
}};

template <typename T>
T Read(const QString& File, const TSetting<T>& Setting)
{
    if (File.isEmpty())
        return Setting.Default;
    return QSettings(File, QSettings::IniFormat).value(QLatin1String(Setting.Key), Setting.Default).template value<T>();
}

template <typename T>
void Write(const QString& File, const TSetting<T>& Setting, T Value)
{
    if (!File.isEmpty())
        QSettings(File, QSettings::IniFormat).setValue(QLatin1String(Setting.Key), Value);
}

} // namespace

TSettings::TSettings(QString Path) : File(std::move(Path)) {}

QString TSettings::DefaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/view.conf");
}

bool TSettings::LineMarks() const { return Read(File, LineMarksSetting); }

void TSettings::SetLineMarks(bool Shown) { Write(File, LineMarksSetting, Shown); }

TGrade TSettings::LastGrade() const
{
    const int grade = Read(File, LastGradeSetting);
    const bool known = grade >= static_cast<int>(TGrade::Easy) && grade <= static_cast<int>(TGrade::Expert);
    return known ? static_cast<TGrade>(grade) : static_cast<TGrade>(LastGradeSetting.Default);
}

void TSettings::SetLastGrade(TGrade Grade) { Write(File, LastGradeSetting, static_cast<int>(Grade)); }

TThemeChoice TSettings::Theme() const
{
    const int theme = Read(File, ThemeSetting);
    return theme >= 0 && theme <= static_cast<int>(TThemeChoice::Dark) ? static_cast<TThemeChoice>(theme)
                                                                        : TThemeChoice::Desktop;
}

void TSettings::SetTheme(TThemeChoice Theme) { Write(File, ThemeSetting, static_cast<int>(Theme)); }

bool TSettings::ShowTimer() const { return Read(File, ShowTimerSetting); }

void TSettings::SetShowTimer(bool Shown) { Write(File, ShowTimerSetting, Shown); }

int TSettings::Zoom() const { return Read(File, ZoomSetting); }

void TSettings::SetZoom(int Percent) { Write(File, ZoomSetting, Percent); }

TNewPuzzleChoice TSettings::NewPuzzleChoice() const
{
    TNewPuzzleChoice choice;
    choice.Width = Read(File, NewWidthSetting);
    choice.Height = Read(File, NewHeightSetting);
    choice.OwnFleet = Read(File, NewOwnFleetSetting);
    for (std::size_t k = 0; k < choice.Counts.size(); ++k)
        choice.Counts[k] = Read(File, NewShipsSettings[k]);
    return choice;
}

void TSettings::SetNewPuzzleChoice(const TNewPuzzleChoice& Choice)
{
    Write(File, NewWidthSetting, Choice.Width);
    Write(File, NewHeightSetting, Choice.Height);
    Write(File, NewOwnFleetSetting, Choice.OwnFleet);
    for (std::size_t k = 0; k < Choice.Counts.size(); ++k)
        Write(File, NewShipsSettings[k], Choice.Counts[k]);
}

} // namespace skerrow

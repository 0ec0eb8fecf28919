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
constexpr TPrintChoice PrintDefaults{};
constexpr TSetting<bool> PrintNewSetting{"print/new-puzzles", PrintDefaults.NewPuzzles};
constexpr TSetting<int> PrintCountSetting{"print/count", PrintDefaults.Count};
constexpr TSetting<int> PrintGradeSetting{"print/grade", static_cast<int>(PrintDefaults.Grade)};
constexpr TSetting<int> PrintSizeSetting{"print/size", PrintDefaults.Size};
constexpr TSetting<int> PrintPerPageSetting{"print/per-page", PrintDefaults.PerPage};
constexpr TSetting<bool> PrintSolutionsSetting{"print/solutions", PrintDefaults.Solutions};
// "letter" or "a4"; the locale's paper until one is chosen.
constexpr const char* PrintPaperKey = "print/paper";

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

TPrintChoice TSettings::PrintChoice() const
{
    TPrintChoice Choice;
    Choice.NewPuzzles = Read(File, PrintNewSetting);
    Choice.Count = Read(File, PrintCountSetting);
    Choice.Grade = static_cast<TGrade>(Read(File, PrintGradeSetting));
    Choice.Size = Read(File, PrintSizeSetting);
    Choice.PerPage = Read(File, PrintPerPageSetting);
    Choice.Solutions = Read(File, PrintSolutionsSetting);
    const TSetting<QString> Paper{PrintPaperKey, LetterByDefault() ? QStringLiteral("letter") : QStringLiteral("a4")};
    Choice.Letter = Read(File, Paper) == QLatin1String("letter");
    return Bounded(Choice);
}

void TSettings::SetPrintChoice(const TPrintChoice& Choice)
{
    Write(File, PrintNewSetting, Choice.NewPuzzles);
    Write(File, PrintCountSetting, Choice.Count);
    Write(File, PrintGradeSetting, static_cast<int>(Choice.Grade));
    Write(File, PrintSizeSetting, Choice.Size);
    Write(File, PrintPerPageSetting, Choice.PerPage);
    Write(File, PrintSolutionsSetting, Choice.Solutions);
    Write(File, TSetting<QString>{PrintPaperKey, {}}, Choice.Letter ? QStringLiteral("letter") : QStringLiteral("a4"));
}

} // namespace skerrow

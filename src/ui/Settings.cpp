/*
 * Keeps the player's settings as a map of texts and converts them on the way in and out. The
 * constructor parses the file into Values once; after that each getter looks its key up there and
 * falls back to a default when the text is missing or does not convert. A setter changes Values
 * first and then saves the whole map, so later reads see the new value even if the save reports a
 * problem. Choices of several values are set together and saved once.
 */
#include "ui/Settings.h"

#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "ui/Language.h"
#include "ui/PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>

namespace skerrow {

namespace {

// T is the type as stored, so enums appear as int and need a cast on both sides.
template <typename T>
struct TSetting {
    const char* Key;
    T Default;
};

constexpr TSetting<bool> LineMarksSetting{"view/line-marks", false};
constexpr const char* ShowHintsKey = "view/hint-pane";  // no default: not chosen until the first hint
constexpr TSetting<bool> GivenMarksSetting{"view/given-marks", false};
// Grades and themes are stored as their enum numbers, so reordering those enums would change what
// existing files mean.
constexpr TSetting<int> LastGradeSetting{"play/last-grade", static_cast<int>(TGrade::Easy)};
constexpr TSetting<int> ThemeSetting{"view/theme", static_cast<int>(TThemeChoice::Desktop)};
constexpr TSetting<bool> ShowTimerSetting{"view/timer", true};
// The defaults are read from the struct itself, so changing one in TPrintChoice changes it here
// too. TNewPuzzleChoice is used in the same way below.
constexpr TPrintChoice PrintDefaults{};
constexpr TSetting<bool> PrintNewSetting{"print/new-puzzles", PrintDefaults.NewPuzzles};
constexpr TSetting<int> PrintCountSetting{"print/count", PrintDefaults.Count};
constexpr TSetting<int> PrintGradeSetting{"print/grade", static_cast<int>(PrintDefaults.Grade)};
constexpr TSetting<int> PrintSizeSetting{"print/size", PrintDefaults.Size};
constexpr TSetting<int> PrintPerPageSetting{"print/per-page", PrintDefaults.PerPage};
constexpr TSetting<bool> PrintSolutionsSetting{"print/solutions", PrintDefaults.Solutions};
// "letter" or "a4"; the locale's paper until one is chosen.
constexpr const char* PrintPaperKey = "print/paper";
constexpr TSetting<int> ZoomSetting{"view/zoom", 100};
constexpr TSetting<int> NewWidthSetting{"new-puzzle/width", TNewPuzzleChoice{}.Width};
constexpr TSetting<int> NewHeightSetting{"new-puzzle/height", TNewPuzzleChoice{}.Height};
constexpr TSetting<bool> NewOwnFleetSetting{"new-puzzle/own-fleet", TNewPuzzleChoice{}.OwnFleet};
// Entry k belongs to Counts[k], ships of k + 1 squares. Both arrays must keep the same length and
// order, since the loops below index them together.
constexpr std::array<TSetting<int>, 5> NewShipsSettings = {{
    {"new-puzzle/ships-of-1", TNewPuzzleChoice{}.Counts[0]},
    {"new-puzzle/ships-of-2", TNewPuzzleChoice{}.Counts[1]},
    {"new-puzzle/ships-of-3", TNewPuzzleChoice{}.Counts[2]},
    {"new-puzzle/ships-of-4", TNewPuzzleChoice{}.Counts[3]},
    {"new-puzzle/ships-of-5", TNewPuzzleChoice{}.Counts[4]},
}};

// The paths, each percent-encoded, separated by blanks.
constexpr TSetting<const char*> RecentFilesSetting{"files/recent", ""};

// Far more than the settings take.
constexpr std::uint64_t MaxSettingsBytes = 64 << 10;

// The file's lines as "group/key" and value: "[view]" starts the group view, "line-marks=true"
// is a key in it.
std::map<QString, QString> Parsed(const QString& Text)
{
    std::map<QString, QString> values;
    QString group;
    for (const QString& raw : Text.split(QChar('\n'))) {
        // Trimming also takes off the carriage return of a file with Windows line ends.
        const QString line = raw.trimmed();
        if (line.startsWith(QChar('[')) && line.endsWith(QChar(']'))) {
            group = line.mid(1, line.size() - 2).trimmed();
        } else if (const qsizetype equals = line.indexOf(QChar('=')); equals > 0 && !line.startsWith(QChar(';'))) {
            // Only the first equals sign separates, so a value may contain more of them. A line
            // that starts with one has no key and is skipped, as is one that starts with a
            // semicolon.
            const QString key = line.left(equals).trimmed();
            // Under "[view]", "zoom = 150" becomes "view/zoom" with the text "150". When a key
            // comes twice, the last one wins.
            values[group.isEmpty() ? key : group + QChar('/') + key] = line.mid(equals + 1).trimmed();
        }
    }
    return values;
}

// The inverse of Parsed for grouped keys. Keys this program does not know are written back, since
// Values holds all that were parsed; comment lines are not, and groups and keys come out sorted.
QString Text(const std::map<QString, QString>& Values)
{
    std::map<QString, QStringList> groups;
    for (const auto& [name, value] : Values) {
        const qsizetype slash = name.indexOf(QChar('/'));
        // Without a slash the index is -1, so mid(0) takes the whole name as the key.
        groups[slash < 0 ? QStringLiteral("General") : name.left(slash)] << name.mid(slash + 1) + QChar('=') + value;
    }
    QString text;
    for (const auto& [group, lines] : groups)
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + QChar('[') + group + QStringLiteral("]\n") +
                lines.join(QChar('\n')) + QChar('\n');
    return text;
}

// The overload is picked by the argument's type. A plain C string would convert to bool before
// QString, so texts must be passed as QString, here and to FromText.
QString ValueText(bool Value) { return Value ? QStringLiteral("true") : QStringLiteral("false"); }
QString ValueText(int Value) { return QString::number(Value); }
QString ValueText(const QString& Value) { return Value; }

// Anything but these four exact texts, "yes" or "True" for example, gives the default.
bool FromText(const QString& Text, bool Default)
{
    if (Text == QLatin1String("true") || Text == QLatin1String("1"))
        return true;
    if (Text == QLatin1String("false") || Text == QLatin1String("0"))
        return false;
    return Default;
}

// Text that is no number, such as "12x", or one too large for int gives the default instead of the
// 0 that toInt returns.
int FromText(const QString& Text, int Default)
{
    bool ok = false;
    const int value = Text.toInt(&ok);
    return ok ? value : Default;
}

// The second parameter only selects this overload. A key that is present with an empty value stays
// empty and does not become the default.
QString FromText(const QString& Text, const QString&) { return Text; }

} // namespace

TSettings::TSettings(QString Path) : File(std::move(Path))
{
    if (File.isEmpty())
        return;
    try {
        Values = Parsed(QString::fromUtf8(ReadRegularFile(QFile::encodeName(File).toStdString(), MaxSettingsBytes)));
    } catch (const TFileReadError& Error) {
        // Values stays empty here, so every setting reads as its default while ReadProblem tells
        // why.
        Unread = ReadFault(Error);
    }
}

// An empty result is a valid argument for the constructor: nothing is read, and Save returns
// without writing.
QString TSettings::DefaultPath()
{
    const TPlayerFolder folder = ConfigFolder();
    return folder.Path.isEmpty() ? QString() : folder.Path + QStringLiteral("/view.conf");
}

// T is deduced from Default, which thereby also chooses the FromText overload. Only the form of
// the text is checked; ranges are left to the getters.
template <typename T>
T TSettings::Read(const char* Key, T Default) const
{
    const auto found = Values.find(QLatin1String(Key));
    return found == Values.end() ? Default : FromText(found->second, Default);
}

template <typename T>
void TSettings::Set(const char* Key, T Value)
{
    Values[QLatin1String(Key)] = ValueText(Value);
}

template <typename T>
QString TSettings::Write(const char* Key, T Value)
{
    Set(Key, Value);
    return Save();
}

QString TSettings::Save()
{
    if (File.isEmpty())
        return {};
    // A folder or device under this name must not be replaced by a settings file. A symbolic link
    // is let through, because the write replaces the link itself.
    const QString kind = QString::fromStdString(NonRegularKind(QFile::encodeName(File).toStdString()));
    if (!kind.isEmpty() && !QFileInfo(File).isSymLink())
        return Tr("Status", "%1 is %2").arg(QFileInfo(File).fileName(), kind);
    // On a first run the configuration folder may not exist yet; mkpath also succeeds when it
    // does.
    if (!QDir().mkpath(QFileInfo(File).absolutePath()))
        return Tr("Status", "the folder %1 cannot be made").arg(QFileInfo(File).absolutePath());
    try {
        WriteWholeFile(QFile::encodeName(File).toStdString(), Text(Values).toStdString());
    } catch (const TWriteError& Error) {
        return WriteFault(Error);
    }
    return {};
}

bool TSettings::LineMarks() const { return Read(LineMarksSetting.Key, LineMarksSetting.Default); }

QString TSettings::SetLineMarks(bool Shown) { return Write(LineMarksSetting.Key, Shown); }

// Compares with the exact texts SetShowHints writes, so a missing or different text means not
// chosen, which a bool with a default could not express.
std::optional<bool> TSettings::ShowHints() const
{
    const auto found = Values.find(QLatin1String(ShowHintsKey));
    if (found == Values.end() || (found->second != ValueText(true) && found->second != ValueText(false)))
        return std::nullopt;
    return found->second == ValueText(true);
}

QString TSettings::SetShowHints(bool Shown) { return Write(ShowHintsKey, Shown); }

bool TSettings::GivenMarks() const { return Read(GivenMarksSetting.Key, GivenMarksSetting.Default); }

QString TSettings::SetGivenMarks(bool Shown) { return Write(GivenMarksSetting.Key, Shown); }

TGrade TSettings::LastGrade() const
{
    const int grade = Read(LastGradeSetting.Key, LastGradeSetting.Default);
    // Needs Easy to stay the lowest and Expert the highest grade. A stored 99 would fail the test
    // and give the default, Easy.
    const bool known = grade >= static_cast<int>(TGrade::Easy) && grade <= static_cast<int>(TGrade::Expert);
    return known ? static_cast<TGrade>(grade) : static_cast<TGrade>(LastGradeSetting.Default);
}

QString TSettings::SetLastGrade(TGrade Grade) { return Write(LastGradeSetting.Key, static_cast<int>(Grade)); }

TThemeChoice TSettings::Theme() const
{
    const int theme = Read(ThemeSetting.Key, ThemeSetting.Default);
    // Valid numbers run from 0 (Desktop) to 2 (Dark); a theme added after Dark needs this bound
    // moved.
    return theme >= 0 && theme <= static_cast<int>(TThemeChoice::Dark) ? static_cast<TThemeChoice>(theme)
                                                                        : TThemeChoice::Desktop;
}

QString TSettings::SetTheme(TThemeChoice Theme) { return Write(ThemeSetting.Key, static_cast<int>(Theme)); }

bool TSettings::ShowTimer() const { return Read(ShowTimerSetting.Key, ShowTimerSetting.Default); }

QString TSettings::SetShowTimer(bool Shown) { return Write(ShowTimerSetting.Key, Shown); }

// The numbers and the grade's cast are not checked one by one: the whole choice goes through
// Bounded before it is returned.
TPrintChoice TSettings::PrintChoice() const
{
    TPrintChoice Choice;
    Choice.NewPuzzles = Read(PrintNewSetting.Key, PrintNewSetting.Default);
    Choice.Count = Read(PrintCountSetting.Key, PrintCountSetting.Default);
    Choice.Grade = static_cast<TGrade>(Read(PrintGradeSetting.Key, PrintGradeSetting.Default));
    Choice.Size = Read(PrintSizeSetting.Key, PrintSizeSetting.Default);
    Choice.PerPage = Read(PrintPerPageSetting.Key, PrintPerPageSetting.Default);
    Choice.Solutions = Read(PrintSolutionsSetting.Key, PrintSolutionsSetting.Default);
    // The locale decides only while the key is missing. The first SetPrintChoice stores a paper,
    // and from then on that one holds.
    const QString paper = Read(PrintPaperKey, LetterByDefault() ? QStringLiteral("letter") : QStringLiteral("a4"));
    Choice.Letter = paper == QLatin1String("letter");
    return Bounded(Choice);
}

// All seven values are set in memory before the single Save, so the file is written once and never
// holds half of a choice.
QString TSettings::SetPrintChoice(const TPrintChoice& Choice)
{
    Set(PrintNewSetting.Key, Choice.NewPuzzles);
    Set(PrintCountSetting.Key, Choice.Count);
    Set(PrintGradeSetting.Key, static_cast<int>(Choice.Grade));
    Set(PrintSizeSetting.Key, Choice.Size);
    Set(PrintPerPageSetting.Key, Choice.PerPage);
    Set(PrintSolutionsSetting.Key, Choice.Solutions);
    Set(PrintPaperKey, Choice.Letter ? QStringLiteral("letter") : QStringLiteral("a4"));
    return Save();
}

QStringList TSettings::RecentFiles() const
{
    QStringList paths;
    const QString kept = Read(RecentFilesSetting.Key, QString::fromLatin1(RecentFilesSetting.Default));
    // Splitting at blanks is sound because a blank within a path is stored as %20. The order of
    // the list is kept.
    for (const QString& encoded : kept.split(QChar(' '), Qt::SkipEmptyParts))
        if (const QString path = QUrl::fromPercentEncoding(encoded.toLatin1()); !path.isEmpty())
            paths << path;
    return paths;
}

// Encoding keeps the list on one line: "/a b" becomes "%2Fa%20b", and line breaks are encoded as
// well.
QString TSettings::SetRecentFiles(const QStringList& Paths)
{
    QStringList encoded;
    for (const QString& path : Paths)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(path));
    return Write(RecentFilesSetting.Key, encoded.join(QChar(' ')));
}

// The percentage is returned as stored; TZoomRoom takes the step nearest to it.
int TSettings::Zoom() const { return Read(ZoomSetting.Key, ZoomSetting.Default); }

QString TSettings::SetZoom(int Percent) { return Write(ZoomSetting.Key, Percent); }

TNewPuzzleChoice TSettings::NewPuzzleChoice() const
{
    TNewPuzzleChoice choice;
    choice.Width = Read(NewWidthSetting.Key, NewWidthSetting.Default);
    choice.Height = Read(NewHeightSetting.Key, NewHeightSetting.Default);
    choice.OwnFleet = Read(NewOwnFleetSetting.Key, NewOwnFleetSetting.Default);
    // Each count falls back separately: with only ships-of-1 in the file, the others are still 3,
    // 2, 1 and 0.
    for (std::size_t k = 0; k < choice.Counts.size(); ++k)
        choice.Counts[k] = Read(NewShipsSettings[k].Key, NewShipsSettings[k].Default);
    return choice;
}

QString TSettings::SetNewPuzzleChoice(const TNewPuzzleChoice& Choice)
{
    Set(NewWidthSetting.Key, Choice.Width);
    Set(NewHeightSetting.Key, Choice.Height);
    Set(NewOwnFleetSetting.Key, Choice.OwnFleet);
    for (std::size_t k = 0; k < Choice.Counts.size(); ++k)
        Set(NewShipsSettings[k].Key, Choice.Counts[k]);
    return Save();
}

} // namespace skerrow

// The window in the desktop's language, loaded at start-up as the program loads it: ctest runs this
// once under LANGUAGE=de, once under LANG=fr_FR.UTF-8 and once in English, and
// SKERROW_EXPECTED_LANGUAGE says which ("de", "fr", or empty for English). The menus, the ship
// menu, the congratulation and the core's sentences (a hint, Check's answer, why a puzzle or a kept
// game is refused), the grades of the new puzzle dialog and of the statistics chart are read from
// the real widgets, the real popup menu and the real message box.
#include "FormDriver.h"

#include "files/WholeFile.h"
#include "records/SolveChart.h"
#include "ui/Application.h"
#include "ui/FormGeometry.h"
#include "ui/Language.h"
#include "ui/NewPuzzleDialog.h"
#include "ui/PlayerFiles.h"
#include "ui/draw/StringGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace skerrow;
using namespace skerrow::test;

namespace {

struct TWords {
    QString Language;         // what the start-up loaded
    QStringList MenuTitles;   // Game, Edit, View, Help
    QString QuitKeys;         // the toolkit's own name of the key, from its own translations
    QString CheckItem;        // Game ▸ Check, without its accelerator
    QString NoMistakes;       // Check's answer on an empty board
    QString CruiserAcross;    // the ship menu's item at (7,1) of the first case
    QString WrongCruiser;     // the hint on that Cruiser
    QString FirstHint;        // the first hint on the first case: where to look, then the reasoning
    QString SecondHint;
    QString ShowMe;           // the form's button
    QString Congratulation;   // the message box's lines
    QStringList Grades;       // the grades Game ▸ New puzzle… offers
    QString ChartSolves;      // the statistics chart told to a screen reader, two Hard solves
    QString FolderWrite;      // why a folder (%1) cannot be written as a file
};

const std::array<TWords, 3> Table = {{
    {QString(),
     {"&Game", "&Edit", "&View", "&Help"},
     "Ctrl+Q",
     "Check",
     "No mistakes so far.",
     "Cruiser (Horizontal)",
     "The Cruiser at row 1, columns 7\u20138 is not part of the solution.",
     "Look at (1,3).",
     "Given shapes: (1,3) is the north end of a ship, so its ship continues south into (1,4) and its other "
     "sides are water.",
     "Show me",
     "Congratulations!\nKeep up the good work and you will soon make Admiral!",
     {"Easy", "Medium", "Hard", "Expert"},
     "Hard: 2 solved",
     "cannot write '%1': it is a folder"},
    {"de",
     {"&Spiel", "&Bearbeiten", "&Ansicht", "&Hilfe"},
     "Strg+Q",
     "Prüfen",
     "Bisher keine Fehler.",
     "Kreuzer (waagerecht)",
     "Der Kreuzer in Zeile 1, Spalten 7\u20138 gehört nicht zur Lösung.",
     "Schauen Sie auf (1,3).",
     "Vorgegebene Formen: (1,3) ist das nördliche Ende eines Schiffs, also geht sein Schiff nach Süden in (1,4) "
     "weiter, und seine übrigen Seiten sind Wasser.",
     "Zeig es mir",
     "Herzlichen Glückwunsch!\nWeiter so, und Sie werden bald Admiral!",
     {"Leicht", "Mittel", "Schwer", "Experte"},
     "Schwer: 2 gelöst",
     "'%1' lässt sich nicht schreiben: es ist ein Ordner"},
    {"fr",
     {"&Jeu", "&Édition", "&Affichage", "Aid&e"},
     "Ctrl+Q",
     "Vérifier",
     "Aucune erreur jusqu'ici.",
     "Croiseur (horizontal)",
     "Le croiseur en ligne 1, colonnes 7\u20138 ne fait pas partie de la solution.",
     "Regardez (1,3).",
     "Formes données : (1,3) est l'extrémité nord d'un navire, donc son navire continue vers le sud en (1,4) et "
     "ses autres côtés sont de l'eau.",
     "Montre-moi",
     "Félicitations !\nContinuez ainsi et vous serez bientôt amiral !",
     {"Facile", "Moyen", "Difficile", "Expert"},
     "Difficile : 2 résolues",
     "impossible d'écrire « %1 » : c'est un dossier"},
}};

// An input the window refuses, and the reason it gives in English, German and French: given to
// the program on its command line (Start), or found as the game it kept (Kept).
struct TRefusal {
    const char* Name;
    QString Start;
    QByteArray Kept;
    std::array<QString, 3> Why;  // in the order of Table
};

const TRefusal Refusals[] = {
    {"puzzle code", "10x10:2423201141/511203051", {},
     {"9 row totals for a board 10 squares high", "9 Zeilensummen für ein Spielfeld von 10 Feldern Höhe",
      "9 totaux de lignes pour un plateau de 10 cases de haut"}},
    {"puzzle", "6x6f321:900000/000000", {},
     {"column 1 has a total of 9, but 6 squares", "Spalte 1 hat die Summe 9, aber nur 6 Felder",
      "la colonne 1 a un total de 9, mais 6 cases"}},
    {"puzz.link URL", "https://puzz.link/p?battleship/6/6/g12h2g30g3gk0r3w//x", {},
     {"the fleet 'x' is none that Skerrow knows: c (3 2 2 1 1 1), d (4 3 3 2 2 2 1 1 1 1) or e (5 4 4 3 3 3 2 2 2 "
      "2 1 1 1 1 1)",
      "die Flotte 'x' kennt Skerrow nicht: c (3 2 2 1 1 1), d (4 3 3 2 2 2 1 1 1 1) oder e (5 4 4 3 3 3 2 2 2 2 1 "
      "1 1 1 1)",
      "la flotte 'x' n'est pas une de celles que Skerrow connaît : c (3 2 2 1 1 1), d (4 3 3 2 2 2 1 1 1 1) ou e (5 "
      "4 4 3 3 3 2 2 2 2 1 1 1 1 1)"}},
    {"Boats game ID", "6x6f3,3,2,1:-,1,2,-,-,2,-,3,0,-,3,-,eWlQ", {},
     {"'Q' at character 40 is not a square: squares are W S T B L R C V, and a-z to skip 1-26",
      "'Q' bei Zeichen 40 ist kein Feld: Felder sind W S T B L R C V, und a-z überspringen 1-26",
      "'Q' au caractère 40 n'est pas une case : les cases sont W S T B L R C V, et a-z pour en sauter 1 à 26"}},
    {"janko.at block", "# a block\nbegin\npuzzle battleships\nsize 6\nships 3 2 1\nclabels 1 2 3\nrlabels 1 1 1 1 1 1\n", {},
     {"line 6: 'clabels' holds 3 totals for the 6 columns", "Zeile 6: 'clabels' enthält 3 Summen für die 6 Spalten",
      "ligne 6 : 'clabels' contient 3 totaux pour les 6 colonnes"}},
    {"daily puzzle's name", "Daily Medium 2026-02-30", {},
     {"2026-02-30 is not a day: February 2026 has 28 days", "2026-02-30 ist kein Tag: der Februar 2026 hat 28 Tage",
      "2026-02-30 n'est pas un jour : février 2026 compte 28 jours"}},
    {"kept game", {}, "skerrow-game 1\nend\n",
     {"line 2: 'board' expected", "Zeile 2: 'board' erwartet", "ligne 2 : 'board' attendu"}},
    {"kept game's puzzle", {}, "skerrow-game 1\npuzzle 0 6x6:1234567/\n",
     {"line 2: code:1: 7 column totals for a board 6 squares wide",
      "Zeile 2: Code:1: 7 Spaltensummen für ein Spielfeld von 6 Feldern Breite",
      "ligne 2 : code:1: 7 totaux de colonnes pour un plateau de 6 cases de large"}},
};

// The place of the expected language in Table, and in each refusal's reasons.
std::size_t LanguageIndex()
{
    const QString language = qEnvironmentVariable("SKERROW_EXPECTED_LANGUAGE");
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].Language == language)
            return i;
    qFatal("no words for the language '%s'", qPrintable(language));
}

const TWords& Expected() { return Table[LanguageIndex()]; }

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT
public:
    explicit LanguageTest(QString Loaded) : Loaded(std::move(Loaded)) {}

private slots:
    void WantedLanguagesAsGettextReadsThem_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("all");
        QTest::addColumn<QByteArray>("messages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QStringList()
                                     << QString();
        QTest::newRow("the C locale") << QByteArray() << QByteArray() << QByteArray() << QByteArray("C.UTF-8")
                                      << QStringList() << QString();
        QTest::newRow("POSIX") << QByteArray() << QByteArray("POSIX") << QByteArray() << QByteArray("de_DE.UTF-8")
                               << QStringList() << QString();
        QTest::newRow("LANG alone") << QByteArray() << QByteArray() << QByteArray() << QByteArray("fr_FR.UTF-8")
                                    << QStringList{"fr"} << QString("fr");
        QTest::newRow("region and modifier") << QByteArray() << QByteArray() << QByteArray()
                                             << QByteArray("de_AT.ISO-8859-15@euro") << QStringList{"de"} << QString("de");
        QTest::newRow("LC_MESSAGES over LANG") << QByteArray() << QByteArray() << QByteArray("de_CH.UTF-8")
                                               << QByteArray("fr_FR.UTF-8") << QStringList{"de"} << QString("de");
        QTest::newRow("LC_ALL over both") << QByteArray() << QByteArray("fr_BE.UTF-8") << QByteArray("de_DE.UTF-8")
                                          << QByteArray("de_DE.UTF-8") << QStringList{"fr"} << QString("fr");
        QTest::newRow("LANGUAGE before the locale") << QByteArray("de") << QByteArray() << QByteArray()
                                                    << QByteArray("fr_FR.UTF-8") << QStringList{"de", "fr"} << QString("de");
        QTest::newRow("LANGUAGE's first language Skerrow has")
            << QByteArray("es:pt_BR:fr:de") << QByteArray() << QByteArray() << QByteArray() << QStringList{"es", "pt", "fr", "de"}
            << QString("fr");
        QTest::newRow("English in the list ends it") << QByteArray("en_GB:de") << QByteArray() << QByteArray()
                                                     << QByteArray("fr_FR.UTF-8") << QStringList() << QString();
        QTest::newRow("an English locale") << QByteArray() << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8")
                                           << QStringList() << QString();
        QTest::newRow("only languages Skerrow lacks") << QByteArray("es") << QByteArray() << QByteArray()
                                                      << QByteArray("it_IT.UTF-8") << QStringList{"es", "it"} << QString();
    }
    void WantedLanguagesAsGettextReadsThem()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, all);
        QFETCH(QByteArray, messages);
        QFETCH(QByteArray, lang);
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(WantedLanguages(language, all, messages, lang), wanted);
        QCOMPARE(LanguageOf(wanted, KnownLanguages()), chosen);
    }

    void TheProgramCarriesItsLanguages() { QCOMPARE(KnownLanguages(), QStringList({"de", "fr"})); }

    void LoadsTheDesktopsLanguageOrNothing() { QCOMPARE(Loaded, Expected().Language); }

    void MenusAreInTheLanguage()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        QStringList titles;
        for (const char* menu : {"GameMenu", "EditMenu", "ViewMenu", "HelpMenu"})
            titles << driver.MainMenu(menu)->title();
        QCOMPARE(titles, Expected().MenuTitles);
        QCOMPARE(driver.MainAction("QuitAction")->shortcut().toString(QKeySequence::NativeText), Expected().QuitKeys);
        QCOMPARE(driver.ShowMeBtn()->text(), Expected().ShowMe);
        // Game ▸ Check through the real menu, and the core's answer on the status line.
        QVERIFY(driver.ChooseMenuItem(driver.MainMenu("GameMenu"), Expected().CheckItem));
        QCOMPARE(driver.StatusText(), Expected().NoMistakes);
    }

    void ShipMenuAndHintAreInTheLanguage()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        const QStringList offered = driver.ClickSquare(7, 1, Expected().CruiserAcross);
        QVERIFY2(offered.contains(Expected().CruiserAcross), qPrintable(offered.join(" | ")));
        driver.BoardGrid()->setFocus();
        driver.PressKeys(QKeySequence(Qt::Key_H));
        QCOMPARE(driver.StatusText(), Expected().WrongCruiser);
    }

    void ReasoningIsInTheLanguage()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        driver.BoardGrid()->setFocus();
        driver.PressKeys(QKeySequence(Qt::Key_H));
        QCOMPARE(driver.StatusText(), Expected().FirstHint);
        driver.PressKeys(QKeySequence(Qt::Key_H));
        QCOMPARE(driver.StatusText(), Expected().SecondHint);
    }

    void RefusalsAreInTheLanguage_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QByteArray>("kept");
        QTest::addColumn<QString>("why");
        for (const TRefusal& refusal : Refusals)
            QTest::newRow(refusal.Name) << refusal.Start << refusal.Kept << refusal.Why[LanguageIndex()];
    }
    void RefusalsAreInTheLanguage()
    {
        QFETCH(QString, start);
        QFETCH(QByteArray, kept);
        QFETCH(QString, why);
        QTemporaryDir dir;
        const QString keptFile = dir.filePath("game.skerrow-game");
        if (!kept.isEmpty())
            WriteFileBytes(keptFile, kept);
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow, keptFile, start);
        const QString status = driver.StatusText();
        if (!start.isEmpty())
            QCOMPARE(status, Tr("Status", "Cannot read the puzzle from %1: %2").arg(Tr("Status", "the command line"), why));
        else
            QVERIFY2(status.startsWith(Tr("Status", "The game you left could not be read (%1); it was set aside as %2.")
                                           .section("%2", 0, 0)
                                           .arg(why)),
                     qPrintable(status));
    }

    // The fleet's heads stand over their columns as the English ones do on the stored board,
    // however much room the language's ship names take.
    void FleetHeadsStandOverTheirColumns()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        const QLabel* heads = driver.Label1();
        const TStringGrid* fleet = driver.ShipGrid();
        const QFontMetrics metrics(heads->font());
        // Where each head after the first begins, as pixels into the text.
        const auto starts = [&metrics](const QString& Text) {
            std::vector<int> found;
            for (qsizetype i = 1; i < Text.size(); ++i)
                if (Text[i] != ' ' && Text[i - 1] == ' ')
                    found.push_back(metrics.horizontalAdvance(Text.left(i)));
            return found;
        };
        const std::vector<int> shown = starts(heads->text());
        const std::vector<int> english = starts(QStringLiteral("Name                  Total      Available"));
        QCOMPARE(shown.size(), english.size());
        const int grown = fleet->ColWidth(0) - LayOut(TBoardShape{}, 100).FleetColumns[0];
        const int slack = metrics.horizontalAdvance(' ') + 1;
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const int column = fleet->x() + fleet->CellRect(static_cast<int>(k) + 1, 0).Left - heads->x();
            QVERIFY2(std::abs((shown[k] - column) - (english[k] - (column - grown))) <= slack,
                     qPrintable(QStringLiteral("head %1 of \"%2\" begins %3 px into its column, the English one %4 px")
                                    .arg(k + 2).arg(heads->text()).arg(shown[k] - column).arg(english[k] - (column - grown))));
        }
        QVERIFY(heads->width() >= metrics.horizontalAdvance(heads->text()));
    }

    // The grades where they are not the menus' items: the new puzzle's choice, the chart's series.
    void GradesAreInTheLanguage()
    {
        TNewPuzzleDialog dialog(TNewPuzzleChoice{}, TGrade::Easy);
        const auto* box = dialog.findChild<QComboBox*>(QStringLiteral("GradeBox"));
        QVERIFY(box);
        QStringList offered;
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        QCOMPARE(offered, Expected().Grades);

        const QTimeZone utc = QTimeZone::utc();
        TSolveChart chart;
        chart.SetSeries({{QStringLiteral("Hard"),
                          {{QDateTime(QDate(2026, 12, 20), QTime(9, 0), utc), 300}, {QDateTime(QDate(2026, 12, 21), QTime(9, 0), utc), 500}}}},
                        QDate(2026, 11, 25), QDate(2026, 12, 24), utc);
        QCOMPARE(chart.accessibleDescription(), Expected().ChartSolves);
    }

    // Why a file of the player's cannot be written, as the status line and the print module
    // give it.
    void WriteFaultsAreInTheLanguage()
    {
        QTemporaryDir dir;
        try {
            WriteWholeFile(QFile::encodeName(dir.path()).toStdString(), "x");
            QFAIL("a folder was written as a file");
        } catch (const TWriteError& Error) {
            QCOMPARE(WriteFailure(dir.path(), Error), Expected().FolderWrite.arg(dir.path()));
        }
    }

    void CongratulationIsInTheLanguage()
    {
        TFormDriver driver(SampleCases(), TFormDriver::TShell::MainWindow);
        for (const TMove& ship : driver.Form().Game().SolutionMoves())
            QVERIFY(driver.Place(ship));
        QTRY_VERIFY(!driver.Messages.isEmpty());
        QCOMPARE(driver.Messages.last(), Expected().Congratulation);
    }

private:
    const QString Loaded;
};

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    LanguageTest test(UseDesktopLanguage());
    return QTest::qExec(&test, argc, argv);
}

#include "LanguageTest.moc"

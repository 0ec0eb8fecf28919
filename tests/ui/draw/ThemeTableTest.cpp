// The themes' tables: the contrast of each colour against what it is drawn on (WCAG relative
// luminance: 4.5:1 for text, 3:1 for marks), and every kind of cell painted in the current
// theme's colours and no others.
#include "DrawTestSupport.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/Glyphs.h"
#include "ui/draw/StringGrid.h"
#include "ui/draw/Theme.h"

#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace skerrow;
using namespace skerrow::test;

namespace {

using TColour = QColor TThemeColors::*;

// A pair passes when its ratio is at least the aim, the limit itself included. An exception of the
// light theme has to lie strictly below it.
constexpr double TextAim = 4.5;
constexpr double MarkAim = 3.0;

// Turns one sRGB channel, 0 to 255, into linear light from 0 to 1, which is what the luminance
// weights apply to. For example 0x76 is 118, 118 / 255 = 0.463, and the power curve gives about
// 0.181.
double Channel(int Value)
{
    const double c = Value / 255.0;
    // The curve has a straight piece near black: values 0 to 10 take it (10 / 255 = 0.039), and
    // from 11 on (0.043) the power applies.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& Colour)
{
    // The weights add up to 1, so white gives 1, black 0 and pure red 0.2126. A grey gives just
    // its channel's linear value.
    return 0.2126 * Channel(Colour.red()) + 0.7152 * Channel(Colour.green()) + 0.0722 * Channel(Colour.blue());
}

// The order of the two colours makes no difference, since the lighter one is always divided by the
// darker, so the result is never below 1.
double Contrast(const QColor& A, const QColor& B)
{
    const double a = Luminance(A), b = Luminance(B);
    // The 0.05 on both sides keeps black from dividing by zero and sets the largest ratio: white
    // on black is 1.05 / 0.05 = 21. For #767676 on white it is 1.05 / 0.231 = 4.54.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What is drawn on what, and how much contrast it needs.
struct TPair {
    // Part of the test row's name and also the key looked up in LightExceptions, so a change of
    // wording here has to be made there too.
    const char* What;
    // Fore and Back are pointers to members, not colours: one entry serves both themes, and the
    // test resolves it with colours.*p.Fore on the theme of its row.
    TColour Fore;
    TColour Back;
    double Aim;
};

// The tests refer to an entry by its index. A new entry is picked up by itself and is tested once
// for each theme.
const TPair Pairs[] = {
    {"header numbers, parts missing", &TThemeColors::LineShort, &TThemeColors::Header, TextAim},
    {"header numbers, line complete", &TThemeColors::LineComplete, &TThemeColors::Header, TextAim},
    {"header numbers, too many parts", &TThemeColors::LineOver, &TThemeColors::Header, TextAim},
    {"line status tick and bar", &TThemeColors::LineMark, &TThemeColors::Header, MarkAim},
    {"lines between the cells", &TThemeColors::GridLine, &TThemeColors::Square, MarkAim},
    {"cross of an unavailable square", &TThemeColors::Cross, &TThemeColors::Square, MarkAim},
    {"outline of a ship part or the diamond", &TThemeColors::ShipOutline, &TThemeColors::Square, MarkAim},
    {"fill of a ship part or the diamond", &TThemeColors::ShipFill, &TThemeColors::Square, MarkAim},
    {"waves of given water", &TThemeColors::Wave, &TThemeColors::WaterTint, MarkAim},
    {"pencil note", &TThemeColors::Note, &TThemeColors::Square, MarkAim},
    {"keyboard cursor on a square", &TThemeColors::Cursor, &TThemeColors::Square, MarkAim},
    {"keyboard cursor on water", &TThemeColors::Cursor, &TThemeColors::WaterTint, MarkAim},
    {"hint's reason on a square", &TThemeColors::Reason, &TThemeColors::Square, MarkAim},
    {"hint's reason on a header", &TThemeColors::Reason, &TThemeColors::Header, MarkAim},
    {"hint's reason on water", &TThemeColors::Reason, &TThemeColors::WaterTint, MarkAim},
    {"hint's water decided on a square", &TThemeColors::DecidedWater, &TThemeColors::Square, MarkAim},
    {"hint's ship part decided on a square", &TThemeColors::DecidedShip, &TThemeColors::Square, MarkAim},
    {"pin of a given part on the ship's fill", &TThemeColors::GivenMark, &TThemeColors::ShipFill, MarkAim},
    {"mistake on a square", &TThemeColors::Mistake, &TThemeColors::Square, MarkAim},
    {"fleet names and numbers", &TThemeColors::GridText, &TThemeColors::Square, TextAim},
    {"text on the window, menus, status line", &TThemeColors::FaceText, &TThemeColors::Face, TextAim},
    {"text on buttons", &TThemeColors::FaceText, &TThemeColors::Button, TextAim},
    {"text in boxes and lists", &TThemeColors::FieldText, &TThemeColors::Field, TextAim},
    {"chosen menu item", &TThemeColors::HighlightText, &TThemeColors::Highlight, TextAim},
    {"instructions on their paper", &TThemeColors::PaperText, &TThemeColors::Paper, TextAim},
    {"footer link", &TThemeColors::Link, &TThemeColors::Face, TextAim},
};

// The light theme keeps the window's usual colours, pixel for pixel; these do not reach the aim.
const std::map<std::string, const char*> LightExceptions = {
    {"header numbers, line complete",
     "the header's classic green; View > Show line status with marks tells it by a tick"},
    {"header numbers, too many parts",
     "the header's classic red; View > Show line status with marks tells it by a bar"},
    {"lines between the cells", "the grid's classic line gray; the squares are told by their contents"},
    {"pencil note", "notes are pale on purpose, never to be taken for the game's own marks"},
    {"hint's reason on a square", "the usual orange, which the blue of the decision stands beside"},
    {"hint's reason on a header", "the usual orange on the header's classic gray"},
    {"hint's reason on water", "the usual orange"},
};

// A board or fleet cell painted at (10, 10)-(40, 40) of a magenta image, clipped to the cell as the
// grid clips it.
struct TCell {
    // Right and bottom are exclusive: the cell covers the pixels 10 to 39 each way, 30 by 30, with
    // a border of 10 pixels left around it.
    static constexpr TRect Rect{10, 10, 40, 40};
    // Magenta stands for "not painted". The test counts it afterwards, to find both paint outside
    // the cell and gaps inside it.
    QImage Image = FilledImage(50, 50, Magenta);
    // Has to stay declared after Image: members are initialised in the order of their declaration,
    // and the canvas is built on the image.
    TCanvas Canvas{Image};
    TCell() { Canvas.SetClipRect(Rect); }

    // X and Y count from the cell's corner, so At(15, 15) reads the image's pixel (25, 25). The
    // probes are written in these coordinates.
    QColor At(int X, int Y) const { return PixelAt(Image, Rect.Left + X, Rect.Top + Y); }
    // Area is relative to the cell as well, given as left, top, width and height: {21, 21, 8, 8}
    // covers the cell's pixels 21 to 28 each way, near the lower right corner.
    int Count(const QColor& Colour, QRect Area = {0, 0, 30, 30}) const
    {
        return CountPixels(Image, Area.translated(Rect.Left, Rect.Top), Colour);
    }
};

// The state for the header of column 3, which is the cell in row 0. The totals and the cell's text
// are set separately here and have to agree: 3 and 2 give the text "3/2".
TPuzzleState WithHeader(int Total, int Placed)
{
    TPuzzleState state;
    state.ColTotal[3] = Total;
    state.ColPlaced[3] = Placed;
    state.Cells[3][0] = QStringLiteral("%1/%2").arg(Total).arg(Placed).toStdString();
    return state;
}

// A state whose one filled cell is the square in column 4, row 6, clear of the headers in row 0
// and column 0. The painting helpers have to name the same square.
TPuzzleState WithSquare(const char* Code)
{
    TPuzzleState state;
    state.Cells[4][6] = Code;
    return state;
}

// Paints in two steps on one canvas, first the cell and then the extras, so that marks such as the
// cursor, a note or an outline end up on top. With the default Extras the second call still runs,
// with nothing asked for.
void Square(TCell& Cell, const char* Code, TCellExtras Extras = {})
{
    const TPuzzleState state = WithSquare(Code);
    BoardGridDrawCell(Cell.Canvas, state, true, 4, 6, TCell::Rect);
    BoardGridDrawExtras(Cell.Canvas, state, 4, 6, TCell::Rect, Extras);
}

// A given part, its pin shown.
void GivenSquare(TCell& Cell, const char* Code)
{
    TPuzzleState state = WithSquare(Code);
    // The entry must name the square being painted, column 4 and row 6. Square() leaves Givens
    // untouched, which is why given parts have a helper of their own.
    state.Givens.push_back({4, 6, pkHFront});
    BoardGridDrawCell(Cell.Canvas, state, true, 4, 6, TCell::Rect);
    BoardGridDrawExtras(Cell.Canvas, state, 4, 6, TCell::Rect, {.GivenMarks = true});
}

// Draws the header of column 3. Placed below, equal to or above Total selects the three cases of
// the table: 3 and 2, 3 and 3, 3 and 4. Marks asks for the line status mark in addition.
void Header(TCell& Cell, int Total, int Placed, bool Marks = false)
{
    const TPuzzleState state = WithHeader(Total, Placed);
    BoardGridDrawCell(Cell.Canvas, state, true, 3, 0, TCell::Rect);
    BoardGridDrawExtras(Cell.Canvas, state, 3, 0, TCell::Rect, {.LineMarks = Marks});
}

// One pixel, in the cell's coordinates, with the field of the colour table it must match exactly.
// Being a field and not a colour, it holds for whichever theme is being tested.
struct TProbe {
    QPoint At;
    TColour Colour;
};

// A cell painted, a few of its pixels, and a colour that covers a part of it (text, a note).
struct TCellCase {
    const char* What;
    // Called after the test has set the theme, so it should paint with whatever theme is current
    // then and not keep a colour from the time the table was built.
    std::function<void(TCell&)> Paint;
    std::vector<TProbe> Probes;
    // For text and small marks, whose exact pixels are not worth fixing: the test asks for more
    // than 3 pixels of this colour within InkArea. Null means that there is nothing to count.
    TColour Ink = nullptr;
    // The whole cell unless narrowed. It has to be narrowed where the same colour is used
    // elsewhere in the cell: a decided water's frame has the colour of its wave, so that case
    // counts in {9, 9, 12, 12}, away from the frame.
    QRect InkArea{0, 0, 30, 30};
};

using C = TThemeColors;
using TOutline = TCellExtras::TOutline;

const std::vector<TCellCase>& CellCases()
{
    // Built on the first call and kept, so the function that makes the rows and the test itself
    // index the same vector and references into it stay valid.
    static const std::vector<TCellCase> cases = {
        {"header, parts missing", [](TCell& c) { Header(c, 3, 2); }, {{{0, 0}, &C::Header}, {{29, 29}, &C::Header}},
         &C::LineShort},
        {"header, line complete", [](TCell& c) { Header(c, 3, 3); }, {{{0, 0}, &C::Header}}, &C::LineComplete},
        {"header, too many parts", [](TCell& c) { Header(c, 3, 4); }, {{{0, 0}, &C::Header}}, &C::LineOver},
        {"header with its tick", [](TCell& c) { Header(c, 2, 2, true); }, {{{0, 0}, &C::Header}}, &C::LineMark,
         {21, 21, 8, 8}},
        {"open square", [](TCell& c) { Square(c, ""); }, {{{0, 0}, &C::Square}, {{15, 15}, &C::Square}}},
        {"unavailable square", [](TCell& c) { Square(c, "X"); },
         {{{0, 0}, &C::Cross}, {{15, 15}, &C::Cross}, {{15, 5}, &C::Square}}},
        {"front of a ship", [](TCell& c) { Square(c, "0HF"); },
         {{{24, 15}, &C::ShipOutline}, {{18, 15}, &C::ShipFill}, {{6, 15}, &C::Square}}},
        {"middle of a ship", [](TCell& c) { Square(c, "1VS"); },
         {{{3, 3}, &C::ShipOutline}, {{15, 15}, &C::ShipFill}, {{2, 2}, &C::Square}}},
        {"one-square ship", [](TCell& c) { Square(c, "3HC"); },
         {{{15, 3}, &C::ShipOutline}, {{15, 15}, &C::ShipFill}, {{3, 3}, &C::Square}}},
        {"part of unknown kind", [](TCell& c) { Square(c, "??P"); },
         {{{15, 3}, &C::ShipOutline}, {{15, 15}, &C::ShipFill}, {{7, 7}, &C::Square}}},
        {"given water", [](TCell& c) { Square(c, "~"); },
         {{{0, 0}, &C::WaterTint}, {{15, 15}, &C::WaterTint}, {{6, 6}, &C::Wave}}},
        {"note of water", [](TCell& c) { Square(c, "", {.Note = 'w'}); }, {{{0, 0}, &C::Square}}, &C::Note},
        {"note of a ship part", [](TCell& c) { Square(c, "X", {.Note = 's'}); }, {{{0, 0}, &C::Cross}}, &C::Note},
        {"keyboard cursor", [](TCell& c) { Square(c, "", {.Cursor = true}); },
         {{{3, 15}, &C::Cursor}, {{1, 15}, &C::Square}, {{15, 15}, &C::Square}}},
        {"keyboard cursor on water", [](TCell& c) { Square(c, "~", {.Cursor = true}); },
         {{{3, 15}, &C::Cursor}, {{0, 0}, &C::WaterTint}}},
        {"hint's reason", [](TCell& c) { Square(c, "", {.Outline = TOutline::Reason}); },
         {{{0, 15}, &C::Reason}, {{15, 15}, &C::Square}}},
        {"hint's water decided", [](TCell& c) { Square(c, "", {.Told = 'w', .Outline = TOutline::DecidedWater}); },
         {{{0, 15}, &C::DecidedWater}, {{3, 3}, &C::Square}}, &C::DecidedWater, {9, 9, 12, 12}},
        {"hint's ship part decided", [](TCell& c) { Square(c, "", {.Told = 's', .Outline = TOutline::DecidedShip}); },
         {{{0, 15}, &C::DecidedShip}, {{15, 15}, &C::DecidedShip}, {{6, 15}, &C::Square}}},
        {"given part with its pin", [](TCell& c) { GivenSquare(c, "?HF"); },
         {{{24, 15}, &C::ShipOutline}, {{18, 9}, &C::ShipFill}, {{15, 15}, &C::GivenMark}, {{6, 15}, &C::Square}}},
        {"mistake", [](TCell& c) { Square(c, "0HF", {.Outline = TOutline::Mistake}); },
         {{{0, 15}, &C::Mistake}, {{18, 15}, &C::ShipFill}}},
        {"fleet name", [](TCell& c) {
             // The grid and the fleet are made for this one call, which draws the cell in column 0
             // and row 0 of the fleet table into the same rectangle as the board's cells.
             TStringGrid grid(7, 4, 0, 0, 30, 30);
             const std::vector<TShiprec> fleet = {{'0', "Carrier", 1, 1, 4, {}}};
             ShipGridDrawCell(c.Canvas, fleet, grid, 0, 0, TCell::Rect);
         },
         {{{0, 0}, &C::Square}}, &C::GridText},
    };
    return cases;
}

// The colours a board or fleet cell may show.
const TColour BoardColours[] = {&C::Square, &C::Header, &C::GridText, &C::LineShort, &C::LineComplete,
                                &C::LineOver, &C::LineMark, &C::Cross, &C::ShipFill, &C::ShipOutline,
                                &C::WaterTint, &C::Wave, &C::Note, &C::Cursor, &C::Reason,
                                &C::DecidedWater, &C::DecidedShip, &C::Mistake, &C::GivenMark};

} // namespace

// Qt Test pairs a function with the _data function of the same name and runs it once per row. The
// rows for pairs and cells carry plain ints, the theme and an index, which the test casts or looks
// up again.
class ThemeTableTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function and every data row, also when a check has failed and returned
    // early, so a dark row does not leave its theme to the next one.
    void cleanup() { SetCurrentTheme(TTheme::Light); }

    // Figures published with the contrast formula, around the aims.
    void ContrastFollowsTheRelativeLuminance_data()
    {
        QTest::addColumn<QColor>("fore");
        QTest::addColumn<QColor>("back");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
        QTest::newRow("#767676 on white, just above 4.5") << QColor(0x76, 0x76, 0x76) << QColor(255, 255, 255) << 4.54;
        QTest::newRow("#777777 on white, just below 4.5") << QColor(0x77, 0x77, 0x77) << QColor(255, 255, 255) << 4.48;
        QTest::newRow("white on #949494, just above 3") << QColor(255, 255, 255) << QColor(0x94, 0x94, 0x94) << 3.03;
        // Greys do not depend on how the three weights are shared out; this row does. Red has the
        // luminance 0.2126, and 1.05 / 0.2626 is 4.00.
        QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(255, 255, 255) << 4.0;
        QTest::newRow("equal colours") << QColor(10, 100, 200) << QColor(10, 100, 200) << 1.0;
    }
    void ContrastFollowsTheRelativeLuminance()
    {
        QFETCH(QColor, fore);
        QFETCH(QColor, back);
        QFETCH(double, ratio);
        // The figures are rounded to two decimals, hence the tolerance of half a hundredth. It
        // still tells 4.48 from 4.54, on either side of the aim for text.
        QVERIFY2(std::abs(Contrast(fore, back) - ratio) < 0.005, qPrintable(QString::number(Contrast(fore, back))));
    }

    // Every pair of the dark theme reaches its aim; every pair of the light theme does but the
    // listed ones, and those really fall short, so the list cannot go stale.
    void EachColourStandsOutFromItsBackground_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("pair");
        // The 26 pairs in two themes make 52 rows, each named after its theme and pair so that a
        // failure says which colour to look at.
        for (const TTheme theme : {TTheme::Light, TTheme::Dark})
            for (std::size_t k = 0; k < std::size(Pairs); ++k)
                QTest::addRow("%s: %s", theme == TTheme::Light ? "light" : "dark", Pairs[k].What)
                    << int(theme) << int(k);
    }
    void EachColourStandsOutFromItsBackground()
    {
        QFETCH(int, theme);
        QFETCH(int, pair);
        const TPair& p = Pairs[pair];
        const TThemeColors& colours = ThemeColors(TTheme(theme));
        const double ratio = Contrast(colours.*p.Fore, colours.*p.Back);
        // Compares the wording, not the pointers, since the map's keys are std::string.
        const auto exception = LightExceptions.find(p.What);
        const QString figures = QStringLiteral("%1:1, aim %2:1").arg(ratio, 0, 'f', 2).arg(p.Aim);
        // An exception counts for the light theme alone: the pencil note may fall short of 3:1
        // there, but the same pair has to reach it in the dark theme.
        if (TTheme(theme) == TTheme::Light && exception != LightExceptions.end())
            QVERIFY2(ratio < p.Aim, qPrintable(figures + QStringLiteral(" now; no longer an exception")));
        else
            QVERIFY2(ratio >= p.Aim, qPrintable(figures));
    }

    void ExceptionsNameListedPairs()
    {
        // A misspelt or outdated key would simply not be found by the lookup above. This check
        // makes such a leftover entry fail by name.
        for (const auto& [what, why] : LightExceptions)
            QVERIFY2(std::any_of(std::begin(Pairs), std::end(Pairs), [&](const TPair& p) { return what == p.What; }),
                     what.c_str());
    }

    // Each kind of cell in both themes: its probes in the theme's colours, its text or note in
    // the theme's ink, and not one pixel of a colour outside the theme's board colours.
    void CellsPaintInTheThemesColours_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("cell");
        for (const TTheme theme : {TTheme::Light, TTheme::Dark})
            for (std::size_t k = 0; k < CellCases().size(); ++k)
                QTest::addRow("%s: %s", theme == TTheme::Light ? "light" : "dark", CellCases()[k].What)
                    << int(theme) << int(k);
    }
    void CellsPaintInTheThemesColours()
    {
        QFETCH(int, theme);
        QFETCH(int, cell);
        const TCellCase& c = CellCases()[static_cast<std::size_t>(cell)];
        // Has to come before the painting: the paint functions are handed no theme and go by the
        // current one. The expected colours are read for the same theme directly from its table.
        SetCurrentTheme(TTheme(theme));
        const TThemeColors& colours = ThemeColors(TTheme(theme));
        TCell painted;
        // Follows the theme's choice, as the colour differs between the two. Text painted without
        // a colour of its own then shows GridText.
        painted.Canvas.SetFontColor(colours.GridText);  // as the grid starts each painting
        c.Paint(painted);

        for (const TProbe& probe : c.Probes)
            QCOMPARE(painted.At(probe.At.x(), probe.At.y()), colours.*probe.Colour);
        // A few stray pixels are not enough, and neither is a mark that has disappeared: at least
        // 4 pixels of the ink must be there.
        if (c.Ink)
            QVERIFY(painted.Count(colours.*c.Ink, c.InkArea) > 3);
        // A set, since fields of the table may share a colour. It holds the theme's whole board
        // palette, not just what this cell should use; telling the right colour from another of
        // the palette is left to the probes.
        std::set<QRgb> allowed;
        for (const TColour colour : BoardColours)
            allowed.insert((colours.*colour).rgb());
        // Goes over all 900 pixels of the cell. Blended shades count as foreign too, so smoothing
        // at the edge of a shape or a letter would fail here.
        int foreign = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                foreign += !allowed.contains(painted.At(x, y).rgb());
        QCOMPARE(foreign, 0);
        // 2500 - 900 = 1600 pixels are the border. More magenta means that part of the cell was
        // left unpainted, less that something was painted outside it.
        QCOMPARE(CountPixels(painted.Image, painted.Image.rect(), Magenta), 50 * 50 - 30 * 30);
    }

    // The light and the dark board share no colour, so a colour that does not follow the theme
    // shows in the check above.
    void TheThemesShareNoBoardColour()
    {
        std::set<QRgb> light;
        for (const TColour colour : BoardColours)
            light.insert((ThemeColors(TTheme::Light).*colour).rgb());
        // Every dark colour is compared with the whole light set and not just with its own field,
        // because the check above accepts any colour of the palette. A dark field equal to some
        // other light field would hide a colour that stayed light.
        for (const TColour colour : BoardColours)
            QVERIFY(!light.contains((ThemeColors(TTheme::Dark).*colour).rgb()));
    }

    // The widgets' palette carries the table's colours, greyed text apart.
    void PaletteCarriesTheTable_data()
    {
        QTest::addColumn<int>("theme");
        QTest::newRow("light") << int(TTheme::Light);
        QTest::newRow("dark") << int(TTheme::Dark);
    }
    void PaletteCarriesTheTable()
    {
        QFETCH(int, theme);
        const TThemeColors& c = ThemeColors(TTheme(theme));
        const QPalette palette = ThemePalette(TTheme(theme));
        // IsDark judges by the palette alone, so this ties its answer to the theme the palette was
        // made for.
        QCOMPARE(IsDark(palette), TTheme(theme) == TTheme::Dark);
        // Both groups are compared, so that the colours stay the same when the window loses the
        // focus.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            QCOMPARE(palette.color(group, QPalette::Window), c.Face);
            QCOMPARE(palette.color(group, QPalette::WindowText), c.FaceText);
            QCOMPARE(palette.color(group, QPalette::Button), c.Button);
            QCOMPARE(palette.color(group, QPalette::ButtonText), c.FaceText);
            QCOMPARE(palette.color(group, QPalette::Base), c.Field);
            QCOMPARE(palette.color(group, QPalette::Text), c.FieldText);
            QCOMPARE(palette.color(group, QPalette::Highlight), c.Highlight);
            QCOMPARE(palette.color(group, QPalette::HighlightedText), c.HighlightText);
        }
        // The disabled group differs on purpose: window text and field text both take the table's
        // single Disabled colour.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), c.Disabled);
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), c.Disabled);
    }
};

// The .moc file included after this is needed because the Q_OBJECT class is defined in a .cpp file
// and not in a header.
QTEST_MAIN(ThemeTableTest)
#include "ThemeTableTest.moc"

// The window's controls at their stored places, sizes and texts (client pixels at 96 dpi); the
// fleet, its heads, the name, the note and the board where the puzzle's shape and the zoom put them.
#include "ui/Form1.h"

#include "AppInfo.h"
#include "ui/Controls.h"
#include "ui/Language.h"
#include "ui/draw/CellPainting.h"
#include "ui/draw/StringGrid.h"
#include "ui/draw/Theme.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace skerrow {

namespace {

// The fleet's column heads, in one text laid out with spaces for the stored columns. When the name
// column has grown by Grown pixels (for a long name, such as a Dreadnought's), the gap after the
// name's head takes as many more spaces as come nearest to it, so the other heads stay over their
// columns; the stored text is kept as it is otherwise.
QString FleetHeads(const QFont& Font, int Grown)
{
    const QString heads = Tr("Form", "Name                  Total      Available");
    const int space = std::max(1, QFontMetrics(Font).horizontalAdvance(QLatin1Char(' ')));
    const int extra = Grown > 0 ? (Grown + space / 2) / space : 0;
    qsizetype gap = heads.indexOf(QLatin1String("  "));
    if (gap < 0)
        gap = heads.indexOf(QLatin1Char(' '));
    if (extra == 0 || gap < 0)
        return heads;
    return QString(heads).insert(gap, QString(extra, QLatin1Char(' ')));
}

QFont ArialPixels(int PixelSize)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(PixelSize);
    return font;
}

template <typename T>
T* Place(T* Control, int Left, int Top, int Width, int Height)
{
    Control->setGeometry(Left, Top, Width, Height);
    return Control;
}

// The fleet's names and numbers: Arial, 12 points and bold at actual size.
QFont FleetFont(int Percent)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(12.0 * Percent / 100);
    font.setBold(true);
    return font;
}

// The board's headers: the desktop's face at 8 points when the squares are 30 pixels.
QFont BoardFont(int Cell)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8.0 * Cell / 30);
    return font;
}

} // namespace

void TForm1::CreateControls()
{
    setWindowTitle(QStringLiteral("%1  V%2").arg(appinfo::Name, appinfo::ShortVersion));
    setFont(ArialPixels(13));
    setAutoFillBackground(true);
    move(335, 65);
    resize(854, 604);

    Label1 = new QLabel(FleetHeads(font(), 0), this);

    NameLbl = Place(new QLabel(QStringLiteral("Puzzle #202"), this), 416, 200, 72, 16);
    NameLbl->setTextFormat(Qt::PlainText);  // a puzzle's name comes from its file, and is shown as it is

    Label2 = new QLabel(Tr("Form", "Numbers are Total / Displayed for each row & column"), this);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    StaticText1 = new TStaticText(
        Tr("Form", "Copyright © 2026 The Skerrow developers   %1").arg(appinfo::HomePage), this);
    QFont link = ArialPixels(13);
    link.setBold(true);
    link.setUnderline(true);
    StaticText1->setFont(link);
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setCursor(Qt::PointingHandCursor);
    PlaceFooter();

    Memo1 = Place(new QPlainTextEdit(this), 16, 16, 377, 457);
    CreateInstructions();
    ApplyTheme();

    BoardGrid = new TStringGrid(11, 11, 1, 1, 30, 30, this);
    ShipGrid = new TStringGrid(7, 4, 0, 0, 30, 30, this);
    LayOutControls();

    CheckBox1 = Place(new QCheckBox(Tr("Form", "Show unavailable squares. "), this), 160, 488, 177, 17);
    CheckBox1->setChecked(true);

    DefcaseBtn = Place(new QPushButton(Tr("Form", "Reload selected case"), this), 160, 512, 161, 25);

    CasesGrp = Place(new TRadioGroup(Tr("Form", "Sample pruzzles"),
                                     {Tr("Form", "Case 1"), Tr("Form", "Case 2")}, this),
                     16, 488, 129, 81);
    CasesGrp->SetItemIndex(0);

    ShowMeBtn = Place(new QPushButton(Tr("Form", "Show me"), this), 160, 544, 161, 25);
    ShowMeBtn->setToolTip(Tr("Form", "Display solution (longer for each click)"));

    NameControls();
    StaticText1->setFocusPolicy(Qt::NoFocus);
    setTabOrder(Memo1, BoardGrid);
    setTabOrder(BoardGrid, ShipGrid);
    setTabOrder(ShipGrid, CheckBox1);
    setTabOrder(CheckBox1, DefcaseBtn);
    setTabOrder(DefcaseBtn, CasesGrp->Item(0));
    setTabOrder(CasesGrp->Item(0), ShowMeBtn);
}

// Screen readers' tools and tests find the controls by these names.
void TForm1::NameControls()
{
    setObjectName(QStringLiteral("Form1"));
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    BoardGrid->setObjectName(QStringLiteral("BoardGrid"));
    ShipGrid->setObjectName(QStringLiteral("ShipGrid"));
    Label1->setObjectName(QStringLiteral("Label1"));
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DefcaseBtn->setObjectName(QStringLiteral("DefcaseBtn"));
    CasesGrp->setObjectName(QStringLiteral("CasesGrp"));
    NameLbl->setObjectName(QStringLiteral("NameLbl"));
    ShowMeBtn->setObjectName(QStringLiteral("ShowMeBtn"));
    Label2->setObjectName(QStringLiteral("Label2"));
}

void TForm1::CreateInstructions()
{
    // The instructions, a line each as the box shows them at its width.
    Memo1->setPlainText(Tr("Form",
                           "The puzzles are adapted from a published book of logic\n"
                           "puzzles. Of the ten puzzles of this kind in that book, two\n"
                           "(numbers 202 and 229) are included here as samples; choose\n"
                           "one with the buttons below.\n"
                           "\n"
                           "The puzzle is based on the game of Battleships. Your task is\n"
                           "to find the vessels hidden in the diagram: one Carrier, two\n"
                           "Battleships, three Cruisers and four Destroyers. Some parts\n"
                           "of boats are already filled in. The numbers beside the rows\n"
                           "and above the columns give the number of cells occupied when\n"
                           "the puzzle is completed, and the number occupied now. They\n"
                           "are black at first, green when a row or column has the right\n"
                           "number of parts and red when it has too many.\n"
                           "\n"
                           "Ships may be positioned horizontally or vertically, but no two\n"
                           "ships or parts of ships are in adjacent squares - horizontally,\n"
                           "vertically, or diagonally.\n"
                           "\n"
                           "Click an available square to see a list of ships which may be\n"
                           "placed starting in that square. Select one to place it there.\n"
                           "Double click a placed boat to remove it.\n"
                           "\n"
                           "The check box below shows or hides the squares that cannot\n"
                           "receive a ship part. They are found with the logic you would\n"
                           "use with pencil and paper: placed pieces have no neighbours,\n"
                           "and no row or column may hold more parts than its number\n"
                           "says."));

    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves on to the board instead of typing a tab into the instructions.
    Memo1->setTabChangesFocus(true);
}

TBoardShape TForm1::ShapeOfPuzzle() const
{
    TBoardShape shape;
    const std::vector<TShiprec>& ships = Puzzle().Ships();
    if (ships.empty())
        return shape;  // nothing loaded yet: the standard board
    shape.Width = Puzzle().Width();
    shape.Height = Puzzle().Height();
    shape.ShipClasses = static_cast<int>(ships.size());
    shape.LongestShip = 0;
    for (const TShiprec& ship : ships)
        shape.LongestShip = std::max(shape.LongestShip, ship.Size);
    return shape;
}

void TForm1::LayOutControls()
{
    const TFormGeometry g = LayOut(Shape, ZoomPercent, BoardCell);
    Placed = g;
    Label1->setFont(ArialPixels(g.Label1PixelSize));
    Label1->setGeometry(g.Label1);
    ShipGrid->setGeometry(g.ShipGrid);
    if (Activated)
        LayOutFleet();
    else
        ShipGrid->SetCells(3 + Shape.LongestShip, Shape.ShipClasses, g.FleetCell, g.FleetCell);
    NameLbl->move(g.NameLbl);
    Label2->setGeometry(g.Label2);
    BoardGrid->setGeometry(g.BoardGrid);
    BoardGrid->SetCells(Shape.Width + 1, Shape.Height + 1, g.BoardCell, g.BoardCell);
    BoardGrid->SetCanvasFont(BoardFont(g.BoardCell));
    setMinimumSize(LayOut(Shape, ZoomPercent).Form);
    if (isWindow())
        resize(g.Form);
    emit LaidOut();
}

void TForm1::LayOutFleet()
{
    const QFont font = FleetFont(ZoomPercent);
    ShipGrid->SetCanvasFont(font);
    ShipGrid->SetCells(3 + Shape.LongestShip, Shape.ShipClasses, Placed.FleetCell, Placed.FleetCell);
    for (int col = 0; col < 3; ++col)
        ShipGrid->SetColWidth(col, Placed.FleetColumns[static_cast<std::size_t>(col)]);
    // The names get the room they take (a Dreadnought more than the others), now rather than while
    // they are painted.
    for (const TShiprec& ship : Puzzle().Ships())
        if (const int needed = FleetNameWidth(font, ShipName(ship.Name), Placed.FleetCell);
            needed > ShipGrid->ColWidth(0))
            ShipGrid->SetColWidth(0, needed);
    FitFleetHeads();
}

void TForm1::FitFleetHeads()
{
    const int grown = ShipGrid->ColWidth(0) - Placed.FleetColumns[0];
    Label1->setText(FleetHeads(Label1->font(), grown));
    Label1->resize(Placed.Label1.width() + std::max(0, grown), Placed.Label1.height());
}

void TForm1::SetZoom(int Percent)
{
    if (Percent == ZoomPercent)
        return;
    ZoomPercent = Percent;
    BoardCell = BoardFollowsSize ? FittingBoardCell(Shape, ZoomPercent, size()) : CellAt(ZoomPercent);
    LayOutControls();
}

void TForm1::SetBoardFollowsSize(bool Follows)
{
    BoardFollowsSize = Follows;
    const int cell = Follows ? FittingBoardCell(Shape, ZoomPercent, size()) : CellAt(ZoomPercent);
    if (cell != BoardCell) {
        BoardCell = cell;
        LayOutControls();
    }
}

void TForm1::ApplyTheme()
{
    const TThemeColors& colours = Colors();
    QPalette paper = Memo1->palette();
    paper.setColor(QPalette::Base, colours.Paper);  // light: the stored colour 14548991
    paper.setColor(QPalette::Text, colours.PaperText);
    Memo1->setPalette(paper);
    QPalette link = StaticText1->palette();
    link.setColor(QPalette::WindowText, colours.Link);
    StaticText1->setPalette(link);
    if (BoardGrid) {
        BoardGrid->Invalidate();
        ShipGrid->Invalidate();
    }
}

void TForm1::PlaceFooter()
{
    constexpr int FooterHeight = 20;
    StaticText1->setGeometry(0, height() - FooterHeight, width(), FooterHeight);
}

} // namespace skerrow

#include "paper/PartShapes.h"

namespace skerrow::paper {

namespace {

constexpr TColor ShipGray{128, 128, 128};
constexpr TColor WaterTint{214, 234, 248};
constexpr TColor WaveBlue{30, 110, 200};

// The outline of a ship part, and the width of the waves: about two pixels of the window's square.
double PenWidth(const TBox& Cell) { return Cell.Width * 0.06; }

TPoint At(const TBox& Cell, double Across, double Down)
{
    return {Cell.Left + Cell.Width * Across, Cell.Top + Cell.Height * Down};
}

// Half the disc around Centre, from the angle From half a turn counter-clockwise, closed by its
// diameter.
TPath HalfDisc(TPoint Centre, double Radius, double From, const TPen& Pen)
{
    return TPathBuilder().Arc(Centre, Radius, From, 180).Close().Filled(ShipGray, Pen);
}

void AddWaves(std::vector<TItem>& Items, const TBox& Cell)
{
    // Each wave is a row of four half circles, over the top and under the bottom by turns.
    const double r = Cell.Width / 10;
    const double FirstX = Cell.Left + Cell.Width / 2 - 4 * r;
    for (const double Down : {1.0 / 3, 2.0 / 3}) {
        const double y = Cell.Top + Cell.Height * Down;
        TPathBuilder Wave;
        for (int k = 0; k < 4; ++k)
            Wave.Arc({FirstX + r + 2 * k * r, y}, r, 180, k % 2 == 0 ? -180 : 180);
        Items.push_back(Wave.Stroked({WaveBlue, PenWidth(Cell)}));
    }
}

} // namespace

void AddWaterTint(std::vector<TItem>& Items, const TBox& Cell) { Items.push_back(TRectangle{Cell, WaterTint, std::nullopt}); }

void AddPart(std::vector<TItem>& Items, TPartKind Kind, const TBox& Cell)
{
    const double r = Cell.Width * 0.4;
    const TPoint Centre = At(Cell, 0.5, 0.5);
    const TPen Pen{Black, PenWidth(Cell)};
    switch (Kind) {
    case pkHFront: Items.push_back(HalfDisc(At(Cell, 0.8, 0.5), r, 90, Pen)); break;
    case pkHLast: Items.push_back(HalfDisc(At(Cell, 0.2, 0.5), r, -90, Pen)); break;
    case pkVFront: Items.push_back(HalfDisc(At(Cell, 0.5, 0.8), r, 0, Pen)); break;
    case pkVLast: Items.push_back(HalfDisc(At(Cell, 0.5, 0.2), r, 180, Pen)); break;
    case pkMiddle:
        Items.push_back(TRectangle{{Centre.X - r, Centre.Y - r, 2 * r, 2 * r}, ShipGray, Pen});
        break;
    case pkSingle: Items.push_back(TPathBuilder().Arc(Centre, r, 0, 360).Close().Filled(ShipGray, Pen)); break;
    case pkShipPart:
        Items.push_back(TPathBuilder()
                            .MoveTo({Centre.X, Centre.Y - r})
                            .LineTo({Centre.X + r, Centre.Y})
                            .LineTo({Centre.X, Centre.Y + r})
                            .LineTo({Centre.X - r, Centre.Y})
                            .Close()
                            .Filled(ShipGray, Pen));
        break;
    case pkWater: AddWaves(Items, Cell); break;
    case pkNone: break;
    }
}

} // namespace skerrow::paper

// Ship parts: how a square's stored text reads as a part (its cell code), and which squares a
// ship covers with which part on each.
//
// The board keeps its squares as texts (Puzzle.h); everything that asks what lies on a square, or
// writes a ship onto it, reads and writes those texts through TCellCode here, and everything that
// walks along a ship from its front goes through ShipSquares.
#pragma once

#include "model/Squares.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

namespace skerrow {

// The way a part's ship runs: right ('H'), down ('V'), or not known from the part ('?', a given
// middle or a given part of unknown kind).
enum class TDirection : char { Across = 'H', Down = 'V', Open = '?' };

// Which part of its ship a square holds.
enum class TPart : char {
    None = 0,       // no part: an open square, a mark, given water
    Front = 'F',    // the west or north end
    Middle = 'S',
    Last = 'L',     // the east or south end
    Single = 'C',   // a one-square ship
    Unknown = 'P',  // a given part of unknown kind
};

// A square's cell code: three characters, owner, direction and part, such as "1VF" (the front of a
// ship of class 1 running down) or "??S" (a given middle). Owner '?' marks a given part; any other
// owner is the Id digit of the class whose ship lies there. Texts that are not three characters
// long ("", "X", "~") hold no part.
struct TCellCode {
    static constexpr char GivenOwner = '?';

    char Owner = 0;
    TDirection Dir = TDirection::Open;
    TPart Part = TPart::None;

    // The code of a stored text. A three-character text is read as it stands, letter by letter.
    static constexpr TCellCode Read(const std::string& Text)
    {
        if (Text.size() != 3)
            return {};
        return {Text[0], static_cast<TDirection>(Text[1]), static_cast<TPart>(Text[2])};
    }
    // The code a given of this kind is written with: "?HF", "?HL", "?VF", "?VL", "??S", "??C",
    // "??P"; no part for water and pkNone.
    static constexpr TCellCode Given(TPartKind Kind)
    {
        const TPart Part = PartOf(Kind);
        if (Part == TPart::None)
            return {};
        return {GivenOwner, DirectionOf(Kind), Part};
    }
    // The code of a square of a placed ship of the class Id: Kind is the part the square is (as
    // ShipSquares gives it), Across the way the ship was placed, which a one-square ship keeps too.
    static constexpr TCellCode Placed(char Id, bool Across, TPartKind Kind)
    {
        return {Id, Across ? TDirection::Across : TDirection::Down, PartOf(Kind)};
    }

    // The stored text: the three characters, or empty for no part.
    std::string Text() const
    {
        if (!IsPart())
            return {};
        return {Owner, static_cast<char>(Dir), static_cast<char>(Part)};
    }

    constexpr bool IsPart() const { return Part != TPart::None; }
    constexpr bool IsGiven() const { return IsPart() && Owner == GivenOwner; }
    constexpr bool IsPlaced() const { return IsPart() && Owner != GivenOwner; }
    // The leftmost or topmost square of a ship: where a walk back along the ship stops.
    constexpr bool IsFront() const { return Part == TPart::Front || Part == TPart::Single; }
    // The class index a placed part's owner digit names (not checked against any fleet).
    constexpr int ClassIndex() const { return Owner - '0'; }
    // The part kind the code shows: pkHFront ... pkSingle, pkShipPart, or pkNone for no part (or a
    // letter the program never writes).
    constexpr TPartKind Kind() const
    {
        switch (Part) {
        case TPart::Front: return Dir == TDirection::Across ? pkHFront : Dir == TDirection::Down ? pkVFront : pkNone;
        case TPart::Last: return Dir == TDirection::Across ? pkHLast : Dir == TDirection::Down ? pkVLast : pkNone;
        case TPart::Middle: return pkMiddle;
        case TPart::Single: return pkSingle;
        case TPart::Unknown: return pkShipPart;
        case TPart::None: break;
        }
        return pkNone;
    }

    constexpr bool operator==(const TCellCode&) const = default;

private:
    static constexpr TPart PartOf(TPartKind Kind)
    {
        switch (Kind) {
        case pkHFront:
        case pkVFront: return TPart::Front;
        case pkHLast:
        case pkVLast: return TPart::Last;
        case pkMiddle: return TPart::Middle;
        case pkSingle: return TPart::Single;
        case pkShipPart: return TPart::Unknown;
        case pkWater:
        case pkNone: break;
        }
        return TPart::None;
    }
    static constexpr TDirection DirectionOf(TPartKind Kind)
    {
        if (Kind == pkHFront || Kind == pkHLast)
            return TDirection::Across;
        return Kind == pkVFront || Kind == pkVLast ? TDirection::Down : TDirection::Open;
    }
};

// May a ship's square of kind Square lie on a given of kind Given? Only on a given of exactly its
// kind, or on a given part of unknown kind, which any part of any ship may turn out to be. Never
// on water.
constexpr bool GivenTakes(TPartKind Given, TPartKind Square)
{
    return Given != pkWater && (Given == pkShipPart || Given == Square);
}

// The squares of a ship of Length squares whose front (its west or north end) is (Col, Row),
// running right when Across and down otherwise, front first, each with the part it is: pkSingle for
// a one-square ship, else pkHFront or pkVFront, then pkMiddle, then pkHLast or pkVLast. Nothing
// checks that they lie on any board. A range of TPlacement, made as it is read.
class TShipSquares {
public:
    constexpr TShipSquares(int Col, int Row, int Length, bool Across)
        : Col(Col), Row(Row), Length(Length < 0 ? 0 : Length), Across(Across)
    {
    }

    constexpr int size() const { return Length; }
    constexpr TPlacement operator[](int k) const
    {
        return {Across ? Col + k : Col, Across ? Row : Row + k, KindAt(k)};
    }
    constexpr TPlacement back() const { return (*this)[Length - 1]; }
    // The squares as a list.
    std::vector<TPlacement> List() const { return {begin(), end()}; }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = TPlacement;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TPlacement;

        constexpr iterator() = default;
        constexpr iterator(const TShipSquares& Ship, int k) : Ship(&Ship), k(k) {}
        constexpr TPlacement operator*() const { return (*Ship)[k]; }
        constexpr iterator& operator++()
        {
            ++k;
            return *this;
        }
        constexpr iterator operator++(int)
        {
            iterator Was = *this;
            ++k;
            return Was;
        }
        constexpr bool operator==(const iterator& Other) const { return k == Other.k; }

    private:
        const TShipSquares* Ship = nullptr;
        int k = 0;
    };
    constexpr iterator begin() const { return {*this, 0}; }
    constexpr iterator end() const { return {*this, Length}; }

private:
    constexpr TPartKind KindAt(int k) const
    {
        if (Length == 1)
            return pkSingle;
        if (k == 0)
            return Across ? pkHFront : pkVFront;
        if (k == Length - 1)
            return Across ? pkHLast : pkVLast;
        return pkMiddle;
    }

    int Col;
    int Row;
    int Length;
    bool Across;
};

constexpr TShipSquares ShipSquares(int Col, int Row, int Length, bool Across)
{
    return TShipSquares(Col, Row, Length, Across);
}

// A solution entry's ship (TPuzzleData::Solution: a front with pkHFront, pkVFront or pkNone) of
// Length squares.
constexpr TShipSquares ShipSquares(const TPlacement& Front, int Length)
{
    return TShipSquares(Front.Col, Front.Row, Length, Front.Kind == pkHFront);
}

} // namespace skerrow

// The puzzles of a game numbered 0, 1, 2, … in the order first met, by their content: two
// definitions of one puzzle (a file opened twice, one puzzle kept under two numbers) share a
// number. A number is found in constant time however many puzzles the game has seen, as a player
// who starts one new puzzle after another makes thousands of them in one history.
#pragma once

#include "model/PuzzleDef.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace skerrow {

class TPuzzleNumbers {
public:
    // Def's number, given now when it has none yet. A null Def has a number of its own too.
    std::size_t Number(const TPuzzleDefPtr& Def)
    {
        // Mostly the puzzle asked for last: the steps of a history come puzzle by puzzle.
        if (!ByPointer.empty() && Def.get() == Last.first)
            return Last.second;
        if (const auto Known = ByPointer.find(Def.get()); Known != ByPointer.end()) {
            Last = {Def.get(), Known->second.Number};
            return Known->second.Number;
        }
        const std::uint64_t Key = Def ? ContentKey(*Def) : 0;
        std::size_t Found = Numbered.size();
        for (auto [At, End] = ByContent.equal_range(Key); At != End; ++At)
            if (Numbered[At->second] && Def && *Numbered[At->second] == *Def) {
                Found = At->second;
                break;
            }
        if (Found == Numbered.size()) {
            Numbered.push_back(Def);
            ByContent.emplace(Key, Found);
        }
        ByPointer.emplace(Def.get(), TMet{Def, Found});
        Last = {Def.get(), Found};
        return Found;
    }

    // Each puzzle numbered, by its number: the first definition met of it.
    const std::vector<TPuzzleDefPtr>& Defs() const { return Numbered; }

private:
    // Equal for definitions that are equal.
    static std::uint64_t ContentKey(const TPuzzleDef& Def)
    {
        std::uint64_t Key = 14695981039346656037u;
        const auto Add = [&Key](std::uint64_t Value) { Key = (Key ^ Value) * 1099511628211u; };
        for (const char Letter : Def.Name())
            Add(static_cast<unsigned char>(Letter));
        Add(static_cast<std::uint64_t>(Def.Width()));
        Add(static_cast<std::uint64_t>(Def.Height()));
        for (const std::vector<int>* Numbers : {&Def.Fleet(), &Def.ColTotals(), &Def.RowTotals()})
            for (const int Number : *Numbers)
                Add(static_cast<std::uint64_t>(Number));
        for (const std::vector<TPlacement>* Squares : {&Def.Givens(), &Def.Solution()})
            for (const TPlacement& Square : *Squares)
                Add((static_cast<std::uint64_t>(Square.Col) << 16) ^ (static_cast<std::uint64_t>(Square.Row) << 8) ^
                    Square.Kind);
        return Key;
    }

    // Each definition met, kept alive so that its address names no other while this lives.
    struct TMet {
        TPuzzleDefPtr Def;
        std::size_t Number;
    };
    std::unordered_map<const TPuzzleDef*, TMet> ByPointer;
    std::unordered_multimap<std::uint64_t, std::size_t> ByContent;
    std::pair<const TPuzzleDef*, std::size_t> Last{};
    std::vector<TPuzzleDefPtr> Numbered;
};

} // namespace skerrow

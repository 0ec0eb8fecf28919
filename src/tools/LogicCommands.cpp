// explain: the logical solve of each puzzle, step by step, as a player would follow it.
#include "ToolCommands.h"

#include "engine/Logic.h"

#include <iostream>

namespace skerrow::tool {

namespace {

std::string Squares(const std::vector<TPlacement>& Decided)
{
    std::string Text;
    for (const TPlacement& Square : Decided)
        Text += ' ' + SquareName(Square.Col, Square.Row);
    return Text;
}

// "<k>. <technique>: <sentence> => water (c,r) ...; ship (c,r) ..."; a kind no square took is left out.
std::string StepLine(int Number, const TLogicStep& Step)
{
    std::string Line = std::to_string(Number) + ". " + Step.Technique + ": " + Step.Sentence + " =>";
    if (!Step.Water.empty())
        Line += " water" + Squares(Step.Water);
    if (!Step.Water.empty() && !Step.Ship.empty())
        Line += ';';
    if (!Step.Ship.empty())
        Line += " ship" + Squares(Step.Ship);
    return Line;
}

} // namespace

int ExplainCommand(const std::vector<std::string>& Words)
{
    int Status = 0;
    bool First = true;
    for (const TNamedPuzzle& Puzzle : ReadInputs(ParseArguments(Words, {}).Operands)) {
        std::cout << (First ? "" : "\n") << Puzzle.Label << ":\n";
        First = false;
        TLogicSolver Solver(*Puzzle.Def);
        int Number = 0;
        while (const auto Step = Solver.Next())
            std::cout << StepLine(++Number, *Step) << '\n';
        if (Solver.Solved()) {
            std::cout << "solved\n";
            continue;
        }
        std::cout << "stuck: " << Solver.Undecided() << " squares undecided"
                  << (Solver.Contradicted() ? " (what is known contradicts itself)" : "") << '\n';
        Status = 1;
    }
    return Status;
}

} // namespace skerrow::tool

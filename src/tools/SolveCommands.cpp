// solve and grade: how many solutions each puzzle has, and how hard the only one is to reason out.
#include "ToolCommands.h"

#include "engine/Logic.h"
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace skerrow::tool {

namespace {

// The puzzle without its name: its result line names it already.
TPuzzleDef Unnamed(const TPuzzleDef& Def)
{
    TPuzzleData Data = Def.Data();
    Data.Name.clear();
    return TPuzzleDef(std::move(Data));
}

// "Line complete x12, Diagonals x3": each technique once, in the order of its first use.
std::string TechniquesUsed(const std::vector<TLogicStep>& Steps)
{
    std::vector<std::pair<std::string, int>> Counts;
    for (const TLogicStep& Step : Steps) {
        auto It = std::find_if(Counts.begin(), Counts.end(), [&](const auto& Count) { return Count.first == Step.Technique; });
        if (It == Counts.end())
            Counts.emplace_back(Step.Technique, 1);
        else
            ++It->second;
    }
    std::string Text;
    for (const auto& [Technique, Count] : Counts)
        Text += (Text.empty() ? "" : ", ") + Technique + " x" + std::to_string(Count);
    return Text;
}

} // namespace

int SolveCommand(const std::vector<std::string>& Words)
{
    int Status = 0;
    for (const TNamedPuzzle& Puzzle : ReadInputs(ParseArguments(Words, {}).Operands)) {
        const TSolveResult Result = Solve(*Puzzle.Def, 2);
        std::cout << Puzzle.Label << ": " << (Result.Count == 0 ? "none" : Result.Count == 1 ? "unique" : "many") << '\n';
        const TPuzzleDef Plain = Unnamed(*Puzzle.Def);
        for (std::size_t i = 0; i < Result.Solutions.size(); ++i)
            std::cout << (i > 0 ? "\n" : "") << WriteSolution(Plain, Result.Solutions[i]);
        std::cout << '\n';
        Status = Result.Count == 1 ? Status : 1;
    }
    return Status;
}

int GradeCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments = ParseArguments(Words, {{"--techniques", "-t", false}});
    int Status = 0;
    for (const TNamedPuzzle& Puzzle : ReadInputs(Arguments.Operands)) {
        std::cout << Puzzle.Label << ": ";
        const int Solutions = Solve(*Puzzle.Def, 2).Count;
        if (Solutions != 1) {
            std::cout << (Solutions == 0 ? "no solution" : "many solutions") << '\n';
            Status = 1;
            continue;
        }
        const TGradeResult Result = Grade(*Puzzle.Def);
        std::cout << (Result.Grade ? GradeName(*Result.Grade) : "no solution");
        if (Arguments.Has("--techniques") && !Result.Steps.empty())
            std::cout << " (" << TechniquesUsed(Result.Steps) << ')';
        std::cout << '\n';
    }
    return Status;
}

} // namespace skerrow::tool

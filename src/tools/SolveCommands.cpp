// solve and grade: how many solutions each puzzle has, and how hard the only one is to reason out.
#include "ToolCommands.h"

#include "engine/Logic.h"
#include "engine/Solver.h"
#include "engine/TextFormat.h"

#include <algorithm>
#include <charconv>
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

constexpr TOptionRule NodesRule{"--nodes", "", true};

// The solver's bound: --nodes N, or the engine's own.
TSolveBound BoundOf(const TArguments& Arguments)
{
    TSolveBound Bound;
    if (!Arguments.Has("--nodes"))
        return Bound;
    const std::string& Text = Arguments.Options.at("--nodes");
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Bound.Nodes);
    if (Text.empty() || Error != std::errc() || End != Text.data() + Text.size() || Bound.Nodes < 1)
        throw TUsageError("--nodes takes a whole number of at least 1, not '" + Text + "'");
    return Bound;
}

// 3 once any puzzle was left undecided, else 1 once any had not exactly one solution.
int Worse(int Status, int Now) { return Status == 3 || Now == 3 ? 3 : std::max(Status, Now); }

} // namespace

int SolveCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments = ParseArguments(Words, {NodesRule});
    const TSolveBound Bound = BoundOf(Arguments);
    int Status = 0;
    for (const TNamedPuzzle& Puzzle : ReadInputs(Arguments.Operands)) {
        const TSolveResult Result = Solve(*Puzzle.Def, 2, Bound);
        if (Result.Undecided) {
            std::cout << Puzzle.Label << ": undecided\n\n";
            Status = 3;
            continue;
        }
        std::cout << Puzzle.Label << ": " << (Result.Count == 0 ? "none" : Result.Count == 1 ? "unique" : "many") << '\n';
        const TPuzzleDef Plain = Unnamed(*Puzzle.Def);
        for (std::size_t i = 0; i < Result.Solutions.size(); ++i)
            std::cout << (i > 0 ? "\n" : "") << WriteSolution(Plain, Result.Solutions[i]);
        std::cout << '\n';
        Status = Worse(Status, Result.Count == 1 ? 0 : 1);
    }
    return Status;
}

int GradeCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments = ParseArguments(Words, {{"--techniques", "-t", false}, NodesRule});
    const TSolveBound Bound = BoundOf(Arguments);
    int Status = 0;
    for (const TNamedPuzzle& Puzzle : ReadInputs(Arguments.Operands)) {
        std::cout << Puzzle.Label << ": ";
        const TSolveResult Settled = Solve(*Puzzle.Def, 2, Bound);
        if (Settled.Undecided || Settled.Count != 1) {
            std::cout << (Settled.Undecided ? "undecided" : Settled.Count == 0 ? "no solution" : "many solutions") << '\n';
            Status = Worse(Status, Settled.Undecided ? 3 : 1);
            continue;
        }
        // With the solution found: the grader need not look for one again.
        TPuzzleData Solved = Puzzle.Def->Data();
        Solved.Solution = Settled.Solutions.front();
        const TGradeResult Result = Grade(TPuzzleDef(std::move(Solved)));
        std::cout << (Result.Grade ? GradeName(*Result.Grade) : "no solution");
        if (Arguments.Has("--techniques") && !Result.Steps.empty())
            std::cout << " (" << TechniquesUsed(Result.Steps) << ')';
        std::cout << '\n';
    }
    return Status;
}

} // namespace skerrow::tool

/*
 * Words for what a solver step reports: a line's text is built with its number filled in, a
 * grade's is picked by a switch.
 */
#include "engine/LogicStep.h"

#include "model/Words.h"

namespace skerrow {

std::string LineWords(const TBoardLine& Line)
{
    return Fill(Line.Kind == TBoardLine::TKind::Row ? Words("Reasoning", "row %1") : Words("Reasoning", "column %1"),
                {std::to_string(Line.Index)});
}

const char* GradeName(TGrade Grade)
{
    switch (Grade) {
    case TGrade::Easy: return WordsNoop("Grades", "Easy");
    case TGrade::Medium: return WordsNoop("Grades", "Medium");
    case TGrade::Hard: return WordsNoop("Grades", "Hard");
    case TGrade::Expert: return WordsNoop("Grades", "Expert");
    case TGrade::Search: return WordsNoop("Grades", "Search");
    }
    // Reached by values outside the enumerators: TGrade{} is 0, below Easy = 1, so it matches no
    // case.
    return "Search";
}

} // namespace skerrow

/*
 * Brings a print choice within its limits and tells whether the system's locale uses US measures.
 */
#include "ui/print/PrintChoice.h"

#include <QLocale>

#include <algorithm>

namespace skerrow {

TPrintChoice Bounded(TPrintChoice Choice)
{
    Choice.Count = std::clamp(Choice.Count, 1, TPrintChoice::MaxCount);
    // A grade out of range falls back to the default, Medium, not to the nearest bound.
    if (Choice.Grade < TGrade::Easy || Choice.Grade > TGrade::Expert)
        Choice.Grade = TPrintChoice{}.Grade;
    Choice.Size = std::clamp(Choice.Size, TPrintChoice::MinSize, TPrintChoice::MaxSize);
    Choice.PerPage = Choice.PerPage >= 4 ? 4 : Choice.PerPage >= 2 ? 2 : 1;
    return Choice;
}

bool LetterByDefault() { return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem; }

} // namespace skerrow

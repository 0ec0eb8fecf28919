#include "engine/SolveResult.h"

#include <algorithm>
#include <cstddef>

namespace skerrow {

void OrderSolution(std::vector<TPlacement>& Solution, const std::vector<int>& Fleet)
{
    for (std::size_t First = 0; First < Solution.size();) {
        std::size_t Last = First;
        while (Last < Solution.size() && Fleet[Last] == Fleet[First])
            ++Last;
        // Two ships never share a front square, so no two keys are equal and the order is one.
        std::sort(Solution.begin() + static_cast<std::ptrdiff_t>(First),
                  Solution.begin() + static_cast<std::ptrdiff_t>(Last), [](const TPlacement& a, const TPlacement& b) {
                      return a.Row != b.Row ? a.Row < b.Row : a.Col < b.Col;
                  });
        First = Last;
    }
}

} // namespace skerrow

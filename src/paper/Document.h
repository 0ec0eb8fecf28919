// Puzzles' pages as the PDF file Skerrow writes of them, the same from the window and from the
// tool: the pages with the document's title and the program that wrote it.
#pragma once

#include "paper/Page.h"

#include <string>
#include <vector>

namespace skerrow::paper {

// The whole file of Pages, as LayOut made them. Throws std::invalid_argument for no pages.
std::string PuzzlesPdf(const std::vector<TPage>& Pages);

} // namespace skerrow::paper

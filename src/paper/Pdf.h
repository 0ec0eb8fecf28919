// Pages as a PDF 1.4 file: vector shapes and text only, in the standard Helvetica faces with the
// WinAnsi encoding (so the text can be selected and searched), uncompressed.
#pragma once

#include "paper/Page.h"

#include <string>
#include <vector>

namespace skerrow::paper {

struct TPdfInfo {
    std::string Title{};     // UTF-8, shown by viewers in their title bar
    std::string Producer{};  // the program that wrote it
};

// The whole file. Throws std::invalid_argument for no pages: a document has at least one.
std::string WritePdf(const std::vector<TPage>& Pages, const TPdfInfo& Info);

} // namespace skerrow::paper

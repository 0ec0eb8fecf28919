/*
 * Hands the pages to WritePdf with a title in the player's language and an untranslated program
 * name.
 */
#include "paper/Document.h"

#include "AppInfo.h"
#include "model/Words.h"
#include "paper/Pdf.h"

namespace skerrow::paper {

std::string PuzzlesPdf(const std::vector<TPage>& Pages)
{
    return WritePdf(Pages, {Words("Printed pages", "Skerrow puzzles"), std::string(appinfo::Name) + " " + appinfo::Version});
}

} // namespace skerrow::paper

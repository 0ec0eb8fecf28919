// Recognising the formats by their first line, and writing any of them.
//
// The first line decides: a janko.at block starts with "begin" alone, a course test with ROW or
// COLUMN, a URL with its scheme or "?battleship/", a game ID or a code with the board's size and
// an 'x'. No .skerrow text starts so: its first line is a header "key: value" or the column
// totals, numbers and '-' separated by blanks.
#include "engine/formats/Exchange.h"

#include "engine/PuzzleCode.h"
#include "engine/SkerrowText.h"
#include "engine/formats/BoatsId.h"
#include "engine/formats/Course.h"
#include "engine/formats/Janko.h"
#include "engine/formats/PuzzLink.h"
#include "model/Words.h"

#include <array>

namespace skerrow {

namespace {

struct TFormatName {
    TPuzzleFormat Format;
    std::string_view Name;
};

constexpr std::array<TFormatName, 5> Names{{{TPuzzleFormat::Skerrow, "skerrow"},
                                            {TPuzzleFormat::Code, "code"},
                                            {TPuzzleFormat::PuzzLink, "puzzlink"},
                                            {TPuzzleFormat::Boats, "boats"},
                                            {TPuzzleFormat::Janko, "janko"}}};

bool OneLineFormat(TPuzzleFormat Format)
{
    return Format == TPuzzleFormat::Code || Format == TPuzzleFormat::PuzzLink || Format == TPuzzleFormat::Boats;
}

// A size such as "10x" first: a code (a game ID too, which LooksLikeBoatsId tells apart).
bool LooksLikeCode(std::string_view Line)
{
    const auto Cross = Line.find_first_not_of("0123456789");
    return Cross > 0 && Cross != std::string_view::npos && Line[Cross] == 'x';
}

// The puzzles of a text whose every line is a one-line puzzle.
std::vector<TPuzzleDefPtr> ReadPuzzleLines(std::string_view Text, const std::string& Source)
{
    std::vector<TPuzzleDefPtr> Puzzles;
    formats::TLines Lines(Text);
    while (const auto Line = Lines.Next()) {
        auto Def = ReadPuzzleLine(Line->Text, Source, Line->Number);
        if (!Def)
            throw TReadError(Source, Line->Number,
                             Words("Puzzle formats", "neither a puzzle code, a puzz.link URL nor a Boats game ID: in a "
                                                     "list of one-line puzzles each line holds one"));
        Puzzles.push_back(std::move(Def));
    }
    return Puzzles;
}

} // namespace

std::string_view FormatName(TPuzzleFormat Format)
{
    for (const auto& Entry : Names)
        if (Entry.Format == Format)
            return Entry.Name;
    return {};
}

std::optional<TPuzzleFormat> FormatNamed(std::string_view Name)
{
    for (const auto& Entry : Names)
        if (Entry.Name == Name)
            return Entry.Format;
    return std::nullopt;
}

const std::vector<TPuzzleFormat>& AllFormats()
{
    static const std::vector<TPuzzleFormat> Formats = [] {
        std::vector<TPuzzleFormat> All;
        for (const auto& Entry : Names)
            All.push_back(Entry.Format);
        return All;
    }();
    return Formats;
}

std::string WritePuzzleAs(TPuzzleFormat Format, const TPuzzleDef& Def)
{
    switch (Format) {
    case TPuzzleFormat::Skerrow:
        return WritePuzzle(Def);
    case TPuzzleFormat::Code:
        return PuzzleCode(Def);
    case TPuzzleFormat::PuzzLink:
        return PuzzLinkUrl(Def);
    case TPuzzleFormat::Boats:
        return BoatsId(Def);
    case TPuzzleFormat::Janko:
        return JankoBlock(Def);
    }
    throw std::invalid_argument("no such format");
}

std::string WritePuzzlesAs(TPuzzleFormat Format, const std::vector<TPuzzleDefPtr>& Puzzles)
{
    std::string Text;
    for (std::size_t i = 0; i < Puzzles.size(); ++i) {
        if (i > 0 && !OneLineFormat(Format))
            Text += '\n';
        Text += WritePuzzleAs(Format, *Puzzles[i]);
        if (OneLineFormat(Format))
            Text += '\n';
    }
    return Text;
}

TPuzzleDefPtr ReadPuzzleLine(std::string_view Line, const std::string& Source, int LineNumber)
{
    Line = formats::Stripped(Line);
    if (LooksLikePuzzLink(Line))
        return ReadPuzzLink(Line, Source, LineNumber);
    if (LooksLikeBoatsId(Line))
        return ReadBoatsId(Line, Source, LineNumber);
    if (!LooksLikeCode(Line))
        return nullptr;
    try {
        return ReadPuzzleCode(Line);
    } catch (const TReadError& Error) {
        throw TReadError(Source, LineNumber, Error.Fault());
    }
}

std::optional<std::vector<TPuzzleDefPtr>> ReadExchangeText(std::string_view Text, const std::string& Source)
{
    const auto First = formats::TLines(Text).Next();
    if (!First)
        return std::nullopt;
    if (LooksLikeJanko(First->Text))
        return ReadJankoText(Text, Source);
    if (LooksLikeCourse(First->Text))
        return ReadCourseText(Text, Source);
    if (LooksLikePuzzLink(First->Text) || LooksLikeCode(First->Text))
        return ReadPuzzleLines(Text, Source);
    return std::nullopt;
}

} // namespace skerrow

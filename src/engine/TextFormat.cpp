#include "engine/TextFormat.h"

#include "engine/formats/BoatsId.h"
#include "engine/formats/Exchange.h"
#include "engine/formats/PuzzLink.h"
#include "files/RegularFile.h"

#include <istream>

namespace skerrow {

namespace {

// Refuses text that is not text at all before it is read as puzzles.
void CheckIsText(std::string_view Text, const std::string& Source)
{
    int Number = 1;
    std::size_t LineStart = 0;
    for (std::size_t At = 0; At < Text.size(); ++At) {
        const auto c = static_cast<unsigned char>(Text[At]);
        if (c == '\n') {
            ++Number;
            LineStart = At + 1;
            continue;
        }
        const bool LineEnd = c == '\r' && (At + 1 == Text.size() || Text[At + 1] == '\n');
        if ((c < ' ' && c != '\t' && !LineEnd) || c == 0x7f)
            throw TReadError(Source, Number, QuotedChar(Text[At]) + " in column " + std::to_string(At - LineStart + 1) +
                                                 ": this is binary data, not puzzle text");
        if (At - LineStart >= MaxPuzzleLineBytes)
            throw TReadError(Source, Number, "a line longer than " + std::to_string(MaxPuzzleLineBytes) +
                                                 " characters: this is not puzzle text");
    }
}

void CheckSize(std::uintmax_t Bytes, const std::string& Source)
{
    if (Bytes > MaxPuzzleTextBytes)
        throw TReadError(Source, 0, "more than " + std::to_string(MaxPuzzleTextBytes >> 20) +
                                        " MB, far larger than any file of puzzles");
}

} // namespace

std::vector<TPuzzleDefPtr> ReadPuzzleText(std::string_view Text, const std::string& Source)
{
    CheckSize(Text.size(), Source);
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")  // a byte order mark some editors write
        Text.remove_prefix(3);
    CheckIsText(Text, Source);
    if (auto Exchanged = ReadExchangeText(Text, Source))  // another program's format
        return std::move(*Exchanged);
    return ReadSkerrowText(Text, Source);
}

std::vector<TPuzzleDefPtr> ReadPuzzles(std::istream& In, const std::string& Source)
{
    std::string Text;
    char Chunk[1 << 16];
    while (In.read(Chunk, sizeof Chunk) || In.gcount() > 0) {
        Text.append(Chunk, static_cast<std::size_t>(In.gcount()));
        CheckSize(Text.size(), Source);
    }
    if (In.bad())
        throw TReadError(Source, 0, "cannot be read");
    return ReadPuzzleText(Text, Source);
}

std::vector<TPuzzleDefPtr> ReadPuzzleFile(const std::string& Path)
{
    std::string Text;
    try {
        Text = ReadRegularFile(Path, MaxPuzzleTextBytes);
    } catch (const TFileReadError& Error) {
        switch (Error.Kind()) {
        case TFileReadError::TKind::NotRegular:
            throw TReadError(Path, 0, "is " + Error.Reason() + ", not a file of puzzles");
        case TFileReadError::TKind::TooLarge:
            throw TReadError(Path, 0, std::to_string(Error.Size()) + " bytes, far larger than any file of puzzles (" +
                                          std::to_string(MaxPuzzleTextBytes >> 20) + " MB at most)");
        case TFileReadError::TKind::Missing:
        case TFileReadError::TKind::Unreadable:
            break;
        }
        throw TReadError(Path, 0, "cannot be read: " + Error.Reason());
    }
    return ReadPuzzleText(Text, Path);
}

TPuzzleDefPtr ReadExchangePuzzle(std::string_view Text)
{
    if (Text.find('\n') != std::string_view::npos)
        return ReadPuzzleText(Text, "text").front();
    if (LooksLikePuzzLink(Text))
        return ReadPuzzLink(Text, "URL", 1);
    if (LooksLikeBoatsId(Text))
        return ReadBoatsId(Text, "game ID", 1);
    return nullptr;
}

} // namespace skerrow

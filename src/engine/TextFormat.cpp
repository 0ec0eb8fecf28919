#include "engine/TextFormat.h"

#include "engine/formats/BoatsId.h"
#include "engine/formats/Exchange.h"
#include "engine/formats/PuzzLink.h"
#include "files/RegularFile.h"
#include "model/Words.h"

#include <istream>

namespace skerrow {

namespace {

// Refuses text that is not text at all before it is read as puzzles.
void CheckIsText(std::string_view Text, const std::string& Source)
{
    int Number = 1;
    std::size_t LineStart = 0;
    for (std::size_t At = 0; At < Text.size(); ++At) {
        // Unsigned, or bytes from 0x80 up, as in UTF-8 letters, could compare below a blank and be
        // refused as control bytes.
        const auto c = static_cast<unsigned char>(Text[At]);
        if (c == '\n') {
            ++Number;
            LineStart = At + 1;
            continue;
        }
        // A carriage return passes only just before a newline or as the last byte; elsewhere it
        // counts as a control byte.
        const bool LineEnd = c == '\r' && (At + 1 == Text.size() || Text[At + 1] == '\n');
        if ((c < ' ' && c != '\t' && !LineEnd) || c == 0x7f)
            throw TReadError(Source, Number,
                             Fill(Words("Puzzle text", "%1 in column %2: this is binary data, not puzzle text"),
                                  {QuotedChar(Text[At]), std::to_string(At - LineStart + 1)}));
        if (At - LineStart >= MaxPuzzleLineBytes)
            throw TReadError(Source, Number,
                             Fill(Words("Puzzle text", "a line longer than %1 characters: this is not puzzle text"),
                                  {std::to_string(MaxPuzzleLineBytes)}));
    }
}

void CheckSize(std::uintmax_t Bytes, const std::string& Source)
{
    if (Bytes > MaxPuzzleTextBytes)
        throw TReadError(Source, 0, Fill(Words("Puzzle text", "more than %1 MB, far larger than any file of puzzles"),
                                         {std::to_string(MaxPuzzleTextBytes >> 20)}));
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
    // The last, short read fails but still delivers bytes, so gcount keeps the loop going: 70000
    // bytes arrive as 65536 and then 4464.
    while (In.read(Chunk, sizeof Chunk) || In.gcount() > 0) {
        Text.append(Chunk, static_cast<std::size_t>(In.gcount()));
        // Checked after each chunk, so an endless stream is stopped at most one chunk past the
        // limit.
        CheckSize(Text.size(), Source);
    }
    // Reaching the end also sets the fail state, so only bad() tells a real read error from it.
    if (In.bad())
        throw TReadError(Source, 0, Words("Puzzle text", "cannot be read"));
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
            throw TReadError(Path, 0, Fill(Words("Puzzle text", "is %1, not a file of puzzles"),
                                           {Words("File kinds", Error.Reason().c_str())}));
        case TFileReadError::TKind::TooLarge:
            throw TReadError(Path, 0,
                             Fill(Words("Puzzle text", "%1 bytes, far larger than any file of puzzles (%2 MB at most)"),
                                  {std::to_string(Error.Size()), std::to_string(MaxPuzzleTextBytes >> 20)}));
        case TFileReadError::TKind::Missing:
        case TFileReadError::TKind::Unreadable:
            break;
        }
        throw TReadError(Path, 0, Fill(Words("Puzzle text", "cannot be read: %1"), {Error.Reason()}));
    }
    return ReadPuzzleText(Text, Path);
}

TPuzzleDefPtr ReadExchangePuzzle(std::string_view Text)
{
    // Nothing here trims the text: a URL with a newline after it would go to the full reader.
    if (Text.find('\n') != std::string_view::npos)
        return ReadPuzzleText(Text, Words("Puzzle source", "text")).front();
    if (LooksLikePuzzLink(Text))
        return ReadPuzzLink(Text, Words("Puzzle source", "URL"), 1);
    if (LooksLikeBoatsId(Text))
        return ReadBoatsId(Text, Words("Puzzle source", "game ID"), 1);
    return nullptr;
}

} // namespace skerrow

// print: puzzles on paper, as a PDF file written whole or not at all.
#include "ToolCommands.h"

#include "engine/Lookup.h"
#include "engine/TextFormat.h"
#include "paper/Document.h"
#include "paper/Layout.h"
#include "files/WholeFile.h"

#include <csignal>
#include <filesystem>
#include <iostream>

namespace skerrow::tool {

namespace {

paper::TPrintOptions PrintOptions(const TArguments& Arguments)
{
    paper::TPrintOptions Options;
    if (Arguments.Has("--per-page")) {
        const std::string& PerPage = Arguments.Options.at("--per-page");
        if (PerPage != "1" && PerPage != "2" && PerPage != "4")
            throw TUsageError("--per-page takes 1, 2 or 4, not '" + PerPage + "'");
        Options.PerPage = PerPage[0] - '0';
    }
    if (Arguments.Has("--paper")) {
        const std::string& Paper = Arguments.Options.at("--paper");
        if (Paper != "a4" && Paper != "letter")
            throw TUsageError("--paper takes a4 or letter, not '" + Paper + "'");
        Options.Paper = Paper == "letter" ? paper::TPaperSize::Letter : paper::TPaperSize::A4;
    }
    Options.Solutions = Arguments.Has("--solutions");
    return Options;
}

// Every puzzle the operands name, in order: a file (each of its puzzles; '-' is standard input),
// else a puzzle code or a generated puzzle's name. Throws TInputError after trying them all when
// any cannot be read.
std::vector<TNamedPuzzle> PuzzlesNamed(const std::vector<std::string>& Operands)
{
    std::vector<TNamedPuzzle> Puzzles;
    std::vector<std::string> Faults;
    const auto Keep = [&](TPuzzleDefPtr Def) {
        const std::string Label = Def->Name().empty() ? "#" + std::to_string(Puzzles.size() + 1) : Def->Name();
        Puzzles.push_back({Label, std::move(Def)});
    };
    for (const std::string& Operand : Operands) {
        std::error_code Ignored;
        if (Operand == "-" || std::filesystem::exists(Operand, Ignored)) {
            try {
                for (TNamedPuzzle& Puzzle : ReadInputs({Operand}))
                    Keep(std::move(Puzzle.Def));
            } catch (const TInputError& Error) {
                Faults.insert(Faults.end(), Error.Messages().begin(), Error.Messages().end());
            }
            continue;
        }
        try {
            Keep(PuzzleFromText(Operand));
        } catch (const TReadError& Error) {
            // A code says what is wrong with it; anything else was meant as a file or a name.
            const bool Code = !Operand.empty() && Operand[0] >= '0' && Operand[0] <= '9';
            Faults.push_back("skerrow-puzzle: '" + Operand + "': " + (Code ? "" : "no such file, and ") + Error.Fault());
        }
    }
    if (!Faults.empty())
        throw TInputError(std::move(Faults));
    return Puzzles;
}

} // namespace

// Status 2 when the file cannot be written (the old one stays), 1 when a puzzle printed has no
// solution or more than one (its page says so), 0 otherwise.
int PrintCommand(const std::vector<std::string>& Words)
{
    const TArguments Arguments = ParseArguments(
        Words, {{"--pdf", "", true}, {"--per-page", "", true}, {"--solutions", "", false}, {"--paper", "", true}});
    if (!Arguments.Has("--pdf") || Arguments.Options.at("--pdf").empty())
        throw TUsageError("print needs --pdf FILE, the file to write");
    const paper::TPrintOptions Options = PrintOptions(Arguments);
    if (Arguments.Operands.empty())
        throw TUsageError("print needs a puzzle: a file, a puzzle code or a generated puzzle's name");
    const std::vector<TNamedPuzzle> Named = PuzzlesNamed(Arguments.Operands);
    if (Named.empty())
        throw TInputError({"skerrow-puzzle: no puzzle to print"});

    std::vector<paper::TPaperPuzzle> Puzzles;
    for (const TNamedPuzzle& Puzzle : Named)
        Puzzles.push_back(paper::ForPaper(Puzzle.Def, Puzzle.Label));
    const std::string Pdf = paper::PuzzlesPdf(paper::PagesOf(paper::LayOut(Puzzles, Options)));
    // A file too large for the limits set on this process fails its write, and is removed, rather
    // than ending the process with the part written left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string& Path = Arguments.Options.at("--pdf");
    if (Path == "-") {
        // For a pipe: the PDF, made whole before a byte of it is written.
        std::cout.write(Pdf.data(), static_cast<std::streamsize>(Pdf.size()));
        if (!std::cout.flush()) {
            std::cerr << "skerrow-puzzle: cannot write the PDF to standard output\n";
            return 2;
        }
    } else {
        try {
            WriteWholeFile(Path, Pdf);
        } catch (const TWriteError& Error) {
            std::cerr << "skerrow-puzzle: " << Error.what() << '\n';
            return 2;
        }
    }
    int Status = 0;
    for (const paper::TPaperPuzzle& Puzzle : Puzzles)
        if (Puzzle.Undecided || Puzzle.Solutions != 1) {
            std::cerr << Puzzle.Title << ": "
                      << (Puzzle.Undecided ? "undecided" : Puzzle.Solutions == 0 ? "no solution" : "many solutions") << '\n';
            Status = 1;
        }
    return Status;
}

} // namespace skerrow::tool

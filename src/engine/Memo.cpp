// The memo's tables shared by the solves of a thread.
#include "engine/Memo.h"

namespace skerrow::logic {

namespace {

// Entries per table: the lines of a few puzzles' assumptions, about 1.4 MB for both tables
// together. At 4,096 the lines of the published puzzles that need search pushed each other out.
constexpr int Bits = 14;

} // namespace

TLineMemo& SharedLineMemo(std::uint64_t First, std::uint64_t Second, std::uint64_t Third, std::uint64_t Fourth)
{
    thread_local std::vector<TLineMemo> Table(std::size_t{1} << Bits);
    const std::uint64_t Hash = First * 0x9E3779B97F4A7C15ull ^ Second * 0xC2B2AE3D27D4EB4Full ^
                               Third * 0x165667B19E3779F9ull ^ Fourth * 0x27D4EB2F165667C5ull;
    return Table[static_cast<std::size_t>(Hash >> (64 - Bits))];
}

TPlaceLineMemo& SharedPlaceLineMemo(const std::array<std::uint64_t, 4>& Key)
{
    thread_local std::vector<TPlaceLineMemo> Table(std::size_t{1} << Bits);
    const std::uint64_t Hash = Key[0] * 0x9E3779B97F4A7C15ull ^ Key[1] * 0xC2B2AE3D27D4EB4Full ^
                               Key[2] * 0x165667B19E3779F9ull ^ Key[3] * 0x27D4EB2F165667C5ull;
    return Table[static_cast<std::size_t>(Hash >> (64 - Bits))];
}

} // namespace skerrow::logic

// The memo's tables shared by the solves of a thread.
#include "engine/Memo.h"

#include <atomic>

namespace skerrow::logic {

TLineMemo& SharedLineMemo(std::uint64_t First, std::uint64_t Second)
{
    constexpr int Bits = 12;
    thread_local std::vector<TLineMemo> Table(std::size_t{1} << Bits);
    const std::uint64_t Hash = First * 0x9E3779B97F4A7C15ull ^ Second * 0xC2B2AE3D27D4EB4Full;
    return Table[static_cast<std::size_t>(Hash >> (64 - Bits))];
}

std::uint64_t TMemo::NewSolve()
{
    static std::atomic<std::uint64_t> Solves{0};
    return ++Solves;
}

} // namespace skerrow::logic

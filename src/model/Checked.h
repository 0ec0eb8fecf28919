// Checked arithmetic and indexing for the puzzle state.
//
// The rules work on small numbers, but a wrong index or an overflow must stop an operation before it
// writes anything rather than corrupt the player's position. Every array of the state is indexed
// through `TSizedArray`, and every counter is changed through `CheckedAdd`.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace skerrow {

namespace detail {
// The throws live out of line, so that the checks themselves stay small enough to be inlined
// into every indexing and addition (the rules index the board a few hundred times per change).
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowOverflow(std::int32_t a, std::int32_t b)
{
    throw std::overflow_error("integer overflow: " + std::to_string(a) + " + " + std::to_string(b));
}
[[noreturn, gnu::cold, gnu::noinline]] inline void ThrowOutOfRange(int index, int Lo, int Hi,
                                                                   const char* what)
{
    throw std::out_of_range(std::string(what) + " index " + std::to_string(index) + " outside " +
                            std::to_string(Lo) + ".." + std::to_string(Hi));
}
} // namespace detail

// a + b, or std::overflow_error when the sum does not fit in 32 bits.
inline std::int32_t CheckedAdd(std::int32_t a, std::int32_t b)
{
    std::int32_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) [[unlikely]]
        detail::ThrowOverflow(a, b);
    return sum;
}

// a * b, or std::overflow_error when the product does not fit in 32 bits.
inline std::int32_t CheckedMul(std::int32_t a, std::int32_t b)
{
    std::int32_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) [[unlikely]]
        throw std::overflow_error("integer overflow: " + std::to_string(a) + " * " + std::to_string(b));
    return product;
}

// Throws std::logic_error when a rule the program relies on does not hold. The operation stops
// before it changes anything, and the player is told, instead of the program going on wrongly.
inline void Require(bool Holds, const char* What)
{
    if (!Holds) [[unlikely]]
        throw std::logic_error(std::string("internal error: ") + What);
}

// Throws std::out_of_range unless Lo <= index <= Hi.
inline void CheckIndex(int index, int Lo, int Hi, const char* what)
{
    if (index < Lo || index > Hi) [[unlikely]]
        detail::ThrowOutOfRange(index, Lo, Hi, what);
}

// An array indexed Lo..High, where High is chosen when the array is made (from Lo - 1, empty, to
// Cap; DefaultHigh when made without one), kept in fixed room for Lo..Cap: the lines of a board
// of any size, without the heap. Any index outside Lo..High throws std::out_of_range; two
// arrays are equal when their bounds and their items Lo..High are.
template <typename T, int Lo, int DefaultHigh, int Cap>
class TSizedArray {
public:
    using value_type = T;
    static constexpr int Low = Lo;
    static constexpr int Capacity = Cap;

    constexpr TSizedArray() = default;
    constexpr explicit TSizedArray(int High, const T& Fill = T()) : Hi(High)
    {
        CheckIndex(High, Lo - 1, Cap, "array bound");
        for (int i = Lo; i <= High; ++i)
            Items[static_cast<std::size_t>(i - Lo)] = Fill;
    }

    constexpr int High() const { return Hi; }

    constexpr T& operator[](int index)
    {
        CheckIndex(index, Lo, Hi, "array");
        return Items[static_cast<std::size_t>(index - Lo)];
    }
    constexpr const T& operator[](int index) const
    {
        CheckIndex(index, Lo, Hi, "array");
        return Items[static_cast<std::size_t>(index - Lo)];
    }
    constexpr bool operator==(const TSizedArray& Other) const
    {
        if (Hi != Other.Hi)
            return false;
        for (int i = Lo; i <= Hi; ++i)
            if (!(Items[static_cast<std::size_t>(i - Lo)] == Other.Items[static_cast<std::size_t>(i - Lo)]))
                return false;
        return true;
    }

private:
    std::array<T, Cap - Lo + 1> Items{};
    int Hi = DefaultHigh;
};

} // namespace skerrow

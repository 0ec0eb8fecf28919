// The tables of the exchange formats' tests: texts that read as one puzzle (and that the format's
// writer writes back, where it has one), and texts refused with their message. Each format's test
// file fills its own tables; ExchangeTest.cpp holds the tests that run them.
#pragma once

#include "engine/formats/Exchange.h"
#include "model/PuzzleDef.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace skerrow::test {

struct TExample {
    const char* Name;
    std::optional<TPuzzleFormat> Writer;  // nullopt: a way of writing the puzzle that is read, not written
    std::string Text;                     // as a file holds it
    TPuzzleData Data;
};

struct TRefusal {
    const char* Name;
    std::string Text;
    std::string Message;  // what() of the TReadError, the text read as the file "bad.txt"
};

inline std::ostream& operator<<(std::ostream& Out, const TExample& Example) { return Out << Example.Name; }
inline std::ostream& operator<<(std::ostream& Out, const TRefusal& Refusal) { return Out << Refusal.Name; }

class ExchangeExample : public testing::TestWithParam<TExample> {};
class RefusedExchange : public testing::TestWithParam<TRefusal> {};

inline std::string ExampleName(const testing::TestParamInfo<TExample>& Info) { return Info.param.Name; }
inline std::string RefusalName(const testing::TestParamInfo<TRefusal>& Info) { return Info.param.Name; }

} // namespace skerrow::test

/*
 * Runs ReadStreamCapped over in-memory streams of known text, one case for each mix of content
 * size, cap and size hint in the table at the end. A case builds its bytes, reads them into a
 * block that already holds other data, then checks the returned flag together with what the block
 * holds: the whole content after a success, nothing after a refusal.
 */
#include "skin/ArchiveMember.h"
#include <gtest/gtest.h>

namespace skinarchivemembertest
{
struct CappedRead
{
    const char* name;
    size_t contentBytes;
    size_t maxBytes;
    // Zero stands for no known length, as in NoHint; other values may be too small, too large or
    // beyond maxBytes.
    size_t sizeHint;
    bool accepted;
};

struct CaseName
{
    // GoogleTest accepts only letters, digits and underscores here, and the names must differ
    // within the suite.
    std::string operator()(const ::testing::TestParamInfo<CappedRead>& test) const { return test.param.name; }
};

class ReadStreamCappedCases : public ::testing::TestWithParam<CappedRead>
{
};

// The expected length only sizes the first block: a wrong or missing one still reads the whole stream, and the
// cap holds whatever the hint says.
TEST_P(ReadStreamCappedCases, ReadsWholeStreamWithinTheCap)
{
    const auto& c = GetParam();
    juce::MemoryBlock content(c.contentBytes);
    for (size_t i = 0; i < c.contentBytes; ++i)
        static_cast<char*>(content.getData())[i] = static_cast<char>('a' + i % 26);
    // The stream reads content in place (false means no copy), so content has to outlive it.
    juce::MemoryInputStream stream(content, false);

    // Stale bytes in the output make a read that appends, or a refusal that leaves the block
    // alone, fail the comparison below.
    juce::MemoryBlock out("stale", 5);
    const bool accepted = skin::ReadStreamCapped(stream, out, c.maxBytes, c.sizeHint);

    EXPECT_EQ(accepted, c.accepted);
    const auto text = [](const juce::MemoryBlock& block) {
        return block.isEmpty() ? std::string()
                               : std::string(static_cast<const char*>(block.getData()), block.getSize());
    };
    EXPECT_EQ(text(out), c.accepted ? text(content) : std::string());
}

INSTANTIATE_TEST_SUITE_P(Hints, ReadStreamCappedCases,
                         ::testing::Values(CappedRead { "Empty", 0, 100, 0, true },
                                           CappedRead { "NoHint", 70000, 100000, 0, true },
                                           CappedRead { "ExactHint", 70000, 100000, 70000, true },
                                           CappedRead { "HintTooSmall", 70000, 100000, 10, true },
                                           CappedRead { "HintTooLarge", 700, 100000, 90000, true },
                                           CappedRead { "HintBeyondCap", 700, 1000, 50000, true },
                                           CappedRead { "ContentAtCap", 1000, 1000, 1000, true },
                                           CappedRead { "ContentOverCapUnhinted", 1001, 1000, 0, false },
                                           CappedRead { "ContentOverCapUnderstated", 40000, 30000, 100, false },
                                           CappedRead { "ContentOverCapExactHint", 40000, 30000, 40000, false }),
                         CaseName());
}

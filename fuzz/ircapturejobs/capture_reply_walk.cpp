// Replies to a capture request over arbitrary bytes: the stream is cut into messages at F0 ... F7 and walked as
// the capture session walks a finished fetch, then read as samples of both sizes.
#include "ir/CaptureCipher.h"
#include "ircapturejobs/CaptureReplyWalk.h"
#include "ircapturejobs/CaptureRequests.h"
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const ir::CaptureKey key = ir::CipherKey { 1, 2, 3, 4 };
    std::vector<juce::MidiMessage> replies;
    size_t start = 0;
    while (start < size)
    {
        while (start < size && data[start] != 0xF0)
            ++start;
        size_t end = start;
        while (end < size && data[end] != 0xF7)
            ++end;
        if (end >= size)
            break;
        replies.emplace_back(data + start, static_cast<int>(end - start + 1));
        start = end + 1;
    }
    const auto walked = ircapturejobs::WalkCaptureReplies(replies);
    if (!walked.ok && !walked.words.empty())
        std::abort();
    for (const auto count : { ircapturejobs::kStandardCaptureWords, ircapturejobs::kLumenCaptureWords })
    {
        const auto samples = ircapturejobs::CaptureSamplesOf(walked.words, count, key);
        if (!samples.empty() && samples.size() != count)
            std::abort();
    }
    return 0;
}

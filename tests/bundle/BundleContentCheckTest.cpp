/*
 * Checks that a bundle passes only if its preset is one whole transfer and its NAM file is one
 * whole model. Messages builds preset bytes by hand, SavedNamTransfer loads a real model, and the
 * table combines them into good and damaged bundles. CheckBundleContent returns an empty string
 * for a good bundle, or else a text naming the file that failed, and it reports the device model
 * through its second argument.
 */
#include "BundleTestSupport.h"
#include "bundle/BundleContentCheck.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <vector>

namespace
{
using MessageBytes = std::vector<juce::uint8>;

// Joins the bytes as they are, without checking or separating them, which lets a case place a
// stray 0x00 between two messages.
juce::MemoryBlock Messages(const std::vector<MessageBytes>& messages)
{
    juce::MemoryBlock bytes;
    for (const auto& message : messages)
        for (auto byte : message)
            bytes.append(&byte, 1);
    return bytes;
}

// Uses EXPECT_TRUE because ASSERT_TRUE works only in functions that return void. A failed load is
// recorded and the test goes on.
juce::MemoryBlock SavedNamTransfer()
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE(
        testsupport::sourceRoot().getChildFile("fuzz/nam/corpus/nam_syx_parser/model_slot5.syx").loadFileAsData(bytes));
    return bytes;
}

TEST(BundleContentCheck, OnlyOnePresetAndWholeModelsPass)
{
    // A message runs from 0xF0 to 0xF7. As the cases below show, the three bytes after 0xF0 name
    // the maker, the next one the device model, and the one after that the function: 0x77 opens a
    // preset, 0x78 carries data and 0x79 ends it.
    const MessageBytes header { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x77, 0x01, 0x02, 0xF7 };
    const MessageBytes data { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x78, 0x05, 0xF7 };
    const MessageBytes footer { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x79, 0x00, 0xF7 };
    const auto nam = SavedNamTransfer();
    // A whole model with one extra message behind it, to show that a good start is not enough.
    auto namWithPreset = nam;
    namWithPreset.append(Messages({ header }).getData(), Messages({ header }).getSize());

    // A header and a footer already make a valid preset, so the failing rows can be short. "Two
    // models" has one 0x11 among messages for 0x10, and 0x80 fails because data bytes in a SysEx
    // message must stay below 0x80. The failing NAM rows keep a good preset, so the text must name
    // the NAM file.
    const struct
    {
        const char* label;
        juce::MemoryBlock preset;
        juce::MemoryBlock nam; // empty: no NAM entry
        const char* failure;
    } cases[] = {
        { "preset and model", Messages({ header, data, data, footer }), nam, "" },
        { "preset without data", Messages({ header, footer }), {}, "" },
        { "empty preset", {}, {}, "The bundle's preset file is not one preset: P.syx" },
        { "no footer", Messages({ header, data }), {}, "The bundle's preset file is not one preset: P.syx" },
        { "foreign function",
          Messages({ header, { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x19, 0x00, 0xF7 }, footer }),
          {},
          "The bundle's preset file is not one preset: P.syx" },
        { "two presets",
          Messages({ header, footer, header, footer }),
          {},
          "The bundle's preset file is not one preset: P.syx" },
        { "two models",
          Messages({ header, { 0xF0, 0x00, 0x6E, 0x2B, 0x11, 0x78, 0x05, 0xF7 }, footer }),
          {},
          "The bundle's preset file is not one preset: P.syx" },
        { "bytes between messages",
          Messages({ header, { 0x00 }, footer }),
          {},
          "The bundle's preset file is not one preset: P.syx" },
        { "other maker",
          Messages({ { 0xF0, 0x00, 0x01, 0x74, 0x10, 0x77, 0xF7 }, footer }),
          {},
          "The bundle's preset file is not one preset: P.syx" },
        { "data byte above 7 bits",
          Messages({ { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x77, 0x80, 0xF7 }, footer }),
          {},
          "The bundle's preset file is not one preset: P.syx" },
        { "model with a preset message", Messages({ header, footer }), namWithPreset,
          "The bundle's NAM file is not one NAM model: nam/m.syx" },
        { "model cut short", Messages({ header, footer }), juce::MemoryBlock(nam.getData(), 14),
          "The bundle's NAM file is not one NAM model: nam/m.syx" },
        { "preset as model", Messages({ header, footer }), Messages({ header, footer }),
          "The bundle's NAM file is not one NAM model: nam/m.syx" },
    };
    for (const auto& c : cases)
    {
        bundle::BUNDLE_DATA sample;
        sample.file = "P.syx";
        sample.data = juce::MemoryBlock(c.preset);
        // An empty block adds no entry at all, since an entry with empty data would be a different
        // case.
        if (!c.nam.isEmpty())
        {
            auto* entry = sample.nams.add(new bundle::BUNDLE_NAM_DATA());
            entry->file = "nam/m.syx";
            entry->data = juce::MemoryBlock(c.nam);
        }
        // Starts at 0, so the 0x10 expected below can only come from the check. It is compared for
        // accepted bundles only.
        juce::uint8 model = 0;
        EXPECT_EQ(bundle::CheckBundleContent(sample, model), c.failure) << c.label;
        if (juce::String(c.failure).isEmpty())
        {
            EXPECT_EQ(model, 0x10) << c.label;
        }
    }
}
}

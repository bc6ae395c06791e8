#include "ircapture/CipherKeyAdvice.h"
#include <gtest/gtest.h>

// The notice says what happened and what to do: which file to open, which line to fill and what to put there.
TEST(CipherKeyAdvice, NamesTheFileTheLineAndTheNextStep)
{
    const juce::File settings("/home/player/.config/Quillon/Corvane/Corvane.settings");
    const auto advice = ircapture::MissingCipherKeyAdvice(settings);
    EXPECT_TRUE(advice.contains("cannot read the Kestrel's capture results")) << advice;
    EXPECT_TRUE(advice.contains(settings.getFullPathName())) << advice;
    EXPECT_TRUE(advice.contains("<VALUE name=\"IR_CIPHER_KEY\" val=\"\"/>")) << advice;
    EXPECT_TRUE(advice.contains("32 hex digits")) << advice;
    EXPECT_TRUE(advice.contains("start Corvane again")) << advice;

    const auto withoutPath = ircapture::MissingCipherKeyAdvice({});
    EXPECT_TRUE(withoutPath.contains("Corvane.settings")) << withoutPath;
    EXPECT_TRUE(withoutPath.contains("Preferences")) << withoutPath;
}

#include "ircapture/CipherKeyAdvice.h"
#include <gtest/gtest.h>

// The notice says what cannot work and why in the player's words, and what the player can do instead; it sends
// nobody to edit a settings file for a key no player can get.
TEST(CipherKeyAdvice, SaysWhatCannotWorkWhyAndWhatToDoInstead)
{
    const auto notice = ircapture::MissingCaptureKeyNotice();
    EXPECT_TRUE(notice.contains("IR Capture cannot work in this editor")) << notice;
    EXPECT_TRUE(notice.contains("Test and Capture are switched off")) << notice;
    EXPECT_TRUE(notice.contains("Normal")) << notice;
    EXPECT_TRUE(notice.contains("Use Normal Format")) << notice;
    EXPECT_FALSE(notice.contains("hex")) << notice;
    EXPECT_FALSE(notice.contains("settings file")) << notice;
    EXPECT_TRUE(ircapture::MissingCaptureKeyReason().contains("Switched off")) << ircapture::MissingCaptureKeyReason();
}

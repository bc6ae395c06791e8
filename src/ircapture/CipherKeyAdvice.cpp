/*
 * Fetches the two missing-key texts by number through the application's language lookup, so their
 * wording is not held here.
 */
#include "ircapture/CipherKeyAdvice.h"
#include "app/LanguageManager.h"

namespace ircapture
{
namespace
{
constexpr juce::uint32 kCaptureKeyNoticeText = 129;
constexpr juce::uint32 kCaptureKeyReasonText = 130;
}

juce::String MissingCaptureKeyNotice()
{
    return app::LanguageText(nullptr, kCaptureKeyNoticeText);
}

juce::String MissingCaptureKeyReason()
{
    return app::LanguageText(nullptr, kCaptureKeyReasonText);
}
}

#pragma once
#include "TestSkinImages.h"

namespace buttontest
{
// A skin holding "img/up.png" (24 x 16, red), "img/down.png" (24 x 16, blue), "svg/a.svg" (a 10 x 10 green square)
// and "svg/b.svg" (a 20 x 5 white bar at 0, 0).
inline void LoadTestSkin(skin::SkinManager& skin)
{
    const auto text = [](const char* s) { return juce::MemoryBlock(s, strlen(s)); };
    controlstest::LoadArchive(
        skin,
        { { "img/up.png", controlstest::PngBytes(24, 16, juce::Colours::red) },
          { "img/down.png", controlstest::PngBytes(24, 16, juce::Colours::blue) },
          { "svg/a.svg",
            text(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect x="0" y="0" width="10" height="10" fill="#00ff00"/></svg>)") },
          { "svg/b.svg",
            text(
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="5"><rect x="0" y="0" width="20" height="5" fill="#ffffff"/></svg>)") } });
}
}

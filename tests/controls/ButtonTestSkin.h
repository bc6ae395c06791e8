#pragma once
#include "skin/SkinManager.h"

namespace buttontest
{
// A skin holding "img/up.png" (24 x 16, red), "img/down.png" (24 x 16, blue), "svg/a.svg" (a 10 x 10 green square)
// and "svg/b.svg" (a 20 x 5 white bar at 0, 0).
inline void LoadTestSkin(skin::SkinManager& skin)
{
    const auto png = [](juce::Colour colour) {
        juce::Image image(juce::Image::ARGB, 24, 16, true);
        image.clear(image.getBounds(), colour);
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream(image, out);
        return out.getMemoryBlock();
    };
    const auto text = [](const char* s) { return juce::MemoryBlock(s, strlen(s)); };
    const std::pair<const char*, juce::MemoryBlock> members[] = {
        { "img/up.png", png(juce::Colours::red) },
        { "img/down.png", png(juce::Colours::blue) },
        { "svg/a.svg",
          text(
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect x="0" y="0" width="10" height="10" fill="#00ff00"/></svg>)") },
        { "svg/b.svg",
          text(
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="5"><rect x="0" y="0" width="20" height="5" fill="#ffffff"/></svg>)") },
    };
    juce::ZipFile::Builder builder;
    for (const auto& [name, bytes] : members)
        builder.addEntry(new juce::MemoryInputStream(bytes, true), 0, name, juce::Time(2024, 0, 1, 12, 0));
    juce::MemoryOutputStream zipBytes;
    builder.writeToStream(zipBytes, nullptr);
    juce::ZipFile zip(new juce::MemoryInputStream(zipBytes.getMemoryBlock(), true), true);
    skin.LoadResources(zip);
}
}

/*
 * Holds the origins and spacings from which controls are placed on a page; the virtual destructor
 * makes the type polymorphic, so placement code can test a page for the derived class.
 */
#pragma once
#include <juce_graphics/juce_graphics.h>
#include <cstdint>

namespace paramctrl
{
// Page geometry of one named layout, read from the skin; no version range.
class PageLayout
{
public:
    virtual ~PageLayout() = default;

    std::uint32_t layoutId = 0;
    juce::Image background;
    int backgroundX = 0;
    int backgroundY = 0;
    int parametersX = 0;
    int parametersY = 0;
    int parametersSpacingX = 0;
    int parametersSpacingY = 0;
    int mixerX = 0;
    int mixerY = 0;
    int mixerSpacingX = 0;
    int mixerSpacingY = 0;
};

// Adds places for the block buttons, used unless an entry gives an exact position.
class KvPageLayout : public PageLayout
{
public:
    juce::Point<int> bypassButtonPosition;
    juce::Point<int> ignoreSceneButtonPosition;
    juce::Point<int> killDryButtonPosition;
};
}

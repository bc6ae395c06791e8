#pragma once
#include <juce_core/juce_core.h>
#include <array>

namespace transfer
{
// One of the window's four help links: its widget and its page under the maker's web site.
struct HelpLink
{
    const char* widget;
    const char* page;
};

// The manual, the introduction video, the forum and support, in the window's order.
const std::array<HelpLink, 4>& HelpLinks();

// Where a help link goes: its page under the site that the setting names; empty, with why set, when the setting
// names no usable site.
juce::String HelpLinkAddress(const HelpLink& link, const juce::String& siteSetting, juce::String& why);
}

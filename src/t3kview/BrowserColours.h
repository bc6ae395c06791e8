/*
 * Names the browser's fixed colours once, as constants that every including source file shares.
 * The values are written as alpha, red, green and blue, two hex digits each, so the leading FF
 * makes a colour opaque.
 */
#pragma once
#include <juce_graphics/juce_graphics.h>

// The browser's colours.
namespace t3kview::colours
{
inline const juce::Colour background { 0xFF000000 };
// Red 0x26, green 0x05 and blue 0x3A: a dark violet against the black background.
inline const juce::Colour backgroundGlow { 0xFF26053A };
inline const juce::Colour footerFill { 0xFF2B2B2B };
inline const juce::Colour footerLine { 0xFF1A1A1A };
inline const juce::Colour panel { 0xFF141414 };
inline const juce::Colour rowLine { 0xFF262626 };
inline const juce::Colour rowHover { 0xFF1E1E1E };
inline const juce::Colour text { 0xFFFFFFFF };
inline const juce::Colour textMuted { 0xFF9A9A9A };
inline const juce::Colour accent { 0xFF5B3CF5 };
inline const juce::Colour error { 0xFFFF6B6B };
// The bar's tabs, option rows and flat links.
inline const juce::Colour tabFill { 0xFF262626 };
// Lighter than tabFill, grey 0x3A (58) against 0x26 (38), which is what sets the active tab apart.
inline const juce::Colour tabActiveFill { 0xFF3A3A3A };
inline const juce::Colour optionsFill { 0xFF1F1F1F };
inline const juce::Colour navDivider { 0xFF2A2A2A };
inline const juce::Colour optionsLabel { 0xFFAAAAAA };
inline const juce::Colour chipText { 0xFFDDDDDD };
inline const juce::Colour navLinkText { 0xFFCFCFCF };
inline const juce::Colour textSecondary { 0xFFBDBDBD };
}

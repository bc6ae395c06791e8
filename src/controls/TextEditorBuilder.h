#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// A text editor set up from a skin element: colours, font, hint text, single- or multi-line behaviour.
// Null without a skin or an element.
std::unique_ptr<juce::TextEditor> BuildTextEditorFromWidget(const skin::SkinManager* skin,
                                                            const juce::XmlElement* widget, const juce::String& name);

// Left and top indents that centre one line of a font height in a box height.
juce::Point<int> SingleLineIndent(int boxHeight, float fontHeight);
}

#pragma once
#include "app/IdTextTable.h"
#include "app/UiPrompts.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "skin/SkinManager.h"

namespace app
{
class LanguageManager;
}

// The small steps the preference pages share: building their skin widgets, captions, menus and commands.
namespace panels::preferences
{
// A label from a skin widget, named after it; none without skin or widget.
std::unique_ptr<LUMLabelComponent> BuildLabel(const skin::SkinManager* skin, const juce::XmlElement& widget);
// The same, its text then taken from the widget's "string" (empty when absent).
std::unique_ptr<LUMLabelComponent> BuildStringLabel(const skin::SkinManager* skin, const juce::XmlElement& widget);
// A painted button from a skin widget that takes the keyboard focus, bound to listener (none when null).
std::unique_ptr<LUMPaintedButton> BuildFocusButton(const skin::SkinManager* skin, const juce::XmlElement& widget,
                                                   ParamWidgetListener* listener);

// Sets an image button's caption, with its tooltip and caption label, unless it reads so already.
void SetCaption(LUMDrawableButton& button, const juce::String& text);
// The caption shown now.
juce::String CaptionOf(const LUMDrawableButton& button);

// Shows the table's entries as a menu at the button and returns the chosen id (its text then the caption),
// or 0 when the menu was dismissed.
juce::uint32 RunChoiceMenu(app::UiPrompts& prompts, LUMDrawableButton& button, const app::IdTextEntry* table);

// Carries out a command directly, as a page does it; nothing without a target.
void PerformCommand(juce::ApplicationCommandTarget* target, int commandId);

// The language table's text of id, or fallback when there is none.
juce::String Translated(const app::LanguageManager* language, juce::uint32 id, const juce::String& fallback = {});

// The child of parent with that component name, or null.
juce::Component* FindNamedChild(const juce::Component& parent, const juce::String& name);

// A page's zoom: records the unscaled bounds, sets the transform when apply is set, and hands the page's
// factor on to its zoomable children without a transform of their own.
void ApplyPageScale(juce::Component& page, skin::LUMResizableComponent& zoom, bool apply);
}

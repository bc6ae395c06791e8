#pragma once
#include "app/UiPrompts.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace appui
{
// What an alert of the prompts shows: its icon, texts and one to three buttons (the first is OK or Yes).
struct PromptAlertText
{
    app::UiPrompts::Icon icon = app::UiPrompts::Icon::Info;
    juce::String title;
    juce::String message;
    juce::StringArray buttons;
};

// The alert as the owner's look-and-feel makes it (the application's without an owner). With a primary button,
// that button takes the primary-button colours the owner names (app::UiPrompts::kPrimaryButtonFillColourId and
// kPrimaryButtonTextColourId); an owner naming none leaves it as it is. Not yet shown.
std::unique_ptr<juce::AlertWindow> CreatePromptAlert(const PromptAlertText& text, juce::Component* owner,
                                                     app::UiPrompts::Primary primary);
}

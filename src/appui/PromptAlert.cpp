/*
 * Builds the alert window for a prompt and hands it over unshown, owned by the caller. The owner's
 * look-and-feel makes the window with its buttons; only then can the first button be looked up
 * among the window's children and given the owner's primary colours.
 */
#include "appui/PromptAlert.h"

namespace appui
{
namespace
{
juce::MessageBoxIconType IconOf(app::UiPrompts::Icon icon)
{
    switch (icon)
    {
        case app::UiPrompts::Icon::Info: return juce::MessageBoxIconType::InfoIcon;
        case app::UiPrompts::Icon::Warning: return juce::MessageBoxIconType::WarningIcon;
        case app::UiPrompts::Icon::Question: return juce::MessageBoxIconType::QuestionIcon;
        case app::UiPrompts::Icon::Plain: return juce::MessageBoxIconType::NoIcon;
    }
    // Reached only by a value outside the four named ones, which then gets no icon.
    return juce::MessageBoxIconType::NoIcon;
}

// The alert's text buttons in the order they were added, which is the order of the texts.
juce::Array<juce::TextButton*> ButtonsOf(juce::AlertWindow& alert)
{
    juce::Array<juce::TextButton*> buttons;
    for (auto* child : alert.getChildren())
        if (auto* button = dynamic_cast<juce::TextButton*>(child))
            buttons.add(button);
    return buttons;
}

void PaintPrimary(juce::TextButton& button, const juce::Component& owner)
{
    using Prompts = app::UiPrompts;
    // The fill colour decides whether the owner names primary colours, set either on the component
    // itself or in its look-and-feel. Asking first matters because findColour gives a fallback
    // colour for an id nobody has set, and the button would be painted with that.
    if (!owner.isColourSpecified(Prompts::kPrimaryButtonFillColourId)
        && !owner.getLookAndFeel().isColourSpecified(Prompts::kPrimaryButtonFillColourId))
        return;
    const auto text = owner.findColour(Prompts::kPrimaryButtonTextColourId);
    button.setColour(juce::TextButton::buttonColourId, owner.findColour(Prompts::kPrimaryButtonFillColourId));
    // Both text colours are set so that the text looks the same whether the button is toggled on
    // or off.
    button.setColour(juce::TextButton::textColourOffId, text);
    button.setColour(juce::TextButton::textColourOnId, text);
}
}

std::unique_ptr<juce::AlertWindow> CreatePromptAlert(const PromptAlertText& text, juce::Component* owner,
                                                     app::UiPrompts::Primary primary)
{
    jassert(text.buttons.size() >= 1 && text.buttons.size() <= 3);
    auto& look = owner != nullptr ? owner->getLookAndFeel() : juce::LookAndFeel::getDefaultLookAndFeel();
    // A juce::StringArray gives an empty string for an index past its end, so with one button the
    // second and third texts are empty and the count passed along is 1.
    std::unique_ptr<juce::AlertWindow> alert(look.createAlertWindow(text.title, text.message, text.buttons[0],
                                                                    text.buttons[1], text.buttons[2], IconOf(text.icon),
                                                                    text.buttons.size(), owner));
    const auto buttons = ButtonsOf(*alert);
    if (owner != nullptr && primary == app::UiPrompts::Primary::First && !buttons.isEmpty())
        PaintPrimary(*buttons.getFirst(), *owner);
    return alert;
}
}

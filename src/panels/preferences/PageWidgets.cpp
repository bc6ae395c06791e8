/*
 * Turns skin widgets into labels and buttons for the preference pages and runs the small
 * interactions around them. The builders hand ownership to the caller and may return null, so a
 * result needs a test before use. A choice made in RunChoiceMenu reaches the button through
 * SetCaption, and CaptionOf reads the same button text back, so no separate record of the caption
 * is kept here.
 */
#include "panels/preferences/PageWidgets.h"
#include "app/LanguageManager.h"
#include "controls/LabelBuilder.h"
#include "controls/LabelProps.h"
#include "controls/buttons/PaintedButtonBuilder.h"

namespace panels::preferences
{
std::unique_ptr<LUMLabelComponent> BuildLabel(const skin::SkinManager* skin, const juce::XmlElement& widget)
{
    if (skin == nullptr)
        return nullptr;
    controls::LabelProps props;
    controls::ReadLabelProps(skin, &widget, props);
    auto label = controls::CreateLabel(props);
    if (label != nullptr)
        label->setName(widget.getStringAttribute("name"));
    return label;
}

std::unique_ptr<LUMLabelComponent> BuildStringLabel(const skin::SkinManager* skin, const juce::XmlElement& widget)
{
    auto label = BuildLabel(skin, widget);
    if (label != nullptr)
        label->setText(widget.getStringAttribute("string"), juce::dontSendNotification);
    return label;
}

std::unique_ptr<LUMPaintedButton> BuildFocusButton(const skin::SkinManager* skin, const juce::XmlElement& widget,
                                                   ParamWidgetListener* listener)
{
    auto button = controls::BuildPaintedButtonFromWidget(skin, &widget);
    if (button == nullptr)
        return nullptr;
    button->setName(widget.getStringAttribute("name"));
    button->setWantsKeyboardFocus(true);
    button->BindListener(listener);
    return button;
}

void SetCaption(LUMDrawableButton& button, const juce::String& text)
{
    if (CaptionOf(button) == text)
        return;
    button.setButtonText(text);
    button.SetParamName(text); // the caption label and the tooltip follow the name
}

juce::String CaptionOf(const LUMDrawableButton& button)
{
    return button.getButtonText();
}

juce::uint32 RunChoiceMenu(app::UiPrompts& prompts, LUMDrawableButton& button, const app::IdTextEntry* table)
{
    juce::PopupMenu menu;
    // A table has no length of its own: the walk stops at the entry whose id is kIdTextEndMarker,
    // so each table needs that entry last. A null table gives an empty menu.
    for (const auto* entry = table; entry != nullptr && entry->id != app::kIdTextEndMarker; ++entry)
        menu.addItem(static_cast<int>(entry->id), entry->text);
    const int chosen = prompts.ShowMenu(menu, &button);
    // Zero is what a JUCE menu reports when nothing was picked, so a table entry needs a positive
    // id to be told apart from a dismissal.
    if (chosen <= 0)
        return 0;
    const auto id = static_cast<juce::uint32>(chosen);
    const auto text = app::GetIdText(table, id);
    // An id without text leaves the old caption standing, yet the id is still returned as the
    // choice.
    if (text.isNotEmpty())
        SetCaption(button, text);
    return id;
}

void PerformCommand(juce::ApplicationCommandTarget* target, int commandId)
{
    if (target == nullptr)
        return;
    juce::ApplicationCommandTarget::InvocationInfo info(commandId);
    info.invocationMethod = juce::ApplicationCommandTarget::InvocationInfo::direct;
    target->perform(info);
}

juce::String Translated(const app::LanguageManager* language, juce::uint32 id, const juce::String& fallback)
{
    juce::String text;
    if (language != nullptr)
        language->Translate(id, text);
    return text.isNotEmpty() ? text : fallback;
}

juce::Component* FindNamedChild(const juce::Component& parent, const juce::String& name)
{
    for (auto* child : parent.getChildren())
        if (child->getName() == name)
            return child;
    return nullptr;
}

void ApplyPageScale(juce::Component& page, skin::LUMResizableComponent& zoom, bool apply)
{
    // Bounds are taken only while none are recorded, so later calls keep the first unscaled size.
    if (zoom.m_unscaledBounds.getWidth() < 1 || zoom.m_unscaledBounds.getHeight() < 1)
        zoom.m_unscaledBounds = page.getBounds();
    if (apply)
        page.setTransform(juce::AffineTransform::scale(static_cast<float>(zoom.m_scale)));
    for (auto* child : page.getChildren())
        if (auto* resizable = dynamic_cast<skin::LUMResizableComponent*>(child))
        {
            // Children already lie inside a scaled parent. A transform of their own would multiply
            // with it: at 1.5 they would be drawn at 2.25.
            resizable->m_scale = zoom.m_scale;
            resizable->ApplyScale(false);
        }
}
}

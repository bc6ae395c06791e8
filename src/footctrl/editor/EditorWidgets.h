#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/ParamWidgetListener.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include <vector>

class LUMPaintedButton;
class LUMPaintedDropDown;

namespace app
{
class UiPrompts;
}
namespace skin
{
class SkinManager;
}

namespace footctrl
{
// The widgets the layout editor builds from its skin entries: each is made from its entry, shown on the owner and
// kept here for the owner's lifetime. Buttons keep the entry's name, by which the owner's callers find them; the
// buttons, fields and drop-downs have the component ID "fc.<entry name>".
class EditorWidgets
{
public:
    EditorWidgets(juce::Component& owner, const skin::SkinManager* skin, app::UiPrompts& prompts);
    ~EditorWidgets();

    juce::Component& Owner() const { return m_owner; }
    const skin::SkinManager* Skin() const { return m_skin; }

    // A painted button that takes the keyboard focus; null when the entry describes none.
    LUMPaintedButton* AddButton(const juce::XmlElement& entry, const juce::String& name);
    // An image button (a menu or help button); null when the entry describes none.
    juce::Button* AddImageButton(const juce::XmlElement& entry);
    LUMLabelComponent* AddLabel(const juce::XmlElement& entry, bool fitted, bool visible);
    // A field the player types into after a double click; the entry is taken when it is committed.
    LUMLabelComponent* AddEntryField(const juce::XmlElement& entry, int maxLength, const juce::String& allowed);
    // A drop-down row bound to the listener, which hears its changes.
    LUMPaintedDropDown* AddDropDown(const juce::XmlElement& entry, ParamWidgetListener& listener);

    LUMPaintedButton* FindButton(const juce::String& name) const;
    // The drop-down built here that is the widget, or null.
    LUMPaintedDropDown* FindDropDown(const LUMEffectParam& widget) const;

    // A menu button's menu hangs from the button; the button loses its pressed look once the menu has closed.
    static void AttachMenu(juce::Button* button, const std::function<void(juce::Button*)>& show);

private:
    struct NamedButton
    {
        juce::String name;
        std::unique_ptr<LUMPaintedButton> button;
    };

    juce::Component& m_owner;
    const skin::SkinManager* m_skin;
    app::UiPrompts& m_prompts;
    std::vector<NamedButton> m_buttons;
    std::vector<std::unique_ptr<juce::Button>> m_imageButtons;
    std::vector<std::unique_ptr<LUMLabelComponent>> m_labels;
    std::vector<std::unique_ptr<LUMPaintedDropDown>> m_dropDowns;
};
}

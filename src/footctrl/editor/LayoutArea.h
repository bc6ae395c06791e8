#pragma once
#include "controls/PanelProps.h"
#include "footctrl/editor/EditorWidgets.h"
#include "footctrl/editor/LayoutAddresses.h"
#include <array>

namespace footctrl
{
// The layout editor's layout area, built from the skin's "Widget-Layout" entries: the layout buttons (eight and
// the Master Layout), next and previous, the chooser and the edit menu, the layout's number and name, the EZ
// mode's label and help, and "Show Edits On" with its help.
class LayoutArea
{
public:
    // What the area's widgets ask the editor to do.
    struct Actions
    {
        std::function<int()> currentLayout;
        std::function<void(int)> changeLayout;
        std::function<void(const juce::String&)> sendLayoutName;
        std::function<void()> toggleShowEdits;
        std::function<void()> toggleEzMode;
        std::function<void()> showEditsHelp;
        std::function<void(juce::Button*)> showLayoutMenu;
        std::function<void(juce::Button*)> showLayoutChooser;
    };

    LayoutArea(EditorWidgets& widgets, Actions actions);
    ~LayoutArea();

    // One "Widget-Layout" entry; names the area does not know are skipped.
    void Build(const juce::XmlElement& entry);
    void Paint(juce::Graphics& g) const;

    // The shown layout: its button on, next and previous enabled within 1 to 9, its number and name.
    void Refresh(int layout, const juce::String& name);
    // The EZ mode's label (its text while on) and help show only in EZ mode.
    void ShowEzMode(bool ez, const juce::String& label);
    // Over the layout number's open editor the wheel steps the typed number within 1 to 9; false elsewhere.
    bool StepTypedLayout(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel);

    LUMPaintedButton* GetLayoutButton(int layout) const;
    LUMLabelComponent* GetLayoutNameField() const { return m_layoutName; }
    LUMLabelComponent* GetLayoutNumberField() const { return m_layoutNumber; }
    LUMLabelComponent* GetEzModeLabel() const { return m_ezModeLabel; }
    // The menu buttons (edit menu, chooser) and "Next Layout" and "Previous Layout".
    juce::Button* GetLayoutEditMenuButton() const { return m_editMenu; }
    juce::Button* GetLayoutChooserButton() const { return m_chooser; }
    juce::Button* GetNextLayoutButton() const { return m_nextLayout; }
    juce::Button* GetPreviousLayoutButton() const { return m_previousLayout; }
    juce::Button* GetShowEditsHelpButton() const { return m_showEditsHelp; }

private:
    void CreateLayoutButtons(const juce::XmlElement& entry);
    void CreateMasterLayoutButton(const juce::XmlElement& entry);

    EditorWidgets& m_widgets;
    Actions m_actions;
    controls::PanelProps m_field, m_nameField;
    std::array<std::unique_ptr<LUMPaintedButton>, fcparam::kLayoutCount> m_layoutButtons;
    juce::Button* m_editMenu = nullptr;
    juce::Button* m_chooser = nullptr;
    juce::Button* m_nextLayout = nullptr;
    juce::Button* m_previousLayout = nullptr;
    juce::Button* m_showEditsHelp = nullptr;
    LUMLabelComponent* m_layoutNumber = nullptr;
    LUMLabelComponent* m_layoutName = nullptr;
    LUMLabelComponent* m_ezModeLabel = nullptr;
    LUMLabelComponent* m_ezModeHelp = nullptr;
};
}

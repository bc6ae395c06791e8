#pragma once
#include "controls/buttons/LUMCheckBox.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/buttons/RectTextButton.h"
#include "online/exchange/TulvarChangeItem.h"
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>
#include <map>

namespace onlineui::exchange
{
// The pane under the table: the selected item's details, PREV, NEXT, AUDITION, SAVE TO DISK and SAVE TO DEVICE, the "Auto"
// box, the item counter and, on the cabs tab, the scratchpad a cab audition goes to. Its buttons report
// through onAction. Message thread only.
class ExchangeDetails : public juce::Component
{
public:
    enum Action
    {
        Previous = 1,
        Next = 2,
        Audition = 3,
        SaveToDisk = 4,
        SaveToDevice = 5
    };

    ExchangeDetails();

    // Places the widgets, their texts and fonts, and the painted bands from the skin's section
    // "TulvarChangeDetailsComponent"; without it the built-in layout stays.
    void ApplySkin(const skin::SkinManager* skin);
    // The widget the skin names ("btnAudition", "labelName", ...), or null.
    juce::Component* SkinWidget(const juce::String& name);

    void ShowItem(const online::exchange::TulvarChangeItem& item, online::exchange::ItemKind kind);
    void ClearItem();
    void SetCounterText(const juce::String& text) { m_counter.setText(text, juce::dontSendNotification); }
    juce::String GetCounterText() const { return m_counter.getText(); }
    juce::String GetNameText() const { return m_name.getText(); }
    // The three lines under the name (by kind: band, song, instrument; or type, Velvet, live tone match).
    juce::String GetLineText(int line) const
    {
        jassert(juce::isPositiveAndBelow(line, static_cast<int>(std::size(m_lines))));
        return m_lines[line].getText();
    }
    bool IsAutoAudition() const { return m_auto->getToggleState(); }
    void SetAutoAudition(bool on) { m_auto->setToggleState(on, juce::dontSendNotification); }
    // PREV and NEXT take part only while there is a row or page to step to, the three item buttons only while
    // an item is selected.
    void SetActionsEnabled(bool previous, bool next, bool item);

    // The scratchpads a cab audition may go to (at least one), and the one chosen, counted from 0.
    void SetScratchpadCount(int count);
    int GetAuditionTarget() const { return m_auditionTarget; }
    // Chooses the scratchpad, counted from 1, and shows its name on the chooser.
    void SetAuditionTarget(int slot);
    // "Scratchpad 1" up to the count, the chosen one ticked; an item's id is its slot.
    juce::PopupMenu TargetMenu() const;
    juce::Component& GetTargetChooser() { return *m_target; }
    void SetAuditionTargetVisible(bool visible);

    // The chooser was clicked: its owner shows TargetMenu and passes the slot picked to SetAuditionTarget.
    std::function<void()> onChooseTarget;
    std::function<void(int action)> onAction;

    void resized() override;
    void paint(juce::Graphics& g) override;

private:
    // Puts a painted button in the place of the one for the action, wired to report it.
    void InstallButton(int action, std::unique_ptr<LUMPaintedButton> button);
    void InstallAutoBox(std::unique_ptr<LUMCheckBox> box);
    void InstallTargetChooser(std::unique_ptr<RectTextButton> chooser);

    // PREV, NEXT, AUDITION, SAVE TO DISK and SAVE TO DEVICE, by action code - 1.
    std::array<std::unique_ptr<LUMPaintedButton>, 5> m_buttons;
    std::unique_ptr<LUMCheckBox> m_auto;
    juce::Label m_counter { {}, "0 of 0" };
    juce::Label m_auditionTo { {}, "Audition To:" };
    std::unique_ptr<RectTextButton> m_target;
    int m_scratchpadCount = 1;
    int m_auditionTarget = 0;
    juce::Label m_name, m_author, m_lines[3];
    juce::TextEditor m_description;

    // From the skin: each widget's place, the painted bands, and the room kept under the description.
    std::map<juce::Component*, juce::Rectangle<int>> m_skinBounds;
    juce::Rectangle<int> m_topBand, m_bottomBand, m_divider;
    juce::Colour m_topColour { 0xFF808080 }, m_bottomColour { 0xFF808080 }, m_dividerColour { 0xFF808080 };
    float m_bottomCorner = 0.0f;
    float m_bottomOutline = 0.0f;
    int m_bottomMargin = 0;
};
}

#pragma once
#include "online/exchange/TulvarChangeItem.h"
#include <juce_gui_basics/juce_gui_basics.h>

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

    void ShowItem(const online::exchange::TulvarChangeItem& item, online::exchange::ItemKind kind);
    void ClearItem();
    void SetCounterText(const juce::String& text) { m_counter.setText(text, juce::dontSendNotification); }
    juce::String GetCounterText() const { return m_counter.getText(); }
    juce::String GetNameText() const { return m_name.getText(); }
    // The three lines under the name (by kind: band, song, instrument; or type, Velvet, live tone match).
    juce::String GetLineText(int line) const { return m_lines[line].getText(); }
    bool IsAutoAudition() const { return m_auto.getToggleState(); }
    void SetAutoAudition(bool on) { m_auto.setToggleState(on, juce::dontSendNotification); }

    // The scratchpads a cab audition may go to (at least one), and the one chosen, counted from 0.
    void SetScratchpadCount(int count);
    int GetAuditionTarget() const { return juce::jmax(0, m_target.getSelectedId() - 1); }
    void SetAuditionTargetVisible(bool visible);

    std::function<void(int action)> onAction;

    void resized() override;
    void paint(juce::Graphics& g) override;

private:
    juce::TextButton m_previous { "PREV" }, m_next { "NEXT" }, m_audition { "AUDITION" },
        m_saveToDisk { "SAVE TO DISK" }, m_saveToDevice { "SAVE TO DEVICE" };
    juce::ToggleButton m_auto { "Auto" };
    juce::Label m_counter { {}, "0 of 0" };
    juce::Label m_auditionTo { {}, "Audition To:" };
    juce::ComboBox m_target;
    juce::Label m_name, m_author, m_lines[3];
    juce::TextEditor m_description;
};
}

#pragma once
#include "comm/wire/DumpRecords.h"
#include "transfer/BackupSelection.h"
#include "transfer/pkPanel.h"
#include "transfer/pkPanelText.h"
#include <functional>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// The frame of a backup selection panel: the heading ("CHOOSE WHAT TO BACK UP") and the buttons "Select All",
// "Deselect All", "Invert", "Cancel" and "OK" that the skin section "pkBackupPanel" builds, its layout values,
// and the option styling and column layout the device's panel lays its toggles out with.
class pkBackupPanel : public pkPanel, public juce::Button::Listener
{
public:
    struct Layout
    {
        int xLeft = 47, xRight = 309, yGrid = 96, pitch = 28, gap = 16, xDivider = 25, wDivider = 560,
            yBottomDivider = 440, descX = 22, descY = 24, descWidthLeft = 220, descWidthRight = 254, xRadio = 25,
            optionHeight = 22;
        juce::Colour dividerColor { 0xff2d2d2d };
    };

    static constexpr int kWidth = 610;
    static constexpr int kHeight = 502;

    explicit pkBackupPanel(const skin::SkinManager* skin);

    // The device facts the window copies in before it shows the panel; Configure rebuilds from them.
    virtual void SetDeviceFacts(juce::uint8 model, const comm::FirmwareVersionInfo& version,
                                const comm::DeviceInfoRecord& info, int firstPreset) = 0;
    virtual void Configure() = 0;
    virtual void GetSelection(BACKUP_SELECTION& selection) const = 0;
    // True when OK may close the panel; the panel tells why not.
    virtual bool Validate() { return true; }
    virtual bool CanCancel() { return true; }
    // 1 ticks, 0 unticks, -1 inverts the whole-area toggles.
    virtual void SetAll(int how) = 0;

    // (Re)builds the frame's buttons and heading and reads the layout from the skin's "pkBackupPanel" section.
    virtual void InitializeSkinComponents(const skin::SkinManager* skin);
    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;

    const Layout& GetLayout() const { return m_layout; }
    // Told each choice the player makes on the panel (a toggle's name and state), for the tool's trace.
    std::function<void(const juce::String&)> onChoice;
    // The frame button showing the text ("OK", "Cancel", "Select All", ...), or null.
    juce::Button* FindFrameButton(const juce::String& text) const;
    juce::Component* GetHeading() const { return m_heading.get(); }
    juce::Colour GetOptionColour() const { return m_optionColour; }

protected:
    // A toggle with the panel's option look: its text width in the regular typeface plus 24, optionHeight high.
    void StyleOption(juce::ToggleButton& toggle) const;
    // A description block under an option, in the description colour; the panel shows it, the caller keeps it.
    std::unique_ptr<pkPanelText> AddDescription(const juce::String& text);
    // Lays a column of shown options out from yGrid at x, each with its description (or null) below it, and
    // raises bottom to the lowest edge placed. An option takes one pitch, two with 1 or 2 description lines.
    void LayoutColumn(const juce::Array<juce::Component*>& options, const juce::Array<pkPanelText*>& descriptions,
                      int x, int descWidth, int& bottom);
    void SetFrameButtonsEnabled(bool enabled);
    juce::Font MakeFont(bool bold, float height) const;

    const skin::SkinManager* m_skin;
    Layout m_layout;
    int m_topDividerY = -1;

private:
    void DeleteFrameComponents();

    juce::Typeface::Ptr m_regular, m_bold;
    juce::Colour m_optionColour { 0xffd2d2d2 }, m_descriptionColour { 0xff8c8c8c };
    std::unique_ptr<juce::Button> m_okay, m_cancel, m_selectAll, m_deselectAll, m_invert;
    std::unique_ptr<juce::Component> m_heading;
};
}

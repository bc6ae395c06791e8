#pragma once
#include "comm/wire/DumpRecords.h"
#include "transfer/BackupSelection.h"
#include "transfer/pkPanel.h"
#include <functional>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// The frame of a backup selection panel: the heading "CHOOSE WHAT TO BACK UP", the buttons "Select All",
// "Deselect All", "Invert", "Cancel" and "OK", the layout values of the skin section "pkBackupPanel" and the
// option styling the device's panel lays its toggles out with.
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

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    const Layout& GetLayout() const { return m_layout; }
    // Told each choice the player makes on the panel (a toggle's name and state), for the tool's trace.
    std::function<void(const juce::String&)> onChoice;
    juce::Button* FindFrameButton(const juce::String& text) const;

protected:
    // Reads the layout values of "pkBackupPanel".
    void ReadFrameSection();
    // A toggle with the panel's option look; its width follows its text.
    static void StyleOption(juce::ToggleButton& toggle);
    // Lays a column of shown toggles out from yGrid at x, each with its description below when it has one;
    // raises bottom to the column's end.
    void LayoutColumn(const juce::Array<juce::Component*>& toggles, const juce::Array<juce::Component*>& descriptions,
                      int x, int descWidth, int& bottom);
    void SetFrameButtonsEnabled(bool enabled);

    const skin::SkinManager* m_skin;
    Layout m_layout;
    int m_topDividerY = -1;

private:
    juce::Label m_heading;
    juce::TextButton m_selectAll { "Select All" }, m_deselectAll { "Deselect All" }, m_invert { "Invert" },
        m_cancel { "Cancel" }, m_okay { "OK" };
};
}

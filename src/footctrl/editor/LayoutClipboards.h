#pragma once
#include "app/UiPrompts.h"
#include "footctrl/editor/FcOperations.h"

namespace footctrl
{
// The layout editor's clipboards and the whole-layout and whole-switch actions that fill and use them: copies,
// pastes and resets of layouts and switches run as device-model operations; the override clipboard holds one
// per-preset override. Pure logic; message thread only.
class LayoutClipboards
{
public:
    // The override clipboard's value until the first "Copy Override".
    static constexpr int kNoOverrideCopied = 65535;

    LayoutClipboards(FcOperations& operations, app::UiPrompts& prompts, juce::Component* owner = nullptr);

    // The layout clipboard is emptied and the device asked to copy the layout into it; while a layout copy already
    // runs, nothing starts and the player is told so.
    void CopyLayout(int layout);
    // Warns when the layout clipboard is empty; else hands it to the device model and starts the paste.
    void PasteLayout(int layout);
    // After the player's OK: every tap and hold of the layout (all layouts for kAllLayouts) is reset.
    void ClearLayout(int layout);
    void ClearAllLayouts();

    void CopySwitch(int layout, int sw);
    void PasteSwitch(int layout, int sw);
    void ResetSwitch(int layout, int sw);

    // A switch widget dropped on another: "Swap Switch" moves, copies or swaps them.
    void DropSwitch(int layout, int source, int target, DropMode mode);

    void CopyOverride(int value) { m_overrideClipboard = value; }
    bool HasOverride() const { return m_overrideClipboard != kNoOverrideCopied; }
    int GetOverride() const { return m_overrideClipboard; }

    bool HasLayout() const { return m_layout.valid; }
    bool HasSwitch() const { return m_switch.tap.valid && m_switch.hold.valid; }
    const device::FcLayoutRecord& GetLayout() const { return m_layout; }
    const device::FcSwitchRecord& GetSwitch() const { return m_switch; }

    // The device model's status after an operation step: the end of a copy fills its clipboard, and a layout copy
    // that could not read the whole layout says so, as does the player's layout or switch paste that the device
    // did not take whole. True when the layout clipboard was filled.
    bool OnOperationStatus(juce::uint32 status);

private:
    void Warn(const juce::String& message);
    bool Ask(const juce::String& message);

    FcOperations& m_operations;
    app::UiPrompts& m_prompts;
    juce::Component* m_owner;
    device::FcLayoutRecord m_layout;
    // The layout of the player's copy under way, or -1.
    int m_copiedLayout = -1;
    // Whether the player's layout paste is under way.
    bool m_pasting = false;
    // The layout a switch paste of the player's writes to, while it runs; -1 otherwise.
    int m_pastingSwitchOf = -1;
    device::FcSwitchRecord m_switch;
    int m_overrideClipboard = kNoOverrideCopied;
};
}

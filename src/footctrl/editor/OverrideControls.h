#pragma once
#include "footctrl/editor/EditorWidgets.h"
#include "footctrl/editor/RowMirror.h"

namespace footctrl
{
// The layout editor's override row: the current switch's per-preset override chosen from a list, its "Edit" (the
// per-preset editor on that per-preset switch) and "Reset" (none), the note over the function rows that an
// override controls the switch, and the tap and hold placeholders' "Edit" for the per-preset switch they stand for.
class OverrideControls : private ParamWidgetListener
{
public:
    struct Links
    {
        EditorWidgets& widgets;
        const RowMirror& rows;
        // The current switch's override as last read.
        std::function<const TrackedValue&()> currentOverride;
        // Writes the current switch's override (-1 for none).
        std::function<void(int)> writeOverride;
        // Shows the per-preset editor with per-preset switch n (0..23) selected; without it "Edit" stays disabled.
        std::function<void(int)> editPerPresetSwitch;
    };

    explicit OverrideControls(const Links& links);
    ~OverrideControls();

    // Whether a "Widget-Functions" entry belongs to the row, and the row's widget built from it.
    static bool IsRowEntry(const juce::String& name);
    void Build(const juce::XmlElement& entry);

    // Shows the current switch's override: the list, the help text, the two buttons and the overlay.
    void Refresh();
    // A column's "Edit" shows while its category is the placeholder of a per-preset switch.
    void RefreshPlaceholders();
    // Another switch or layout shows: a dismissed note shows again.
    void ForgetDismissal();

    void EditOverride();
    void ClearOverride();
    void EditPlaceholder(bool tap);
    // "Edit the Global Switch": hides the note until another switch or another override shows.
    void DismissOverrideOverlay();

    LUMPaintedDropDown* GetOverrideList() const { return m_list; }
    LUMLabelComponent* GetOverrideTitle() const { return m_title; }
    LUMLabelComponent* GetOverrideHelp() const { return m_help; }
    LUMLabelComponent* GetOverrideOverlay() const { return m_overlay; }

private:
    // A pick in the list writes the override.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}

    Links m_links;
    LUMPaintedDropDown* m_list = nullptr;
    LUMLabelComponent* m_title = nullptr;
    LUMLabelComponent* m_help = nullptr;
    LUMLabelComponent* m_overlay = nullptr;
    std::unique_ptr<LUMPaintedButton> m_overlayDismiss;
    bool m_overlayDismissed = false;
    int m_overlayOverride = -2;
};
}

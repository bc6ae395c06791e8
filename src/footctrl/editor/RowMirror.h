#pragma once
#include "footctrl/editor/LayoutMirror.h"
#include "comm/wire/BlockTypeIds.h"

namespace footctrl
{
// What a reply to one of the rows' values changed.
enum class RowReply
{
    None,
    Category,
    Function,
    Display,
    Custom,
    Value,
    PresetsPerBank,
    ControllerNumbering,
    CategoryColour
};

struct RowReplyInfo
{
    RowReply what = RowReply::None;
    bool tap = true;
    int valueIndex = 0;
};

// The cached device values behind the tap and hold rows of the switch being edited (a layout switch, or a
// per-preset switch of the current preset), with the global values the
// rows and rings depend on (presets per bank, the categories' default ring colours). Pure logic; message thread.
class RowMirror
{
public:
    static constexpr std::uint16_t kGlobalEffect = kestrel::kEffectIdGlobal;
    static constexpr int kPresetsPerBank = 67;
    // How the device numbers a six-switch controller's switches (from firmware 6.05).
    static constexpr int kControllerNumbering = 7499;

    // Binds the rows to a switch of a layout: every row value is forgotten and read again.
    void Bind(int layout, int sw);
    // Binds the rows to per-preset switch sw (0..23) of the current preset.
    void BindPerPreset(int sw);
    int GetLayout() const { return m_layout; }
    int GetSwitch() const { return m_switch; }
    // The block the bound switch lives in: the layouts (199) or the current preset's switches (200).
    std::uint16_t GetEffect() const { return m_effect; }

    // The parameters of the bound switch's rows.
    int BoundCategory(bool tap) const;
    int BoundFunction(bool tap) const;
    int BoundDisplay(bool tap) const;
    int BoundCustom(bool tap, int character = 0) const;
    int BoundValue(bool tap, int value) const;

    // Whether the cycles read the controller numbering: only where the device defines it.
    void ReadControllerNumbering(bool read) { m_readNumbering = read; }
    // The requests of one cycle: presets per bank, the controller numbering, the default ring colours, then the tap and the hold rows
    // (category, function, display, custom label, then the values whose rows show: tapValues and holdValues
    // of them).
    std::vector<FcRequest> TakeDueRequests(std::uint32_t nowMs, bool everything, int tapValues, int holdValues);

    RowReplyInfo ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value);
    RowReplyInfo ApplyTextReply(std::uint16_t effectId, std::uint16_t parameterId, const juce::String& text);

    const FunctionValueSet& Column(bool tap) const { return tap ? m_tap : m_hold; }
    const TrackedValue& GetPresetsPerBank() const { return m_presetsPerBank; }
    const TrackedValue& GetControllerNumbering() const { return m_controllerNumbering; }
    // The default ring colours of categories 1-7, 10, 11, 12 and 13 as last reported (0 before a reply).
    void GetCategoryColours(int (&colours)[CategoryRingColours::kCount]) const;

    // The parameters of effect 199 a column's rows are bound to.
    static int CategoryParameter(bool tap, int layout, int sw);
    static int FunctionParameter(bool tap, int layout, int sw);
    static int DisplayParameter(bool tap, int layout, int sw);
    static int CustomParameter(bool tap, int layout, int sw, int character = 0);
    static int ValueParameter(bool tap, int layout, int sw, int value);

private:
    std::uint16_t m_effect = fcparam::kFootControllerEffect;
    int m_layout = 0;
    int m_switch = 0;
    FunctionValueSet m_tap, m_hold;
    TrackedValue m_presetsPerBank;
    TrackedValue m_controllerNumbering;
    bool m_readNumbering = false;
    CategoryRingColours m_categoryColours;
};
}

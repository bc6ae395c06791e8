#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/slider/SliderProps.h"
#include "effects/layouts/ControlKinds.h"
#include "effects/layouts/EditorControl.h"
#include "effects/layouts/PageElements.h"
#include "paramctrl/PageLayout.h"
#include "paramctrl/factory/ControlPlan.h"
#include "paramctrl/nam/NamModelDropdown.h"
#include "controls/ParamBinding.h"
#include "paramctrl/records/CabPickerBadges.h"
#include "paramctrl/records/KindRecords.h"
#include "paramctrl/records/KnobSliderRecords.h"
#include "paramctrl/widgets/ListPicker.h"

namespace app
{
class GlobalConfiguration;
class UiPrompts;
}
namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectManager;
class EffectLayoutManager;
}
namespace skin
{
class ImageDepot;
}

namespace paramctrl
{
// The managers the control manager reads; none is owned, any may be null but the prompts of a manager that builds
// drop-downs or cab name labels.
struct ControlManagerServices
{
    skin::SkinManager* skin = nullptr;
    effects::EffectManager* effects = nullptr;
    effects::EffectLayoutManager* layouts = nullptr;
    app::GlobalConfiguration* settings = nullptr;
    device::NexoDeviceManager* device = nullptr;
    skin::ImageDepot* images = nullptr;
    // What the drop-downs and cab name labels it builds ask the player through.
    app::UiPrompts* prompts = nullptr;
};

// Keeps one skin record per control kind, read once from the skin section "GenericControls", and
// builds the entries of parameter drop-downs. Message thread only.
class NexoControlManager
{
public:
    explicit NexoControlManager(const ControlManagerServices& services) : m_services(services) {}
    virtual ~NexoControlManager() = default;
    NexoControlManager(const NexoControlManager&) = delete;
    NexoControlManager& operator=(const NexoControlManager&) = delete;

    // Makes the widget of a layout entry, placed and bound; null for a null entry, a kind without a
    // widget (spacer, outside 2 to 116), a Scene MIDI entry whose command is not 1 to 8, or a record that
    // the skin never filled.
    virtual std::unique_ptr<LUMEffectParam> CreateParameterCtrl(juce::uint16 effectId,
                                                                const effects::EditorControl* entry,
                                                                const paramctrl::PageLayout* page, bool onMixerGrid);

    // A label showing the menu arrow, from the given record or else the labelMenuArrow record; a click posts
    // code 1.
    std::unique_ptr<LUMLabelComponent> CreateMenuArrowLabel(const controls::LabelProps* record);

    // Appends a parameter's drop-down entries (position labels, texts, values); flags stay untouched.
    // False, appending nothing, when the entries cannot be known.
    virtual bool GetValueList(juce::uint16 effectId, juce::uint16 paramId, juce::StringArray& labels,
                              juce::StringArray& texts, juce::Array<int>& values, juce::Array<bool>& flags) = 0;

    // Fills the records from the skin's "GenericControls" section; a missing skin or section keeps the defaults.
    void LoadGenericControls(const skin::SkinManager* skin);

    const ControlManagerServices& Services() const { return m_services; }
    // Installs in the NAM drop-down the function that gives a slot's metadata.
    static void SetNamFilter(NamModelDropdown* dropDown, NamModelDropdown::MetadataSource source);

    // The shared list picker that long drop-down lists open in; not owned, may be null.
    void SetPicker(ListPicker* picker) { m_picker = picker; }
    ListPicker* GetPicker() const { return m_picker; }

    // The record of a kind, or null when the kind has no record of that type. btnKillDry takes btnBypass's.
    KnobKindProps* Knob(int kind);
    SliderKindProps* Slider(int kind);
    ToggleKindProps* Toggle(int kind);
    controls::PaintedButtonProps* PaintedButton(int kind);
    ButtonKindProps* Button(int kind);
    DropDownKindProps* DropDown(int kind);
    MeterKindProps* Meter(int kind);
    controls::LabelProps* Label(int kind);
    GraphKindProps* Graph(int kind);
    ReadoutKindProps* Readout(int kind);
    controls::EditFieldProps* EditField(int kind);
    NamTextKindProps* NamText(int kind);

    CabNumberKindProps cabNumber;
    PivotCabKindProps pivotCab;
    controls::SliderProps sliderExpert;
    AttributedLabelKindProps labelAttributed;
    // Not a kind: the block editor's page tabs.
    controls::LabelProps labelPage;
    // The gear icons of NAM pickers, from the skin section "NamPickerIcons" when it has one.
    CellIconSet namPickerIcons;
    bool hasNamPickerIcons = false;
    // The resolution badges of cab lists, from the skin section "CabPickerIcons" when it has one.
    CabPickerSettings cabPickerSettings;
    bool hasCabPickerSettings = false;
    // The sort and filter of every NAM drop-down's picker this manager builds, kept while it lives.
    NamPickerChoice namPickerChoice;

private:
    std::unique_ptr<LUMEffectParam> MakeNamDropDown(const effects::EditorControl& entry, const ControlPlan& plan);
    void ReadWidget(const skin::SkinManager* skin, const juce::XmlElement& widget);
    app::UiPrompts& Prompts() const;

    ControlManagerServices m_services;
    ListPicker* m_picker = nullptr;
    std::array<KnobKindProps, 9> m_knobs; // knob to knobPerform
    std::array<SliderKindProps, 4> m_sliders; // slider, sliderMiniA, sliderMiniB, hslider
    std::array<ToggleKindProps, 11> m_toggles; // toggle to togglePerform
    std::array<controls::PaintedButtonProps, 3> m_paintedButtons; // btnRectangle to btnSquare
    std::array<ButtonKindProps, 3> m_buttons; // btnBypass, btnIgnoreScene, btnSquareReverse
    std::array<DropDownKindProps, 30> m_dropDowns; // dropdown1 to dropdownNamType
    std::array<MeterKindProps, 7> m_meters; // meterRelVertNoReadout to meterGainHeadroom
    std::array<controls::LabelProps, 9> m_labels; // the label kinds in kind order
    std::array<GraphKindProps, 23> m_graphs; // graph3 to graph_cabZoom_mm
    std::array<ReadoutKindProps, 6> m_readouts; // readoutCtrl, readoutCtrl8, readoutNameLong to readoutLeftLabel
    std::array<controls::EditFieldProps, 3> m_editFields; // readoutValueFloat, readoutValueInt, readoutMidiBlock
    std::array<NamTextKindProps, 2> m_namTexts; // textNamMetadata, textNamNote
};
}

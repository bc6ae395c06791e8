/*
 * Reads the look of the generic control kinds from the skin and keeps it in record arrays that the
 * lookup methods index by kind. LoadGenericControls walks the section in document order and hands
 * its widgets to ReadWidget, which turns the name into a kind, asks the lookups in turn for a
 * matching record and fills it. The lookups return pointers into this manager's own arrays, so a
 * later load writes to the same records; for a kind they do not serve they return null.
 */
#include "paramctrl/NexoControlManager.h"
#include "app/GuardedXml.h"
#include "paramctrl/nam/NamMetadataText.h"
#include "paramctrl/widgets/AttributedLabel.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "paramctrl/widgets/PivotCabControl.h"

namespace paramctrl
{
namespace K = effects::ControlKind;

namespace
{
// The element of a kind in a record array that serves the listed kinds in order; null for other kinds.
template <typename Record, size_t N>
Record* Pick(std::array<Record, N>& records, int kind, std::initializer_list<int> kinds)
{
    // The place in the list is the index in the array: kHslider, fourth in Slider's list, gets
    // m_sliders[3]. The check against N makes a list longer than its array give null instead of an
    // element past the end.
    size_t index = 0;
    for (int k : kinds)
    {
        if (k == kind)
            return index < N ? &records[index] : nullptr;
        ++index;
    }
    return nullptr;
}

// For kinds numbered without gaps from first: first + 2 gets records[2], and first + N is already
// outside. A kind inserted into the middle of a range would shift the records after it.
template <typename Record, size_t N>
Record* InRange(std::array<Record, N>& records, int kind, int first)
{
    return kind >= first && kind < first + (int) N ? &records[(size_t) (kind - first)] : nullptr;
}

constexpr double kMhzLabelScale = 0.7;
}

KnobKindProps* NexoControlManager::Knob(int kind)
{
    return InRange(m_knobs, kind, K::kKnob);
}

SliderKindProps* NexoControlManager::Slider(int kind)
{
    return Pick(m_sliders, kind, { K::kSlider, K::kSliderMiniA, K::kSliderMiniB, K::kHslider });
}

ToggleKindProps* NexoControlManager::Toggle(int kind)
{
    return InRange(m_toggles, kind, K::kToggle);
}

controls::PaintedButtonProps* NexoControlManager::PaintedButton(int kind)
{
    return InRange(m_paintedButtons, kind, K::kBtnRectangle);
}

ButtonKindProps* NexoControlManager::Button(int kind)
{
    // The two kinds share one record, so a change made through either shows in both.
    if (kind == K::kBtnKillDry)
        kind = K::kBtnBypass;
    return Pick(m_buttons, kind, { K::kBtnBypass, K::kBtnIgnoreScene, K::kBtnSquareReverse });
}

DropDownKindProps* NexoControlManager::DropDown(int kind)
{
    return InRange(m_dropDowns, kind, K::kDropdown1);
}

MeterKindProps* NexoControlManager::Meter(int kind)
{
    return InRange(m_meters, kind, K::kMeterRelVertNoReadout);
}

controls::LabelProps* NexoControlManager::Label(int kind)
{
    return Pick(m_labels, kind,
                { K::kLabelSliderTicks, K::kSectionLabel, K::kLabelBold, K::kLabelCabName, K::kLabelModifier,
                  K::kLabelSeperator, K::kLabelMenuArrow, K::kLabelExpertHeader, K::kEmptyControl });
}

GraphKindProps* NexoControlManager::Graph(int kind)
{
    return InRange(m_graphs, kind, K::kGraph3);
}

ReadoutKindProps* NexoControlManager::Readout(int kind)
{
    return Pick(m_readouts, kind,
                { K::kReadoutCtrl, K::kReadoutCtrl8, K::kReadoutNameLong, K::kReadoutNameShort, K::kReadoutNameShortRO,
                  K::kReadoutLeftLabel });
}

controls::EditFieldProps* NexoControlManager::EditField(int kind)
{
    return Pick(m_editFields, kind, { K::kReadoutValueFloat, K::kReadoutValueInt, K::kReadoutMidiBlock });
}

NamTextKindProps* NexoControlManager::NamText(int kind)
{
    return Pick(m_namTexts, kind, { K::kTextNamMetadata, K::kTextNamNote });
}

void NexoControlManager::SetNamFilter(NamModelDropdown* dropDown, NamModelDropdown::MetadataSource source)
{
    if (dropDown != nullptr)
        dropDown->SetMetadataSource(std::move(source));
}

void NexoControlManager::LoadGenericControls(const skin::SkinManager* skin)
{
    if (skin == nullptr)
        return;
    // Both picker reads come before the section lookup, so they take place even with a skin that
    // has no "GenericControls" section.
    hasNamPickerIcons = ReadNamPickerIcons(skin, namPickerIcons);
    hasCabPickerSettings = ReadCabPickerSettings(skin, cabPickerSettings);
    const auto* section = skin->FindSection("GenericControls");
    if (section == nullptr)
        return;
    for (auto* widget : section->getChildIterator())
        if (app::HasTag(*widget, "Widget", app::TagCase::ignored))
            ReadWidget(skin, *widget);
}

void NexoControlManager::ReadWidget(const skin::SkinManager* skin, const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    // Matched by name and kept in labelPage, apart from the arrays that go by kind.
    if (name == "labelPage")
        return controls::ReadLabelProps(skin, &widget, labelPage);

    const int kind = effects::FindControlKind(name);
    if (kind == K::kDropdown1mhz)
    {
        auto& copy = *DropDown(K::kDropdown1mhz);
        // Takes kDropdown1 as read so far, so that widget has to stand earlier in the section;
        // otherwise the copy holds the values from before.
        copy = *DropDown(K::kDropdown1);
        // Set after the copy, which would overwrite it. The widget's other attributes are not read
        // here.
        copy.label.minHorzScale = widget.getDoubleAttribute("minHorzScale", kMhzLabelScale);
        return;
    }
    // Button would hand out the bypass record for this kind, and reading the widget into it would
    // overwrite the bypass button's look.
    if (kind == K::kBtnKillDry)
        return;
    // The first lookup that knows the kind decides the reader, so a kind served by two of them
    // would reach only the earlier one. A kind that none of the branches serves is left unread.
    if (auto* knob = Knob(kind))
        ReadKnobKindProps(skin, &widget, *knob);
    else if (auto* slider = Slider(kind))
        ReadSliderKindProps(skin, &widget, *slider);
    else if (kind == K::kSliderExpert)
        controls::ReadSliderProps(skin, &widget, sliderExpert);
    else if (auto* toggle = Toggle(kind))
        ReadToggleCtrlProps(skin, &widget, *toggle);
    else if (auto* painted = PaintedButton(kind))
        controls::ReadPaintedButtonProps(skin, &widget, *painted);
    else if (auto* button = Button(kind))
        ReadPaintedButtonCtrlProps(skin, &widget, *button);
    else if (auto* dropDown = DropDown(kind))
        ReadDropDownCtrlProps(skin, &widget, *dropDown);
    else if (auto* meter = Meter(kind))
        ReadMeterCtrlProps(skin, &widget, *meter);
    else if (auto* label = Label(kind))
        controls::ReadLabelProps(skin, &widget, *label);
    else if (auto* readout = Readout(kind))
        ReadReadoutCtrlProps(skin, &widget, *readout);
    else if (kind == K::kReadoutCabNumber)
        ReadCabNumReadoutProps(skin, &widget, cabNumber);
    else if (auto* field = EditField(kind))
        controls::ReadEditFieldProps(skin, &widget, *field);
    else if (auto* graph = Graph(kind))
        ReadGraphProps(skin, &widget, *graph);
    else if (kind == K::kPivotCabControl)
        ReadPivotCabProps(skin, &widget, pivotCab);
    else if (kind == K::kLabelAttributed)
        ReadAttributedLabelProps(skin, &widget, labelAttributed);
    else if (auto* namText = NamText(kind))
        NamMetadataText::ReadSkin(skin, &widget, *namText);
}
}

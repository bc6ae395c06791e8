/*
 * Turns skin entries into the widgets of the override row and keeps them in step with cached
 * device values reached through the links. Build is called per entry and stores the widgets it
 * makes; Refresh and RefreshPlaceholders then set their state from the current values. User
 * actions go the other way, out through the writeOverride and editPerPresetSwitch callbacks, and
 * leave the cached values alone. A value counts as known once its replyCount is above zero, and
 * until then the controls stay empty or disabled.
 */
#include "footctrl/editor/OverrideControls.h"
#include "controls/ParamChangeCode.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/perpreset/PerPresetMap.h"
#include "footctrl/perpreset/PerPresetMirror.h"
#include "skin/SkinValues.h"

namespace footctrl
{
namespace
{
const char* const kOverrideSetHelp = "Don't forget to save the preset after making any changes!";
const char* const kOverrideNoneHelp =
    "Select a Per-Preset Switch # above to enable the current preset to override this footswitch with custom settings.";
}

OverrideControls::OverrideControls(const Links& links) : m_links(links) {}

OverrideControls::~OverrideControls()
{
    // The list was given this object as its listener and is held here as a plain pointer, so it
    // may outlive this object and must not call back into it.
    if (m_list != nullptr)
        m_list->BindListener(nullptr);
}

bool OverrideControls::IsRowEntry(const juce::String& name)
{
    return name == "labelOverride" || name == "ddOverride" || name == "btnOverrideEdit" || name == "btnOverrideClear"
           || name == "labelOverrideHelp" || name == "labelPPOverlay" || name == "btnPPOverlayDismiss"
           || name == "btnTapPPEdit" || name == "btnHoldPPEdit";
}

// Takes one entry at a time, and widgets whose entries never come stay null, which is why the
// other methods test the pointers before use.
void OverrideControls::Build(const juce::XmlElement& entry)
{
    auto& widgets = m_links.widgets;
    const auto name = entry.getStringAttribute("name");
    if (name == "labelOverride")
        m_title = widgets.AddLabel(entry, false, true);
    else if (name == "labelOverrideHelp")
    {
        m_help = widgets.AddLabel(entry, false, true);
        m_help->setComponentID("fc.labelOverrideHelp");
    }
    else if (name == "ddOverride")
    {
        m_list = widgets.AddDropDown(entry, *this);
        juce::StringArray choices;
        // The choices start at "no override", so a list index is the override value plus one:
        // index 0 is -1 and index 24 is 23. Refresh and ParamValueChanged both rely on this shift.
        for (int value = ppparam::kNoOverride; value < ppparam::kSwitchCount; ++value)
            choices.add(OverrideChoiceText(value));
        m_list->AddItemList(choices, 0);
        m_list->setTooltip("Click to show menu.");
    }
    else if (name == "btnOverrideEdit" || name == "btnOverrideClear" || name == "btnTapPPEdit"
             || name == "btnHoldPPEdit")
    {
        auto* button = widgets.AddButton(entry, name);
        if (button == nullptr)
            return;
        // Stays disabled until a refresh finds a known value to act on.
        button->setEnabled(false);
        if (name == "btnOverrideEdit")
            button->onClick = [this] { EditOverride(); };
        else if (name == "btnOverrideClear")
            button->onClick = [this] { ClearOverride(); };
        else
        {
            // The placeholder buttons also start hidden, since most categories have nothing for
            // them to edit; RefreshPlaceholders shows them.
            button->setVisible(false);
            button->onClick = [this, tap = name == "btnTapPPEdit"] { EditPlaceholder(tap); };
        }
    }
    else if (name == "labelPPOverlay")
    {
        m_overlay = widgets.AddLabel(entry, false, false);
        // The overlay takes clicks on its own area, so they don't reach the rows it covers, and
        // still lets its child, the dismiss button, receive them.
        m_overlay->setInterceptsMouseClicks(true, true);
        m_overlay->setColour(juce::Label::backgroundColourId,
                             skin::GetSkinColour(entry.getStringAttribute("fillColor")));
    }
    else if (name == "btnPPOverlayDismiss" && m_overlay != nullptr)
    {
        // Placed in the overlay's own coordinates.
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(widgets.Skin(), &entry, props);
        // Owned by this object, unlike the other widgets, which are held as plain pointers.
        m_overlayDismiss = CreatePaintedButton(props);
        if (m_overlayDismiss == nullptr)
            return;
        m_overlayDismiss->onClick = [this] { DismissOverrideOverlay(); };
        m_overlay->addAndMakeVisible(*m_overlayDismiss);
    }
}

void OverrideControls::Refresh()
{
    const auto& presetOverride = m_links.currentOverride();
    const bool known = presetOverride.replyCount > 0;
    const bool overridden = known && presetOverride.value >= 0;
    // An unread override selects nothing (-1), which differs from a known "none" at index 0.
    // Override 4 selects index 5, and the limit keeps an unexpected device value inside the list.
    if (m_list != nullptr)
        m_list->SetSelectedItemIndex(known ? juce::jlimit(0, ppparam::kSwitchCount, presetOverride.value + 1) : -1,
                                     false);
    // An overridden switch shows the row's title and choice in their selected colour.
    for (auto* label : { m_title, m_list != nullptr ? m_list->GetValueLabel() : nullptr })
        if (label != nullptr && label->selected != overridden)
        {
            // Colours are updated and the label repainted just when the state flips, so repeated
            // refreshes with the same value cost nothing here.
            label->selected = overridden;
            label->UpdateColours();
            label->repaint();
        }
    if (m_help != nullptr)
        m_help->setText(known ? (overridden ? kOverrideSetHelp : kOverrideNoneHelp) : "", juce::dontSendNotification);
    if (auto* edit = m_links.widgets.FindButton("btnOverrideEdit"))
        edit->setEnabled(overridden && m_links.editPerPresetSwitch);
    if (auto* reset = m_links.widgets.FindButton("btnOverrideClear"))
        reset->setEnabled(overridden);
    // A dismissal holds for one override value. Reading the same value again leaves the note
    // hidden, while a change from 4 to 7 brings it back. This has to come before the overlay's
    // visibility is set below.
    if (known && presetOverride.value != m_overlayOverride)
    {
        m_overlayOverride = presetOverride.value;
        m_overlayDismissed = false;
    }
    if (m_overlay != nullptr)
        m_overlay->setVisible(overridden && !m_overlayDismissed);
}

void OverrideControls::RefreshPlaceholders()
{
    for (const bool tap : { true, false })
        if (auto* button = m_links.widgets.FindButton(tap ? "btnTapPPEdit" : "btnHoldPPEdit"))
        {
            // Column values are known separately, so the button can be visible, because the
            // category has arrived, and still disabled, because value 0 has not.
            const auto& column = m_links.rows.Column(tap);
            const bool placeholder = column.category.replyCount > 0 && column.category.value == fcparam::kPlaceholder;
            button->setVisible(placeholder);
            button->setEnabled(placeholder && column.values[0].replyCount > 0 && column.values[0].value >= 1
                               && column.values[0].value <= ppparam::kSwitchCount && m_links.editPerPresetSwitch);
        }
}

void OverrideControls::ForgetDismissal()
{
    m_overlayDismissed = false;
    // -2 lies outside the override values -1 to 23, so the next known override counts as a change.
    m_overlayOverride = -2;
}

void OverrideControls::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    // Undoes the shift of the list: index 0 writes -1 and index 5 writes 4. The cached override is
    // not touched here.
    if (&widget == m_list)
        m_links.writeOverride(
            juce::jlimit(ppparam::kNoOverride, ppparam::kSwitchCount - 1, m_list->GetChosenIndex() - 1));
}

void OverrideControls::EditOverride()
{
    // The conditions are tested again because the method is public and can be called without the
    // button, whatever its state.
    const auto& presetOverride = m_links.currentOverride();
    if (presetOverride.replyCount > 0 && juce::isPositiveAndBelow(presetOverride.value, ppparam::kSwitchCount)
        && m_links.editPerPresetSwitch)
        m_links.editPerPresetSwitch(presetOverride.value);
}

void OverrideControls::ClearOverride()
{
    const auto& presetOverride = m_links.currentOverride();
    // Nothing is written when the switch is known to have no override or when its override has not
    // been read yet.
    if (presetOverride.replyCount > 0 && presetOverride.value >= 0)
        m_links.writeOverride(ppparam::kNoOverride);
}

void OverrideControls::EditPlaceholder(bool tap)
{
    const auto& column = m_links.rows.Column(tap);
    // The placeholder's first value counts per-preset switches from 1, while the editor callback
    // counts from 0: a value of 3 opens switch 2. Zero or a number past the last switch opens
    // nothing.
    const int perPresetSwitch = column.values[0].value;
    if (column.category.replyCount > 0 && column.category.value == fcparam::kPlaceholder
        && column.values[0].replyCount > 0 && perPresetSwitch >= 1 && perPresetSwitch <= ppparam::kSwitchCount
        && m_links.editPerPresetSwitch)
        m_links.editPerPresetSwitch(perPresetSwitch - 1);
}

void OverrideControls::DismissOverrideOverlay()
{
    // Remembered as well as hidden, because Refresh would otherwise show the overlay again while
    // the override stands.
    m_overlayDismissed = true;
    if (m_overlay != nullptr)
        m_overlay->setVisible(false);
}
}

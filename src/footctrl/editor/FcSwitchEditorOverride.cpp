/*
 * Builds and runs the controls that let the current preset replace a footswitch's function with a
 * per-preset switch. Skin entries become widgets first, with their buttons disabled; the refresh
 * methods then set their state from the replies held in m_mirror and m_rows. User actions go the
 * other way, either through WriteOverride or through the m_links.editPerPresetSwitch callback. A
 * value counts only once its replyCount is above zero, so until then the row shows no choice and
 * no help text.
 */
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/ParamChangeCode.h"
#include "footctrl/editor/FcSwitchEditor.h"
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

// The names here must match the branches of BuildOverrideRow; a name added to one and not the
// other is either never built or silently ignored.
bool FcSwitchEditor::IsOverrideRowEntry(const juce::String& name)
{
    return name == "labelOverride" || name == "ddOverride" || name == "btnOverrideEdit" || name == "btnOverrideClear"
           || name == "labelOverrideHelp" || name == "labelPPOverlay" || name == "btnPPOverlayDismiss"
           || name == "btnTapPPEdit" || name == "btnHoldPPEdit";
}

void FcSwitchEditor::BuildOverrideRow(const juce::XmlElement& entry)
{
    // Entry order matters for the overlay: labelPPOverlay has to come before btnPPOverlayDismiss,
    // because the button becomes a child of the label and is skipped while the label does not
    // exist.
    const auto name = entry.getStringAttribute("name");
    if (name == "labelOverride")
        m_overrideTitle = AddLabel(entry, false, true);
    else if (name == "labelOverrideHelp")
        m_overrideHelp = AddLabel(entry, false, true);
    else if (name == "ddOverride")
    {
        m_overrideList = AddRowDropDown(entry);
        juce::StringArray choices;
        // The list starts with "no override", so per-preset switch v sits at item v + 1.
        // RefreshOverrideRow and OnOverrideChosen both depend on that offset.
        for (int value = ppparam::kNoOverride; value < ppparam::kSwitchCount; ++value)
            choices.add(OverrideChoiceText(value));
        m_overrideList->AddItemList(choices, 0);
        m_overrideList->setTooltip("Click to show menu.");
    }
    else if (name == "btnOverrideEdit" || name == "btnOverrideClear" || name == "btnTapPPEdit"
             || name == "btnHoldPPEdit")
    {
        auto* button = AddButton(entry, name);
        if (button == nullptr)
            return;
        // Disabled until a refresh finds a reply that gives the button something to act on.
        button->setEnabled(false);
        if (name == "btnOverrideEdit")
            button->onClick = [this] { EditOverride(); };
        else if (name == "btnOverrideClear")
            button->onClick = [this] { ClearOverride(); };
        else
        {
            button->setVisible(false);
            // The column is worked out now and captured by value, since name is gone by the time
            // of a click.
            button->onClick = [this, tap = name == "btnTapPPEdit"] { EditPlaceholder(tap); };
        }
    }
    else if (name == "labelPPOverlay")
    {
        m_overrideOverlay = AddLabel(entry, false, false);
        // The overlay takes the clicks itself, so they don't reach the rows beneath it; the second
        // true lets its dismiss button have them too.
        m_overrideOverlay->setInterceptsMouseClicks(true, true);
        m_overrideOverlay->setColour(juce::Label::backgroundColourId,
                                     skin::GetSkinColour(entry.getStringAttribute("fillColor")));
    }
    else if (name == "btnPPOverlayDismiss" && m_overrideOverlay != nullptr)
    {
        // Placed in the overlay's own coordinates.
        controls::PaintedButtonProps props;
        controls::ReadPaintedButtonProps(m_links.skin, &entry, props);
        m_overlayDismiss = CreatePaintedButton(props);
        if (m_overlayDismiss == nullptr)
            return;
        m_overlayDismiss->onClick = [this] { DismissOverrideOverlay(); };
        m_overrideOverlay->addAndMakeVisible(*m_overlayDismiss);
    }
}

// The current switch's override: the list, the help text, the two buttons and the overlay over the rows.
void FcSwitchEditor::RefreshOverrideRow()
{
    // Before the first reply the list gets index -1, which selects nothing. After it, value 2
    // selects item 3 and "no override" selects item 0.
    const auto& presetOverride = m_mirror.GetSwitch(m_currentSwitch).presetOverride;
    const bool known = presetOverride.replyCount > 0;
    const bool overridden = known && presetOverride.value >= 0;
    if (m_overrideList != nullptr)
        m_overrideList->SetSelectedItemIndex(
            known ? juce::jlimit(0, ppparam::kSwitchCount, presetOverride.value + 1) : -1, false);
    // An overridden switch shows the row's title and choice in their selected colour.
    for (auto* label : { m_overrideTitle, m_overrideList != nullptr ? m_overrideList->GetValueLabel() : nullptr })
        if (label != nullptr && label->selected != overridden)
        {
            label->selected = overridden;
            label->UpdateColours();
            label->repaint();
        }
    if (m_overrideHelp != nullptr)
        m_overrideHelp->setText(known ? (overridden ? kOverrideSetHelp : kOverrideNoneHelp) : "",
                                juce::dontSendNotification);
    // Edit also needs the callback to be set, while Clear works without it.
    if (auto* edit = GetWidgetButton("btnOverrideEdit"))
        edit->setEnabled(overridden && m_links.editPerPresetSwitch);
    if (auto* reset = GetWidgetButton("btnOverrideClear"))
        reset->setEnabled(overridden);
    // A dismissal lasts only as long as the override value stays the same. If the overlay was
    // dismissed at value 2 and the value becomes 5, it shows again.
    if (known && presetOverride.value != m_overlayOverride)
    {
        m_overlayOverride = presetOverride.value;
        m_overlayDismissed = false;
    }
    if (m_overrideOverlay != nullptr)
        m_overrideOverlay->setVisible(overridden && !m_overlayDismissed);
}

// A column's "Edit" shows while its category is the placeholder of a per-preset switch.
void FcSwitchEditor::RefreshPlaceholderButtons()
{
    for (const bool tap : { true, false })
        if (auto* button = GetWidgetButton(tap ? "btnTapPPEdit" : "btnHoldPPEdit"))
        {
            const auto& column = m_rows.Column(tap);
            const bool placeholder = column.category.replyCount > 0 && column.category.value == fcparam::kPlaceholder;
            button->setVisible(placeholder);
            // The placeholder's first value counts from 1, unlike the override value, which counts
            // from 0; hence the range 1 to kSwitchCount.
            button->setEnabled(placeholder && column.values[0].replyCount > 0 && column.values[0].value >= 1
                               && column.values[0].value <= ppparam::kSwitchCount && m_links.editPerPresetSwitch);
        }
}

void FcSwitchEditor::OnOverrideChosen()
{
    // Undoes the list offset: item 0 writes kNoOverride and item 3 writes per-preset switch 2.
    if (m_overrideList->GetChangeCode() == ParamChangeCode::ValueChanged)
        WriteOverride(
            juce::jlimit(ppparam::kNoOverride, ppparam::kSwitchCount - 1, m_overrideList->GetChosenIndex() - 1));
}

void FcSwitchEditor::EditOverride()
{
    // The mirror is read again at the click, so the callback gets the latest reported value and
    // not the one the button was enabled for.
    const auto& presetOverride = m_mirror.GetSwitch(m_currentSwitch).presetOverride;
    if (presetOverride.replyCount > 0 && juce::isPositiveAndBelow(presetOverride.value, ppparam::kSwitchCount)
        && m_links.editPerPresetSwitch)
        m_links.editPerPresetSwitch(presetOverride.value);
}

void FcSwitchEditor::ClearOverride()
{
    // Nothing is written when no override has been reported, which avoids a needless send.
    const auto& presetOverride = m_mirror.GetSwitch(m_currentSwitch).presetOverride;
    if (presetOverride.replyCount > 0 && presetOverride.value >= 0)
        WriteOverride(ppparam::kNoOverride);
}

// Repeats the checks of RefreshPlaceholderButtons against the current values, then converts to the
// callback's zero-based number: a stored 4 opens switch 3.
void FcSwitchEditor::EditPlaceholder(bool tap)
{
    const auto& column = m_rows.Column(tap);
    const int perPresetSwitch = column.values[0].value;
    if (column.category.replyCount > 0 && column.category.value == fcparam::kPlaceholder
        && column.values[0].replyCount > 0 && perPresetSwitch >= 1 && perPresetSwitch <= ppparam::kSwitchCount
        && m_links.editPerPresetSwitch)
        m_links.editPerPresetSwitch(perPresetSwitch - 1);
}

void FcSwitchEditor::DismissOverrideOverlay()
{
    // Only the view changes; the override stays in force. The flag keeps the next
    // RefreshOverrideRow from bringing the overlay back.
    m_overlayDismissed = true;
    if (m_overrideOverlay != nullptr)
        m_overrideOverlay->setVisible(false);
}
}

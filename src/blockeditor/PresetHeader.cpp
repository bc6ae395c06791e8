/*
 * Keeps a copy of the current preset's number and names and writes it into a fixed array of
 * labels. SetPreset and SetPresetInfo only store the record and mark the labels as out of date;
 * the text changes at the next Update, so a setter must be followed by that call. Both setters use
 * Holds to ignore an unchanged record. Labels the skin does not describe stay null, and the
 * methods skip them.
 */
#include "blockeditor/PresetHeader.h"
#include "controls/LabelBuilder.h"
#include <algorithm>

namespace blockeditor
{
std::unique_ptr<LUMLabelComponent> MakeHeaderLabel(const controls::LabelProps& props, int shift)
{
    auto label = controls::CreateLabel(props);
    label->setTopLeftPosition(label->getX(), label->getY() + shift);
    label->setWantsKeyboardFocus(false);
    return label;
}

void PresetHeader::Create(juce::Component& parent, const EditorSkinRecords& skin)
{
    // The order must match the label indexes: 0 instructions, 1 preset number, 2 preset name.
    const controls::LabelProps* headerRecords[] = { &skin.instructions, &skin.presetNumber, &skin.presetName };
    for (size_t i = 0; i < 3; ++i)
        if (headerRecords[i]->valid)
            m_labels[i] = MakeHeaderLabel(*headerRecords[i], 0);
    // Every scene uses the same skin record, moved down by whole label heights: at a height of 20,
    // the fourth scene (k = 3) sits 60 lower.
    for (int k = 0; k < kSceneCount; ++k)
    {
        if (skin.sceneNumber.valid)
            m_labels[static_cast<size_t>(kFirstSceneNumberLabel + k)] =
                MakeHeaderLabel(skin.sceneNumber, k * skin.sceneNumber.bounds.getHeight());
        if (skin.sceneName.valid)
            m_labels[static_cast<size_t>(kFirstSceneNameLabel + k)] =
                MakeHeaderLabel(skin.sceneName, k * skin.sceneName.bounds.getHeight());
    }
    // The parent only displays the labels; m_labels owns them. They stay hidden until
    // SetVisible(true).
    for (auto& label : m_labels)
        if (label != nullptr)
            parent.addChildComponent(*label);
}

void PresetHeader::SetPresetInfo(bool valid, juce::uint32 presetNumber, const juce::String& presetName,
                                 const juce::StringArray& sceneNames)
{
    // Returning early keeps m_recordShown, so repeated identical records cause no label writes.
    if (Holds(valid, presetNumber, presetName, sceneNames.begin(), sceneNames.end()))
        return;
    m_valid = valid;
    m_presetNumber = valid ? presetNumber : 0;
    m_presetName = valid ? presetName : juce::String();
    m_sceneNames = valid ? sceneNames : juce::StringArray();
    m_recordShown = false;
}

bool PresetHeader::Holds(bool valid, juce::uint32 presetNumber, const juce::String& presetName,
                         const juce::String* scenesBegin, const juce::String* scenesEnd) const
{
    if (valid != m_valid)
        return false;
    // Two invalid records count as equal whatever else they carry. The four-iterator std::equal
    // also compares lengths, so a differing number of scenes is a difference.
    return !valid
           || (presetNumber == m_presetNumber && presetName == m_presetName
               && std::equal(scenesBegin, scenesEnd, m_sceneNames.begin(), m_sceneNames.end()));
}

bool PresetHeader::AnyNameBeingEdited() const
{
    return std::any_of(m_labels.begin(), m_labels.end(),
                       [](const auto& label) { return label != nullptr && label->isBeingEdited(); });
}

void PresetHeader::Update(int offset)
{
    const bool editorOpen = AnyNameBeingEdited();
    // The labels are also rewritten while a name editor is open and once more after it closes.
    // Without m_editorWasOpen, text left by the closed editor would stay in place of the record's
    // name.
    if (m_recordShown && offset == m_shownOffset && !editorOpen && !m_editorWasOpen)
        return;
    m_recordShown = true;
    m_shownOffset = offset;
    m_editorWasOpen = editorOpen;
    auto setText = [](LUMLabelComponent* label, const juce::String& text, bool keepOpenEditor) {
        if (label == nullptr)
            return;
        const bool editing = label->isBeingEdited();
        // With keepOpenEditor an open editor is left alone; otherwise it is closed with its
        // changes discarded before the new text goes in. A label that is not being edited is
        // written only when its text differs.
        if ((keepOpenEditor && editing) || (!editing && label->getText() == text))
            return;
        label->hideEditor(true);
        label->setText(text, juce::dontSendNotification);
    };
    auto printable = [](const juce::String& text) {
        // Only the first character is tested: a name that starts outside printable ASCII is shown
        // as empty, any other is trimmed.
        return text.isNotEmpty() && text[0] >= 0x20 && text[0] < 0x7F ? text.trim() : juce::String();
    };
    if (!m_valid)
    {
        setText(Label(kPresetNumberLabel), {}, false);
        setText(Label(kPresetNameLabel), {}, false);
        for (int k = 0; k < kSceneCount; ++k)
        {
            setText(Label(kFirstSceneNumberLabel + k), {}, false);
            setText(Label(kFirstSceneNameLabel + k), " ", false);
        }
        return;
    }
    // The number has at least three digits: offset 1 and preset 6 give "Preset 007:".
    setText(Label(kPresetNumberLabel),
            juce::String::formatted("Preset %0.3d:", offset + static_cast<int>(m_presetNumber)), false);
    setText(Label(kPresetNameLabel), printable(m_presetName), true);
    for (int k = 0; k < kSceneCount; ++k)
    {
        setText(Label(kFirstSceneNumberLabel + k), juce::String::formatted("Scene %d:", k + 1), false);
        // Indexing a StringArray past its end gives an empty string, so a record with fewer than
        // eight scenes leaves the remaining names blank.
        setText(Label(kFirstSceneNameLabel + k), printable(m_sceneNames[k]), true);
    }
}

void PresetHeader::SetVisible(bool visible)
{
    for (auto& label : m_labels)
        if (label != nullptr)
            label->setVisible(visible);
}

void PresetHeader::SetNameMask(bool mask)
{
    for (int i = kPresetNameLabel; i < kLabelCount; ++i)
    {
        auto* label = Label(i);
        // The loop also passes the scene number labels (3 to 10), which must keep their mask
        // setting.
        const bool name = i == kPresetNameLabel || i >= kFirstSceneNameLabel;
        if (name && label != nullptr && label->useCharMask != mask)
        {
            label->useCharMask = mask;
            label->repaint();
        }
    }
}

void PresetHeader::SetPreset(bool valid, const device::PresetStateBlock& preset)
{
    // Compares the block's own array first, so the StringArray is built only for a changed record.
    if (Holds(valid, preset.presetNumber, preset.presetName, preset.sceneNames.data(),
              preset.sceneNames.data() + preset.sceneNames.size()))
        return;
    juce::StringArray scenes;
    for (const auto& scene : preset.sceneNames)
        scenes.add(scene);
    SetPresetInfo(valid, preset.presetNumber, preset.presetName, scenes);
}
}

#pragma once
#include "blockeditor/EditorSkin.h"
#include "controls/LUMLabelComponent.h"
#include "device/DeviceRecords.h"
#include <array>

namespace blockeditor
{
// The labels the editor shows while no block is edited: the instructions, the current preset's number and name,
// and the number and name of each of its scenes. Message thread only.
class PresetHeader
{
public:
    static constexpr int kSceneCount = 8;
    static constexpr int kPresetNumberLabel = 1;
    static constexpr int kPresetNameLabel = 2;
    static constexpr int kFirstSceneNumberLabel = 3;
    static constexpr int kFirstSceneNameLabel = 11;
    static constexpr int kLabelCount = kFirstSceneNameLabel + kSceneCount;

    // Builds the labels the skin describes as hidden children of parent.
    void Create(juce::Component& parent, const EditorSkinRecords& skin);
    // The current preset's record as the labels show it; valid false clears them.
    void SetPresetInfo(bool valid, juce::uint32 presetNumber, const juce::String& presetName,
                       const juce::StringArray& sceneNames);
    // The same from the device's current-state block.
    void SetPreset(bool valid, const device::PresetStateBlock& preset);
    // Writes the record into the labels, numbering presets from offset; a name being edited keeps its editor. The
    // labels are left alone while they already show the same record with the same numbering.
    void Update(int offset);
    void SetVisible(bool visible);
    // Dims the preset and scene names past what the foot controller's scribble strips show.
    void SetNameMask(bool mask);
    // The label at index (0 instructions, then the constants above), or null when the skin has none.
    LUMLabelComponent* Label(int index) const
    {
        jassert(static_cast<size_t>(index) < m_labels.size());
        return m_labels[static_cast<size_t>(index)].get();
    }

private:
    bool AnyNameBeingEdited() const;
    // True when the record held is this one.
    bool Holds(bool valid, juce::uint32 presetNumber, const juce::String& presetName, const juce::String* scenesBegin,
               const juce::String* scenesEnd) const;

    std::array<std::unique_ptr<LUMLabelComponent>, kLabelCount> m_labels;
    bool m_valid = false;
    juce::uint32 m_presetNumber = 0;
    juce::String m_presetName;
    juce::StringArray m_sceneNames;
    // What the labels were last written from: an open name editor, once closed, gets the record's name back.
    bool m_recordShown = false;
    int m_shownOffset = 0;
    bool m_editorWasOpen = false;
};

// A label of the editor's header from its skin record, moved down by shift and never taking the keyboard.
std::unique_ptr<LUMLabelComponent> MakeHeaderLabel(const controls::LabelProps& props, int shift);
}

#pragma once
#include "blockeditor/ParamAttachment.h"
#include "controls/PostedChangeHandover.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <memory>
#include <vector>

namespace comm
{
class DeviceConversation;
struct ParamValueEntry;
struct ReplyHandlers;
}

namespace blockeditor
{
namespace cabs
{
class CabSlots;
}
namespace library
{
class EditorLibrary;
class HeaderWidgets;
}
class EditorControlActions;
class EditorNamModels;
class GraphCurves;
class KnobValueBubble;
class ModifierShortcuts;
class ParamActions;
class ParamSender;
class PerformAssign;
struct EditorServices;

// The objects an editor's attachments change besides their parameters, each the one that owns what it keeps: the
// conversation and undo history the values go through, the perform-assign tracker, the value bubble, the graphs,
// the parts that run the editor's own actions, the library's "block changed" mark, the header's commands and the
// cab slots, whose states follow the values of their parameters.
// The parts made after the registry are set once they are made.
struct AttachmentParts
{
    comm::DeviceConversation& conversation;
    juce::UndoManager& undo;
    ParamSender& sender;
    const EditorServices& services;
    PerformAssign& performAssign;
    KnobValueBubble& bubble;
    GraphCurves& graphs;
    EditorControlActions& actions;
    // The editor itself, which alerts are shown over.
    juce::Component& editor;
    ParamActions* paramActions = nullptr;
    ModifierShortcuts* modifiers = nullptr;
    EditorNamModels* namModels = nullptr;
    library::EditorLibrary* library = nullptr;
    library::HeaderWidgets* header = nullptr;
    cabs::CabSlots* cabSlots = nullptr;
};

// The block the editor edits, and the parameters of it whose value chooses the page.
struct EditedBlock
{
    juce::uint16 effectId = 0;
    int blockType = 0;
    juce::uint16 typeParamId = 0xFFFF;
    juce::uint16 selectorParamId = 0xFFFF;
};

// The attachments of one editor's controls, found by the ids of the parameters they show. The reply handlers of the
// editor's conversation deliver the device's values here: the effect model keeps each one, and each attached control
// of its parameter shows it, without the editor in between. A control's ids are read when a value comes, since a page may point its
// controls at other parameters as it follows a value. Message thread only.
class ParamAttachments
{
public:
    static constexpr int kShortQueue = 50;

    explicit ParamAttachments(const AttachmentParts& parts) : m_parts(parts) {}
    ParamAttachments(const ParamAttachments&) = delete;
    ParamAttachments& operator=(const ParamAttachments&) = delete;

    AttachmentParts& Parts() { return m_parts; }
    const AttachmentParts& Parts() const { return m_parts; }
    const EditedBlock& Edited() const { return m_edited; }
    void SetEdited(const EditedBlock& edited) { m_edited = edited; }
    // What a value of a parameter that chooses the page does: the editor builds the page it chose.
    void OnPageChoice(std::function<void()> follow) { m_pageChoice = std::move(follow); }

    // Binds control to a new attachment of this registry.
    std::unique_ptr<ParamAttachment> Attach(LUMEffectParam& control, ParamAttachment::Place place);
    // The conversation's value replies (a value, a live value, an index) come here; before it hands them on, the
    // changes the editor's controls posted are handed over (controls::PostedChangeHandover).
    void Register(comm::ReplyHandlers& replies);

    // The controls that show effectId's paramId: the page's, the header's, the held ones, the remote page's.
    void Find(juce::uint16 effectId, juce::uint16 paramId, juce::Array<LUMEffectParam*>& out) const;
    // A reported value on control, or on every control of its parameter when control is null; a value no control
    // shows still reaches the reactions that follow it (a cab slot's mute state, which its buttons show).
    void ShowOnControls(LUMEffectParam* control, const comm::ParamValueEntry& entry) const;
    // A control that a controlling parameter shows only for some of its values is shown when the value held is one
    // of them.
    void FollowControllingValue(LUMEffectParam& control) const;
    // A reported value: the effect model keeps it, the parameter's controls show it and the page follows it.
    void ShowValue(const comm::ParamValueEntry& received);
    // The drop-downs whose lists depend on paramId of the edited block take fresh lists.
    void UpdateDependentControls(juce::uint16 paramId) const;
    // The player changed a value: the graphs are read again at the next reply while few requests are waiting.
    void ValueSent() { m_refreshPending = true; }

private:
    // An attached control, where it stands and the attachment that binds it.
    struct Attached
    {
        LUMEffectParam* control = nullptr;
        ParamAttachment::Place place = ParamAttachment::Place::Page;
        const ParamAttachment* attachment = nullptr;
        bool findable = true;
    };
    friend class ParamAttachment;
    void Add(const Attached& attached);
    void Remove(const ParamAttachment& attachment);
    void SetFindable(const ParamAttachment& attachment, bool findable);
    // The control of attached, or its companion when that shows the parameter as its second one, that shows
    // effectId's paramId; null when it shows another.
    LUMEffectParam* ShownFor(const Attached& attached, juce::uint16 effectId, juce::uint16 paramId) const;
    void ShowOn(LUMEffectParam* shown, const comm::ParamValueEntry& entry) const;
    void ShowValueIndex(const comm::ParamValueEntry& index);
    // Keeps a reported value on its block's channel, with its value index as the editor reads the reply; whether the
    // value text changed for a parameter whose text the editor compares.
    bool KeepReplyValue(comm::ParamValueEntry& entry) const;
    bool ChoosesPage(juce::uint16 effectId, juce::uint16 paramId) const;

    AttachmentParts m_parts;
    // The changes the editor's controls posted, handed over before the replies are taken.
    controls::PostedChangeHandover m_postedChanges { m_parts.editor };
    EditedBlock m_edited;
    std::function<void()> m_pageChoice;
    std::vector<Attached> m_attached;
    bool m_refreshPending = false;
};
}

#pragma once
#include "comm/engine/ParamSetRequest.h"
#include "comm/wire/BlockTypeIds.h"
#include "controls/ParamBinding.h"
#include <array>
#include <cstdint>
#include <optional>

namespace effects
{
class EffectManager;
}

namespace setlists
{
constexpr std::uint32_t kPerformSlotCount = 10;
constexpr std::uint32_t kPerformCaptionLength = 16;
constexpr std::uint16_t kPerformPresetEffect = kestrel::kEffectIdPerformance;
constexpr std::uint16_t kPerformGlobalEffect = kestrel::kEffectIdGlobal;
constexpr std::uint16_t kNoPerformParameter = 0xFFFF;

// What a slot shows: nothing, a knob, a drop-down or a toggle; any other kind shows nothing.
enum PerformCtrlKind : int
{
    PerformNone = 0,
    PerformKnob = 1,
    PerformDropDown = 2,
    PerformToggle = 7
};

// The five device parameters one slot is stored in, in their fixed order: kind, target effect, target
// parameter, and the first characters of the upper and lower captions.
struct PerformSlotIds
{
    std::uint16_t effectId = kPerformPresetEffect;
    std::array<std::uint16_t, 5> parameters {};
};

// Where the device keeps slot 0 to 9 of the per-preset (effect 201) or global (effect 1) set.
PerformSlotIds PerformSlotIdsOf(std::uint32_t slot, bool global);

// Whether a slot with these values shows a widget.
bool ShowsPerformWidget(int kind, int effectId, int parameterId);

// What an edit of a caption writes: its 16 character parameters, 0 past the text's end.
std::array<float, kPerformCaptionLength> CaptionCharacters(const juce::String& caption);
// A caption as the editor takes it: printable ASCII only, at most 16 characters.
juce::String CleanCaption(const juce::String& text);

// The block's facts a value change needs: its type and parameter, the widget's kind.
struct PerformTarget
{
    int blockType = 0;
    std::uint16_t parameterId = 0;
    int kind = PerformNone;
};

// What a hosted widget's change code sends, given the widget's value on its way out; nothing for codes that
// send nothing (3 among them).
std::optional<comm::ParamSetRequest> PerformChangeRequest(const PerformTarget& target, std::uint16_t effectId,
                                                          std::uint32_t changeCode, const ParamWireValue& wire);

// What a value typed into a hosted widget sends: by the block type, then by the parameter's display kind and
// divisor (decibels by firmware), else the number as typed.
comm::ParamSetRequest PerformTypedRequest(const PerformTarget& target, std::uint16_t effectId, float typed,
                                          const effects::EffectManager* effects, bool firmware31);

// The panel's pacing of its reads: a hold-off of 2000 ms after a bulk change, then one poll per interval.
class PerformPollGate
{
public:
    static constexpr std::uint32_t kHoldOffMs = 2000;

    void StartHoldOff(std::uint32_t nowMs);
    // True while the hold-off lasts (1999 ms or less since it started); ending it is noted once.
    bool IsHoldingOff(std::uint32_t nowMs);
    bool IsBusy() const { return m_busy; }
    // True, stamping nowMs, when more than the interval has passed since the last poll.
    bool TakePoll(std::uint32_t nowMs, std::uint32_t intervalMs);

private:
    bool m_busy = false;
    std::uint32_t m_busyStamp = 0;
    std::uint32_t m_pollStamp = 0;
    bool m_polledOnce = false;
};
}

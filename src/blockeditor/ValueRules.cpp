/*
 * Holds the block editor's rules for turning device replies, value texts and status codes into
 * what the panel shows or does. The functions work on their arguments alone and keep no changing
 * state, so they can be called in any order. ReplyValueIndex and CabNumberIndexText are a pair
 * that convert between 1-based cab numbers and 0-based indexes. ReactionToStatus only describes a
 * reaction; carrying it out is left to the caller.
 */
#include "blockeditor/ValueRules.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/OperationStatusCodes.h"
#include "comm/wire/FloatWord.h"
#include "paramctrl/values/ValueTextTables.h"
#include <algorithm>
#include <cmath>
#include <set>

namespace blockeditor
{
std::uint32_t UnitFromValueText(const juce::String& text)
{
    struct Unit
    {
        std::uint32_t id;
        const char* text;
    };
    // The table order decides when a text contains several of these: "msec" gives 3, as sec is
    // tried before ms. A prefix does not matter, so "2.5 kHz" gives 2.
    static constexpr Unit kUnits[] = { { 1, "dB" },  { 2, "Hz" }, { 3, "sec" }, { 4, "ms" },  { 5, "%" },
                                       { 6, "deg" }, { 7, "ct" }, { 8, "pF" },  { 10, "cm" }, { 14, "SAMPLES" } };
    for (const auto& unit : kUnits)
        if (text.containsIgnoreCase(unit.text))
            return unit.id;
    return 0;
}

int RtaValueCount(std::uint32_t sizeIndex, int received, int capacity)
{
    // This limit also keeps the shift below in range: index 0 gives 32 values and index 5 gives
    // 1024.
    if (sizeIndex > kMaxRtaSizeIndex)
        return 0;
    const int wanted = 32 << sizeIndex;
    // The smallest of the three wins, and a negative count becomes 0: index 3 wants 256, but with
    // 200 received and room for 512 the result is 200.
    return std::max(0, std::min({ wanted, received, capacity }));
}

float RtaLevel(float power)
{
    // Written as a negated comparison so that NaN also gives 0.
    if (!(power > 0.0f))
        return 0.0f;
    // A power of 1 is 0 dB and gives 110 / 120, about 0.92; 0.00001 is -50 dB and gives 0.5.
    const float db = std::clamp(10.0f * std::log10(power), -110.0f, 10.0f);
    return (db + 110.0f) / 120.0f;
}

int ReplyValueIndex(int blockType, std::uint16_t paramId, const juce::String& text, float value, int index)
{
    // "12" gives 11; a text without a leading number reads as 0 and gives -1.
    if (blockType == kestrel::kBlockTypeCabinet && paramId >= 4 && paramId <= 7)
        return text.getIntValue() - 1;
    if (blockType == kestrel::kBlockTypePitchShifter && paramId == 107)
    {
        for (int note = 0; note < 12; ++note)
            if (text.trim() == app::GetIdText(paramctrl::NoteNames, static_cast<std::uint32_t>(note)))
                return note;
        return -1;
    }
    // Infinity and NaN are caught first because casting them to int is undefined; 2.9 gives 2.
    if (blockType == kestrel::kBlockTypeLooper && (paramId == 8 || paramId == 9 || paramId == 11 || paramId == 12))
        return std::isfinite(value) ? static_cast<int>(value) : 0;
    return index;
}

juce::String CabNumberIndexText(int blockType, std::uint16_t paramId, int index)
{
    // The reverse of the cab case in ReplyValueIndex: 11 gives "12", and a negative index gives an
    // empty text.
    if (blockType == kestrel::kBlockTypeCabinet && paramId >= 4 && paramId <= 7 && index >= 0)
        return juce::String(index + 1);
    return {};
}

StatusReaction ReactionToStatus(std::uint32_t code)
{
    // Start codes of the operations that take the device away from the editor, and their end codes.
    static const std::set<std::uint32_t> kOff = {
        app::kStatusQueryDeviceVersionBegin, app::kStatusInitializationBegin,
        app::kStatusLibraryLoadBegin,        app::kStatusLibraryQueryForEditorBegin,
        app::kStatusLibraryQueryBegin,       app::kStatusQueryAllParamDefinitionsBegin,
        app::kStatusRefreshPresetNamesBegin, app::kStatusRefreshCabNamesBegin,
        app::kStatusSetPresetNameBegin,      app::kStatusSavePresetBegin,
        app::kStatusFileSnapshotBegin,       app::kStatusFileExportSysexBegin,
        app::kStatusGetPresetDataBegin,      app::kStatusFileExportTemplatesBegin,
        app::kStatusPastePresetBegin,        app::kStatusImportPresetBundleBegin,
        app::kStatusExportPresetBundleBegin, app::kStatusChangeSceneBegin,
        app::kStatusSetTempoBegin,           app::kStatusDeleteBlockBegin,
        app::kStatusInsertBlockBegin,        app::kStatusSetChannelBegin,
        app::kStatusMoveBlockBegin,          app::kStatusBlockConnectBegin,
        app::kStatusImportUserCabBegin,      app::kStatusChannelCopyBegin,
        app::kStatusChannelPasteBegin,       app::kStatusBatchSetParameterBegin
    };
    // Each start code above has its end code here or in a branch below. Paste preset and set
    // channel end in the branches, because they also request block values or clear the block info.
    // A new start code needs an end code in one of these places, or its own end would not enable
    // the panel again.
    static const std::set<std::uint32_t> kOn = {
        app::kStatusQueryDeviceVersionEnd, app::kStatusInitializationEnd,
        app::kStatusLibraryLoadEnd,        app::kStatusLibraryQueryForEditorEnd,
        app::kStatusLibraryQueryEnd,       app::kStatusQueryAllParamDefinitionsEnd,
        app::kStatusRefreshPresetNamesEnd, app::kStatusRefreshCabNamesEnd,
        app::kStatusSetPresetNameEnd,      app::kStatusSavePresetEnd,
        app::kStatusFileSnapshotEnd,       app::kStatusFileExportSysexEnd,
        app::kStatusGetPresetDataEnd,      app::kStatusFileExportTemplatesEnd,
        app::kStatusImportPresetBundleEnd, app::kStatusExportPresetBundleEnd,
        app::kStatusChangeSceneEnd,        app::kStatusSetTempoEnd,
        app::kStatusDeleteBlockEnd,        app::kStatusInsertBlockEnd,
        app::kStatusMoveBlockEnd,          app::kStatusBlockConnectEnd,
        app::kStatusImportUserCabEnd,      app::kStatusChannelCopyEnd,
        app::kStatusChannelPasteEnd,       app::kStatusBatchSetParameterEnd
    };
    // A code that matches nothing leaves this default, which changes nothing on the panel. The
    // braces below fill setsEnabled, enabled, cancelPending, clearBlockInfo and
    // requestBlockValues, in that order, so reordering the struct's fields would change their
    // meaning.
    StatusReaction reaction;
    if (code == app::kStatusOperationEnded || kOn.count(code) != 0)
        reaction = { true, true, false, false, false };
    else if (kOff.count(code) != 0)
        reaction = { true, false, false, false, false };
    else if (code == app::kStatusChangePresetBegin || code == app::kStatusRevertPresetBegin
             || code == app::kStatusClearPresetBegin)
        reaction = { true, false, true, false, false };
    else if (code == app::kStatusChangePresetEnd || code == app::kStatusRevertPresetEnd
             || code == app::kStatusClearPresetEnd || code == app::kStatusPastePresetEnd)
        reaction = { true, true, false, false, true };
    else if (code == app::kStatusSetChannelEnd)
        reaction = { true, true, false, true, false };
    else if (code == app::kStatusResetBlockEnd)
        reaction = { false, false, false, true, true };
    // The branches above replace the whole reaction, so cabPicker and refreshAmpInfo must be set
    // after them. The codes tested from here on are also in kOn, so the panel is enabled as well.
    if (code == app::kStatusRefreshCabNamesEnd)
        reaction.cabPicker = CabPickerReopen::KeepingState;
    else if (code == app::kStatusImportUserCabEnd)
        reaction.cabPicker = CabPickerReopen::AfterImport;
    reaction.refreshAmpInfo = code == app::kStatusInitializationEnd || code == app::kStatusQueryAllParamDefinitionsEnd;
    return reaction;
}

std::vector<float> CurveLevelsFromReply(const std::uint8_t* values, int count)
{
    // A null pointer or a count of 0 or less gives an empty vector. Otherwise values must hold at
    // least count * 4 bytes, as the length is not checked here.
    const int received = values != nullptr && count > 0 ? count : 0;
    std::vector<float> levels(static_cast<size_t>(received));
    for (int i = 0; i < received; ++i)
    {
        std::uint32_t bits = 0;
        // Putting the word together byte by byte, lowest first, works on any host byte order and
        // alignment: 00 00 80 3F becomes 0x3F800000, which is 1.0.
        for (int b = 0; b < 4; ++b)
            bits |= static_cast<std::uint32_t>(values[i * 4 + b]) << (8 * b);
        levels[static_cast<size_t>(i)] = comm::WordToFloat(bits);
    }
    return levels;
}
}

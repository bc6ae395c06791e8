/*
 * Works out what a SysEx file holds and cuts banks into items, by two separate routes. Classifying
 * takes the model from the first message, tallies the marker messages the scanner finds and
 * decides from the totals alone, so the order of messages plays no part. Splitting walks the
 * pieces in file order and carries the kind of the current item, and whether its footer has come,
 * from one piece to the next. The first piece that does not fit ends the split, and the caller's
 * prefix is written only on success.
 */
#include "comm/wire/SysExFileClassifier.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFrameReader.h"
#include "comm/wire/SysExFunction.h"
#include "comm/wire/SysExScanner.h"
#include "comm/wire/SysExStreamSplitter.h"
#include <limits>

namespace comm
{
namespace
{
struct MessageCounts
{
    int prefixes = 0; // X, 0x46
    int namHeaders = 0; // N1, 0x54
    int namFooters = 0; // N2, 0x56
    int irHeaders = 0; // H, 0x5A and 0x7A
    int irFooters = 0; // T, 0x5C and 0x7C
    int presets = 0; // P, 0x77
    int presetEnds = 0; // F, 0x79
    int firmwareFirsts = 0; // D, 0x7D
    int firmwareLasts = 0; // E, 0x7F
    bool system = false; // S
};

// An older model's system data comes as preset headers whose field 0 names the system area.
bool IsOlderSystemPresetHeader(const uint8_t* message, size_t size, uint8_t fileModel)
{
    if (fileModel != 3 && fileModel != 6 && fileModel != 7)
        return false;
    PresetDumpHeader header;
    // A header that does not parse still counts as a preset in Count; it just cannot mark the file
    // as system data.
    if (!ParsePresetDumpHeader(juce::MidiMessage(message, static_cast<int>(size)), header))
        return false;
    return header.field0 == (fileModel == 3 ? 3u : 6u);
}

void Count(const uint8_t* message, size_t size, uint8_t fileModel, MessageCounts& counts)
{
    if (size < static_cast<size_t>(kSysExBodyOffset))
        return;
    switch (message[5])
    {
        case FN_PRESET_PREFIX: ++counts.prefixes; break;
        case FN_NAM_HEADER: ++counts.namHeaders; break;
        case FN_NAM_FOOTER: ++counts.namFooters; break;
        case FN_LUMEN_IR_HEADER:
        case FN_CAB_HEADER: ++counts.irHeaders; break;
        case FN_LUMEN_IR_FOOTER:
        case FN_CAB_FOOTER: ++counts.irFooters; break;
        case FN_PRESET_FOOTER: ++counts.presetEnds; break;
        case FN_FIRMWARE_HEADER: ++counts.firmwareFirsts; break;
        case FN_FIRMWARE_FOOTER: ++counts.firmwareLasts; break;
        case FN_OLD_SYSTEM_HEADER: counts.system = true; break;
        case FN_PRESET_HEADER:
            ++counts.presets;
            // Once set, the flag stays set, and later preset headers are no longer parsed for it.
            counts.system = counts.system || IsOlderSystemPresetHeader(message, size, fileModel);
            break;
        default: break;
    }
}

SysExFileKind Decide(const MessageCounts& c)
{
    const int x = c.prefixes, p = c.presets, f = c.presetEnds, h = c.irHeaders, t = c.irFooters;
    const int n1 = c.namHeaders, n2 = c.namFooters, d = c.firmwareFirsts, e = c.firmwareLasts;
    // Has to come before the preset rules: an older model's system file also counts preset headers
    // and could pass for a preset or a bank.
    if (c.system)
        return SYX_SYSTEM;
    if (x == 1 && p == 1 && f == 1)
        return SYX_PREFIXED_PRESET;
    // One prefix ahead of three complete presets misses both prefix rules (p is 3, x is 1) and,
    // without IR messages, becomes SYX_PRESET_BANK below.
    if (x >= 2 && p >= 1 && f >= 1 && p == f)
        return SYX_PREFIXED_PRESET_BANK;
    if (p == 1 && f == 1 && h == 0 && t == 0)
        return SYX_PRESET;
    // This also holds for a single preset, so the rule for one must stay ahead of it; the cab
    // rules below depend on the same order.
    if (p >= 1 && f >= 1 && p == f && h == 0 && t == 0)
        return SYX_PRESET_BANK;
    if (p == 0 && f == 0 && h == 1 && t == 1)
        return SYX_CAB;
    if (p == 0 && f == 0 && h >= 1 && t >= 1 && h == t)
        return SYX_CAB_BANK;
    if (p == 0 && d == 1 && e == 1 && h == 0)
        return SYX_FIRMWARE;
    if (n1 == 1 && n2 == 1 && d == 0 && p == 0 && h == 0)
        return SYX_NAM_MODEL;
    if (n1 >= 2 && n2 >= 2 && n1 == n2 && p == 0 && f == 0 && h == 0 && t == 0)
        return SYX_NAM_BANK;
    // Unequal totals end here: two preset headers with one footer match no rule.
    return SYX_NONE;
}

// Where a piece of a bank goes.
enum class BankItem
{
    None,
    Preset,
    Cab
};

// Takes the next piece of a bank. open is the kind of the last block started and closed tells
// whether its footer has been added; both must be kept between calls. False means the piece does
// not fit, and the blocks gathered so far are then of no use.
bool AddBankPiece(const juce::MemoryBlock& piece, BankItem& open, bool& closed, PresetPrefix& prefix,
                  std::vector<juce::MemoryBlock>& blocks)
{
    // Bytes that cannot start a frame make no message: the garbage ahead of a file's first header, for one.
    if (piece.getSize() < 6 || static_cast<juce::uint8>(piece[0]) != 0xF0)
        return false;
    const juce::MidiMessage message(piece.getData(), static_cast<int>(piece.getSize()));
    const SysExFrameReader frame(message);
    if (!frame.IsFrame())
        return false;

    const auto startItem = [&](BankItem kind) {
        blocks.emplace_back(piece);
        open = kind;
        closed = false;
        return true;
    };
    // Data and footers are accepted only for an item of their own kind that has no footer yet.
    // Before the first header open is None, which matches neither kind, so a file that begins with
    // data is refused.
    const auto continueItem = [&](BankItem kind, bool ends) {
        if (open != kind || closed)
            return false;
        blocks.back().append(piece.getData(), piece.getSize());
        closed = ends;
        return true;
    };

    // Scratch space: the parsers serve here only to check a piece, and what a block stores is the
    // piece's raw bytes.
    std::vector<uint16_t> words;
    std::vector<uint32_t> values;
    switch (frame.Function())
    {
        // A prefix message belongs to no block and leaves open and closed as they were.
        case FN_PRESET_PREFIX: return ParseStatusF(message, prefix);
        case FN_PRESET_HEADER:
        {
            PresetDumpHeader header;
            return ParsePresetDumpHeader(message, header) && startItem(BankItem::Preset);
        }
        case FN_CAB_HEADER:
        {
            CabDumpHeader header;
            return ParseCabDumpHeader(message, header) && startItem(BankItem::Cab);
        }
        case FN_PRESET_DATA: return ParsePresetDumpData(message, words) && continueItem(BankItem::Preset, false);
        case FN_CAB_DATA: return ParseCabDumpData(message, values) && continueItem(BankItem::Cab, false);
        case FN_PRESET_FOOTER: return continueItem(BankItem::Preset, true);
        case FN_CAB_FOOTER: return continueItem(BankItem::Cab, true);
        default: return false;
    }
}
}

SysExFileKind ClassifySysExFile(const uint8_t* bytes, size_t length)
{
    // The length test comes first so that byte 4 can be read. A model byte of 254 or 255 must not
    // get through, because the scanner would take it as a wildcard.
    if (length < static_cast<size_t>(kSysExBodyOffset) || !HasMakerHeader(bytes, length) || bytes[4] >= 0x80)
        return SYX_NONE;

    const uint8_t fileModel = bytes[4];
    SysExScanner scanner;
    scanner.Init(bytes, length, fileModel);
    MessageCounts counts;
    size_t offset = 0;
    size_t size = 0;
    // The offsets refer to the scanner's own copy of the bytes, hence Data() and not the caller's
    // pointer.
    while (scanner.NextRange(offset, size))
        Count(scanner.Data() + offset, size, fileModel, counts);
    return Decide(counts);
}

bool SplitSysExBank(const uint8_t* bytes, size_t length, uint8_t model, PresetPrefix& prefix,
                    std::vector<juce::MemoryBlock>& blocks)
{
    blocks.clear();
    std::vector<juce::MemoryBlock> pieces;
    SplitSysExStream(bytes, length, kAnyFunction, model, pieces);

    BankItem open = BankItem::None;
    bool closed = false;
    // Prefix messages are read into a copy, so a split that fails halfway leaves the caller's
    // prefix unchanged.
    PresetPrefix readPrefix = prefix;
    bool ok = !pieces.empty();
    for (const juce::MemoryBlock& piece : pieces)
    {
        // The size is checked before AddBankPiece casts it to int for the MidiMessage.
        ok = piece.getSize() <= static_cast<size_t>(std::numeric_limits<int>::max())
             && AddBankPiece(piece, open, closed, readPrefix, blocks);
        if (!ok)
            break;
    }
    // A file of nothing but prefix messages leaves blocks empty, and one that stops before its
    // final footer leaves closed false; both are refused.
    ok = ok && !blocks.empty() && closed;
    if (!ok)
    {
        blocks.clear();
        return false;
    }
    prefix = readPrefix;
    return true;
}
}

#include "comm/wire/DeviceNaming.h"
#include "transfer/KestrelDevice.h"

namespace transfer
{
namespace
{
constexpr int kMaxCabBankSize = 1024;
constexpr int kMaxPresetBankSize = 128;

bool HasMakerHeader(const juce::MemoryBlock& block)
{
    const auto* bytes = static_cast<const juce::uint8*>(block.getData());
    return block.getSize() >= 6 && bytes[0] == 0xF0 && bytes[1] == 0x00 && bytes[2] == 0x6E && bytes[3] == 0x2B;
}
}

juce::String KestrelDevice::RevisionName() const
{
    juce::String name;
    comm::LookUpDeviceModelName(m_model, name);
    return name + (m_isMarkII ? " Mark II" : " Mark I");
}

juce::String KestrelDevice::PlainModelName() const
{
    juce::String name;
    comm::LookUpDeviceModelName(m_model, name);
    return name;
}

int KestrelDevice::ClassifyFile(const juce::MemoryBlock& block, juce::String& text)
{
    text.clear();
    if (!HasMakerHeader(block))
    {
        m_kind = FT_NONE;
        return m_kind;
    }
    const auto fileModel = static_cast<const juce::uint8*>(block.getData())[4];
    const auto device = RevisionName();
    juce::String fileModelName;
    comm::LookUpDeviceModelName(fileModel, fileModelName);
    const bool wholeDumps = CountFunctionCodes(block, m_codeCounts);
    const auto refuse = [&](const juce::String& why) {
        text = why;
        m_kind = FT_REFUSED;
        return m_kind;
    };
    // A dump cut off part-way would leave its slot on the device half-written.
    const auto accept = [&](int kind) {
        if (!wholeDumps)
            return refuse("The selected file is incomplete and can not be sent. It may have been cut short while "
                          "it was saved or copied.");
        m_kind = kind;
        return m_kind;
    };

    if (CountOf(0x46) > 0)
        return refuse("The selected file is not supported by Pakrun. Please use Corvane to transfer this file.");
    const int standardCabs = CountOf(0x7A);
    const int lumenCabs = CountOf(0x5A);
    if (standardCabs > 0 && lumenCabs > 0)
        return refuse("The seleted Cab Bank file contains both standard and Lumen IRs. This file can not be imported.");
    if (standardCabs > 0)
    {
        if (standardCabs > kMaxCabBankSize)
            return refuse("The " + device + " does not support Cab bank files with more than "
                          + juce::String(kMaxCabBankSize) + " IRs.");
        return accept(standardCabs == 1 ? FT_CAB : FT_CAB_BANK);
    }
    if (lumenCabs > 0)
    {
        if (lumenCabs > kLumenBankSize)
            return refuse("The " + device + " does not support Lumen(tm) IR bank files with more than "
                          + juce::String(kLumenBankSize) + " IRs.");
        if (lumenCabs == 1 && !m_lumenIrSupported && !m_lumenBankSupported)
            return refuse("The " + device
                          + " does not support Lumen(tm) IR files. Please install firmware 17.00 or greater.");
        if (lumenCabs > 1 && !m_lumenBankSupported)
            return refuse("The " + device + " does not support Lumen(tm) Bank files.");
        return accept(lumenCabs == 1 ? FT_CAB : FT_CAB_BANK);
    }

    int kind = FT_NONE;
    if (CountOf(0x5D) > 0)
    {
        if (!m_pivotCabSupported)
            return refuse("The connected " + device
                          + " version does not support PivotCab(tm) files. Please install firmware 22.00 or greater.");
        kind = FT_PIVOTCAB;
    }
    else if (CountOf(0x51) > 0)
        kind = FT_SYSTEM;
    else if (CountOf(0x7D) > 0)
        kind = FT_FIRMWARE;
    else if (CountOf(0x6D) > 0)
        kind = FT_FIRMWARE_6D;
    else if (CountOf(0x04) > 0)
        kind = FT_FOOT_CONTROLLER_FIRMWARE;
    else if (const int presets = CountOf(0x77); presets > 0)
        kind = presets == 1 ? FT_PRESET : presets <= kMaxPresetBankSize ? FT_PRESET_BANK : FT_ALL_PRESET_BANKS;
    else if (const int models = CountOf(0x54); models > 0)
    {
        if (!m_namSupported)
            return refuse("The connected " + device
                          + " version does not support NAM files. Please install firmware 33.00 or greater.");
        if (models > m_namBankSize)
            return refuse("The " + device + " does not support NAM bank files with more than "
                          + juce::String(m_namBankSize) + " models.");
        kind = models == 1 ? FT_NAM_MODEL : FT_NAM_BANK;
    }
    if (!IsModelSupported(fileModel))
    {
        text = "The selected file is for the " + fileModelName + " and is not valid for the " + device + ".";
        kind = FT_OTHER_MODEL;
    }
    else if (kind >= FT_PRESET)
        return accept(kind);
    m_kind = kind;
    return m_kind;
}
}

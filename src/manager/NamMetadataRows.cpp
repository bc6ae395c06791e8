#include "manager/NamMetadataRows.h"
#include "nam/NamSysEx.h"
#include "paramctrl/nam/NamGearTypes.h"
#include <cmath>
#include <cstring>

namespace manager
{
NamMetadataRows BuildNamMetadataRows(const LUM_NAM::NAM_METADATA& metadata, const juce::String& fallbackName)
{
    using LUM_NAM::NamTextToString;
    NamMetadataRows rows;
    const auto name = NamTextToString(metadata.name);
    const auto gearType = NamTextToString(metadata.gearType);
    rows.labels1 = { "Name:", "Gear Make:", "Gear Model:", "Gear Type:" };
    rows.values1 = { name.isNotEmpty() ? name : fallbackName, NamTextToString(metadata.gearMake),
                     NamTextToString(metadata.gearModel), paramctrl::GetNamGearTypeName(gearType) };
    rows.labels2 = { "Author:", "Trainer:", "Tone Type:", "Calibrated:", "Note:" };
    rows.values2 = { NamTextToString(metadata.modeledBy), NamTextToString(metadata.trainer),
                     NamTextToString(metadata.toneType), std::isnan(metadata.inputLevelDbu) ? "No" : "Yes",
                     paramctrl::GetNamModelTypeCaption(gearType) };
    return rows;
}

bool NamMetadataOfSyx(const juce::MemoryBlock& data, LUM_NAM::NAM_METADATA& out)
{
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*model);
    juce::uint8 bank = 0;
    juce::uint16 slot = 0;
    if (!LUM_NAM::ParseNamModelSyx(data, *model, bank, slot) || model->valid == 0)
        return false;
    out = model->metadata;
    return true;
}

bool ReadNamMetadata(const BROWSER_DATA* row, LUM_NAM::NAM_METADATA& out)
{
    if (row == nullptr)
        return false;
    if (row->kind == BrowserKindNamSyx)
        return NamMetadataOfSyx(row->data, out);
    if (row->kind != BrowserKindNam || row->data.getSize() < LUM_NAM::kNamModelSize)
        return false;
    std::memcpy(&out, row->data.getData(), LUM_NAM::kNamMetadataSize);
    return true;
}
}

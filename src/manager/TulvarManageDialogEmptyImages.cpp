#include "device/NexoDeviceManager.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include "ir/CabImage.h"
#include "manager/TulvarManageDialog.h"
#include "nam/NamSysEx.h"

namespace manager
{
namespace
{
constexpr size_t kStandardEmptyCabBytes = 8192;
constexpr size_t kLumenEmptyCabBytes = 262144;

// An erased cab image: every byte 0xFF under the placeholder name.
juce::MemoryBlock EmptyCabImage(size_t bytes)
{
    juce::MemoryBlock image(bytes);
    image.fillWith(0xFF);
    ir::SetCabIrName(static_cast<uint8_t*>(image.getData()), "<EMPTY>");
    return image;
}

// An erased preset of the model as its dump: an image of all 0xFF words carries no stored-preset marker.
juce::MemoryBlock EmptyPresetDump(juce::uint8 model)
{
    juce::MemoryBlock dump;
    const auto info = effects::presets::NexoModel(model);
    if (!info)
        return dump;
    juce::MemoryBlock image(info->imageBytes);
    image.fillWith(0xFF);
    effects::presets::PresetTranslatorNexo writer({});
    writer.SetResultImage(image, model);
    if (!writer.WriteSysEx(dump))
        dump.reset();
    return dump;
}

juce::MemoryBlock EmptyNamModel(juce::uint8 model)
{
    auto empty = std::make_unique<LUM_NAM::NAM_MODEL>();
    LUM_NAM::ResetNamModel(*empty);
    juce::MemoryBlock bytes;
    LUM_NAM::PackNamModelBlock(*empty, LUM_NAM::kNamSlotBank, 0, model, bytes);
    return bytes;
}
}

// What SAVE writes into the cleared slots of each tab, for the connected model.
void TulvarManageDialog::MakeEmptyImages()
{
    const juce::uint8 model = m_links.device != nullptr ? m_links.device->GetModelId() : juce::uint8 { 0 };
    if (m_tabStates[0].emptyImage.isEmpty() || m_emptyImagesModel != model)
        m_tabStates[0].emptyImage = EmptyPresetDump(model);
    if (m_tabStates[1].emptyImage.isEmpty())
        m_tabStates[1].emptyImage = EmptyCabImage(kStandardEmptyCabBytes);
    if (m_tabStates[2].emptyImage.isEmpty())
        m_tabStates[2].emptyImage = EmptyCabImage(kLumenEmptyCabBytes);
    if (m_tabStates[3].emptyImage.isEmpty() || m_emptyImagesModel != model)
        m_tabStates[3].emptyImage = EmptyNamModel(model);
    m_emptyImagesModel = model;
}
}

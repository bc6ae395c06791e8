#include "paramctrl/nam/NamModelDropdown.h"
#include "comm/wire/SysExFileClassifier.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include "skin/DrawDashedRectangle.h"
#include "app/PlainFile.h"

namespace paramctrl
{
namespace
{
const char* const kNotA2Text = "The file does not contain a valid NAM A2 model.";
const char* const kBankText =
    "This file contains more than one NAM model. Please use Manage NAM to import NAM bank files.";
const juce::Colour kEmptyRowColour { 0xFF666666 };

bool IsModelFile(const juce::File& file)
{
    return file.hasFileExtension(".nam") || file.hasFileExtension(".syx");
}

// Reads at most limit bytes; false for a file that is missing, unreadable or larger.
bool LoadCapped(const juce::File& file, juce::int64 limit, juce::MemoryBlock& data)
{
    if (!app::IsPlainFile(file) || file.getSize() > limit)
        return false;
    return file.loadFileAsData(data) && (juce::int64) data.getSize() <= limit;
}
}

NamModelDropdown::NamModelDropdown(app::UiPrompts& uiPrompts)
    : KvDropDownCtrl(uiPrompts), prompts(uiPrompts), model(std::make_unique<LUM_NAM::NAM_MODEL>())
{
    LUM_NAM::ResetNamModel(*model);
}

NamModelDropdown::~NamModelDropdown() = default;

void NamModelDropdown::paint(juce::Graphics& g)
{
    KvDropDownCtrl::paint(g);
    if (!dragHover)
        return;
    const auto outline = juce::Rectangle<int>(1, 1, juce::jmax(0, getWidth() - 2), juce::jmax(0, getHeight() - 2));
    skin::DrawDashedRectangle(g, outline, hoverColour, 0.5f);
}

void NamModelDropdown::PreparePickerItem(const DropDownItem& item, SLC_ITEM& cell)
{
    bool occupied = true;
    if (cell.name.isEmpty() || cell.name == "<EMPTY>")
    {
        cell.hasNameColour = true;
        cell.nameColour = kEmptyRowColour;
        occupied = false;
    }
    LUM_NAM::NAM_METADATA metadata {};
    if (metadataSource == nullptr || !metadataSource(item.id, metadata))
        return;
    const auto name = LUM_NAM::NamDisplayName(metadata);
    occupied = occupied && name.isNotEmpty() && name != "<EMPTY>";
    SLC_COLUMN typeCell, iconCell;
    GetNamTypeIcon(LUM_NAM::NamTextToString(metadata.gearType), occupied, icons, typeCell, iconCell);
    cell.columns.push_back(typeCell);
    cell.columns.push_back(iconCell);
}

bool NamModelDropdown::GetNamPickerSortFilter(PICKER_SORT_FILTER& out)
{
    out = MakeNamPickerSortFilter(*rememberedChoice);
    return true;
}

bool NamModelDropdown::isInterestedInFileDrag(const juce::StringArray& files)
{
    if (files.size() != 1)
        return false;
    const juce::File file(files[0]);
    return !file.isDirectory() && IsModelFile(file);
}

void NamModelDropdown::fileDragEnter(const juce::StringArray&, int, int)
{
    dragHover = true;
    repaint();
}

void NamModelDropdown::fileDragMove(const juce::StringArray&, int, int) {}

void NamModelDropdown::fileDragExit(const juce::StringArray&)
{
    dragHover = false;
    repaint();
}

void NamModelDropdown::filesDropped(const juce::StringArray& files, int, int)
{
    if (files.size() == 1)
        LoadModelFile(files[0]);
    dragHover = false;
    repaint();
}

bool NamModelDropdown::ReadDroppedFile(const juce::File& file, juce::String& failure)
{
    juce::MemoryBlock data;
    if (file.hasFileExtension(".syx"))
    {
        if (!LoadCapped(file, kMaxSyxFileBytes, data))
            return false;
        const auto kind = comm::ClassifySysExFile(static_cast<const uint8_t*>(data.getData()), data.getSize());
        if (kind == comm::SYX_NAM_BANK)
            failure = kBankText;
        if (kind != comm::SYX_NAM_MODEL)
            return false;
        juce::uint8 bank = 0;
        juce::uint16 slot = 0;
        return LUM_NAM::ParseNamModelSyx(data, *model, bank, slot);
    }
    if (!LoadCapped(file, kMaxNamFileBytes, data))
        return false;
    juce::uint32 code = 1;
    const bool read = LUM_NAM::ReadNamA2Model(data, *model, &code);
    failure = LUM_NAM::ReportNamRefusal(file, code, failure);
    return read;
}

void NamModelDropdown::LoadModelFile(const juce::String& path)
{
    const juce::File file(path);
    juce::String failure = kNotA2Text;
    if (!ReadDroppedFile(file, failure))
    {
        prompts.ShowMessage(app::UiPrompts::Icon::Info, "Corvane", failure, this);
        return;
    }
    auto& name = model->metadata.name;
    if (LUM_NAM::NamTextToString(name).isEmpty())
        LUM_NAM::SetNamText(name, file.getFileNameWithoutExtension());

    const bool scratchPad = targetBank == LUM_NAM::kNamScratchPadBank;
    const auto question = scratchPad ? juce::String("Send to the scratchpad (TEMP)?")
                                     : "Install to slot " + juce::String(targetSlot + 1) + "?";
    const auto title = scratchPad ? "Audition NAM Model?" : "Install NAM Model?";
    const auto message = "Model: " + LUM_NAM::NamTextToString(name) + "\n" + question;
    if (!prompts.AskOkCancel(app::UiPrompts::Icon::Info, title, message, "OK", "Cancel", this))
        return;
    packedMessages.clear();
    LUM_NAM::PackNamModelSysEx(*model, targetBank, targetSlot, modelByte, packedMessages);
    AnnounceTransfer();
}

juce::MemoryBlock NamModelDropdown::TransferBytes() const
{
    juce::MemoryBlock data;
    for (const auto& message : packedMessages)
        if (message.getRawDataSize() > 0)
            data.append(message.getRawData(), static_cast<size_t>(message.getRawDataSize()));
    return data;
}

void NamModelDropdown::SetTypeIcons(const juce::Image& amp, const juce::Image& cab, const juce::Image& pedal,
                                    const juce::Image& other, int iconSize, int iconSpacing)
{
    icons.amp = amp;
    icons.cab = cab;
    icons.pedal = pedal;
    icons.other = other;
    icons.iconSize = iconSize;
    icons.iconSpacing = iconSpacing;
}

std::unique_ptr<NamModelDropdown> CreateNamModelDropdown(const DropDownKindProps& record, app::UiPrompts& prompts)
{
    auto control = std::make_unique<NamModelDropdown>(prompts);
    StyleDropDown(*control, record);
    return control;
}
}

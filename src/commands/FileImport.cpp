/*
 * Takes a file from the chooser or from a caller, decides what it holds and sends it on or refuses
 * it with a message. OpenFile is the centre: scripts and bundles are told by their extension and
 * go to their own methods, while other files are loaded and classified by content. Preset data is
 * checked in full, then split into chunks held as members. A single preset is imported directly,
 * whereas a bank stays held so that the picker's choice can be fetched later through BankPreset.
 * Refusals go through RefuseFile, so failing paths show one message and return false.
 */
#include "comm/wire/SysExFileCheck.h"
#include "commands/FileImport.h"
#include "app/GlobalConfiguration.h"
#include "app/GuardedXml.h"
#include "app/KvGlobalConfiguration.h"
#include "app/PlainFile.h"
#include "app/UiPrompts.h"
#include "bundle/BundleContentCheck.h"
#include "bundle/BundleReader.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/SysExFileClassifier.h"
#include "commands/NameListText.h"
#include "commands/ParameterScript.h"
#include "commands/SysExImport.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectManager.h"
#include "effects/ParamNameTables.h"
#include "effects/presets/PresetTranslator.h"
#include "picker/PickerWindow.h"

namespace commands
{
namespace
{
// Falls back to the number when the model is unknown, so an id of 200 without a name reads "Device
// Id 200" and the refusal text never has a gap.
juce::String ModelName(juce::uint8 model)
{
    juce::String name;
    if (!comm::LookUpDeviceModelName(model, name))
        name = "Device Id " + juce::String(model);
    return name;
}
}

void FileImport::ImportPreset()
{
    if (m_context.prompts == nullptr)
        return;
    juce::String folder = m_context.settings != nullptr ? m_context.settings->m_mruDirImport : juce::String();
    app::EnsureExistingFolder(folder);
    juce::File chosen;
    if (m_context.prompts->ChooseFile(app::UiPrompts::ChooserMode::OpenFile, m_context.Translated(22, "Import Preset"),
                                      juce::File(folder), "*.syx;*.lumBundle", chosen))
        OpenFile(chosen, true);
}

// Passes false for rememberFolder, unlike ImportPreset, so that opening a template does not turn
// the templates folder into the next import folder.
void FileImport::NewFromTemplate()
{
    if (m_context.prompts == nullptr)
        return;
    juce::String folder = m_context.settings != nullptr ? m_context.settings->m_templatesDir : juce::String();
    app::EnsureExistingFolder(folder);
    juce::File chosen;
    if (m_context.prompts->ChooseFile(app::UiPrompts::ChooserMode::OpenFile,
                                      m_context.Translated(23, "New from Template"), juce::File(folder), "*.syx",
                                      chosen))
        OpenFile(chosen, false);
}

// The result is always false, which lets callers refuse and return in one statement. An empty
// message stands for the general "not a valid preset file" text. Without prompts nothing is shown,
// but the refusal still holds.
bool FileImport::RefuseFile(juce::String message)
{
    if (message.isEmpty())
        message = m_context.Translated(30, "Unable to import.\nThe selected file is not a valid preset file.");
    if (m_context.prompts != nullptr)
        m_context.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", message, m_context.content);
    return false;
}

// The chunks and their model are reset together, because ChoosePresetFromBank decodes the chunks
// with that model.
void FileImport::ClearBankPresets()
{
    m_bankPresets.clear();
    m_bankPresetsModel = 254;
}

// The index counts from zero, like the number in the picker's rows, and one out of range gives
// null. The pointer refers to a held chunk, so it must not be used after ClearBankPresets, which
// the next accepted preset file also calls.
const juce::MemoryBlock* FileImport::BankPreset(int index) const
{
    return juce::isPositiveAndBelow(index, m_bankPresets.size()) ? m_bankPresets[index] : nullptr;
}

bool FileImport::OpenFile(const juce::File& file, bool rememberFolder)
{
    // This test also covers ImportParameterScript and OpenBundleFile, which use the device without
    // testing it; calling either from elsewhere would need the same test first.
    if (m_context.device == nullptr)
        return false;
    const auto connected = m_context.device->GetModelId();
    // Stored before the file is examined, so a file that is refused later still changes the
    // remembered folder.
    if (rememberFolder && m_context.settings != nullptr)
        m_context.settings->m_mruDirImport =
            file.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();

    const auto extension = file.getFileExtension();
    if (extension.equalsIgnoreCase(".xml"))
        return ImportParameterScript(file);
    if (extension.equalsIgnoreCase(".lumBundle"))
        return OpenBundleFile(file);

    if (!file.existsAsFile())
        return RefuseFile("Unable to locate file: " + file.getFullPathName());
    if (file.getSize() > kMaxImportFileBytes)
        return RefuseFile("Unable to import.\nThe selected file is larger than "
                          + juce::String(kMaxImportFileBytes / (1024 * 1024)) + " MB.");
    juce::MemoryBlock blob;
    if (!app::IsPlainFile(file) || !file.loadFileAsData(blob))
        return RefuseFile("Unable to locate file: " + file.getFullPathName());

    const auto model = SysExModelId(blob);
    const auto wrongModel = [this, model] {
        return m_context
            .Translated(31, "Unable to import.\nThe selected file contains data for the <LUMMODEL> and is not "
                            "compatible with this firmware.")
            .replace("<LUMMODEL>", ModelName(model));
    };
    switch (comm::ClassifySysExFile(static_cast<const uint8_t*>(blob.getData()), blob.getSize()))
    {
        case comm::SYX_CAB:
        case comm::SYX_CAB_BANK:
            return RefuseFile(
                m_context.Translated(27, "Unable to import.\nThe selected file is a User Cab.\nPlease use Manage "
                                         "Cabs, found in the Tools menu of the main Corvane window."));
        case comm::SYX_SYSTEM:
            return RefuseFile(m_context.Translated(26,
                                                   "Unable to import.\nThe selected file is a System Bank.\nPlease use "
                                                   "Pakrun to update the System Bank."));
        case comm::SYX_FIRMWARE:
            // Firmware needs exactly the connected model. The looser IsCompatibleModel test used
            // for presets below does not apply, so firmware for another model is refused even if
            // its presets would be accepted.
            if (model != connected)
                return RefuseFile(wrongModel());
            if (!m_context.actions.openTransferToolWithFile)
                return RefuseFile("Unable to import.\nThe selected file is a firmware file; send it with Pakrun.");
            if (m_context.prompts != nullptr
                && m_context.prompts->AskOkCancel(app::UiPrompts::Icon::Info, "Corvane",
                                                  "A firmware file was detected. Pakrun will launch with this file "
                                                  "pre-loaded and ready to send to your device.",
                                                  "OK", "Cancel", m_context.content))
                m_context.actions.openTransferToolWithFile(file.getFullPathName());
            // True means the file was recognised and dealt with, so it is also returned when the
            // user cancels and nothing is launched.
            return true;
        case comm::SYX_PRESET:
        case comm::SYX_PRESET_BANK: break;
        case comm::SYX_NONE:
        case comm::SYX_PREFIXED_PRESET:
        case comm::SYX_PREFIXED_PRESET_BANK:
        case comm::SYX_NAM_MODEL:
        case comm::SYX_NAM_BANK:
        default:
            return RefuseFile(
                m_context.Translated(67, "Unable to import file.\nThe selected file format is not supported."));
    }

    if (!IsCompatibleModel(connected, model))
        return RefuseFile(wrongModel());
    // Every message of the presets is checked before any goes to the device.
    const auto damaged = comm::FindDamagedMessage(static_cast<const uint8_t*>(blob.getData()), blob.getSize());
    if (damaged.Found())
        return RefuseFile(comm::DamagedFileText(damaged));
    // The held bank is dropped only after the new file has passed the model and damage checks, so
    // a file refused above leaves the earlier bank in place.
    ClearBankPresets();
    m_bankPresetsModel = model;
    for (auto& chunk : SplitPresetChunks(blob, model))
        m_bankPresets.add(new juce::MemoryBlock(std::move(chunk)));
    if (m_bankPresets.isEmpty())
    {
        // Resets the model that was set just before the split, so that no model is left standing
        // without presets.
        ClearBankPresets();
        return RefuseFile({});
    }
    if (m_bankPresets.size() == 1)
    {
        // The hook gets the held chunk itself, so the clearing has to come after the call. In the
        // bank case the chunks are kept, since the choice comes through BankPreset.
        m_hooks.importPresetData(m_bankPresets[0]);
        ClearBankPresets();
    }
    else
        ChoosePresetFromBank();
    return true;
}

// Each usable element of the script becomes one parameter set of the block editor, undoable on its own.
bool FileImport::ImportParameterScript(const juce::File& file)
{
    if (!m_context.actions.setParameter)
        return RefuseFile({});
    const auto unsupported =
        m_context.Translated(67, "Unable to import file.\nThe selected file format is not supported.");
    if (file.getSize() > kMaxImportFileBytes)
        return RefuseFile("Unable to import.\nThe selected file is larger than "
                          + juce::String(kMaxImportFileBytes / (1024 * 1024)) + " MB.");
    const auto root = app::ParseXmlFile(file);
    if (root == nullptr)
        return RefuseFile(unsupported);
    ScriptLookups lookups;
    lookups.paramIdByName = [](int blockType, const juce::String& name) {
        return effects::ParamNameToId(blockType, name.toRawUTF8());
    };
    auto* effectModel = m_context.effects;
    // Captures the effects pointer by value. When it is null, or no definition is found, the
    // lookup gives an empty optional and the script reader has to manage without one.
    lookups.definition = [effectModel](juce::uint16 effectId, juce::uint16 paramId) {
        std::optional<effects::ParamInfo> info;
        if (effectModel != nullptr)
            if (const auto definition = effectModel->FindParamDef(effectId, paramId))
                info = definition->GetInfo();
        return info;
    };
    lookups.firmware31 = m_context.device->Features().SupportsFw31A();
    // The whole script is read into this list before any set is applied, so a script that is
    // refused has changed no parameter.
    std::vector<ScriptParameterSet> sets;
    if (!ReadParameterScript(*root, lookups, sets))
        return RefuseFile(unsupported);
    for (const auto& set : sets)
        m_context.actions.setParameter(set);
    return true;
}

void FileImport::ChoosePresetFromBank()
{
    const auto title = m_context.Translated(17, "Import : Select a Preset from the Bank file");
    const auto numbers = FillNumberedList(1, m_bankPresets.size(), {}, {});
    std::vector<std::unique_ptr<SLC_ITEM>> rows;
    for (int i = 0; i < m_bankPresets.size(); ++i)
    {
        effects::presets::PresetTranslator translator;
        // An unreadable preset gets no row, but the others keep their place in the bank. If the
        // second of three fails, the rows carry the numbers 0 and 2 with the texts numbers[0] and
        // numbers[2], so a choice still leads to the right chunk.
        if (!translator.LoadSysEx(*m_bankPresets[i], m_bankPresetsModel))
            continue;
        juce::String name;
        translator.ReadPresetName(name);
        auto row = std::make_unique<SLC_ITEM>();
        row->number = i;
        row->numberText = numbers[i];
        row->name = name.trim();
        rows.push_back(std::move(row));
    }
    juce::Array<SLC_ITEM*> items;
    for (const auto& row : rows)
        items.add(row.get());
    // The items are plain pointers to rows owned by this function and end with it, so the hook may
    // use them only until it returns.
    m_hooks.showBankPicker(items, title);
}

// A bundle is read whole and checked before anything else happens: a broken, crafted or foreign file says what
// is wrong and changes nothing. A sound bundle goes to the import dialog, which places its items on the device.
bool FileImport::OpenBundleFile(const juce::File& file)
{
    juce::String refusal;
    if (!m_context.device->Features().IsPresetBundleSupported(refusal))
        return RefuseFile(refusal);

    bundle::BUNDLE_DATA read;
    const auto failure = bundle::ReadBundleFile(file, read);
    if (failure.isNotEmpty())
        return RefuseFile(failure);

    juce::uint8 presetModel = 0;
    const auto unsound = bundle::CheckBundleContent(read, presetModel);
    if (unsound.isNotEmpty())
        return RefuseFile("Unable to import.\n" + unsound);

    const auto connected = m_context.device->GetModelId();
    auto model = static_cast<juce::uint8>(read.deviceId & 0xFF);
    // Tests two models with one variable. If the bundle's own id, the low byte of deviceId (0x0112
    // gives 0x12), is compatible, the model of its presets takes its place and is tested next. If
    // not, the bundle's id stays, fails again and is the one named in the message.
    if (IsCompatibleModel(connected, model))
        model = presetModel;
    if (!IsCompatibleModel(connected, model))
    {
        juce::String name;
        if (!comm::LookUpDeviceModelName(model, name))
            name = "Device Id " + juce::String(model);
        return RefuseFile(
            m_context
                .Translated(31, "Unable to import.\nThe selected file contains data for the <LUMMODEL> and is "
                                "not compatible with this firmware.")
                .replace("<LUMMODEL>", name));
    }
    // Comes after the content and model checks, so a faulty bundle is refused for its own fault
    // first. The true returned below means the bundle was handed over, not that its items have
    // been placed.
    if (!m_context.actions.openBundleImport)
        return RefuseFile("Unable to import.\nPreset bundles cannot be opened in this version.");
    m_context.actions.openBundleImport(read);
    return true;
}
}

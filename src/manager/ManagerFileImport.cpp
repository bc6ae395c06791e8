/*
 * Turns dropped files, browser rows and a chosen ".syx" file into pending slot contents on the
 * current tab. The three routes meet in PlaceFileInLocation, which converts a record through
 * ConvertFileToLocationData and overwrites the slot only when bytes came out. Dropped files are
 * all read and checked before the first slot is touched, whereas browser rows go straight to
 * conversion. Records made here carry the bytes of SysEx and ".ir" files, but only the path of WAV
 * and NAM files, which are opened again at conversion.
 */
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/SysExFileCheck.h"
#include "comm/wire/SysExFileClassifier.h"
#include "device/NexoDeviceManager.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include "filebrowser/BrowserScan.h"
#include "ir/CabImage.h"
#include "ir/IrFileImport.h"
#include "ir/IrResampler.h"
#include "ir/WavOpening.h"
#include "manager/ManagerFileChecks.h"
#include "manager/ManagerFileImport.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "paramctrl/widgets/KvBrowserList.h"
#include "nam/NamFileReader.h"
#include "nam/NamSysEx.h"
#include "app/PlainFile.h"

namespace manager
{
namespace
{
// The SysEx record kind of each tab.
constexpr juce::uint32 kTabSysExKinds[ManagerSession::kTabCount] = { BrowserKindPresetSyx, BrowserKindCabSyx,
                                                                     BrowserKindLumenCabSyx, BrowserKindNamSyx };

juce::String FileNameOf(const juce::String& path)
{
    return juce::File::createFileWithoutCheckingPath(path).getFileName();
}

juce::String Quoted(const juce::String& path, const char* text)
{
    return "\"" + FileNameOf(path) + "\"" + text;
}

// The data member is left empty: callers whose conversion works from bytes must load it
// themselves, while WAV and NAM records need only the path.
std::unique_ptr<BROWSER_DATA> MakeFileRecord(const juce::String& path, const juce::String& name, juce::uint32 kind)
{
    auto record = std::make_unique<BROWSER_DATA>();
    record->path = path;
    record->name = name;
    record->kind = kind;
    return record;
}

// A file's bytes, refused when missing, a folder or larger than any file the manager places.
bool LoadWholeFile(const juce::File& file, juce::MemoryBlock& data)
{
    // The size is tested before loading, so an oversized file is turned away without being read
    // into memory.
    return app::IsPlainFile(file) && file.getSize() <= filebrowser::kMaxScanFileBytes && file.loadFileAsData(data);
}

// The channels of a WAV file, 0 when it does not read as one.
int WavChannels(const juce::File& file)
{
    if (!app::IsPlainFile(file))
        return 0;
    const auto reader = ir::OpenMonoOrStereoWav(file.createInputStream()).reader;
    return reader != nullptr ? static_cast<int>(reader->numChannels) : 0;
}
}

ManagerFileImport::ManagerFileImport(ManagerSession& session, ManagerCells& cells, const ManagerJobRunner& jobs)
    : m_session(session), m_cells(cells), m_jobs(jobs)
{
}

ManagerFileImport::~ManagerFileImport() = default;

// Files dropped on a cell: each becomes one or two records (a stereo WAV file may give both channels), placed on
// the cells from the drop cell on in natural order of their names. The first refused file ends the drop with its
// message and nothing is placed.
void ManagerFileImport::HandleFilesDropped()
{
    auto* list = m_session.list;
    if (list == nullptr || m_jobs.IsBusy())
        return;
    const int target = list->drag.dropTargetIndex;
    const int count = m_session.Current().locations.GetCount();
    if (target < 0 || target >= count || target >= list->cells.size() || list->cells[target] == nullptr)
        return;
    auto paths = list->cells[target]->droppedFiles;
    SortDroppedPaths(paths);
    // An early count before any file is opened, as an accepted file gives at least one record.
    // With 128 slots and a drop on index 126, three files make 129 and are refused here.
    if (paths.size() + target > count)
        return WarnTooFewTargets();
    std::vector<std::unique_ptr<BROWSER_DATA>> records;
    for (const auto& path : paths)
        if (!ReadDroppedPath(path, paths.size() != 1, records))
            return;
    // Counted again because stereo files can double the number. Two of them on index 126 of 128
    // pass the first test (128), but with both channels imported they make four records and 130.
    if (static_cast<int>(records.size()) + target > count)
        return WarnTooFewTargets();
    // These pointers borrow from records, which must stay alive until PlaceRecords returns.
    std::vector<const BROWSER_DATA*> placed;
    for (const auto& record : records)
        placed.push_back(record.get());
    PlaceRecords(placed, target);
}

void ManagerFileImport::WarnNotNamModel(const juce::String& path)
{
    m_session.Present(app::UiPrompts::Icon::Warning, "Corvane", Quoted(path, " does not contain a NAM A2 model."));
}

void ManagerFileImport::WarnTooFewTargets()
{
    m_session.Warn(m_session.Translated(57));
}

void ManagerFileImport::HandleBrowserDrop(const paramctrl::KvBrowserList* browser)
{
    const auto* list = m_session.list;
    // The drag must have started in a cell of this browser's own list; a drag from elsewhere, such
    // as a slot of the device list, is ignored.
    const auto* sourceCell = dynamic_cast<ScrollableListCell*>(list->drag.dragSource.getComponent());
    if (browser == nullptr || sourceCell == nullptr || sourceCell->FindList() != browser->list.get())
        return;
    const int target = list->drag.dropTargetIndex;
    const int count = m_session.Current().locations.GetCount();
    const auto& shown = browser->ShownEntries();
    std::vector<const BROWSER_DATA*> records;
    // The selection holds row numbers while the entries are a separate list, so a row beyond the
    // entries now shown is skipped rather than used as an index.
    for (const int row : browser->list->GetSelectedIndices())
        if (row >= 0 && row < static_cast<int>(shown.size()))
            records.push_back(shown[(size_t) row]);
    if (target < 0 || records.empty())
        return;
    // Since records is not empty here, this also turns away a target at or past the end: one
    // record on index 128 of 128 makes 129.
    if (static_cast<int>(records.size()) + target > count)
        return WarnTooFewTargets();
    PlaceRecords(records, target);
}

void ManagerFileImport::PlaceRecords(const std::vector<const BROWSER_DATA*>& records, int target)
{
    m_session.list->SetCellSelected(-1, false, false, true);
    // Each record keeps its own slot even when an earlier one fails. Three records dropped on
    // index 10, the second unusable, fill 10 and 12 and leave 11 as it was, unselected.
    for (int k = 0; k < static_cast<int>(records.size()); ++k)
        if (PlaceFileInLocation(*records[(size_t) k], target + k))
            m_session.list->SetCellSelected(target + k, true, false, true);
    if (m_session.list->isShowing())
        m_session.list->grabKeyboardFocus();
}

bool ManagerFileImport::ReadDroppedPath(const juce::String& path, bool several,
                                        std::vector<std::unique_ptr<BROWSER_DATA>>& records)
{
    const auto file = juce::File::createFileWithoutCheckingPath(path);
    const auto refuse = [this](const juce::String& text) {
        m_session.Warn(text);
        return false;
    };
    const auto unsupported = m_session.Translated(67);
    // The File above was built without checking its path, so the path is tested here: an empty or
    // relative one, a folder or a missing file ends in the general message.
    if (path.isEmpty() || !juce::File::isAbsolutePath(path) || !file.existsAsFile())
        return refuse(unsupported);
    const auto extension = file.getFileExtension().toLowerCase();
    const auto displayName = file.getFileNameWithoutExtension();
    const bool cabTab = m_session.IsCabTab();
    if (m_session.currentTab == 3 && extension == ".nam")
    {
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        LUM_NAM::ResetNamModel(*model);
        // Starts at 1 so that a file turned away before the reader runs, for not being plain or
        // for its size, still reports a refusal code.
        juce::uint32 code = 1;
        if (!app::IsPlainFile(file) || file.getSize() > filebrowser::kMaxNamFileBytes
            || !LUM_NAM::ReadNamA2Model(file.loadFileAsString(), *model, &code))
            return refuse(LUM_NAM::ReportNamRefusal(file, code, Quoted(path, " does not contain a valid NAM model.")));
        // The model is parsed only to prove that it reads and to get its name; a blank name gives
        // way to the file's name. The record keeps the path, and the slot's bytes are made from
        // the file later.
        const auto name = LUM_NAM::NamTextToString(model->metadata.name).trim();
        records.push_back(MakeFileRecord(path, name.isNotEmpty() ? name : displayName, BrowserKindNam));
        return true;
    }
    if (cabTab && extension == ".ir")
    {
        auto record = MakeFileRecord(path, displayName, BrowserKindNone);
        // The load must come first, because the kind is worked out from the loaded bytes. The kind
        // set here later selects the branch in ConvertFileToLocationData.
        if (!LoadWholeFile(file, record->data) || (record->kind = IrFileKind(record->data)) == 0)
            return refuse(Quoted(path, " is not a valid IR file."));
        records.push_back(std::move(record));
        return true;
    }
    if (cabTab && extension == ".wav")
    {
        const int channels = WavChannels(file);
        if (channels == 1)
            records.push_back(MakeFileRecord(path, displayName, BrowserKindMonoWav));
        else if (channels == 2)
        {
            // Setting 2 takes the right channel only, 3 takes both and any other value the left
            // only; without settings both are taken. With 3, "Room.wav" becomes "Room (L)" and
            // "Room (R)", in two neighbouring slots.
            const int format = m_session.links.settings != nullptr ? m_session.links.settings->m_wavImportFormat : 3;
            if (format != 2)
                records.push_back(MakeFileRecord(path, displayName + " (L)", BrowserKindWavLeft));
            if (format == 2 || format == 3)
                records.push_back(MakeFileRecord(path, displayName + " (R)", BrowserKindWavRight));
        }
        else
            return refuse(Quoted(path, " is not a mono or stereo WAV file."));
        return true;
    }
    // Everything else is treated as SysEx. The kind comes from the tab, not from the bytes, so
    // CheckFileForTab has to confirm the content before the record is kept. The name stays empty
    // because PlaceFileInLocation reads it from the content.
    auto record = MakeFileRecord(path, {}, kTabSysExKinds[m_session.currentTab]);
    if (!LoadWholeFile(file, record->data))
        return refuse(unsupported);
    if (!CheckFileForTab(path, record->data, several))
        return false;
    records.push_back(std::move(record));
    return true;
}

bool ManagerFileImport::CheckFileForTab(const juce::String& path, const juce::MemoryBlock& data, bool several)
{
    const auto model = m_session.ModelId(16);
    const auto check = manager::CheckFileForTab(m_session.currentTab, path, data, several, model);
    // The scan for damage runs only on files the tab would accept, so a file of the wrong kind is
    // told about its kind rather than its damage.
    if (check.accepted && path.endsWithIgnoreCase(".syx"))
    {
        // Every message is checked before the file takes a slot that a SAVE would send.
        const auto damaged = comm::FindDamagedMessage(static_cast<const uint8_t*>(data.getData()), data.getSize());
        if (!damaged.Found())
            return true;
        m_session.Warn(Quoted(path, ": ") + comm::DamagedFileText(damaged));
        return false;
    }
    if (check.accepted)
        return true;
    switch (check.fixed)
    {
        case FixedRefusal::BundleFile:
            m_session.Warn(
                "You are importing one or more Preset Bundles.\n\nTo import Preset Bundles, please use \"Import "
                "Preset\" from the editor's Preset menu.");
            return false;
        case FixedRefusal::LumenOnStandardTab:
            m_session.Warn("Lumen(tm) IR files can not be loaded into the standard resolution User Cab bank.");
            return false;
        case FixedRefusal::StandardOnLumenTab:
            m_session.Warn("Standard resolution IR files can not be loaded into the Lumen(tm) Cab bank.");
            return false;
        // No fixed text applies, so the refusal is worded from the language table below.
        case FixedRefusal::None: break;
    }
    if (check.messageId == 31)
    {
        juce::String modelName;
        // Message 31 has a placeholder for the model. A model without a known name is shown by
        // number, so 7 would read "Device Id 7".
        if (!comm::LookUpDeviceModelName(check.fileModel, modelName))
            modelName = "Device Id " + juce::String(check.fileModel);
        m_session.Warn(m_session.Translated(31).replace("<LUMMODEL>", modelName));
    }
    else
        m_session.Warn(m_session.Translated(static_cast<juce::uint32>(check.messageId > 0 ? check.messageId : 67)));
    return false;
}

// The record's content becomes the slot's, named from the content; the slot is pending until SAVE.
bool ManagerFileImport::PlaceFileInLocation(const BROWSER_DATA& record, int index)
{
    auto& state = m_session.Current();
    juce::MemoryBlock out;
    ConvertFileToLocationData(record, out);
    // The converter's answer is not consulted: it is also false when bytes are passed on
    // unchanged, as for a NAM ".syx". Only an empty out means there is nothing to place, and
    // returning here keeps the slot's old content.
    if (out.isEmpty() || index < 0 || index >= state.locations.GetCount())
        return false;
    juce::String name;
    if (m_session.IsCabTab())
    {
        if (out.getSize() >= 32)
            ir::GetCabIrName(static_cast<const uint32_t*>(out.getData()), name);
    }
    else if (m_session.currentTab == 0)
    {
        effects::presets::PresetTranslatorNexo reader({});
        if (reader.LoadSysEx(out, m_session.ModelId(16)))
            reader.ReadPresetName(name);
    }
    else
        LUM_NAM::GetNamModelNameFromSyx(out, name);
    // Nothing of the slot is touched before this point, so conversion and name reading are
    // finished when the old content goes.
    state.locations.ClearLocation(index);
    auto* location = state.locations.Get(index);
    location->name = name.trim();
    location->data = out;
    // Only LOCATION_CHANGED is set, not LOCATION_NAME_CHANGED: the name came from the content
    // itself, so SAVE has no separate rename to send.
    location->flags = managerjobs::LOCATION_CHANGED;
    m_cells.ShowLocation(index);
    return true;
}

bool ManagerFileImport::ConvertFileToLocationData(const BROWSER_DATA& record, juce::MemoryBlock& out)
{
    const auto deviceModel = m_session.ModelId(16);
    switch (record.kind)
    {
        case BrowserKindPresetSyx:
        case BrowserKindCabSyx:
        case BrowserKindLumenCabSyx:
        {
            // The bytes are classified again instead of relying on the record's kind, since
            // browser rows reach this point without passing CheckFileForTab.
            const auto kind =
                comm::ClassifySysExFile(static_cast<const uint8_t*>(record.data.getData()), record.data.getSize());
            if (kind == comm::SYX_CAB && m_session.IsCabTab())
                return ConvertIrFile(record, out);
            if (kind != comm::SYX_PRESET || m_session.currentTab != 0)
                return false;
            const auto fileModel = SysExFileModel(record.data);
            if (fileModel == deviceModel || !filebrowser::PresetModelAccepted(deviceModel, fileModel))
            {
                // A preset already made for this device's model needs no translation. The false
                // here says that nothing was converted, not that out is empty.
                out = record.data;
                return false;
            }
            effects::presets::PresetTranslatorNexo translator({});
            if (!translator.LoadSysEx(record.data, fileModel) || !translator.TranslateToModel(deviceModel)
                || !translator.WriteSysEx(out))
            {
                // A translation that stops partway may have left bytes in out; emptying it makes
                // PlaceFileInLocation leave the slot alone.
                out.reset();
                m_session.Warn("Unable to import "
                               + Quoted(record.path, ".\nThe preset could not be converted for this model."));
            }
            return true;
        }
        case BrowserKindIr:
        case BrowserKindLumenIr:
        case BrowserKindMonoWav:
        case BrowserKindWavLeft:
        case BrowserKindWavRight: return m_session.IsCabTab() && ConvertIrFile(record, out);
        case BrowserKindNam:
        {
            if (m_session.currentTab != 3)
                return false;
            juce::uint32 code = 0;
            // The file is read afresh from its path, so one that was moved or changed since it was
            // listed or dropped is caught here with its own message.
            if (LUM_NAM::LoadNamModelForSlot(juce::File::createFileWithoutCheckingPath(record.path),
                                             LUM_NAM::kNamSlotBank, deviceModel, out, &code))
                return true;
            out.reset();
            WarnNotNamModel(record.path);
            return false;
        }
        case BrowserKindNamSyx: out = record.data; return false;
        default: return false;
    }
}

// An impulse response converted into the image a cab slot holds. A file that does not convert is refused and
// leaves out empty, so that no slot is overwritten with an empty image.
bool ManagerFileImport::ConvertIrFile(const BROWSER_DATA& record, juce::MemoryBlock& out)
{
    const bool lumen = m_session.currentTab == 2;
    int mode = m_session.links.settings != nullptr ? m_session.links.settings->m_irProcessingMode : ir::IR_MODE_NONE;
    int format =
        m_session.links.settings != nullptr ? m_session.links.settings->m_irOutputFormat : ir::CAB_TYPE_STANDARD;
    if (lumen)
    {
        // On the Lumen tab minimum phase is replaced by trimming while other modes stand, and the
        // output format setting is overridden. On the standard tab both settings are used as they
        // are.
        mode = mode == ir::IR_MODE_MINIMUM_PHASE ? ir::IR_MODE_TRIM : mode;
        format = ir::CAB_TYPE_LUMEN;
    }
    if (m_resampler == nullptr)
        m_resampler = std::make_unique<ir::IrResampler>(device::CaptureKeyOf(m_session.links.device));
    ir::IR_IMPORT import;
    import.Path = record.path;
    // The SysEx and ".ir" branches work from record.data, which must be loaded already; the WAV
    // branch opens the path.
    switch (record.kind)
    {
        case BrowserKindCabSyx:
        case BrowserKindLumenCabSyx:
            import.Source = ir::IR_SOURCE_SYSEX;
            m_resampler->ImportCabSysex(record.data, import);
            break;
        case BrowserKindIr:
        case BrowserKindLumenIr:
            import.Source = ir::IR_SOURCE_IR_FILE;
            import.IsCapture = ir::ImportIrFile(record.data, import, m_resampler->Key());
            break;
        default:
            import.Source = ir::IR_SOURCE_WAV;
            // Mono files and left halves both use channel 1, right halves channel 2. The name is
            // set after the read, so the record's name, with its "(L)" or "(R)", is the one that
            // stands.
            m_resampler->ReadWavIr(juce::File::createFileWithoutCheckingPath(record.path), import);
            import.Channel = record.kind == BrowserKindWavRight ? 2 : 1;
            import.Name = record.name;
            break;
    }
    juce::MemoryBlock image;
    // An import with the status IR_STATUS_VELVET_RAW goes on to conversion even when Ok is false.
    // The result is built in a local image and reaches out only on success, which keeps out empty
    // for a refused file.
    if ((import.Ok || import.Status == ir::IR_STATUS_VELVET_RAW)
        && m_resampler->ConvertIrToCabSysex(&import, mode, format, image) && !image.isEmpty())
    {
        out.append(image.getData(), image.getSize());
        return true;
    }
    const auto reason = m_resampler->LastError();
    m_session.Warn(Quoted(record.path, " is not a valid IR file.")
                   + (reason.isNotEmpty() ? "\n\n" + reason : juce::String()));
    return false;
}

// Import...: one ".syx" file chosen from the last import folder goes into the selected slot.
void ManagerFileImport::ImportFiles()
{
    const auto selected = m_session.SelectedLocations();
    if (!selected.isEmpty() && m_session.links.prompts != nullptr && !m_jobs.IsBusy())
    {
        const auto title = m_session.currentTab == 0 ? m_session.Translated(22)
                           : m_session.IsCabTab()    ? m_session.Translated(24)
                                                     : m_session.Translated(25);
        // The documents folder serves until a remembered folder exists. That path is tested for
        // being absolute before a File is built from it, as juce::File expects an absolute path.
        juce::File start = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
        if (m_session.links.settings != nullptr && juce::File::isAbsolutePath(m_session.links.settings->m_mruDirImport)
            && juce::File(m_session.links.settings->m_mruDirImport).isDirectory())
            start = juce::File(m_session.links.settings->m_mruDirImport);
        juce::File chosen;
        if (m_session.links.prompts->ChooseFile(app::UiPrompts::ChooserMode::OpenFile, title, start, "*.syx", chosen))
        {
            // The folder is remembered as soon as a file is chosen, even if that file is then
            // refused.
            if (m_session.links.settings != nullptr)
                m_session.links.settings->m_mruDirImport = chosen.getParentDirectory().getFullPathName();
            auto record = MakeFileRecord(chosen.getFullPathName(), {}, kTabSysExKinds[m_session.currentTab]);
            // With several slots selected, only the first receives the file.
            if (LoadWholeFile(chosen, record->data) && CheckFileForTab(record->path, record->data, false))
                PlaceFileInLocation(*record, selected.getFirst());
        }
    }
    // Reached on every path, including a cancelled chooser, so the keys return to the list.
    if (m_session.list != nullptr && m_session.list->isShowing())
        m_session.list->grabKeyboardFocus();
}
}

/*
 * Drives one cab slot's name field: it shows the name and resolution, steps on wheel and keys, and
 * moves cabs in and out. A dropped file and the menu's import both end in ImportCabFile, which
 * reads the file, picks the import path, checks the bank against it, converts, and only then hands
 * the image to the device. Export runs in two halves: StartExport registers as change listener and
 * asks the device, then the change callback saves the result once the end status appears. The bank
 * and slot fields are shared by all of this, and a negative bank means no bank is set.
 */
#include "paramctrl/widgets/CabNameLabel.h"
#include "app/GlobalConfiguration.h"
#include "controls/LabelPropsApply.h"
#include "device/KvDeviceManager.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/IrResampler.h"
#include "paramctrl/widgets/CabImportRules.h"
#include "skin/DrawDashedRectangle.h"

namespace paramctrl
{
namespace
{
// The callback saves the cab only at this operation status; at every other value it keeps waiting.
constexpr juce::uint32 kExportEndStatus = 84;
const juce::Colour kStandardColour { 0xFF008000 };
const juce::Colour kHighResolutionColour { 0xFF9361E6 };

// Ids start at 1 because JUCE keeps menu id 0 for a menu closed without a choice.
enum CabMenuItem
{
    ImportItem = 1,
    ExportItem = 2
};

// The folder part of a path with its trailing separator.
juce::String FolderWithSeparator(const juce::File& file)
{
    return file.getParentDirectory().getFullPathName() + juce::File::getSeparatorString();
}
}

// Nothing passed in is owned. The device and configuration may be null, so new code must test them
// as the existing methods do, while the prompts are held by reference and must outlive the label.
CabNameLabel::CabNameLabel(device::KvDeviceManager* deviceManager, app::GlobalConfiguration* configuration,
                           app::UiPrompts& prompts)
    : m_device(deviceManager), m_configuration(configuration), m_prompts(prompts)
{
}

CabNameLabel::~CabNameLabel()
{
    // The device can outlive the label, so a pending export must not leave a dead listener
    // registered with it.
    StopListening();
}

bool CabNameLabel::IsUsable() const
{
    // The walk starts at the label itself, so a disabled parent at any level blocks stepping and
    // the menu too.
    for (const auto* c = static_cast<const juce::Component*>(this); c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}

void CabNameLabel::Alert(const juce::String& text)
{
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", text, this);
}

void CabNameLabel::ShowSlotLocation(int newBank, int newSlot)
{
    // A negative argument keeps the current value: at bank 2, slot 0, a call with (-1, 3) moves to
    // bank 2, slot 3.
    if (newBank >= 0)
        bank = newBank;
    if (newSlot >= 0)
        slot = newSlot;
    Refresh();
}

void CabNameLabel::Refresh()
{
    juce::String name;
    juce::uint32 type = 255;
    if (m_device == nullptr || bank < 0 || !m_device->GetCabBankInfo((juce::uint32) bank, slot, name, type))
        return;
    // Type 0 gets the standard colour and any other type the high-resolution one. The tooltip is
    // rewritten each time, so a standard cab clears the text left by a Velvet or Lumen one.
    setColour(juce::Label::textColourId, type == 0 ? kStandardColour : kHighResolutionColour);
    setText(name.trim(), juce::dontSendNotification);
    setTooltip(type == 2 ? "Lumen (tm)" : (type == 1 ? "Velvet (tm)" : ""));
}

void CabNameLabel::ImportCabFile(const juce::File& file)
{
    // Without a configuration both the processing mode and the output format fall back to 1.
    const int mode = m_configuration != nullptr ? m_configuration->m_irProcessingMode : 1;
    const int format = m_configuration != nullptr ? m_configuration->m_irOutputFormat : 1;
    // The test for a negative bank must come before the cast, which would turn -1 into a huge
    // unsigned bank number.
    if (m_device == nullptr || bank < 0 || !m_device->IsUserCabBank((juce::uint32) bank))
        return Alert("To import a Cab IR, please select a User or Scratchpad bank.");

    // The importer's tables are large and a drop is rare: each import makes its own and lets it go after.
    auto importer = std::make_unique<ir::IrResampler>(m_device->GetCaptureKey());
    importer->paths.add(file.getFullPathName());
    auto* record = importer->records.add(new ir::IR_IMPORT());
    juce::String refusal;
    if (!ReadCabImportFile(*importer, file, *record, refusal))
        return Alert(refusal);

    CabImportTarget target;
    target.lumenBank = m_device->IsLumenBank((juce::uint32) bank);
    target.scratchpadBank = m_device->IsScratchpadBank((juce::uint32) bank);
    target.firmware17 = m_device->Features().SupportsFw17A();
    target.secondaryParamId = secondaryParamId;
    const bool lumen = ChooseCabImportPath(*record, target) == CabImportPath::lumen;

    // The chosen path decides which banks qualify: a Lumen import asks for the Lumen banks only,
    // any other for the rest. A user bank that passed the first check can therefore still be
    // refused here.
    juce::Array<juce::uint32> banks;
    m_device->GetCabBanks(!lumen, lumen, true, banks);
    if (!banks.contains((juce::uint32) bank))
        return Alert(lumen ? "Unable to import.\nPlease select a Lumen User or Scratchpad bank when importing a "
                             "Lumen IR."
                           : "Unable to import.\nPlease select a non-Lumen bank when importing a standard "
                             "resolution or Velvet IR.");
    // A Lumen import replaces minimum phase by trimming and ignores the configured output format.
    // Other processing modes pass through unchanged, as do both settings on the standard path.
    const int conversionMode = lumen && mode == ir::IR_MODE_MINIMUM_PHASE ? ir::IR_MODE_TRIM : mode;
    const int outputFormat = lumen ? ir::CAB_TYPE_LUMEN : format;

    juce::MemoryBlock image;
    // A raw Velvet record is convertible even when Ok is not set, so its status is tested as well.
    // The conversion runs only for an accepted record, and the image reaches the device only if it
    // succeeds.
    if ((record->Ok || record->Status == ir::IR_STATUS_VELVET_RAW)
        && importer->ConvertIrToCabSysex(record, conversionMode, outputFormat, image))
    {
        m_device->ImportUserCab((juce::uint32) bank, slot, image);
        return;
    }
    Alert("Unable to import.\nNot a valid Cab IR file.");
}

void CabNameLabel::mouseDown(const juce::MouseEvent& e)
{
    if (IsUsable() && e.mods.isPopupMenu())
    {
        // Both entries are greyed out together: export, too, is offered only for a bank the device
        // reports as writable.
        const bool writable = m_device != nullptr && bank >= 0 && m_device->IsWritableCabBank((juce::uint32) bank);
        juce::PopupMenu menu;
        menu.addItem(ImportItem, "Import Cab...", writable);
        menu.addItem(ExportItem, "Export Cab...", writable);
        const int choice = m_prompts.ShowMenu(menu, this);
        if (choice == ImportItem)
            ChooseImportFile();
        else if (choice == ExportItem)
            StartExport();
    }
    // The base class gets the press in every case, after the menu has been dealt with, and also
    // when the label is disabled.
    LUMLabelComponent::mouseDown(e);
}

void CabNameLabel::ChooseImportFile()
{
    juce::String start;
    if (m_configuration != nullptr)
    {
        start = m_configuration->m_mruDirImport;
        app::EnsureExistingFolder(start);
    }
    juce::File chosen;
    if (!m_prompts.ChooseFile(app::UiPrompts::ChooserMode::OpenFile, "Import User Cab", juce::File(start), "*.syx",
                              chosen))
        return;
    // The folder is remembered before the import is tried, so a file that is then refused still
    // sets where the next chooser starts.
    if (m_configuration != nullptr)
        m_configuration->m_mruDirImport = FolderWithSeparator(chosen);
    ImportCabFile(chosen);
}

void CabNameLabel::StartExport()
{
    if (m_device == nullptr)
        return;
    // Registering comes before the request, so the end status cannot be reported before anyone
    // listens. The flag lets a second export reuse a registration still waiting from the first.
    if (!listening)
        m_device->addChangeListener(this);
    listening = true;
    // When the device does not start the export no end status is due, so the registration is taken
    // back at once.
    if (!m_device->ExportUserCab((juce::uint32) bank, slot))
        StopListening();
}

void CabNameLabel::StopListening()
{
    // The flag makes repeated calls harmless, which matters as the destructor, a failed start and
    // the save all come through here.
    if (listening && m_device != nullptr)
        m_device->removeChangeListener(this);
    listening = false;
}

void CabNameLabel::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_device == nullptr || source != m_device)
        return;
    if (m_device->Operations().CurrentStatus(nullptr, nullptr) == kExportEndStatus)
        SaveExportedCab();
}

void CabNameLabel::SaveExportedCab()
{
    juce::String folder;
    if (m_configuration != nullptr)
    {
        folder = m_configuration->m_mruDirectory;
        app::EnsureExistingFolder(folder);
    }
    // Listening ends before the chooser opens, so a further change message cannot start a second
    // save for the same export.
    StopListening();
    // This is the function's own copy, so the bytes written are those present now, whatever the
    // device receives while the chooser is open.
    const auto bytes = m_device->GetLastCabImage();
    juce::String name;
    juce::MemoryBlock words;
    // The name is read only from a parsed image of at least 32 bytes, which is eight 32-bit words.
    // Otherwise the name stays empty; that affects just the proposed file name, and the bytes can
    // still be saved.
    if (ir::ParseCabSysex(static_cast<const uint8_t*>(bytes.getData()), bytes.getSize(), words)
        && words.getSize() >= 32)
        ir::GetCabIrName(static_cast<const juce::uint32*>(words.getData()), name);
    juce::File chosen;
    const auto proposal = ProposedCabExportFile(juce::File(folder), name);
    if (!m_prompts.ChooseFile(app::UiPrompts::ChooserMode::SaveFile, "Export Cab", proposal, "*.syx", chosen))
        return;
    if (m_configuration != nullptr)
        m_configuration->m_mruDirectory = FolderWithSeparator(chosen);
    const auto error = WriteCabExport(WithSyxExtension(chosen), bytes);
    if (error.isNotEmpty())
        Alert(error);
}

void CabNameLabel::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (IsUsable())
        if (const auto code = stepping.WheelStepCode(wheel.deltaY, e.mods, e.eventTime.toMilliseconds());
            code != EditCancelled)
            PostChangeOf(code);
    // The wheel event also goes on to the nearest enabled ancestor, whether or not it caused a
    // step here, with its position converted to that component's coordinates.
    for (auto* parent = getParentComponent(); parent != nullptr; parent = parent->getParentComponent())
        if (parent->isEnabled())
        {
            parent->mouseWheelMove(e.getEventRelativeTo(parent), wheel);
            break;
        }
}

void CabNameLabel::paint(juce::Graphics& g)
{
    LUMLabelComponent::paint(g);
    if (dragOver)
        skin::DrawDashedRectangle(g, { 1, 1, juce::jmax(getWidth() - 2, 0), juce::jmax(getHeight() - 2, 0) },
                                  dropOutlineColour, 0.5f);
}

bool CabNameLabel::keyPressed(const juce::KeyPress& key)
{
    if (!IsUsable())
        return false;
    const int keyCode = key.getKeyCode();
    const bool command = key.getModifiers().isCommandDown();
    if (keyCode == juce::KeyPress::upKey || keyCode == juce::KeyPress::rightKey)
        PostChangeOf(command ? StepUpAlternate : StepUp);
    else if (keyCode == juce::KeyPress::downKey || keyCode == juce::KeyPress::leftKey)
        PostChangeOf(command ? StepDownAlternate : StepDown);
    else
        return false;
    return true;
}

void CabNameLabel::focusGained(FocusChangeType cause)
{
    // Focus given by code, such as a grabKeyboardFocus call, posts nothing; only a click or the
    // Tab key counts as activation.
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        PostChangeOf(Activated);
    LUMLabelComponent::focusGained(cause);
}

bool CabNameLabel::isInterestedInFileDrag(const juce::StringArray& files)
{
    return files.size() == 1;
}

void CabNameLabel::fileDragEnter(const juce::StringArray&, int, int)
{
    dragOver = true;
    repaint();
}

void CabNameLabel::fileDragMove(const juce::StringArray&, int, int) {}

void CabNameLabel::fileDragExit(const juce::StringArray&)
{
    dragOver = false;
    repaint();
}

void CabNameLabel::filesDropped(const juce::StringArray& files, int, int)
{
    if (files.size() != 1)
        return;
    ImportCabFile(juce::File(files[0]));
    // JUCE sends no fileDragExit after a drop, so the outline has to be cleared here.
    dragOver = false;
    repaint();
}

std::unique_ptr<CabNameLabel> CreateCabNameLabel(const controls::LabelProps& record,
                                                 device::KvDeviceManager* deviceManager,
                                                 app::GlobalConfiguration* configuration, app::UiPrompts& prompts)
{
    if (!record.valid)
        return nullptr;
    auto label = std::make_unique<CabNameLabel>(deviceManager, configuration, prompts);
    controls::ApplyLabelProps(*label, record);
    label->setWantsKeyboardFocus(true);
    label->notifyOnClick = true;
    label->notifySynchronously = false;
    return label;
}
}

/*
 * Connects the skin's buttons to the window's actions and runs the device and port menus. A choice
 * in the device menu resets the ports, finds the device object that takes the model and then
 * selects the model's two ports; a choice in a port menu goes straight to SelectPort. SelectPort
 * is thus the common end of both paths, and it touches the engine's ports only while the window
 * manages them.
 */
#include "app/Launcher.h"
#include "app/UiPrompts.h"
#include "comm/engine/MidiProcessing.h"
#include "online/UpdateSite.h"
#include "transfer/HelpLinks.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunSettings.h"
#include "transfer/pkDevice.h"
#include "transfer/pkMenuHeading.h"

namespace transfer
{
namespace
{
// Serves both as menu text and as the stored port name that means no port, so ShowPortMenu can
// tick it by comparing names.
const char* const kNoPort = "<< none >>";
// The entry with this model number is kept out of both groups of the device menu and is added at
// the very end, in send mode only.
constexpr int kLastModel = 255;
}

void PakrunDialog::WireButtons()
{
    // Names for which the skin gives no button are passed over, so a skin may leave controls out.
    const auto wire = [this](const char* name, std::function<void()> action) {
        if (auto* button = m_widgets.Get<juce::Button>(name))
            button->onClick = std::move(action);
    };
    wire("btnTabSend", [this] { SetSendMode(true); });
    wire("btnTabRecv", [this] { SetSendMode(false); });
    wire("ddDevice", [this] { ShowDeviceMenu(); });
    wire("ddInput", [this] { ShowPortMenu(true); });
    wire("ddOutput", [this] { ShowPortMenu(false); });
    wire("btnBrowse", [this] { Browse(); });
    wire("btnShowFile", [this] { ShowFolder(); });
    wire("btnBegin", [this] { StartTransfer(); });
    wire("btnCancel", [this] { CancelTransfer(); });
    wire("btnCopyright", [this] { ShowReleaseNotes(); });
    wire("updateNotice", [this] { m_firmware.ClickUpdateNotice(); });
    WireHelpLinks();
}

void PakrunDialog::WireHelpLinks()
{
    // Each link keeps the address worked out here, so a later change of the site setting reaches
    // the links only when they are wired again.
    const auto site =
        m_links.siteSettings != nullptr ? m_links.siteSettings->getValue(online::kUpdateSiteKey) : juce::String();
    for (const auto& help : HelpLinks())
        if (auto* link = m_widgets.Get<juce::Button>(help.widget))
        {
            juce::String why;
            const auto address = HelpLinkAddress(help, site, why);
            // Without the maker's site the link has no page: it stays dimmed and says why.
            const bool usable = address.isNotEmpty() && app::IsLaunchableUrl(address);
            link->setEnabled(usable);
            link->setTooltip(usable ? "Opens " + address + " in your web browser." : why);
            link->onClick = [this, address] { OpenUrl(address); };
        }
}

bool PakrunDialog::OpenUrl(const juce::String& address) const
{
    return m_links.launcher != nullptr && m_links.launcher->OpenUrl(address);
}

bool PakrunDialog::OpenFolder(const juce::File& folder) const
{
    return m_links.launcher != nullptr && m_links.launcher->OpenFile(folder);
}

// The entries are copied, but the device objects are only pointed to and must stay alive as long
// as the table is in use.
void PakrunDialog::SetModelTable(const juce::Array<DeviceModelEntry>& models, const std::vector<pkDevice*>& devices)
{
    m_modelTable = models;
    m_devices = devices;
}

// Item ids are the model numbers themselves, which is why model 0 is left out: a result of 0 means
// the menu was dismissed. With no device, ticked is -1 and matches no listed model.
void PakrunDialog::ShowDeviceMenu()
{
    const int ticked = m_state.device != nullptr ? m_state.deviceEntry.model : -1;
    juce::PopupMenu menu;
    int lastEntry = -1;
    bool headingShown = false;
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < m_modelTable.size(); ++i)
        {
            const auto& entry = m_modelTable.getReference(i);
            // Pass 0 lets through the entries whose legacy is 0, pass 1 the others, so the legacy
            // models follow under their heading whatever their order in the table.
            if (entry.model == 0 || (entry.legacy != 0) != (pass == 1))
                continue;
            if (entry.model == kLastModel)
            {
                if (m_state.sendMode)
                    lastEntry = i;
                continue;
            }
            if (pass == 1 && !headingShown)
            {
                if (menu.getNumItems() > 0)
                    menu.addSeparator();
                menu.addCustomItem(-2, std::make_unique<pkMenuHeading>("LEGACY"), nullptr);
                headingShown = true;
            }
            menu.addItem(entry.model, entry.name, true, entry.model == ticked);
        }
    if (lastEntry >= 0)
    {
        menu.addSeparator();
        menu.addItem(kLastModel, m_modelTable.getReference(lastEntry).name, true, ticked == kLastModel);
    }
    jassert(m_links.prompts != nullptr);
    const int chosen = m_links.prompts->ShowMenu(menu, m_widgets.Find("ddDevice"));
    if (chosen <= 0)
        return;
    // Done only after a real choice, so dismissing the menu leaves the ports and the device as
    // they were.
    ResetPorts(true);
    for (const auto& entry : m_modelTable)
        if (entry.model == chosen)
        {
            ChooseModel(entry);
            // Command held: the model's firmware offer is shown again, even when not newer.
            if (juce::ModifierKeys::currentModifiers.isCommandDown())
            {
                m_firmware.ForceOffer(entry.model);
            }
            break;
        }
}

// The first device object that supports the model wins, so the order of m_devices matters. When
// none does, the model is still selected, with a null device.
void PakrunDialog::ChooseModel(const DeviceModelEntry& entry)
{
    pkDevice* device = nullptr;
    for (auto* candidate : m_devices)
        if (candidate != nullptr && candidate->IsModelSupported(entry.model))
        {
            device = candidate;
            break;
        }
    SelectModel(entry, device);
    SelectPort(true, entry.inPortName);
    SelectPort(false, entry.outPortName);
}

void PakrunDialog::ShowPortMenu(bool input)
{
    auto* engine = m_links.engine;
    if (engine == nullptr)
        return;
    const auto& current = input ? m_inPortName : m_outPortName;
    juce::PopupMenu menu;
    menu.addItem(-1, kNoPort, true, current == kNoPort);
    menu.addSeparator();
    juce::Array<comm::MidiPortInfo> ports;
    input ? engine->GetInputPorts(ports) : engine->GetOutputPorts(ports);
    juce::String open;
    const bool isOpen = input ? engine->GetInputPortName(true, open) : engine->GetOutputPortName(true, open);
    // Ids are the index plus one, as 0 stands for a dismissed menu: the third port has id 3 and is
    // read back as ports[2]. The tick follows the port the engine has open, not the stored name.
    for (int i = 0; i < ports.size(); ++i)
        menu.addItem(i + 1, ports[i].displayName.isNotEmpty() ? ports[i].displayName : ports[i].name, true,
                     isOpen && open.isNotEmpty() && ports[i].name == open);
    jassert(m_links.prompts != nullptr);
    const int chosen = m_links.prompts->ShowMenu(menu, m_widgets.Find(input ? "ddInput" : "ddOutput"));
    if (chosen == 0)
        return;
    SelectPort(input, chosen < 0 ? juce::String(kNoPort) : ports[chosen - 1].name);
}

// The name is stored even without an engine or when the host manages the ports. Otherwise only the
// changed side is closed, and the device state is reset before reopening, since what was known
// came over the former connection.
void PakrunDialog::SelectPort(bool input, const juce::String& name)
{
    (input ? m_inPortName : m_outPortName) = name;
    auto* engine = m_links.engine;
    if (engine == nullptr || !m_state.managePorts)
        return;
    auto& ports = engine->GetPortManager();
    input ? ports.CloseInput() : ports.CloseOutput();
    ResetDeviceState();
    ReopenPorts();
}
}

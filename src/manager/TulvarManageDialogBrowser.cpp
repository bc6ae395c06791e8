/*
 * Puts a browser pane and a splitter bar into the area of the device list and connects the pane to
 * file scans, the file chooser and its popup menu. The build step places the bar, the pane and the
 * list together. From then on a shown tab reads its bar fraction from the settings and a moved bar
 * is written back through the same lookup. Scans are started with a list of paths, and their
 * results come in later through the scan dialog's change handler. Layout works from one kept
 * rectangle and the bar's present position, so the bar has to be moved first.
 */
#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "commands/MenuTables.h"
#include "controls/WidgetSkinReader.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "device/NexoDeviceManager.h"
#include "filebrowser/BrowserTrace.h"
#include "manager/TulvarManageDialog.h"

namespace manager
{
namespace
{
const juce::String kBrowserRowsDrag { "Browser Rows" };

// The fraction a tab's splitter setting holds: presets, both cab tabs and NAM models keep their own.
double* SplitterSetting(app::KvGlobalConfiguration* settings, int tab)
{
    if (settings == nullptr)
        return nullptr;
    if (tab == 0)
        return &settings->m_browserSplitterPreset;
    if (tab == 3)
        return &settings->m_browserSplitterNam;
    // Tabs 1 and 2 end up here and share one fraction, so moving the bar on one cab tab moves it
    // on the other as well.
    return &settings->m_browserSplitterCab;
}
}

// The splitter divides the device list's area; the browser takes the part left of it.
void TulvarManageDialog::BuildBrowserPane(const juce::XmlElement& section)
{
    // Taken before LayoutPanes narrows the list. Reading the list's bounds again later would lose
    // the part handed to the browser.
    m_listArea = m_list != nullptr ? m_list->getBounds() : juce::Rectangle<int>();
    m_skinListArea = m_listArea;
    const auto* widget = section.getChildByAttribute("name", "windowSplitter");
    m_splitter = controls::BuildWindowSplitterFromWidget(widget);
    if (m_splitter == nullptr)
        return;
    m_splitter->windowBounds = InDialog(m_splitter->windowBounds);
    m_splitter->setTopLeftPosition(m_splitter->windowBounds.getPosition());
    m_splitter->setName("windowSplitter");
    m_splitter->addChangeListener(this);
    // The map gets a plain pointer; m_splitter stays the owner.
    m_widgets["windowSplitter"] = m_splitter.get();
    addAndMakeVisible(*m_splitter);
    m_browserInset = { section.getIntAttribute("browserXOffset"), section.getIntAttribute("browserYOffset") };

    m_browser = std::make_unique<paramctrl::KvBrowserList>(m_links.skin);
    m_browser->setName("BrowserList");
    m_browser->listener = this;
    m_widgets["BrowserList"] = m_browser.get();
    // Its rows are dragged onto the device list's cells; the device list's own cells are not dropped on it.
    if (m_browser->list != nullptr)
    {
        m_browser->list->drag.dragEnabled = true;
        m_browser->list->options.multipleSelection = true;
        m_browser->list->drag.dragDescription = kBrowserRowsDrag;
        if (m_list != nullptr)
            m_list->drag.acceptedDragDescriptions.addIfNotAlreadyThere(kBrowserRowsDrag);
    }
    addAndMakeVisible(*m_browser);
    m_splitter->SetPosition(false, m_splitter->defaultPosition);
    LayoutPanes();
}

void TulvarManageDialog::LayoutPanes()
{
    if (m_splitter == nullptr)
        return;
    // With the area at x 10 and 900 wide, a bar at x 310 that is 6 wide and an x inset of 4, the
    // list starts at 316 and is 594 wide, while the browser starts at 14 and is 292 wide.
    const auto a = m_listArea;
    const int x = m_splitter->getRight();
    if (m_list != nullptr)
        m_list->setBounds(x, a.getY(), a.getRight() - x, a.getHeight());
    if (m_browser != nullptr)
        m_browser->setBounds(a.getX() + m_browserInset.x, a.getY() + m_browserInset.y,
                             m_splitter->getX() - a.getX() - 2 * m_browserInset.x,
                             a.getHeight() - 2 * m_browserInset.y);
}

// A stored fraction outside 0..1 (NaN included) leaves the bar where it is.
void TulvarManageDialog::PlaceSplitterForTab()
{
    if (m_splitter == nullptr)
        return;
    const auto* stored = SplitterSetting(m_links.settings, m_currentTab);
    if (stored != nullptr && *stored >= 0.0 && *stored <= 1.0)
        m_splitter->setTopLeftPosition(m_splitter->PositionForFraction(*stored));
    LayoutPanes();
    if (m_browser != nullptr)
    {
        // Browser lists are numbered like the tabs. Later scans and bank saves take their list
        // from this value, not from m_currentTab.
        m_browser->currentList = m_currentTab;
        m_browser->favouritesOnly = false;
        m_browser->SortList(filebrowser::BrowserSortNone);
        // Auditions belong to the tab they were asked on; a shown tab starts with Auto-Audition off.
        m_auditionPending = false;
        SetAutoAudition(false);
        // The stored index takes the setter's path so that a value out of range is limited,
        // written back and shown on the button.
        SetScratchpadIndex(m_links.settings != nullptr ? m_links.settings->m_browserScratchpad : 0);
        filebrowser::AnnounceBrowser("pane shows list " + juce::String(m_currentTab));
    }
}

// Keeps the bar's distance from the left end as a share of its free travel: in a range 600 wide, a
// bar 10 wide that sits 118 from the left stores 118 / 590 = 0.2.
void TulvarManageDialog::StoreSplitterFraction()
{
    auto* stored = SplitterSetting(m_links.settings, m_currentTab);
    if (m_splitter == nullptr || stored == nullptr)
        return;
    const auto travel = m_splitter->windowBounds.getWidth() - m_splitter->getWidth();
    // A range no wider than the bar leaves no travel; the old fraction is then kept instead of
    // dividing by zero.
    if (travel > 0)
        *stored = (m_splitter->getX() - m_splitter->windowBounds.getX()) / (double) travel;
}

void TulvarManageDialog::StartBrowserScan(const juce::StringArray& paths)
{
    if (m_links.scanDialog == nullptr || m_browser == nullptr)
        return;
    // Without a device the model number is 0, and without settings the scan goes into subfolders.
    const auto model = m_links.device != nullptr ? m_links.device->GetModelId() : juce::uint8(0);
    const bool recursive = m_links.settings == nullptr || m_links.settings->m_browserRecurseDirectories;
    m_links.scanDialog->StartScan(model, m_browser->currentList, paths, recursive, false);
}

void TulvarManageDialog::OpenBrowserFolder()
{
    StartBrowserScan({});
}

juce::File TulvarManageDialog::ChooserStart(juce::String app::KvGlobalConfiguration::*folder) const
{
    if (m_links.settings == nullptr)
        return {};
    auto& path = m_links.settings->*folder;
    app::EnsureExistingFolder(path);
    // juce::File expects an absolute path, so anything else becomes an empty File and the chooser
    // gets no starting folder.
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

// A bank file is split into its entries: the scan keeps bank files on.
void TulvarManageDialog::OpenBrowserFile()
{
    if (m_links.prompts == nullptr || m_browser == nullptr)
        return;
    juce::File chosen;
    if (m_links.prompts->ChooseFile(app::UiPrompts::ChooserMode::OpenFile, Translated(22, "Import Preset"),
                                    ChooserStart(&app::KvGlobalConfiguration::m_mruDirImport), "*.syx", chosen))
        StartBrowserScan({ chosen.getFullPathName() });
}

void TulvarManageDialog::HandleScanDialogChange()
{
    auto* dialog = m_links.scanDialog;
    if (dialog->GetScanState() != filebrowser::BrowserChooserDlg::ScanAccepted || m_browser == nullptr)
        return;
    // The choice made in the dialog becomes the recursion setting that the next StartBrowserScan
    // passes on.
    if (m_links.settings != nullptr)
        m_links.settings->m_browserRecurseDirectories = dialog->IsRecursive();
    m_browser->UpdateFromScan(dialog->TakeResults(), dialog->KeepsList());
    // A hidden component can not take the keyboard focus, so a scan that is accepted while the
    // dialog is hidden leaves the focus alone.
    if (isVisible())
        grabKeyboardFocus();
}

void TulvarManageDialog::ShowBrowserMenu()
{
    if (m_links.prompts == nullptr)
        return;
    juce::PopupMenu menu;
    menu.setLookAndFeel(m_popupLookAndFeel.get());
    const bool cabs = m_currentTab == 1 || m_currentTab == 2;
    controls::BuildMenuFromTable(&menu, cabs ? commands::CabBrowserMenuTable : commands::BrowserMenuTable,
                                 m_links.commandManager, {});
    // Command items run their command themselves.
    m_links.prompts->ShowMenu(menu, m_browserMenu.get());
}
}

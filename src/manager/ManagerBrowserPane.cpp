#include "app/KvGlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "commands/MenuTables.h"
#include "controls/WidgetSkinReader.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "device/NexoDeviceManager.h"
#include "filebrowser/BrowserTrace.h"
#include "manager/ManagerBrowserPane.h"
#include "manager/ManagerListStyle.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "filebrowser/BrowserChooserDlg.h"
#include "skin/SkinValues.h"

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
    return &settings->m_browserSplitterCab;
}

// What the empty browser tells the player to do on each tab; SAVE and CLOSE stand out in the skin's colour.
juce::String BrowserHelpText(int tab)
{
    juce::StringArray paragraphs;
    if (tab == 0)
        paragraphs = { "Drag and drop files or folders here, or use the Browser menu (above) to select and open preset "
                       "banks or folders.",
                       "Drag and drop presets from this browser panel into the preset memory slots (right).",
                       "You can also copy/paste, reorder, delete, alphabetize, and more.",
                       "Press SAVE to commit your changes or CLOSE to cancel." };
    else if (tab == 3)
        paragraphs = { "Drag and drop files or folders here, or use the Browser menu (above) to load NAM Captures into "
                       "this panel.",
                       "Drag and drop from this panel into the NAM memory slots (right).",
                       "You can also copy/paste, re-order, or delete entries in the memory slots.",
                       "Press SAVE to commit your changes to the hardware or CLOSE to cancel." };
    else
        paragraphs = { "Drag and drop files or folders here, or use the Browser menu (above) to load IRs into this "
                       "panel. Only those IRs that match the current tab (Standard/Velvet or Lumen) will be loaded.",
                       "Drag and drop IRs loaded here to into the \"User Cab\" memory slots (right).",
                       "You can also copy/paste, re-order, or delete IRs in the User Cab memory slots.",
                       "Press SAVE to commit your changes or CLOSE to cancel." };
    return paragraphs.joinIntoString("\n\n");
}
}

ManagerBrowserPane::ManagerBrowserPane(ManagerSession& session, ManagerFileImport& import)
    : m_session(session), m_import(import)
{
    if (m_session.links.scanDialog != nullptr)
        m_session.links.scanDialog->addChangeListener(this);
}

ManagerBrowserPane::~ManagerBrowserPane()
{
    if (m_session.links.scanDialog != nullptr)
        m_session.links.scanDialog->removeChangeListener(this);
}

void ManagerBrowserPane::Build(const juce::XmlElement& section, const ManagerSkinValues& values,
                               const paramctrl::CellIconSet& namIcons, juce::Point<int> dialogOrigin,
                               std::map<juce::String, juce::Component*>& widgets)
{
    m_listArea = m_session.list != nullptr ? m_session.list->getBounds() : juce::Rectangle<int>();
    m_skinListArea = m_listArea;
    const auto* widget = section.getChildByAttribute("name", "windowSplitter");
    m_splitter = controls::BuildWindowSplitterFromWidget(widget);
    if (m_splitter == nullptr)
        return;
    m_splitter->windowBounds = m_splitter->windowBounds + dialogOrigin;
    m_splitter->setTopLeftPosition(m_splitter->windowBounds.getPosition());
    m_splitter->setName("windowSplitter");
    m_splitter->OnChange([this](int code, int) { SplitterChanged(code); });
    widgets["windowSplitter"] = m_splitter.get();
    m_session.window.addAndMakeVisible(*m_splitter);
    m_browserInset = { section.getIntAttribute("browserXOffset"), section.getIntAttribute("browserYOffset") };

    m_browser = std::make_unique<paramctrl::KvBrowserList>(m_session.links.skin);
    m_browser->setName("BrowserList");
    m_browser->listener = this;
    m_namIcons = namIcons;
    // Copies of the icons travel with the function, which the browser keeps while the pane lives.
    m_browser->rowDecorator = [icons = m_namIcons](BROWSER_DATA& record, SLC_ITEM& row) {
        DecorateNamBrowserRow(record, row, icons);
    };
    widgets["BrowserList"] = m_browser.get();
    StyleBrowserList(values);
    m_session.window.addAndMakeVisible(*m_browser);
    m_splitter->SetPosition(false, m_splitter->defaultPosition);
    LayoutPanes();
}

// Its rows are dragged onto the device list's cells; the device list's own cells are not dropped on it.
void ManagerBrowserPane::StyleBrowserList(const ManagerSkinValues& values)
{
    auto* list = m_browser->list.get();
    if (list == nullptr)
        return;
    list->setComponentID("manager.browser");
    list->drag.dragEnabled = true;
    list->options.multipleSelection = true;
    list->drag.dragDescription = kBrowserRowsDrag;
    if (m_session.list != nullptr)
        m_session.list->drag.acceptedDragDescriptions.addIfNotAlreadyThere(kBrowserRowsDrag);
    // Its rows hover, select and take drops in the device list's colours.
    list->SetCellColours(values.mouseOverColor, values.selectionColor, values.overlappingColor);
    StyleFocusAwareSelection(*list, values);
    // The accent bar of a selected row stands clear of its name.
    if (values.selectionAccentWidth > 0)
        list->grid.imageAreaWidth = juce::jmax(list->grid.imageAreaWidth, values.selectionAccentWidth + 3);
    if (values.namesColorSelected.getARGB() != 0)
        list->SetNameFonts(&list->look.nameFonts[0], &list->look.nameFonts[1], &list->look.nameFonts[2],
                           &list->look.nameFonts[3], list->look.nameColour, values.namesColorSelected,
                           list->look.nameFontHeight);
    // The NAM rows' gear types read as secondary text, in a column as wide as the longest of them.
    const auto columnFont = list->look.nameFonts[0].withHeight(list->look.nameFontHeight);
    list->SetColumnFont(&columnFont, values.numbersColor, list->look.nameFontHeight);
    list->grid.minimumColumnWidths = { controls::CeilTextWidth(columnFont, kLongestGearType) };
    if (values.hintHighlightColor.getARGB() != 0)
    {
        list->look.highlightWords = { "SAVE", "CLOSE" };
        list->look.highlightColour = values.hintHighlightColor;
        list->repaint();
    }
}

void ManagerBrowserPane::LayoutPanes()
{
    if (m_splitter == nullptr)
        return;
    const auto a = m_listArea;
    const int x = m_splitter->getRight();
    if (m_session.list != nullptr)
        m_session.list->setBounds(x, a.getY(), a.getRight() - x, a.getHeight());
    if (m_browser != nullptr)
        m_browser->setBounds(a.getX() + m_browserInset.x, a.getY() + m_browserInset.y,
                             m_splitter->getX() - a.getX() - 2 * m_browserInset.x,
                             a.getHeight() - 2 * m_browserInset.y);
}

// A stored fraction outside 0..1 (NaN included) leaves the bar where it is.
void ManagerBrowserPane::PlaceSplitterForTab()
{
    if (m_splitter == nullptr)
        return;
    const auto* stored = SplitterSetting(m_session.links.settings, m_session.currentTab);
    if (stored != nullptr && *stored >= 0.0 && *stored <= 1.0)
        m_splitter->setTopLeftPosition(m_splitter->PositionForFraction(*stored));
    LayoutPanes();
    if (m_browser != nullptr)
    {
        m_browser->currentList = m_session.currentTab;
        m_browser->favouritesOnly = false;
        m_browser->SortList(filebrowser::BrowserSortNone);
        if (m_browser->list != nullptr)
        {
            m_browser->list->look.emptyText = BrowserHelpText(m_session.currentTab);
            m_browser->list->repaint();
        }
        // Auditions belong to the tab they were asked on; a shown tab starts with Auto-Audition off.
        m_auditionPending = false;
        SetAutoAudition(false);
        SetScratchpadIndex(m_session.links.settings != nullptr ? m_session.links.settings->m_browserScratchpad : 0);
        filebrowser::AnnounceBrowser("pane shows list " + juce::String(m_session.currentTab));
    }
}

void ManagerBrowserPane::StoreSplitterFraction()
{
    auto* stored = SplitterSetting(m_session.links.settings, m_session.currentTab);
    if (m_splitter == nullptr || stored == nullptr)
        return;
    SplitterFraction(*stored);
}

void ManagerBrowserPane::StartBrowserScan(const juce::StringArray& paths)
{
    if (m_session.links.scanDialog == nullptr || m_browser == nullptr)
        return;
    const auto model = m_session.links.device != nullptr ? m_session.links.device->GetModelId() : juce::uint8(0);
    const bool recursive = m_session.links.settings == nullptr || m_session.links.settings->m_browserRecurseDirectories;
    m_session.links.scanDialog->StartScan(model, m_browser->currentList, paths, recursive, false);
}

void ManagerBrowserPane::OpenBrowserFolder()
{
    StartBrowserScan({});
}

juce::File ManagerBrowserPane::ChooserStart(juce::String app::KvGlobalConfiguration::*folder) const
{
    if (m_session.links.settings == nullptr)
        return {};
    auto& path = m_session.links.settings->*folder;
    app::EnsureExistingFolder(path);
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

// A bank file is split into its entries: the scan keeps bank files on.
void ManagerBrowserPane::OpenBrowserFile()
{
    if (m_session.links.prompts == nullptr || m_browser == nullptr)
        return;
    juce::File chosen;
    if (m_session.links.prompts->ChooseFile(app::UiPrompts::ChooserMode::OpenFile, m_session.Translated(22),
                                            ChooserStart(&app::KvGlobalConfiguration::m_mruDirImport), "*.syx", chosen))
        StartBrowserScan({ chosen.getFullPathName() });
}

void ManagerBrowserPane::HandleScanDialogChange()
{
    auto* dialog = m_session.links.scanDialog;
    if (dialog->GetScanState() != filebrowser::BrowserChooserDlg::ScanAccepted || m_browser == nullptr)
        return;
    if (m_session.links.settings != nullptr)
        m_session.links.settings->m_browserRecurseDirectories = dialog->IsRecursive();
    m_browser->UpdateFromScan(dialog->TakeResults(), dialog->KeepsList());
    if (m_session.window.isVisible())
        m_session.window.grabKeyboardFocus();
}

void ManagerBrowserPane::ShowBrowserMenu(juce::Component* button)
{
    if (m_session.links.prompts == nullptr)
        return;
    juce::PopupMenu menu;
    menu.setLookAndFeel(m_session.menuLook);
    const bool cabs = m_session.IsCabTab();
    controls::BuildMenuFromTable(&menu, cabs ? commands::CabBrowserMenuTable : commands::BrowserMenuTable,
                                 m_session.links.commandManager, {});
    // Command items run their command themselves.
    m_session.links.prompts->ShowMenu(menu, button);
}

void ManagerBrowserPane::AttachButtons(LUMPaintedButton* autoAudition, LUMPaintedButton* scratchpad)
{
    m_autoAuditionButton = autoAudition;
    m_scratchpadButton = scratchpad;
}

void ManagerBrowserPane::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (m_session.links.scanDialog != nullptr && source == m_session.links.scanDialog)
        HandleScanDialogChange();
}

void ManagerBrowserPane::SplitterChanged(int code)
{
    LayoutPanes();
    if (code == LUMWindowSplitter::Settled)
        StoreSplitterFraction();
}

bool ManagerBrowserPane::SplitterFraction(double& fraction) const
{
    const auto travel = m_splitter->windowBounds.getWidth() - m_splitter->getWidth();
    if (travel <= 0)
        return false;
    fraction = (m_splitter->getX() - m_splitter->windowBounds.getX()) / (double) travel;
    return true;
}

// The splitter keeps its height and place across; the lists follow at the next LayoutPanes. Without a splitter
// the device list takes the area at once.
void ManagerBrowserPane::SetListArea(juce::Rectangle<int> area)
{
    m_listArea = area;
    if (m_splitter != nullptr)
    {
        m_splitter->setBounds(m_splitter->getX(), area.getY(), m_splitter->getWidth(), area.getHeight());
        m_splitter->windowBounds = m_splitter->windowBounds.withY(area.getY()).withHeight(area.getHeight());
    }
    else if (m_session.list != nullptr)
        m_session.list->setBounds(area);
}

void ManagerBrowserPane::KeepSplitterPlace()
{
    if (m_splitter == nullptr || !SplitterFraction(m_browserFraction))
        return;
    m_splitter->SetPosition(true, m_browserFraction);
    LayoutPanes();
}

void ManagerBrowserPane::FillSnapshot(commands::ManagerSnapshot& snapshot) const
{
    snapshot.autoAuditionEnabled = CanAudition();
    if (m_browser == nullptr)
        return;
    snapshot.browserItemCount = m_browser->CountRows(false);
    snapshot.selectedBrowserItems = m_browser->CountRows(true);
    snapshot.showsOnlyFavorites = m_browser->favouritesOnly;
    snapshot.autoAudition = m_browser->autoAudition;
    snapshot.sortOrder = m_sortRecord.mode;
    snapshot.sortStillValid = m_sortRecord.Ticks(m_sortRecord.mode, snapshot.browserItemCount);
}
}

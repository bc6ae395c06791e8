#include "setlists/songs/SongSetListDlg.h"
#include "appui/ClipboardText.h"
#include "appui/PanelCommContext.h"
#include "device/NexoDeviceManager.h"
#include "device/undo/BlockCounterSupport.h"

namespace setlists
{
namespace
{
// The characters a stored name can hold: printable ASCII.
const juce::String kNameCharacters = [] {
    juce::String characters;
    for (juce::juce_wchar c = 32; c <= 126; ++c)
        characters += juce::String::charToString(c);
    return characters;
}();

// An editable label's entry takes at most maxLength of the allowed characters.
void RestrictEntry(juce::Label& label, int maxLength, const juce::String& allowed)
{
    label.onEditorShow = [&label, maxLength, allowed] {
        if (auto* editor = label.getCurrentTextEditor())
            appui::GuardTextInput(*editor, maxLength, allowed);
    };
}
}

SongSetListDlg::SongSetListDlg(const SongDialogLinks& links)
    : comm::KvComponentComm(appui::CommContextOf(links)), m_services(links), m_skin(ReadSongDialogSkin(links.skin)),
      m_watched(device::CounterSupportOf(links.device), links.clock != nullptr ? *links.clock : app::Clock::System())
{
    setBounds(0, 0, kWidth, kHeight);
    setWantsKeyboardFocus(false);
    BuildWidgets();
    m_watched.Add(static_cast<std::uint16_t>(kStoreEffectId));
    SetBlockValueQueries(&m_watchedQueries);
}

SongSetListDlg::~SongSetListDlg()
{
    if (m_songsTable != nullptr)
        m_songsTable->setLookAndFeel(nullptr);
    // The job is asked to end and given a second; the worker's own destructor then waits for whatever is left.
    if (m_worker != nullptr)
        m_worker->Stop(1000);
    m_worker.reset();
}

std::unique_ptr<juce::Label> SongSetListDlg::MakeLabel(const juce::String& text, juce::Rectangle<int> bounds,
                                                       bool editable)
{
    auto label = std::make_unique<juce::Label>(juce::String(), text);
    label->setBounds(bounds);
    label->setColour(juce::Label::textColourId, juce::Colours::black);
    if (editable)
    {
        label->setEditable(true, false, false);
        label->setColour(juce::Label::outlineColourId, juce::Colour(0xFF303030));
        label->setColour(juce::Label::outlineWhenEditingColourId, juce::Colour(0xFFAAAAAA));
        label->setColour(juce::Label::backgroundColourId, juce::Colours::white);
        // A finished entry hands the keys back to the dialog, so that Escape still closes it.
        label->onEditorHide = [this] {
            if (isShowing() && getWantsKeyboardFocus())
                grabKeyboardFocus();
        };
    }
    addAndMakeVisible(*label);
    return label;
}

std::unique_ptr<ChoiceField> SongSetListDlg::MakeChoice(juce::Rectangle<int> bounds, std::function<void()> onClick)
{
    auto choice = std::make_unique<ChoiceField>();
    choice->setBounds(bounds);
    choice->onClick = std::move(onClick);
    addAndMakeVisible(*choice);
    return choice;
}

void SongSetListDlg::BuildWidgets()
{
    m_closeButton = std::make_unique<juce::TextButton>("X");
    m_closeButton->setName("btnClose");
    m_closeButton->setBounds(m_skin.Of("btnClose"));
    m_closeButton->setAlwaysOnTop(true);
    m_closeButton->onClick = [this] { Close(); };
    addAndMakeVisible(*m_closeButton);
    m_helpLink = std::make_unique<juce::TextButton>("Songs and Setlists Help");
    m_helpLink->setName("svgHelpTextLink");
    m_helpLink->setBounds(m_skin.Of("svgHelpTextLink"));
    m_helpLink->setAlwaysOnTop(true);
    m_helpLink->setWantsKeyboardFocus(false);
    m_helpLink->setMouseCursor(juce::MouseCursor::PointingHandCursor);
    m_helpLink->setColour(juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    m_helpLink->setColour(juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    m_helpLink->setColour(juce::TextButton::textColourOffId, juce::Colour(0xFF1A4F8B));
    m_helpLink->onClick = [this] {
        auto& launcher = m_services.launcher != nullptr ? *m_services.launcher : app::Launcher::System();
        launcher.OpenUrl(m_services.helpPage);
    };
    addAndMakeVisible(*m_helpLink);
    BuildSetlistArea();
    BuildSongsArea();
    BuildSectionsArea();
    m_progressBar = std::make_unique<LUMProgressBar>();
    m_progressBar->progressValue = 1.0;
    m_progressBar->setBounds(m_skin.Of("progressBar"));
    addChildComponent(*m_progressBar);
    BuildSongPicker();
    for (const char* name : { "dividerSetlists", "dividerSongs" })
    {
        auto divider = std::make_unique<juce::Label>();
        divider->setBounds(m_skin.Of(name));
        divider->setColour(juce::Label::backgroundColourId, m_skin.divider);
        addAndMakeVisible(*divider);
        m_dividers.push_back(std::move(divider));
    }
}

void SongSetListDlg::BuildSetlistArea()
{
    m_setlistTitle = MakeLabel("SETLISTS", m_skin.Of("labelSetlists"), false);
    m_setlistsArrow = std::make_unique<MenuArrow>();
    m_setlistsArrow->setBounds(m_skin.Of("arrowSetlists"));
    m_setlistsArrow->setAlwaysOnTop(true);
    m_setlistsArrow->onClick = [this] { ShowSetlistsMenu(); };
    addAndMakeVisible(*m_setlistsArrow);
    m_setlistNumber = MakeLabel({}, m_skin.Of("editSetlistNumber"), true);
    m_setlistNumber->setJustificationType(juce::Justification::centred);
    RestrictEntry(*m_setlistNumber, 1, "1234");
    m_setlistNumber->onTextChange = [this] { SelectSetlist(m_setlistNumber->getText().trim().getIntValue() - 1); };
    m_setlistNumberArrow = std::make_unique<MenuArrow>();
    m_setlistNumberArrow->setBounds(m_skin.Of("arrowSetlistNumber"));
    m_setlistNumberArrow->setAlwaysOnTop(true);
    m_setlistNumberArrow->onClick = [this] { ShowSetlistMenu(); };
    addAndMakeVisible(*m_setlistNumberArrow);
    m_setlistName = MakeLabel({}, m_skin.Of("editSetlistName"), true);
    RestrictEntry(*m_setlistName, kNameLength, kNameCharacters);
    m_setlistName->onTextChange = [this] { SendSetlistName(m_setlistName->getText()); };
    for (int i = 0; i < kSetlistCount; ++i)
    {
        auto& button = m_activeSetButtons[static_cast<size_t>(i)];
        button = std::make_unique<juce::TextButton>(juce::String(i + 1));
        button->setBounds(m_skin.Of("btnSetlist" + juce::String(i + 1)));
        button->setClickingTogglesState(false);
        button->onClick = [this, i] { SelectSetlist(i); };
        addAndMakeVisible(*button);
    }
    for (int i = 0; i < kSlotCount; ++i)
        m_slotNumbers[static_cast<size_t>(i)] = MakeLabel(juce::String::formatted("%0.2d", i + 1),
                                                          m_skin.OfRow("labelSlotNumber", i, m_skin.rowHeight), false);
    m_setListTable = std::make_unique<SetListTable>(m_setListModel, *this);
    m_setListTable->setHeaderHeight(0);
    m_setListTable->setRowHeight(m_skin.rowHeight);
    m_setListTable->setBounds(m_skin.Of("tableSetlist"));
    const int columnFlags = juce::TableHeaderComponent::visible;
    m_setListTable->getHeader().addColumn("NAME", 1, 185, 185, -1, columnFlags);
    m_setListTable->getHeader().addColumn("DRAGGER", 2, 46, 46, -1, columnFlags);
    m_setListModel.onDeleteSlot = [this] { DeleteSlotSong(); };
    m_setListModel.onSlotMenu = [this](int) { ShowSlotMenu(); };
    m_setListModel.onPickSlot = [this] { PickSlotSong(); };
    addAndMakeVisible(*m_setListTable);
}

void SongSetListDlg::BuildSongsArea()
{
    m_songsTitle = MakeLabel("SONGS", m_skin.Of("labelSongs"), false);
    m_songsArrow = std::make_unique<MenuArrow>();
    m_songsArrow->setBounds(m_skin.Of("arrowSongs"));
    m_songsArrow->setAlwaysOnTop(true);
    m_songsArrow->onClick = [this] { ShowSongsMenu(); };
    addAndMakeVisible(*m_songsArrow);
    m_search = std::make_unique<juce::TextEditor>();
    m_search->setBounds(m_skin.Of("editSearch"));
    m_search->setTextToShowWhenEmpty("Search", juce::Colour(0x66000000));
    m_search->setIndents(4, 6);
    appui::GuardTextInput(*m_search);
    m_search->setColour(juce::TextEditor::outlineColourId, juce::Colour(0xFF303030));
    m_search->setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour(0x66000000));
    m_search->onTextChange = [this] { ApplySongFilter(); };
    m_search->onReturnKey = [this] {
        ApplySongFilter();
        m_songsTable->grabKeyboardFocus();
    };
    m_search->onEscapeKey = m_search->onReturnKey;
    addAndMakeVisible(*m_search);
    m_songsTable = std::make_unique<juce::TableListBox>(juce::String(), &m_songsModel);
    m_songsTable->setHeaderHeight(0);
    m_songsTable->setRowHeight(m_skin.rowHeight);
    m_songsTable->setBounds(m_skin.Of("tableSongs"));
    const int columnFlags = juce::TableHeaderComponent::visible;
    m_songsTable->getHeader().addColumn("NUM", 1, 58, 58, -1, columnFlags);
    m_songsTable->getHeader().addColumn("NAME", 2, 156, 156, -1, columnFlags);
    m_tableLook.setColour(juce::ListBox::backgroundColourId, juce::Colour(0xFFC6C6C6));
    m_tableLook.setColour(juce::ScrollBar::thumbColourId, juce::Colour(0xFF999999));
    m_songsTable->setLookAndFeel(&m_tableLook);
    m_songsModel.table = m_songsTable.get();
    m_songsModel.onSongSelected = [this](int song) { SelectSong(song); };
    addAndMakeVisible(*m_songsTable);
}

void SongSetListDlg::BuildSectionsArea()
{
    m_sectionsTitle = MakeLabel("SONG SECTIONS", m_skin.Of("labelSongSections"), false);
    m_songArrow = std::make_unique<MenuArrow>();
    m_songArrow->setBounds(m_skin.Of("arrowSong"));
    m_songArrow->setAlwaysOnTop(true);
    m_songArrow->onClick = [this] { ShowSongMenu(); };
    addAndMakeVisible(*m_songArrow);
    m_songNumber = MakeLabel({}, m_skin.Of("editSongNumber"), true);
    RestrictEntry(*m_songNumber, 3, "0123456789");
    m_songNumber->onTextChange = [this] { GoToSongNumber(); };
    m_songName = MakeLabel({}, m_skin.Of("editSongName"), true);
    RestrictEntry(*m_songName, kNameLength, kNameCharacters);
    m_songName->onTextChange = [this] { SendSongName(m_songName->getText()); };
    for (int k = 0; k < kSectionCount; ++k)
    {
        auto& row = m_sectionRows[static_cast<size_t>(k)];
        const auto bounds = [this, k](const char* name) { return m_skin.OfRow(name, k, m_skin.sectionRowStep); };
        row.test = std::make_unique<juce::TextButton>(juce::String(k + 1));
        row.test->setBounds(bounds("btnTestSection"));
        row.test->onClick = [this, k] { TestSection(k); };
        addAndMakeVisible(*row.test);
        row.arrow = std::make_unique<MenuArrow>();
        row.arrow->setBounds(bounds("arrowSection"));
        row.arrow->setAlwaysOnTop(true);
        row.arrow->onClick = [this, k] { ShowSectionMenu(k); };
        addAndMakeVisible(*row.arrow);
        row.name = MakeLabel({}, bounds("editSectionName"), true);
        RestrictEntry(*row.name, kNameLength, kNameCharacters);
        row.name->onTextChange = [this, k] {
            SendSectionName(k, m_sectionRows[static_cast<size_t>(k)].name->getText());
        };
        row.preset = MakeChoice(bounds("choicePreset"), [this, k] { ChooseSectionPreset(k); });
        row.presetName = MakeLabel({}, bounds("labelPresetName"), false);
        row.scene = MakeChoice(bounds("choiceScene"), [this, k] { ChooseSectionScene(k); });
        row.sceneName = MakeLabel({}, bounds("labelSceneName"), false);
    }
}

void SongSetListDlg::paint(juce::Graphics& g)
{
    if (!isVisible())
        return;
    g.fillAll(m_skin.overlay);
    g.setColour(m_skin.panel);
    g.fillRoundedRectangle(m_skin.content, 6.0f);
}

void SongSetListDlg::ApplyScale(bool apply)
{
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}

bool SongSetListDlg::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    Close();
    return true;
}

void SongSetListDlg::Open()
{
    if (m_services.device != nullptr)
        GetCodec().model = m_services.device->GetModelId();
    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);
    if (m_songsTable->getSelectedRow(0) < 0)
        m_songsTable->selectRow(0);
    RefreshPresetNamesIfMissing();
    if (isShowing())
        grabKeyboardFocus();
}

void SongSetListDlg::Close()
{
    m_songPicker->Close();
    setVisible(false);
    setWantsKeyboardFocus(false);
}

juce::uint32 SongSetListDlg::NowMs() const
{
    const auto& clock = m_services.clock != nullptr ? *m_services.clock : app::Clock::System();
    return static_cast<juce::uint32>(clock.NowMs());
}

void SongSetListDlg::SetValue(juce::uint32 id, juce::int32 value)
{
    SetParameter(
        { static_cast<juce::uint16>(kStoreEffectId), static_cast<juce::uint16>(id), 9, static_cast<float>(value) },
        false, nullptr);
    SendCommand27(kStoreEffectId, id);
}

void SongSetListDlg::SelectSetlist(int setlist)
{
    // An entry outside 1 to 4 (an empty one included) would write a setlist the device does not have.
    if (setlist < 0 || setlist >= kSetlistCount)
        return;
    SetValue(kActiveSetlistId, setlist);
}

void SongSetListDlg::SelectSong(int song)
{
    auto& current = m_mirror.songEditor[SongSetListMirror::kCurrentSong];
    current.TakeReply(song);
}

void SongSetListDlg::ApplySongFilter()
{
    m_songsModel.SetFilter(m_search->getText().trim());
    m_songsTable->updateContent();
    m_songsTable->repaint();
    const int row = m_songsTable->getSelectedRow(0);
    if (row < 0)
        m_songsTable->selectRow(0);
    else if (row < m_songsModel.getNumRows())
        SelectSong(m_songsModel.SongOfRow(row));
}

void SongSetListDlg::GoToSongNumber()
{
    const int number = juce::jlimit(1, kSongCount, m_songNumber->getText().trim().getIntValue());
    m_songsTable->selectRow(number - 1);
}

void SongSetListDlg::SendSongName(const juce::String& name)
{
    if (!m_mirror.HasCurrentSong())
        return;
    const auto id = SongNameId(m_mirror.CurrentSong());
    SendNameCommand(kStoreEffectId, id, StorableName(name));
    SendCommand26(kStoreEffectId, id);
}

void SongSetListDlg::SendSectionName(int section, const juce::String& name)
{
    // Without a selected song there is no section to name.
    if (!m_mirror.HasCurrentSong() || section < 0 || section >= kSectionCount)
        return;
    const auto id = SectionNameId(m_mirror.CurrentSong(), section);
    SendNameCommand(kStoreEffectId, id, StorableName(name));
    SendCommand26(kStoreEffectId, id);
}

void SongSetListDlg::SendSetlistName(const juce::String& name)
{
    const auto id = SetlistNameId(m_mirror.ActiveSetlist());
    SendNameCommand(kStoreEffectId, id, StorableName(name));
    SendCommand26(kStoreEffectId, id);
}

void SongSetListDlg::DeleteSlotSong()
{
    const int row = m_setListTable->getSelectedRow(0);
    if (row < 0)
        return;
    StartJob(SongSetListThread::JOB_DELETE_SLOT, [this, row](SongSetListThread& worker) {
        worker.setlist = m_mirror.ActiveSetlist();
        worker.slot = row;
    });
}

void SongSetListDlg::WriteSlots(const std::vector<SlotWrite>& writes)
{
    const int setlist = m_mirror.ActiveSetlist();
    for (const auto& [slot, value] : writes)
        SetValue(SlotId(setlist, slot), value);
}

void SongSetListDlg::SongDropped(int dropState, int row)
{
    const int selected = m_songsTable->getSelectedRow(0);
    if (selected < 0)
        return;
    SlotValues current {};
    for (int i = 0; i < kSlotCount; ++i)
        current[static_cast<size_t>(i)] = m_mirror.SlotValue(i);
    WriteSlots(SongDropWrites(current, dropState, row, m_songsModel.SongOfRow(selected) + 1));
}

void SongSetListDlg::SlotMoved(int dropState, int sourceRow, int row)
{
    SlotValues current {};
    for (int i = 0; i < kSlotCount; ++i)
        current[static_cast<size_t>(i)] = m_mirror.SlotValue(i);
    WriteSlots(SlotMoveWrites(current, dropState, sourceRow, row));
}

device::WorkerLinks SongSetListDlg::WorkerLinksOf() const
{
    device::WorkerLinks links;
    links.engine = m_services.engine;
    links.effects = m_services.effects;
    links.deviceModel = m_services.device;
    links.clock = m_services.clock;
    return links;
}

comm::FirmwareVersionInfo SongSetListDlg::DeviceFacts() const
{
    comm::FirmwareVersionInfo facts;
    if (m_services.device != nullptr)
    {
        facts = m_services.device->Identity().firmware;
        facts.model = m_services.device->GetModelId();
    }
    if (facts.model == 0)
        facts.model = m_codec.model;
    return facts;
}

bool SongSetListDlg::StartJob(SongSetListThread::JOB job, const std::function<void(SongSetListThread&)>& prepare)
{
    if (m_worker != nullptr)
        return false;
    m_worker = std::make_unique<SongSetListThread>(WorkerLinksOf(), DeviceFacts());
    if (prepare)
        prepare(*m_worker);
    m_worker->Start(job);
    return true;
}
}

#include "transfer/pkMultiFirmwarePanel.h"
#include "app/GuardedXml.h"
#include "app/Launcher.h"
#include "comm/wire/DeviceNaming.h"
#include "skin/SkinManager.h"
#include "transfer/PakrunButtonBuilder.h"
#include "transfer/FirmwarePackage.h"
#include "transfer/TransferTexts.h"
#include "transfer/pkDevice.h"
#include "transfer/pkSheet.h"

namespace transfer
{
namespace
{
const juce::String kSeparator = juce::String::fromUTF8(" \xe2\x80\x94 ");

// The tool's button from a skin widget; without one, a button with the default colours, the text and the face.
std::unique_ptr<RectTextButton> PanelButton(const skin::SkinManager* skin, const juce::XmlElement* widget,
                                            const juce::String& text, juce::Rectangle<float> face)
{
    auto button = BuildPakrunButtonFromWidget(skin, widget);
    if (widget == nullptr)
    {
        button->SetText(text);
        button->setBounds(PakrunButtonBounds(face));
    }
    return button;
}
}

juce::String FormatProgrammingMessage(const juce::String& deviceName)
{
    return juce::String::fromUTF8("Please wait \xe2\x80\x94 the ") + deviceName
           + juce::String::fromUTF8(" is programming the new firmware\xe2\x80\xa6");
}

void SplitFileTitle(const juce::String& title, juce::String& name, juce::String& version)
{
    const int space = title.lastIndexOfChar(' ');
    const auto tail = title.substring(space + 1);
    if (space >= 1 && tail.containsOnly("0123456789.") && tail.containsAnyOf("0123456789"))
    {
        version = tail;
        name = title.substring(0, space).trimEnd();
        return;
    }
    name = title;
    version.clear();
}

pkMultiFirmwarePanel::FileRow::FileRow(const online::FirmwareFile& f, const skin::SkinManager* skin,
                                       const juce::XmlElement* beginTemplate, const juce::XmlElement* cancelTemplate,
                                       const juce::Font& infoFont)
    : file(f), infoButton(infoFont),
      beginButton(PanelButton(skin, beginTemplate, "Begin", { 276.0f, 11.0f, 80.0f, 26.0f })),
      cancelButton(PanelButton(skin, cancelTemplate, "Cancel", { 276.0f, 11.0f, 80.0f, 26.0f }))
{
    SplitFileTitle(file.name, name, version);
    setInterceptsMouseClicks(false, true);
    infoButton.setTopLeftPosition(250, 15);
    progressBar.setBounds(366, 11, 194, 26);
    for (juce::Component* child : { (juce::Component*) &infoButton, (juce::Component*) beginButton.get(),
                                    (juce::Component*) cancelButton.get(), (juce::Component*) &progressBar })
        addAndMakeVisible(*child);
    cancelButton->setVisible(false);
}

pkMultiFirmwarePanel::pkMultiFirmwarePanel(const SheetContext& sheets, app::Launcher* launcher)
    : m_sheets(sheets), m_launcher(launcher)
{
    setName("multiFirmwarePanel");
    setWantsKeyboardFocus(true);
    setSize(kWidth, kHeight);
    InitializeSkinComponents(nullptr);
}

void pkMultiFirmwarePanel::InitializeSkinComponents(const skin::SkinManager* skin)
{
    m_skin = skin;
    const auto* section = skin != nullptr ? skin->FindSection("pkMultiFirmwarePanel") : nullptr;
    const juce::XmlElement* closeWidget = nullptr;
    m_beginTemplate.reset();
    m_cancelTemplate.reset();
    if (section != nullptr)
        for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        {
            const auto name = widget->getStringAttribute("name");
            if (name == "btnClose")
                closeWidget = widget;
            else if (name == "btnBegin")
                m_beginTemplate = std::make_unique<juce::XmlElement>(*widget);
            else if (name == "btnCancel")
                m_cancelTemplate = std::make_unique<juce::XmlElement>(*widget);
        }
    if (m_close != nullptr)
        removeChildComponent(m_close.get());
    m_close = PanelButton(skin, closeWidget, "Close", { 505.0f, 456.0f, 80.0f, 26.0f });
    m_close->setName("btnClose");
    m_close->setWantsKeyboardFocus(false);
    m_close->addListener(this);
    addAndMakeVisible(*m_close);
}

std::unique_ptr<pkMultiFirmwarePanel::FileRow> pkMultiFirmwarePanel::MakeFileRow(const online::FirmwareFile& file) const
{
    return std::make_unique<FileRow>(file, m_skin, m_beginTemplate.get(), m_cancelTemplate.get(),
                                     SheetSkinFont(m_sheets.skin, true, 14.1f));
}

pkMultiFirmwarePanel::~pkMultiFirmwarePanel()
{
    ClearRows();
}

void pkMultiFirmwarePanel::ClearRows()
{
    for (auto& row : m_rows)
        removeChildComponent(row.get());
    m_rows.clear();
}

void pkMultiFirmwarePanel::BuildFileRows()
{
    ClearRows();
    for (int i = 0; i < offer.files.size(); ++i)
        AddFileRow(MakeFileRow(offer.files.getReference(i)), i);
}

void pkMultiFirmwarePanel::AddFileRow(std::unique_ptr<FileRow> row, int index)
{
    row->setBounds(25, kRowTop + kRowPitch * index, 560, kRowPitch);
    int id = 0;
    for (juce::Button* button : { (juce::Button*) row->beginButton.get(), (juce::Button*) row->cancelButton.get(),
                                  (juce::Button*) &row->infoButton })
    {
        button->getProperties().set("index", index);
        button->getProperties().set("id", id++);
        button->addListener(this);
    }
    addAndMakeVisible(*row);
    m_rows.push_back(std::move(row));
}

pkMultiFirmwarePanel::FileRow* pkMultiFirmwarePanel::GetRow(int index) const
{
    return index >= 0 && index < (int) m_rows.size() ? m_rows[(size_t) index].get() : nullptr;
}

juce::MemoryBlock pkMultiFirmwarePanel::ReadRowFile(const FileRow& row) const
{
    juce::MemoryBlock block;
    juce::String error;
    if (!ReadPackageMember(zipData, row.file.fileName, kMaxPackageMemberBytes, block, error))
        ShowSheetMessage(m_sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle, error, "OK",
                         getParentComponent());
    return block;
}

void pkMultiFirmwarePanel::BeginFile(FileRow* row, int index)
{
    if (row == nullptr)
        return;
    const auto block = ReadRowFile(*row);
    if (block.isEmpty() || m_listener == nullptr)
        return;
    sendingIndex = index;
    programmingIndex = -1;
    m_listener->panelSendFirmware(block);
}

bool pkMultiFirmwarePanel::Validate()
{
    if (!m_sending)
        return true;
    ShowSheetMessage(m_sheets, juce::MessageBoxIconType::WarningIcon, kTransferNoticeTitle,
                     "A file is currently being sent to the " + GetDeviceName() + ".\n"
                         + "Please cancel the transmission before closing the panel.",
                     "OK", getParentComponent());
    return false;
}

void pkMultiFirmwarePanel::buttonClicked(juce::Button* button)
{
    if (button == m_close.get())
    {
        if (Validate() && m_listener != nullptr)
            m_listener->panelOkay(this);
        return;
    }
    const int index = button->getProperties()["index"];
    const int id = button->getProperties()["id"];
    if (id == 0)
        BeginFile(GetRow(index), index);
    else if (id == 1 && m_listener != nullptr)
        m_listener->panelStopTransfer();
    else if (auto* row = GetRow(index); id == 2 && row != nullptr)
        ShowFileNotes(*row);
}

void pkMultiFirmwarePanel::ShowFileNotes(const FileRow& row)
{
    const auto title = row.file.name.isNotEmpty() ? row.file.name : row.file.fileName;
    if (row.file.releaseNotes.isEmpty())
    {
        ShowSheetMessage(m_sheets, juce::MessageBoxIconType::InfoIcon, title, row.file.description, "OK",
                         getParentComponent());
        return;
    }
    if (ShowSheetOkCancel(m_sheets, juce::MessageBoxIconType::InfoIcon, title, row.file.description, "Notes", "Close",
                          getParentComponent()))
        OpenNotesDocument(row);
}

void pkMultiFirmwarePanel::OpenNotesDocument(const FileRow& row)
{
    juce::MemoryBlock document;
    juce::String error;
    if (!ReadPackageMember(zipData, row.file.releaseNotes, kMaxPackageMemberBytes, document, error))
        return;
    // Only the entry's own file name is used, made legal: a package's paths never reach the file system.
    const auto name = juce::File::createLegalFileName(row.file.releaseNotes.fromLastOccurrenceOf("/", false, false));
    const auto folder = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("Pakrun notes");
    const auto file = folder.getChildFile(name.isNotEmpty() ? name : juce::String("notes.pdf"));
    if (m_launcher != nullptr && folder.createDirectory()
        && file.replaceWithData(document.getData(), document.getSize()))
        m_launcher->OpenFile(file);
}

bool pkMultiFirmwarePanel::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey && key != juce::KeyPress::returnKey)
        return false;
    m_close->triggerClick();
    return true;
}

void pkMultiFirmwarePanel::RefreshRows(bool sending, bool programming, bool connected, double sendProgress)
{
    m_sending = sending;
    m_programming = programming;
    m_connected = connected;
    if (auto* done = GetRow(programmingIndex); done != nullptr && !sending && !programming)
    {
        done->installed = true;
        programmingIndex = -1;
        repaint();
    }
    FileRow* next = nullptr;
    for (auto& row : m_rows)
        if (!row->installed)
        {
            next = row.get();
            break;
        }
    for (int i = 0; i < (int) m_rows.size(); ++i)
    {
        auto& row = *m_rows[(size_t) i];
        const bool rowSending = sending && i == sendingIndex;
        row.beginButton->SetText(row.installed ? "Done" : "Begin");
        row.beginButton->setEnabled(&row == next && connected && !sending && !programming);
        row.beginButton->setVisible(!rowSending);
        row.cancelButton->setVisible(rowSending);
        row.cancelButton->setEnabled(rowSending);
        if (rowSending)
            row.progress = sendProgress;
        else if (programming && i == programmingIndex)
            row.progress = 1.0;
        else
            row.progress = row.installed ? 0.9999 : 0.0;
    }
    if (!sending)
        sendingIndex = -1;
    const auto status = StatusLine();
    if (status != m_status)
    {
        m_status = status;
        repaint(25, 418, 560, 22);
    }
}

juce::String pkMultiFirmwarePanel::GetDeviceName() const
{
    auto name = pkDevice::GetShortModelName((juce::uint8) offer.modelId, offer.productName.trim());
    if (name.isEmpty())
        name = offer.productName.trim();
    return name.isEmpty() ? juce::String("device") : name;
}

juce::String pkMultiFirmwarePanel::StatusLine() const
{
    if (programmingIndex >= 0 && m_programming)
        return FormatProgrammingMessage(GetDeviceName());
    if (m_connected)
    {
        juce::String model, firmware;
        comm::DescribeDeviceModel(versionInfo, model, firmware);
        return "Connected" + kSeparator + GetDeviceName() + " firmware " + firmware;
    }
    if (offer.productName.trim().isEmpty())
        return "Not connected";
    return "Not connected" + kSeparator + GetDeviceName();
}

void pkMultiFirmwarePanel::paint(juce::Graphics& g)
{
    const auto text = [&g](const juce::String& line, juce::Rectangle<int> area,
                           juce::Justification justification = juce::Justification::centredLeft) {
        g.drawText(line, area, justification, false);
    };
    const juce::Font regular(16.4f), bold(21.1f, juce::Font::bold);
    g.setColour(juce::Colour(0xffd2d2d2));
    g.setFont(bold);
    text("INSTALL FIRMWARE", { 25, 20, 560, 22 });
    g.setFont(regular);
    text(summary, { 25, 58, 560, 22 });
    g.setColour(juce::Colour(0xffaaaaaa));
    text("The info button for each file shows release notes or instructions.", { 25, 90, 560, 20 });
    text("Keep this panel open until every file is installed.", { 25, 110, 560, 20 });
    g.setColour(juce::Colour(0xff2d2d2d));
    for (int k = 0; k <= (int) m_rows.size(); ++k)
        g.fillRect(25, kRowTop + kRowPitch * k, 560, 1);
    for (int i = 0; i < (int) m_rows.size(); ++i)
    {
        const auto& row = *m_rows[(size_t) i];
        const int y = kRowTop + kRowPitch * i;
        g.setColour(juce::Colour(0xffd2d2d2));
        g.fillEllipse(25.0f, (float) y + 13.0f, 22.0f, 22.0f);
        g.setColour(juce::Colour(0xff1d1d1d));
        g.setFont(juce::Font(15.2f, juce::Font::bold));
        text(row.installed ? juce::String::fromUTF8("\xe2\x9c\x93") : juce::String(i + 1), { 25, y + 13, 22, 22 },
             juce::Justification::centred);
        g.setColour(juce::Colour(0xffd2d2d2));
        g.setFont(regular);
        text(row.name, { 57, y + 11, 214, 26 });
        if (row.version.isNotEmpty())
        {
            const int w = juce::roundToInt(regular.getStringWidthFloat(row.name + " "));
            g.setColour(juce::Colour(0xff8c8c8c));
            text(row.version, { 57 + w, y + 11, 214 - w, 26 });
        }
        g.setColour(juce::Colour(0xff0c0c0c));
        g.fillRoundedRectangle(391.0f, (float) y + 11.0f, 194.0f, 26.0f, 3.0f);
    }
    g.setColour(juce::Colour(0xffaaaaaa));
    g.setFont(juce::Font(17.6f));
    text(m_status, { 25, 418, 560, 22 }, juce::Justification::centred);
}
}

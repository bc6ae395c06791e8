#include "onlineui/LUMFirmwareUpdate.h"
#include "app/GuardedXml.h"
#include "controls/LabelBuilder.h"
#include "controls/WidgetSkinReader.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "online/FirmwareNoticeTexts.h"
#include "online/UpdateSite.h"
#include "onlineui/SettingsFolder.h"
#include "skin/lookandfeel/SkinTitleBar.h"

namespace onlineui
{
namespace
{
constexpr float kDisabledOpacity = 0.3f;

std::unique_ptr<LUMLabelComponent> BuildFixedLabel(const skin::SkinManager* skin, const juce::XmlElement* widget)
{
    controls::LabelProps props;
    controls::ReadLabelProps(skin, widget, props);
    auto label = controls::CreateLabel(props);
    label->setEditable(false);
    label->setWantsKeyboardFocus(false);
    return label;
}

std::unique_ptr<LUMDrawableButton> BuildFirmwareButton(const skin::SkinManager* skin, const juce::XmlElement* widget,
                                                       const juce::String& caption, juce::Button::Listener* listener)
{
    auto button =
        controls::BuildImageButtonFromWidget(skin, widget, widget->getStringAttribute("name"), listener, false);
    if (button != nullptr && button->captionLabel != nullptr)
        button->captionLabel->setText(caption, juce::dontSendNotification);
    return button;
}

std::unique_ptr<juce::TextEditor> BuildFirmwareNotes(const controls::WidgetSkinReader& in)
{
    auto notes = std::make_unique<juce::TextEditor>("infoNotes");
    notes->setBounds(in.BoundsOrPosition());
    notes->setColour(juce::TextEditor::outlineColourId, juce::Colours::black);
    notes->setReadOnly(true);
    notes->setMultiLine(true, true);
    notes->setCaretVisible(false);
    return notes;
}

std::unique_ptr<juce::ToggleButton> BuildReleaseNotesToggle(const controls::WidgetSkinReader& in,
                                                            juce::Button::Listener* listener)
{
    auto toggle = std::make_unique<juce::ToggleButton>(in.Text("text"));
    juce::Colour colour;
    if (in.Colour("focusedOutlineColor", colour))
        toggle->setColour(juce::ToggleButton::tickColourId, colour);
    if (in.Colour("buttonColor", colour))
        toggle->setColour(juce::ToggleButton::tickDisabledColourId, colour);
    juce::Rectangle<int> bounds;
    if (in.Rect("toggleRect", bounds))
        toggle->setBounds(bounds);
    toggle->addListener(listener);
    return toggle;
}

// The site's support page written without its scheme, as the link shows it.
juce::String WithoutScheme(const juce::String& url)
{
    return url.fromFirstOccurrenceOf("://", false, false);
}
}

LUMFirmwareUpdate::LUMFirmwareUpdate(const skin::SkinManager* skin, juce::uint8 modelId, juce::uint32 major,
                                     juce::uint32 revision, const juce::String& installedText,
                                     juce::PropertySet* settings, app::Launcher* launcher)
    : m_installed(online::NormaliseInstalledFirmware(modelId, major, revision)), m_installedText(installedText),
      m_launcher(launcher)
{
    juce::String error;
    const auto root =
        online::SiteRoot(settings != nullptr ? settings->getValue(online::kUpdateSiteKey) : juce::String(), error);
    if (root.has_value())
        m_supportUrl = online::SupportUrl(*root);
    InitializeSkinComponents(skin);
    ReadSettings(settings);
}

LUMFirmwareUpdate::~LUMFirmwareUpdate()
{
    stopTimer(0);
    // The widgets go first, then the download (ended and waited for), then the view that held them.
    m_progressCancelButton.reset();
    m_progressBar.reset();
    m_progressLabel.reset();
    m_cancelButton.reset();
    m_okButton.reset();
    m_releaseNotesToggle.reset();
    m_infoNotes.reset();
    m_infoButtonLabel.reset();
    m_linkLabel.reset();
    m_additionalInfoLabel.reset();
    m_infoLabel.reset();
    m_download.reset();
    m_infoView.reset();
}

void LUMFirmwareUpdate::ReadSettings(juce::PropertySet* settings)
{
    m_firmwareFolder = FolderOfSetting(settings, kFirmwareFolderKey);
    m_skipCheck = settings != nullptr && settings->getBoolValue(kFirmwareSkipCheckKey, false);
}

void LUMFirmwareUpdate::InitializeSkinComponents(const skin::SkinManager* skin)
{
    if (skin == nullptr || !skin->IsLoaded() || skin->GetRoot() == nullptr)
        return;
    const auto* section = app::ChildByTag(*skin->GetRoot(), "FirmwareUpdateSkin", app::TagCase::ignored);
    if (section == nullptr)
        return;
    if (const auto* info = app::ChildByTag(*section, "InfoDlg", app::TagCase::ignored))
    {
        m_infoView = std::make_unique<juce::Component>("Update Info");
        m_infoView->setSize(info->getIntAttribute("width"), info->getIntAttribute("height"));
        for (const auto* widget : app::ChildrenByTag(*info, "Widget", app::TagCase::ignored))
            AddInfoWidget(skin, *widget);
    }
    if (const auto* progress = app::ChildByTag(*section, "DownloadProgressDlg", app::TagCase::ignored))
    {
        setSize(progress->getIntAttribute("width"), progress->getIntAttribute("height"));
        for (const auto* widget : app::ChildrenByTag(*progress, "Widget", app::TagCase::ignored))
            AddProgressWidget(skin, *widget);
    }
}

void LUMFirmwareUpdate::AddProgressWidget(const skin::SkinManager* skin, const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    const controls::WidgetSkinReader in(skin, &widget);
    juce::Component* built = nullptr;
    if (name == "progressDownloadLabel")
    {
        m_progressLabel = BuildFixedLabel(skin, &widget);
        m_progressLabel->setText("Downloading update...", juce::dontSendNotification);
        built = m_progressLabel.get();
    }
    else if (name == "progressBar")
    {
        m_progressBar = std::make_unique<juce::ProgressBar>(m_progress);
        juce::Colour colour;
        if (in.Colour("foregroundColor", colour))
            m_progressBar->setColour(juce::ProgressBar::foregroundColourId, colour);
        if (in.Colour("backgroundColor", colour))
            m_progressBar->setColour(juce::ProgressBar::backgroundColourId, colour);
        m_progressBar->setBounds(in.BoundsOrPosition());
        built = m_progressBar.get();
    }
    else if (name == "progressCancelButton")
        built = (m_progressCancelButton = BuildFirmwareButton(skin, &widget, "Cancel", this)).get();
    if (built != nullptr)
        addAndMakeVisible(built);
}

void LUMFirmwareUpdate::AddInfoWidget(const skin::SkinManager* skin, const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    const controls::WidgetSkinReader in(skin, &widget);
    juce::Component* built = nullptr;
    if (name == "infoLabel")
        built = (m_infoLabel = BuildFixedLabel(skin, &widget)).get();
    else if (name == "additionalInfoLabel")
    {
        const auto bounds = in.BoundsOrPosition();
        m_additionalInfoLabel = std::make_unique<LUMMultiLineLabelComponent>(bounds.getX(), bounds.getY(),
                                                                             bounds.getWidth(), bounds.getHeight());
        m_additionalInfoLabel->setText(online::kFirmwareHistoryText, false);
        built = m_additionalInfoLabel.get();
    }
    else if (name == "additionalInfoLinkLabel")
    {
        controls::LabelProps props;
        controls::ReadLabelProps(skin, &widget, props);
        m_linkLabel = controls::CreateLabel(props);
        m_linkLabel->setColour(juce::Label::textColourId, juce::Colour(0xff0000ff));
        m_linkLabel->setText(WithoutScheme(m_supportUrl), juce::dontSendNotification);
        m_linkLabel->setMouseCursor(juce::MouseCursor::PointingHandCursor);
        m_linkLabel->addMouseListener(this, false);
        m_linkLabel->setTopLeftPosition(m_linkLabel->getX(), m_linkLabel->getY() - 1);
        built = m_linkLabel.get();
    }
    else if (name == "infoNotes")
        built = (m_infoNotes = BuildFirmwareNotes(in)).get();
    else if (name == "infoButtonLabel")
        built = (m_infoButtonLabel = BuildFixedLabel(skin, &widget)).get();
    else if (name == "releaseNotesToggle")
        built = (m_releaseNotesToggle = BuildReleaseNotesToggle(in, this)).get();
    else if (name == "btnOkay")
    {
        m_okButton = BuildFirmwareButton(skin, &widget, "OK", this);
        m_okPositionX = in.Int("positionX");
        m_okCenterPositionX = in.Int("centerPositionX");
        EnableOk(false);
        built = m_okButton.get();
    }
    else if (name == "btnCancel")
        built = (m_cancelButton = BuildFirmwareButton(skin, &widget, "Cancel", this)).get();
    if (built != nullptr)
        m_infoView->addAndMakeVisible(built);
}

int LUMFirmwareUpdate::ShowPrompt(online::FirmwareUpdateInfo* out)
{
    const auto code = online::EvaluateFirmwareOffer(m_offer, m_installed);
    if (code == online::kFirmwareFinal)
        ShowFinalVersionNotice();
    if (out != nullptr)
        *out = m_offer;
    return code;
}

void LUMFirmwareUpdate::GetLatest(juce::String& text, int& major, int& revision) const
{
    major = (int) m_offer.major;
    revision = (int) m_offer.revision;
    text = online::FirmwareVersionText((juce::uint8) m_offer.modelId, m_offer.major, m_offer.revision);
}

void LUMFirmwareUpdate::ShowFinalVersionNotice()
{
    const auto versionText =
        online::FirmwareVersionText((juce::uint8) m_offer.modelId, m_offer.major, m_offer.revision);
    if (m_infoNotes != nullptr)
        m_infoNotes->setText(m_offer.releaseNotes, false);
    if (m_infoLabel != nullptr)
        m_infoLabel->setText(online::FinalFirmwareHeadline(versionText), juce::dontSendNotification);
    if (m_infoButtonLabel != nullptr)
        m_infoButtonLabel->setText({}, juce::dontSendNotification);
    if (m_okButton != nullptr)
        m_okButton->setTopLeftPosition(m_okCenterPositionX, m_okButton->getY());
    if (m_cancelButton != nullptr)
        m_cancelButton->setVisible(false);
    if (m_progressCancelButton != nullptr)
    {
        m_progressCancelButton->setAlpha(1.0f);
        m_progressCancelButton->setEnabled(true);
    }
    if (m_releaseNotesToggle == nullptr)
        EnableOk(true);
    OpenFinalVersionNotice();
}

void LUMFirmwareUpdate::OpenFinalVersionNotice()
{
    if (m_infoView == nullptr)
        return;
    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = online::kFirmwareNoticeTitle;
    options.dialogBackgroundColour = juce::Colour(0xffd3d3d3);
    options.content.setNonOwned(m_infoView.get());
    options.componentToCentreAround = getParentComponent();
    options.escapeKeyTriggersCloseButton = true;
    options.useNativeTitleBar = false;
    options.resizable = false;
    options.useBottomRightCornerResizer = false;
    skin::UseSkinTitleBar(*options.launchAsync());
}

void LUMFirmwareUpdate::EnableOk(bool enable)
{
    if (m_okButton == nullptr)
        return;
    m_okButton->setAlpha(enable ? 1.0f : kDisabledOpacity);
    m_okButton->setEnabled(enable);
}

void LUMFirmwareUpdate::mouseDown(const juce::MouseEvent& event)
{
    if (m_linkLabel != nullptr && event.eventComponent == m_linkLabel.get() && m_supportUrl.isNotEmpty()
        && m_launcher != nullptr)
        m_launcher->OpenUrl(m_supportUrl);
}

void LUMFirmwareUpdate::buttonClicked(juce::Button* button)
{
    if (button == nullptr)
        return;
    if (button == m_progressCancelButton.get())
    {
        if (m_download != nullptr)
            m_download->Cancel();
    }
    else if (button == m_okButton.get())
        EndInfoDialog(1);
    else if (button == m_cancelButton.get())
        EndInfoDialog(0);
    else if (button == m_releaseNotesToggle.get())
        EnableOk(m_releaseNotesToggle->getToggleState());
}

void LUMFirmwareUpdate::EndInfoDialog(int result)
{
    if (m_infoView == nullptr)
        return;
    if (auto* dialog = m_infoView->findParentComponentOfClass<juce::DialogWindow>())
        if (dialog->getContentComponent() == m_infoView.get())
            dialog->exitModalState(result);
}

bool LUMFirmwareUpdate::StartDownload(const juce::String& opaque)
{
    if (m_offer.firmwareUrl.isEmpty() || (m_download != nullptr && m_download->isThreadRunning()))
        return false;
    m_download.reset();
    m_progress = 0.0;
    m_downloadResult = 0;
    m_download = std::make_unique<online::LUMFirmwareUpdateDownloadThread>(juce::URL(m_offer.firmwareUrl),
                                                                           m_offer.encrypted, opaque);
    m_download->startThread();
    startTimer(0, 1000);
    return true;
}

const juce::MemoryBlock* LUMFirmwareUpdate::GetDownloadedData() const
{
    return m_download != nullptr && !m_download->isThreadRunning() ? &m_download->GetData() : nullptr;
}

void LUMFirmwareUpdate::timerCallback(int timerId)
{
    // Closing the popup that shows the download cancels it.
    if (!isShowing() && m_download != nullptr)
        m_download->Cancel();
    if (timerId != 0 || m_download == nullptr)
        return;
    if (m_download->isThreadRunning())
        WatchDownload();
    else
        EndDownload();
}

void LUMFirmwareUpdate::WatchDownload()
{
    m_progress = m_download->GetProgress();
    if (m_progress < 1.0)
        return;
    if (m_progressLabel != nullptr)
        m_progressLabel->setText("Processing...", juce::dontSendNotification);
    if (m_progressCancelButton != nullptr)
    {
        m_progressCancelButton->setAlpha(kDisabledOpacity);
        m_progressCancelButton->setEnabled(false);
    }
}

void LUMFirmwareUpdate::EndDownload()
{
    stopTimer(0);
    m_progress = m_download->GetProgress();
    if (auto* dialog = findParentComponentOfClass<juce::DialogWindow>())
        if (dialog->getContentComponent() == this)
            dialog->exitModalState(0);
    m_downloadResult = m_download->GetResult();
    sendSynchronousChangeMessage();
}

bool LUMFirmwareUpdate::IsShowingOnScreen() const
{
    return isShowing() || (m_infoView != nullptr && m_infoView->isShowing());
}
}

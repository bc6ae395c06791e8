#include "setlists/scenes/SceneManagerPanel.h"
#include "appui/PanelCommContext.h"
#include "comm/wire/CommandMessage.h"
#include "device/NexoDeviceManager.h"

namespace setlists
{
namespace
{
constexpr std::array<int, kSceneColumnCount> kBlockBoxX = { 445, 630, 815, 1000 };
constexpr std::array<int, kSceneColumnCount> kColumnArrowX = { 585, 770, 955, 1140 };
constexpr juce::Point<int> kFieldGridOrigin { 25, 50 };
constexpr int kRowX = 8;
constexpr int kRowY = 10;
constexpr int kRowStep = 40;

std::unique_ptr<juce::Label> HeaderLabel(const juce::String& text, juce::Rectangle<int> bounds)
{
    auto label = std::make_unique<juce::Label>(juce::String(), text);
    label->setBounds(bounds);
    label->setColour(juce::Label::textColourId, juce::Colours::white);
    return label;
}
}

SceneManagerPanel::SceneManagerPanel(const SceneManagerLinks& links)
    : comm::KvComponentComm(appui::CommContextOf(links)), m_links(links)
{
    m_unscaledBounds = UnscaledBounds();
    setBounds(m_unscaledBounds);
    setWantsKeyboardFocus(true);
    setComponentID("scenes.panel");
    BuildWidgets();
}

SceneManagerPanel::~SceneManagerPanel() = default;

void SceneManagerPanel::BuildWidgets()
{
    m_sceneTitle = HeaderLabel("Scene", { 32, 22, 70, 22 });
    addAndMakeVisible(*m_sceneTitle);
    m_nameTitle = HeaderLabel("Scene Name", { 110, 22, 95, 22 });
    addAndMakeVisible(*m_nameTitle);
    m_nameArrow = std::make_unique<MenuArrow>();
    m_nameArrow->colour = kSceneMenuArrowColour;
    m_nameArrow->setBounds(205, 22, 22, 22);
    m_nameArrow->onClick = [this] { ClearAllNames(); };
    addAndMakeVisible(*m_nameArrow);

    m_trackingButton = std::make_unique<juce::TextButton>("T");
    m_trackingButton->setTooltip("Follow the block selected in the grid");
    m_trackingButton->setBounds(410, 21, 24, 24);
    m_trackingButton->setClickingTogglesState(true);
    m_trackingButton->setToggleState(true, juce::dontSendNotification);
    m_trackingButton->setWantsKeyboardFocus(false);
    m_trackingButton->onClick = [this] { SetTracking(m_trackingButton->getToggleState()); };
    addAndMakeVisible(*m_trackingButton);

    m_reset = std::make_unique<juce::TextButton>("Reset");
    m_reset->setBounds(1185, 23, 42, 20);
    m_reset->setWantsKeyboardFocus(false);
    m_reset->onClick = [this] { ResetColumns(); };
    addAndMakeVisible(*m_reset);

    m_close = std::make_unique<juce::TextButton>("X");
    m_close->setBounds(1232, 23, 20, 20);
    m_close->setWantsKeyboardFocus(false);
    m_close->onClick = [this] {
        if (m_links.close)
            m_links.close();
    };
    addAndMakeVisible(*m_close);

    for (size_t c = 0; c < kSceneColumnCount; ++c)
    {
        auto box = std::make_unique<juce::ComboBox>("ddBlock" + juce::String(c + 1));
        box->setBounds(kBlockBoxX[c], 20, 136, 26);
        box->setWantsKeyboardFocus(false);
        box->onChange = [this, c] {
            const int index = m_blockBoxes[c]->getSelectedItemIndex();
            const auto id =
                index >= 0 && index < static_cast<int>(m_blockIds.size()) ? m_blockIds[static_cast<size_t>(index)] : 0u;
            ApplyBlockToColumn(static_cast<int>(c), id);
        };
        addAndMakeVisible(*box);
        m_blockBoxes[c] = std::move(box);

        auto arrow = std::make_unique<MenuArrow>();
        arrow->colour = kSceneMenuArrowColour;
        arrow->setBounds(kColumnArrowX[c], 22, 22, 22);
        arrow->onClick = [this, c] { ShowColumnMenu(static_cast<int>(c)); };
        addAndMakeVisible(*arrow);
        m_columnArrows[c] = std::move(arrow);
    }

    for (size_t i = 0; i < kSceneCount; ++i)
    {
        auto row = std::make_unique<SceneControl>(m_links, static_cast<std::uint32_t>(i));
        row->setTopLeftPosition(kFieldGridOrigin.x + kRowX,
                                kFieldGridOrigin.y + kRowY + static_cast<int>(i) * kRowStep);
        addAndMakeVisible(*row);
        m_rows[i] = std::move(row);
    }
}
}

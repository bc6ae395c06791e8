/*
 * Constructs the scene manager and its widgets from the skin record that is read once in the
 * constructor. Each widget's handler leads to a panel method or the close callback, and the block
 * boxes pass the picked block on to all rows through ApplyBlockToColumn. Positions come from the
 * skin by widget name, with column widgets numbered from 1 while the code counts columns from 0.
 */
#include "setlists/scenes/SceneManagerPanel.h"
#include "appui/PanelCommContext.h"
#include "comm/wire/CommandMessage.h"
#include "device/NexoDeviceManager.h"

namespace setlists
{
namespace
{
std::unique_ptr<juce::Label> HeaderLabel(const SceneManagerSkin& look, const juce::String& name)
{
    const auto& text = look.Label(name);
    auto label = std::make_unique<juce::Label>(name, text.text);
    label->setBounds(look.Of(name));
    label->setFont(text.font);
    label->setColour(juce::Label::textColourId, text.colour);
    return label;
}

std::unique_ptr<juce::TextButton> HeaderButton(const SceneManagerSkin& look, const juce::String& name)
{
    auto button = std::make_unique<juce::TextButton>(look.TextOf(name));
    button->setComponentID(name);
    button->setBounds(look.Of(name));
    button->setTooltip(look.TooltipOf(name));
    button->setWantsKeyboardFocus(false);
    return button;
}
}

// The skin must be read before BuildWidgets runs, since the widgets take their places, texts and
// colours from m_look.
SceneManagerPanel::SceneManagerPanel(const SceneManagerLinks& links)
    : m_conversation(appui::CommContextOf(links)), m_links(links), m_look(ReadSceneManagerSkin(links.skin))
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
    m_sceneTitle = HeaderLabel(m_look, "labelSceneNum");
    addAndMakeVisible(*m_sceneTitle);
    m_nameTitle = HeaderLabel(m_look, "labelSceneName");
    addAndMakeVisible(*m_nameTitle);
    m_nameArrow = std::make_unique<MenuArrow>();
    m_nameArrow->colour = m_look.arrowColour;
    m_nameArrow->setBounds(m_look.Of("labelSceneNameArrow"));
    m_nameArrow->onClick = [this] { ClearAllNames(); };
    addAndMakeVisible(*m_nameArrow);

    m_trackingButton = HeaderButton(m_look, "btnTracking");
    // The button flips its own state before onClick runs, so the handler reads the new state. The
    // initial on state matches m_trackingOn.
    m_trackingButton->setClickingTogglesState(true);
    m_trackingButton->setToggleState(true, juce::dontSendNotification);
    m_trackingButton->onClick = [this] { SetTracking(m_trackingButton->getToggleState()); };
    addAndMakeVisible(*m_trackingButton);

    m_reset = HeaderButton(m_look, "btnReset");
    m_reset->onClick = [this] { ResetColumns(); };
    addAndMakeVisible(*m_reset);

    m_close = HeaderButton(m_look, "btnClose");
    m_close->onClick = [this] {
        if (m_links.close)
            m_links.close();
    };
    addAndMakeVisible(*m_close);

    for (size_t c = 0; c < kSceneColumnCount; ++c)
    {
        auto box = std::make_unique<juce::ComboBox>("ddBlock" + juce::String(c + 1));
        box->setBounds(m_look.Of("ddBlock" + juce::String(c + 1)));
        box->setWantsKeyboardFocus(false);
        // Box items and m_blockIds share one order, so the selected index finds the effect id. No
        // selection gives index -1 and therefore id 0, which unbinds the column. The panel's own
        // selection changes send no notification and must call ApplyBlockToColumn themselves.
        box->onChange = [this, c] {
            const int index = m_blockBoxes[c]->getSelectedItemIndex();
            const auto id =
                index >= 0 && index < static_cast<int>(m_blockIds.size()) ? m_blockIds[static_cast<size_t>(index)] : 0u;
            ApplyBlockToColumn(static_cast<int>(c), id);
        };
        addAndMakeVisible(*box);
        m_blockBoxes[c] = std::move(box);

        auto arrow = std::make_unique<MenuArrow>();
        arrow->colour = m_look.arrowColour;
        arrow->setBounds(m_look.Of("labelArrow" + juce::String(c + 1)));
        arrow->onClick = [this, c] { ShowColumnMenu(static_cast<int>(c)); };
        addAndMakeVisible(*arrow);
        m_columnArrows[c] = std::move(arrow);
    }

    for (size_t i = 0; i < kSceneCount; ++i)
    {
        // Each row keeps a reference to m_look.row. This holds because m_look is declared before
        // m_rows and so is destroyed after them.
        auto row = std::make_unique<SceneControl>(m_links, m_look.row, static_cast<std::uint32_t>(i));
        row->setTopLeftPosition(m_look.RowOrigin(static_cast<int>(i)));
        addAndMakeVisible(*row);
        m_rows[i] = std::move(row);
    }
}
}

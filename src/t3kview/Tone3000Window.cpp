/*
 * Hosts the tone browser's view in a window that scales it as one picture instead of laying it out
 * anew. Every resize runs through resized(): the base class sizes the content, the content
 * recomputes the view's transform, and the corner grip is then placed by that transform. Border
 * drags, grip drags, maximising and the return to normal size share one constrainer, which holds
 * the view's proportions. The window outlives its hiding, so its place and the view's search are
 * still there at the next ShowNear().
 */
#include "t3kview/Tone3000Window.h"
#include "t3b/Colours.h"
#include "app/GlobalConfiguration.h"
#include "t3kview/GuidancePanel.h"

Tone3000Window::Tone3000Window(const juce::String& appName, const Tone3000View::Links& links,
                               app::GlobalConfiguration* settings,
                               const skin::LumLookAndFeel::ImageButtonBuilder& buildTitleButton)
    : juce::DocumentWindow("TONE3000", t3b::colours::background, juce::DocumentWindow::allButtons, true),
      m_view(appName, links), m_settings(settings)
{
    // JUCE's own resizers stay off, because the border and grip made below take their place and
    // obey m_constrainer.
    setResizable(false, false);
    setUsingNativeTitleBar(false);
    // The window itself never holds the keys. The desktop's word that the window has the focus comes after the
    // window asked for it (on showing, on a click), often once the player has clicked into the search field: a
    // window taking the keys for itself then would end the typing there, and the text typed next would go nowhere.
    // Not wanting them, the window leaves the keys where they are.
    setWantsKeyboardFocus(false);
    m_view.onHide = [this] { HideToHost(); };
    // The settings are kept as a raw pointer and written to later, from this callback and on
    // closing, so they have to outlive the window.
    if (m_settings != nullptr)
    {
        m_view.GetGuidance().guidanceMode = t3kview::GuidanceModeFromText(m_settings->m_tone3000AuditionGuidance);
        m_view.GetGuidance().onGuidanceModeChanged = [this](int mode) {
            m_settings->m_tone3000AuditionGuidance = t3kview::GuidanceModeText(mode);
        };
    }
    CreateNetbookButton(links.skin, buildTitleButton);

    m_view.setSize(t3kview::kDesignWidth, t3kview::kDesignHeight);
    m_content = std::make_unique<ScaledContent>(m_view, t3kview::kDesignWidth, t3kview::kDesignHeight);
    m_content->setSize(t3kview::kDesignWidth, t3kview::kDesignHeight);
    // The content already has the design size, so resizing the window to fit it gives design size
    // plus borders as the starting size. "Non-owned" leaves the deletion to m_content.
    setContentNonOwned(m_content.get(), true);

    m_constrainer = std::make_unique<ScaleConstrainer>(*this);
    setConstrainer(m_constrainer.get());
    m_borderResizer = std::make_unique<juce::ResizableBorderComponent>(this, m_constrainer.get());
    m_borderResizer->setBorderThickness(juce::BorderSize<int>(6));
    // Qualified with Component because ResizableWindow expects children to go into its content
    // component and objects in debug builds to ones added directly.
    Component::addAndMakeVisible(*m_borderResizer);
    m_grip = std::make_unique<GripResizer>(this, m_constrainer.get());
    Component::addAndMakeVisible(*m_grip);
    // Earlier size changes ran while the border and the grip were still null; this call gives them
    // their first bounds.
    resized();

    // Restoring comes last, when everything that resized() positions exists. A string that JUCE
    // can't parse returns false, so m_placed stays false and ShowNear() picks a place instead.
    if (m_settings != nullptr && m_settings->m_tone3000WindowState.isNotEmpty())
        m_placed = restoreWindowStateFromString(m_settings->m_tone3000WindowState);
}

Tone3000Window::~Tone3000Window()
{
    // The resizers hold pointers to the constrainer, so they go before it does.
    m_netbookButton.reset();
    m_grip.reset();
    m_borderResizer.reset();
    // The base class outlives this class's members; it must let go of the constrainer and the
    // content before they are destroyed.
    setConstrainer(nullptr);
    clearContentComponent();
}

void Tone3000Window::CreateNetbookButton(const skin::SkinManager* skin,
                                         const skin::LumLookAndFeel::ImageButtonBuilder& build)
{
    // Each early return leaves m_netbookButton null, which resized() and GetNormalSizeButton()
    // allow for.
    if (skin == nullptr || !build)
        return;
    const auto* section = skin->FindSection("TitlebarSkin");
    const juce::XmlElement* widget = nullptr;
    if (section != nullptr)
        for (auto* child : section->getChildIterator())
            if (child->getStringAttribute("name") == "netbookButton")
            {
                widget = child;
                break;
            }
    if (widget == nullptr)
        return;
    m_netbookButton = build(*skin, *widget, "netbookButton");
    if (m_netbookButton == nullptr)
        return;
    // A click on the button must not take the keys from the search field.
    m_netbookButton->setWantsKeyboardFocus(false);
    m_netbookButton->onClick = [this] { RestoreNormalSize(); };
    // The skin's x has to be saved now, since resized() overwrites the button's position from then
    // on.
    m_netbookOffset = m_netbookButton->getX();
    Component::addAndMakeVisible(*m_netbookButton);
}

void Tone3000Window::RestoreNormalSize()
{
    const auto border = getContentComponentBorder();
    // The top left corner stays and the borders are added, so that the content, not the whole
    // window, gets the design size.
    auto target = getBounds().withSize(t3kview::kDesignWidth + border.getLeftAndRight(),
                                       t3kview::kDesignHeight + border.getTopAndBottom());
    juce::Rectangle<int> limits;
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect(getScreenBounds()))
        limits = display->userArea;
    // No edge is flagged as dragged, as this is a jump to a new size. Without a display the limits
    // are an empty rectangle.
    m_constrainer->checkBounds(target, getBounds(), limits, false, false, false, false);
    setBounds(target);
}

void Tone3000Window::ShowNear(juce::Component& host)
{
    // Only the first showing of a window without a restored place gets here; later ones keep the
    // place the player left it in.
    if (!m_placed)
    {
        m_placed = true;
        const auto* top = host.getTopLevelComponent();
        const auto hostBounds = top != nullptr ? top->getScreenBounds() : host.getScreenBounds();
        std::vector<t3kview::DisplayArea> displays;
        for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
            displays.push_back({ display.totalArea, display.userArea });
        setBounds(t3kview::FirstPlacement(hostBounds, { getWidth(), getHeight() }, displays));
    }
    m_host = host.getTopLevelComponent();
    // The window has to be showing before the view can take the keyboard focus.
    setVisible(true);
    m_view.setVisible(true);
    toFront(true);
    m_view.grabKeyboardFocus();
    // A view that has searched before keeps its results when the window is shown again.
    if (m_view.IsConnected() && !m_view.HasSearched())
        m_view.NewSearch();
}

void Tone3000Window::HideToHost()
{
    // Asked before hiding, because a hidden window no longer counts as active or focused.
    const bool heldKeys = isActiveWindow() || hasKeyboardFocus(true);
    setVisible(false);
    // Without this the keyboard goes nowhere where no window manager hands it on: the main window stays inactive,
    // its menu bar disabled, until the player clicks it.
    if (heldKeys && m_host != nullptr && m_host->isShowing())
        m_host->toFront(true);
}

void Tone3000Window::resized()
{
    // The base class goes first: it resizes the content and so updates the view's transform, which
    // the grip's position below is read from.
    juce::DocumentWindow::resized();
    if (m_netbookButton != nullptr)
    {
        const auto frame = getBorderThickness();
        // The offset counts from the right end inside the frame: with a width of 1000, a frame of
        // 4 on both sides and an offset of -90, the button's x is 1000 - 8 - 90 = 902.
        m_netbookButton->setTopLeftPosition(getWidth() - frame.getLeftAndRight() + m_netbookOffset,
                                            m_netbookButton->getY());
    }
    if (m_borderResizer != nullptr)
    {
        // The resizer covers the whole window but takes the mouse only along its 6-pixel edge, so
        // the rest stays clickable beneath it.
        m_borderResizer->setBounds(getLocalBounds());
        m_borderResizer->toFront(false);
    }
    if (m_grip != nullptr && m_content != nullptr)
    {
        // The rectangle is in the view's design pixels. At scale 0.5 without bars it becomes 624,
        // 450, 16, 16 in the content; adding the content's position turns that into window
        // coordinates.
        const auto grip = juce::Rectangle<int>(1248, 900, 32, 32).transformedBy(m_view.getTransform());
        m_grip->setBounds(grip + m_content->getPosition());
        // Raised after the border resizer, so that the grip wins where the two overlap.
        m_grip->toFront(false);
    }
}

void Tone3000Window::closeButtonPressed()
{
    // The state is taken while the window is still showing, before the view's onHide can lead to
    // HideToHost().
    if (m_settings != nullptr)
        m_settings->m_tone3000WindowState = getWindowStateAsString();
    m_view.CloseView();
}

void Tone3000Window::maximiseButtonPressed()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getDisplayForRect(getScreenBounds());
    if (display == nullptr)
        return;
    // The user area is a starting point that the constrainer fits to the proportions. This doesn't
    // toggle: RestoreNormalSize() is the way back.
    auto target = display->userArea;
    m_constrainer->checkBounds(target, getBounds(), display->userArea, false, false, false, false);
    setBounds(target);
}

Tone3000Window::ScaledContent::ScaledContent(juce::Component& view, int designWidth, int designHeight)
    : m_view(view), m_designWidth(designWidth), m_designHeight(designHeight)
{
    // Opaque promises that every pixel is painted, which paint() keeps by filling the bars as
    // well.
    setOpaque(true);
    addAndMakeVisible(m_view);
}

void Tone3000Window::ScaledContent::paint(juce::Graphics& g)
{
    g.fillAll(t3b::colours::background);
}

void Tone3000Window::ScaledContent::resized()
{
    // An empty content would give a scale of 0 and a transform that can't be inverted.
    if (getWidth() <= 0 || getHeight() <= 0)
        return;
    // The smaller ratio makes the whole view fit. A 1000 x 500 design in a 500 x 300 content gives
    // min(0.5, 0.6) = 0.5, a view of 500 x 250 and bars of 25 pixels above and below.
    const float scale = juce::jmin(getWidth() / (float) m_designWidth, getHeight() / (float) m_designHeight);
    if (scale <= 0.0f)
        return;
    m_view.setBounds(0, 0, m_designWidth, m_designHeight);
    m_view.setTransform(juce::AffineTransform::scale(scale).translated((getWidth() - m_designWidth * scale) / 2.0f,
                                                                       (getHeight() - m_designHeight * scale) / 2.0f));
}

Tone3000Window::ScaleConstrainer::ScaleConstrainer(Tone3000Window& window) : m_window(window)
{
    // The huge first amount keeps the window from going past the top of the screen, where its
    // title bar would be out of reach; at the other edges 64 pixels have to stay visible.
    setMinimumOnscreenAmounts(0xffff, 64, 64, 64);
}

void Tone3000Window::ScaleConstrainer::checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                                                   const juce::Rectangle<int>& limits, bool top, bool left, bool bottom,
                                                   bool right)
{
    // The proportions are those of the view inside, so the border goes along. The base class then
    // applies the onscreen amounts to the result.
    bounds = t3kview::ScaledWindowBounds(bounds, previous, limits, m_window.getContentComponentBorder(),
                                         { top, left, bottom, right });
    juce::ComponentBoundsConstrainer::checkBounds(bounds, previous, limits, top, left, bottom, right);
}

#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// The transfer tool's look: its skin's typefaces, flat dark scroll bars, tick boxes, toggles, text fields,
// progress bars, combo boxes, sliders, popup menus, menu bar and tooltips, and a flat title bar with the skin's
// single close button. Message thread only.
class PakrunLookAndFeel : public juce::LookAndFeel_V2
{
public:
    static constexpr float kFontScale = 1.172f;
    static constexpr int kMediumWeight = 1;

    explicit PakrunLookAndFeel(const skin::SkinManager* skin);

    // Reads the sections "FontsSkin", "ControlsSkin", "PopupMenuSkin", "MenuBarSkin", "AlertWindowSkin" and
    // "TitlebarSkin"; what a section lacks keeps its value.
    void LoadSkin();

    // A design size times 1.172 kept to one decimal, in the medium typeface for weight 1, else the regular one.
    juce::Font GetScaledFont(int weight, float designSize) const;
    static float ScaledHeight(float designSize);

    int GetTitleBarHeight() const { return m_titleBarHeight; }
    juce::Colour GetTitleBarColour() const { return m_titleBarColour; }
    juce::Colour GetPopupMenuBorderColour() const { return m_menuBorderColour; }
    bool HasChevron() const { return m_chevron != nullptr; }
    bool HasCloseImage() const { return m_closeImage != nullptr; }
    juce::Rectangle<int> GetMenuBarArea() const { return m_menuBarArea; }
    // The component a tooltip is placed under (none: under the mouse).
    void SetTooltipAnchor(juce::Component* anchor) { m_tooltipAnchor = anchor; }

    // Scroll bars.
    bool areScrollbarButtonsVisible() override { return false; }
    void drawScrollbar(juce::Graphics&, juce::ScrollBar&, int x, int y, int width, int height, bool vertical,
                       int thumbStart, int thumbSize, bool mouseOver, bool mouseDown) override;
    int getDefaultScrollbarWidth() override { return 10; }
    // Typefaces and shadows.
    juce::Typeface::Ptr getTypefaceForFont(const juce::Font& font) override;
    std::unique_ptr<juce::DropShadower> createDropShadowerForComponent(juce::Component& component) override;
    // Buttons.
    void drawToggleButton(juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;
    void drawTickBox(juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked, bool enabled,
                     bool highlighted, bool down) override;
    // Alerts.
    juce::Font getAlertWindowMessageFont() override { return m_alertMessageFont; }
    juce::Font getAlertWindowFont() override { return m_alertFont; }
    // Progress bars and text fields.
    void drawProgressBar(juce::Graphics&, juce::ProgressBar&, int width, int height, double progress,
                         const juce::String& textToShow) override;
    void fillTextEditorBackground(juce::Graphics&, int width, int height, juce::TextEditor&) override;
    // Popup menus and the menu bar.
    void drawPopupMenuBackground(juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    void drawPopupMenuSectionHeader(juce::Graphics&, const juce::Rectangle<int>& area,
                                    const juce::String& sectionName) override;
    juce::Font getPopupMenuFont() override { return m_popupMenuFont; }
    void getIdealPopupMenuItemSize(const juce::String& text, bool isSeparator, int standardMenuItemHeight,
                                   int& idealWidth, int& idealHeight) override;
    int getPopupMenuBorderSize() override { return 4; }
    void drawMenuBarBackground(juce::Graphics&, int, int, bool, juce::MenuBarComponent&) override {}
    juce::Font getMenuBarFont(juce::MenuBarComponent&, int, const juce::String&) override { return m_menuBarFont; }
    void drawMenuBarItem(juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                         bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar, juce::MenuBarComponent&) override;
    // Combo boxes.
    void drawComboBox(juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                      int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont(juce::ComboBox&) override { return GetScaledFont(kMediumWeight, 13.0f); }
    void positionComboBoxText(juce::ComboBox&, juce::Label&) override;
    void drawComboBoxTextWhenNothingSelected(juce::Graphics&, juce::ComboBox&, juce::Label&) override;
    // Linear sliders.
    void drawLinearSlider(juce::Graphics&, int x, int y, int width, int height, float sliderPos, float minSliderPos,
                          float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb(juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                               juce::Slider&) override;
    int getSliderThumbRadius(juce::Slider&) override;
    // Tooltips.
    juce::Rectangle<int> getTooltipBounds(const juce::String& tipText, juce::Point<int> screenPos,
                                          juce::Rectangle<int> parentArea) override;
    void drawTooltip(juce::Graphics&, const juce::String& text, int width, int height) override;
    // The title bar.
    void drawDocumentWindowTitleBar(juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                    int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton(int buttonType) override;
    void positionDocumentWindowButtons(juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                       int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                       juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;

private:
    void ReadPopupMenuSkin(const juce::XmlElement& section);
    void ReadMenuBarSkin(const juce::XmlElement& section);
    void ReadAlertWindowSkin(const juce::XmlElement& section);
    void ReadTitlebarSkin(const juce::XmlElement& section);
    // The font of the skin's typeface at the height; font unchanged when the typeface is not found.
    void ReadFont(const juce::String& typefaceName, float height, juce::Font& font) const;

    const skin::SkinManager* m_skin;
    juce::Typeface::Ptr m_regular, m_medium, m_bold;
    std::unique_ptr<juce::Drawable> m_chevron, m_chevronOver;
    juce::WeakReference<juce::Component> m_tooltipAnchor;
    int m_tooltipMaxRight = 839;
    juce::Colour m_titleBarColour { 0xff161616 };
    std::unique_ptr<juce::Drawable> m_closeImage;
    int m_closeWidth = 20, m_closeHeight = 20;
    float m_closeOpacityNormal = 0.4f, m_closeOpacityOver = 0.6f, m_closeOpacityDown = 1.0f;
    juce::String m_closeTooltip;
    juce::Point<int> m_closePosition;
    juce::Font m_popupMenuFont;
    float m_popupMenuFontSize = 0.0f;
    juce::Colour m_menuBorderColour { 0x00000000 };
    juce::Font m_menuBarFont;
    juce::Colour m_menuBarTextSelected { 0xffffcc00 }, m_menuBarText { 0xff909090 };
    juce::Rectangle<int> m_menuBarArea;
    juce::Font m_alertFont, m_alertMessageFont;
    float m_alertFontSize = 0.0f, m_alertMessageFontSize = 0.0f;
    int m_titleBarHeight = 26;
    juce::Font m_titleFont;
    juce::Colour m_titleColourActive { 0x00000000 }, m_titleColourInactive { 0x00000000 };
};

// A check mark about 11 px wide and 8.5 px high, turned by 45 degrees, centred on the point.
void DrawTickMark(juce::Graphics& g, juce::Colour colour, juce::Point<float> centre);
}

#pragma once
#include "skin/SkinManager.h"
#include "skin/lookandfeel/SkinLookRecords.h"
#include <functional>

namespace skin
{
// The editor's look-and-feel: menus, menu bars, alerts, tooltips, scroll bars, table headers, resizers,
// focus outlines and document-window title bars drawn from the skin's app-wide sections.
class LumLookAndFeel : public juce::LookAndFeel_V3
{
public:
    // Builds an image button from a skin widget (the title bar's pause, settings and netbook buttons).
    // Called on the message thread while the title-bar buttons are made.
    using ImageButtonBuilder = std::function<std::unique_ptr<juce::Button>(const SkinManager&, const juce::XmlElement&,
                                                                           const juce::String& componentName)>;

    static constexpr const char* kProductName = "Corvane";

    LumLookAndFeel();
    ~LumLookAndFeel() override;

    // Set before InitializeSkin so that the title bar's own buttons are built.
    void SetImageButtonBuilder(ImageButtonBuilder builder) { m_imageButtonBuilder = std::move(builder); }

    // Reads the app-wide sections of the skin (the pointer is kept; it may be null).
    void InitializeSkin(const SkinManager* skin);
    void LoadMenuBarSkin(const juce::String& sectionName, MenuBarLook& look);
    void LoadTitlebarSkin();

    const DialogIconSet& GetDialogIconSet() const { return m_dialogIcons; }
    const MenuBarLook& GetMainMenuBarLook() const { return m_mainMenuBar; }
    const MenuBarLook& GetManagerMenuBarLook() const { return m_managerMenuBar; }
    const TitleBarImageSet& GetCloseButtonImages() const { return m_closeImages; }
    const TitleBarImageSet& GetMaximiseButtonImages() const { return m_maximiseImages; }
    const TitleBarImageSet& GetMinimiseButtonImages() const { return m_minimiseImages; }

    std::unique_ptr<juce::FocusOutline> createFocusOutlineForComponent(juce::Component&) override;
    juce::MouseCursor getMouseCursorFor(juce::Component&) override;
    // Text in a family the skin carries, and in the desktop's sans-serif, is drawn with the skin's own typefaces;
    // other families are the system's.
    juce::Typeface::Ptr getTypefaceForFont(const juce::Font& font) override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;
    // Alerts show the skin's dialog icons, scaled into the icon column beside their text.
    void drawAlertBox(juce::Graphics&, juce::AlertWindow&, const juce::Rectangle<int>& textArea,
                      juce::TextLayout&) override;
    juce::Image AlertIconFor(juce::MessageBoxIconType type) const;
    // Text buttons (alert buttons among them) are flat rounded fields of their button colour with the skin's
    // outline, lighter under the mouse and darker while pressed.
    void drawButtonBackground(juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                              bool isMouseOverButton, bool isButtonDown) override;
    juce::Rectangle<int> AlertIconBounds(const juce::Rectangle<int>& textArea) const;
    void drawPopupMenuBackground(juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem(juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                           bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                           const juce::String& shortcutKeyText, const juce::Drawable* icon,
                           const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;
    void drawMenuBarBackground(juce::Graphics&, int width, int height, bool isMouseOverBar,
                               juce::MenuBarComponent&) override;
    juce::Font getMenuBarFont(juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarItem(juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                         bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar, juce::MenuBarComponent&) override;
    juce::Rectangle<int> getTooltipBounds(const juce::String& tipText, juce::Point<int> screenPos,
                                          juce::Rectangle<int> parentArea) override;
    void drawTooltip(juce::Graphics&, const juce::String& text, int width, int height) override;
    void drawCornerResizer(juce::Graphics&, int w, int h, bool isMouseOver, bool isMouseDragging) override;
    void drawDocumentWindowTitleBar(juce::DocumentWindow&, juce::Graphics&, int w, int h, int titleSpaceX,
                                    int titleSpaceW, const juce::Image* icon, bool drawTitleTextOnLeft) override;
    juce::Button* createDocumentWindowButton(int buttonType) override;
    void positionDocumentWindowButtons(juce::DocumentWindow&, int titleBarX, int titleBarY, int titleBarW,
                                       int titleBarH, juce::Button* minimiseButton, juce::Button* maximiseButton,
                                       juce::Button* closeButton, bool positionTitleBarButtonsOnLeft) override;
    void drawTableHeaderBackground(juce::Graphics&, juce::TableHeaderComponent&) override;
    void drawTableHeaderColumn(juce::Graphics&, juce::TableHeaderComponent&, const juce::String& columnName,
                               int columnId, int width, int height, bool isMouseOver, bool isMouseDown,
                               int columnFlags) override;

    // Shown in the title bar's status text; nothing in the skin engine changes it.
    bool m_connected = false;
    // Set while a long operation runs: every component then shows the wait cursor.
    bool m_busy = false;

    int m_titleBarHeight = 26;
    std::unique_ptr<juce::Button> m_settingsButton;
    std::unique_ptr<juce::Button> m_netbookButton;
    std::unique_ptr<juce::Button> m_pauseButton;
    int m_netbookButtonX = 0;

    // The 1-pixel outline drawn around every popup menu.
    void SetPopupMenuBorderColour(juce::Colour colour) { m_popupMenuBorderColour = colour; }
    juce::Colour GetPopupMenuBorderColour() const { return m_popupMenuBorderColour; }

    // Set only by the manager's popup look-and-feel.
    int m_tooltipPaddingX = 0;
    int m_tooltipPaddingY = 0;
    int m_tooltipOffsetY = 0;

    juce::Image m_connectedIcon;
    juce::Image m_disconnectedIcon;

private:
    void LoadPopupMenuSkin(const juce::XmlElement& section);
    void LoadAlertWindowSkin(const juce::XmlElement& section);
    void LoadTooltipSkin(const juce::XmlElement& section);
    void LoadScrollbarSkin(const juce::XmlElement& section);
    void LoadTableHeaderSkin(const juce::XmlElement& section);
    void LoadGenericDialog(const juce::XmlElement& section);
    void LoadStandardWidgetSkin(const juce::XmlElement& section);
    void LoadTitlebarWidget(const juce::XmlElement& widget);
    std::unique_ptr<juce::Button> BuildTitlebarButton(const juce::XmlElement& widget);
    const juce::XmlElement* SectionWhenLoaded(const char* name) const;
    const MenuBarLook& LookFor(const juce::MenuBarComponent&) const;

    DialogIconSet m_dialogIcons;
    const SkinManager* m_skin = nullptr;
    ImageButtonBuilder m_imageButtonBuilder;

    juce::Font m_popupMenuFont;
    float m_popupMenuFontSize = 0.0f;
    juce::Colour m_popupMenuBorderColour { 0x00000000 };
    MenuBarLook m_mainMenuBar { juce::Colour(0xFF909090) };
    MenuBarLook m_managerMenuBar { juce::Colour(0xFF000000) };
    juce::Font m_alertFont;
    float m_alertFontSize = 0.0f;
    juce::Font m_alertMessageFont;
    float m_alertMessageFontSize = 0.0f;
    TitleBarImageSet m_closeImages, m_maximiseImages, m_minimiseImages;
    juce::Colour m_titleGradientTop { 0x00000000 };
    juce::Colour m_titleGradientBottom { 0x00000000 };
    int m_statusIconX = 0;
    int m_statusIconY = 0;
    juce::Font m_titleFont;
    juce::Colour m_titleColour { 0x00000000 };
    float m_titleFontSize = 0.0f;
    juce::Font m_tooltipFont;
    juce::Colour m_tableHeaderGradientTop { 0x00000000 };
    juce::Colour m_tableHeaderGradientBottom { 0x00000000 };
    juce::Font m_tableHeaderFont;
    juce::Colour m_tableHeaderFontColour { 0x00000000 };
    float m_tableHeaderFontSize = 0.0f;
    juce::Colour m_tableHeaderDividerColour { 0x00000000 };
    int m_tableHeaderDividerWidth = 0;
    int m_alertIconSize = 0;
    juce::Colour m_buttonOutlineColour { 0x00000000 };
};
}

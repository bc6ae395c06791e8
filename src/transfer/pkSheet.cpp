#include "transfer/pkSheet.h"
#include "app/GuardedXml.h"
#include "app/UiPrompts.h"
#include "skin/SkinManager.h"
#include "transfer/PakrunButtonBuilder.h"

namespace transfer
{
namespace
{
const juce::XmlElement* SheetSection(const skin::SkinManager* skin)
{
    const auto* root = skin != nullptr ? skin->GetRoot() : nullptr;
    if (root == nullptr)
        return nullptr;
    for (const auto* child : root->getChildIterator())
        if (child->getTagName().equalsIgnoreCase("pkSheet"))
            return child;
    return nullptr;
}

bool CanShowSheet(const SheetContext& sheets)
{
    auto* manager = juce::MessageManager::getInstanceWithoutCreating();
    return sheets.script != nullptr
           || (manager != nullptr && manager->isThisTheMessageThread() && sheets.host != nullptr);
}

app::UiPrompts::Icon PromptIconOf(juce::MessageBoxIconType icon)
{
    switch (icon)
    {
        case juce::MessageBoxIconType::WarningIcon: return app::UiPrompts::Icon::Warning;
        case juce::MessageBoxIconType::QuestionIcon: return app::UiPrompts::Icon::Question;
        case juce::MessageBoxIconType::NoIcon: return app::UiPrompts::Icon::Plain;
        case juce::MessageBoxIconType::InfoIcon: break;
    }
    return app::UiPrompts::Icon::Info;
}

std::unique_ptr<pkSheet> MakeMessageSheet(const SheetContext& sheets, const juce::String& title,
                                          const juce::String& message, const juce::String& primary,
                                          const juce::String& secondary)
{
    auto sheet = std::make_unique<pkSheet>(sheets);
    sheet->SetContent(title, message);
    sheet->SetButtons(primary, secondary);
    return sheet;
}
}

juce::Font SheetSkinFont(const skin::SkinManager* skin, bool bold, float height)
{
    const auto* fonts = skin != nullptr ? skin->FindSection("FontsSkin") : nullptr;
    if (fonts != nullptr)
        if (auto typeface = skin->GetTypeface(fonts->getStringAttribute(bold ? "bold" : "regular")))
            return juce::Font(typeface).withHeight(height);
    return juce::Font(height);
}

std::unique_ptr<RectTextButton> CreateSheetButton(const skin::SkinManager* skin, const juce::String& widgetName,
                                                  const juce::String& label)
{
    const auto* section = SheetSection(skin);
    if (section == nullptr)
        return nullptr;
    const juce::XmlElement* widget = nullptr;
    for (const auto* child : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        if (child->getStringAttribute("name") == widgetName)
        {
            widget = child;
            break;
        }
    if (widget == nullptr)
        return nullptr;
    auto button = BuildPakrunButtonFromWidget(skin, widget);
    button->SetText(label);
    button->setWantsKeyboardFocus(false);
    button->getProperties().set("faceX", -button->getX());
    button->getProperties().set("faceY", -button->getY());
    return button;
}

void PlaceButtonFace(juce::Component* button, int x, int y)
{
    if (button == nullptr)
        return;
    const int faceX = button->getProperties().getWithDefault("faceX", 0);
    const int faceY = button->getProperties().getWithDefault("faceY", 0);
    button->setTopLeftPosition(x - faceX, y - faceY);
}

pkSheet::pkSheet(const SheetContext& sheets) : m_sheets(sheets)
{
    setComponentID("transfer.sheet");
    setOpaque(false);
    setWantsKeyboardFocus(true);
    const auto* skin = m_sheets.skin;
    const auto* root = skin != nullptr ? skin->GetRoot() : nullptr;
    if (root == nullptr)
        return;
    for (const auto* child : root->getChildIterator())
        if (child->getTagName().equalsIgnoreCase("FontsSkin"))
        {
            m_regular = skin->GetTypeface(child->getStringAttribute("regular"));
            m_bold = skin->GetTypeface(child->getStringAttribute("bold"));
            break;
        }
}

pkSheet::~pkSheet() = default;

void pkSheet::AddHeading(const juce::String& text)
{
    AddBlock(SheetBlockKind::Heading, text, false);
}

void pkSheet::AddParagraph(const juce::String& text, bool action)
{
    AddBlock(SheetBlockKind::Paragraph, text, action);
}

void pkSheet::AddAccentLine(const juce::String& text)
{
    AddBlock(SheetBlockKind::Accent, text, false);
}

void pkSheet::AddDetailLine(const juce::String& text)
{
    AddBlock(SheetBlockKind::Detail, text, false);
}

void pkSheet::AddBullet(const juce::String& text)
{
    AddBlock(SheetBlockKind::Bullet, text, false);
}

void pkSheet::AddFieldRow(const juce::String& label, const std::vector<juce::Component*>& fields)
{
    AddBlock(SheetBlockKind::FieldRow, label, false);
    m_blocks.back().fields = fields;
    for (auto* field : fields)
        if (field != nullptr)
        {
            field->setComponentID("transfer.sheet." + field->getName());
            addAndMakeVisible(field);
        }
}

void pkSheet::SetContent(const juce::String& title, const juce::String& message)
{
    for (const auto& block : ParseSheetContent(title, message))
        AddBlock(block.kind, block.text, block.action);
}

void pkSheet::SetButtons(const juce::String& primary, const juce::String& secondary)
{
    m_primary = CreateSheetButton(m_sheets.skin, "btnPrimary", primary);
    m_secondary = secondary.isNotEmpty() ? CreateSheetButton(m_sheets.skin, "btnCancel", secondary) : nullptr;
    if (m_primary != nullptr)
        m_primary->setComponentID("transfer.sheet.primary");
    if (m_secondary != nullptr)
        m_secondary->setComponentID("transfer.sheet.secondary");
    for (auto* button : { m_primary.get(), m_secondary.get() })
        if (button != nullptr)
        {
            button->addListener(this);
            button->setVisible(true);
            addAndMakeVisible(button);
        }
}

void pkSheet::PlaceOnHost(juce::Component& host)
{
    // Named by its heading, as a screen reader tells it.
    setTitle(m_blocks.empty() ? juce::String() : m_blocks.front().text);
    setBounds(host.getLocalBounds());
    Layout();
    setVisible(true);
    host.addAndMakeVisible(this);
    toFront(true);
}

int pkSheet::RunModal()
{
    if (m_sheets.script)
    {
        setBounds(0, 0, 850, 538);
        Layout();
        return m_sheets.script(*this);
    }
    auto* host = m_sheets.host.getComponent();
    if (host == nullptr)
        return 0;
    PlaceOnHost(*host);
    const auto heading = m_blocks.empty() ? juce::String() : m_blocks.front().text;
    m_trace.Announce("sheet " + heading);
#if JUCE_MODAL_LOOPS_PERMITTED
    const int result = runModalLoop();
#else
    const int result = 0;
#endif
    m_trace.Announce("sheet done " + heading);
    if (auto* parent = getParentComponent())
        parent->removeChildComponent(this);
    return result;
}

bool pkSheet::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::escapeKey)
    {
        exitModalState(m_secondary != nullptr ? 0 : 1);
        return true;
    }
    if (key == juce::KeyPress::upKey || key == juce::KeyPress::downKey)
        return StepFirstDropdown(key == juce::KeyPress::downKey ? 1 : -1);
    if (key == juce::KeyPress::returnKey)
    {
        if (m_primary != nullptr && m_primary->isEnabled() && m_primary->isShowing())
            exitModalState(1);
        return true;
    }
    return false;
}

bool pkSheet::StepFirstDropdown(int step)
{
    // The sheet's drop-downs take no keyboard focus; the arrow keys step the first enabled one instead.
    for (const auto& block : m_blocks)
        for (auto* field : block.fields)
            if (auto* box = dynamic_cast<juce::ComboBox*>(field); box != nullptr && box->isEnabled())
            {
                const int count = box->getNumItems();
                if (count == 0)
                    return true;
                const int index = box->getSelectedItemIndex();
                const int next = index < 0 ? (step > 0 ? 0 : count - 1) : juce::jlimit(0, count - 1, index + step);
                box->setSelectedItemIndex(next, juce::sendNotificationSync);
                m_trace.Announce("bank " + box->getText());
                return true;
            }
    return false;
}

void pkSheet::buttonClicked(juce::Button* button)
{
    exitModalState(button == m_primary.get() ? 1 : 0);
}

void ShowSheetMessage(const SheetContext& sheets, juce::MessageBoxIconType icon, const juce::String& title,
                      const juce::String& message, const juce::String& buttonLabel, juce::Component* associated)
{
    if (!CanShowSheet(sheets))
    {
        app::UiPrompts::Headless().ShowMessage(PromptIconOf(icon), title, message, associated);
        return;
    }
    MakeMessageSheet(sheets, title, message, buttonLabel.isNotEmpty() ? buttonLabel : "OK", {})->RunModal();
}

bool ShowSheetOkCancel(const SheetContext& sheets, juce::MessageBoxIconType icon, const juce::String& title,
                       const juce::String& message, const juce::String& okLabel, const juce::String& cancelLabel,
                       juce::Component* associated)
{
    const auto ok = okLabel.isNotEmpty() ? okLabel : "OK";
    const auto cancel = cancelLabel.isNotEmpty() ? cancelLabel : "Cancel";
    if (!CanShowSheet(sheets))
        return app::UiPrompts::Headless().AskOkCancel(PromptIconOf(icon), title, message, ok, cancel, associated);
    return MakeMessageSheet(sheets, title, message, ok, cancel)->RunModal() == 1;
}
}

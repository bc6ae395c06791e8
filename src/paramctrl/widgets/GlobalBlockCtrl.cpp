/*
 * Shows a block's caption and value on a skin panel and offers a menu to link, load or unlink
 * global blocks. Clicks on the two labels arrive through mouse listeners: the value opens the
 * menu, the caption only reports activation. A menu id carries both the command and the block
 * index, which OpenMenu splits again before Post reports them.
 */
#include "paramctrl/widgets/GlobalBlockCtrl.h"
#include "skin/SkinWidgets.h"
#include "controls/LabelBuilder.h"

namespace paramctrl
{
void ReadGlobalBlockCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget,
                              GlobalBlockCtrlProps& props)
{
    // Resetting first means a missing skin or widget leaves defaults, not values from an earlier
    // read.
    props = GlobalBlockCtrlProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const auto bounds = widget->getStringAttribute("bounds");
    if (bounds.isNotEmpty())
        props.bounds = juce::Rectangle<int>::fromString(bounds);
    for (const auto* child : skin::WidgetsOf(*widget))
    {
        const auto name = child->getStringAttribute("name");
        if (name == "label")
            controls::ReadLabelProps(skin, child, props.label);
        else if (name == "labelValue")
            controls::ReadLabelProps(skin, child, props.labelValue);
        else if (name == "field")
            controls::ReadPanelProps(child, props.field);
    }
}

GlobalBlockCtrl::GlobalBlockCtrl(const GlobalBlockCtrlProps& props, app::UiPrompts& prompts) : m_prompts(prompts)
{
    setWantsKeyboardFocus(true);
    setBounds(props.bounds);
    field = props.field;
    AddLabel(label, props.label);
    AddLabel(labelValue, props.labelValue);
    repaint();
}

GlobalBlockCtrl::~GlobalBlockCtrl()
{
    // The labels are members and outlive this body, so the listener is removed while they can
    // still be reached.
    for (auto* child : { label.get(), labelValue.get() })
        if (child != nullptr)
            child->removeMouseListener(this);
}

void GlobalBlockCtrl::AddLabel(std::unique_ptr<LUMLabelComponent>& target, const controls::LabelProps& props)
{
    if (target != nullptr)
    {
        target->removeMouseListener(this);
        removeChildComponent(target.get());
    }
    target = controls::CreateLabel(props);
    // Listening to the label brings its clicks to this control's mouseDown, where eventComponent
    // tells which label was hit.
    target->addMouseListener(this, true);
    addAndMakeVisible(*target, -1);
}

bool GlobalBlockCtrl::IsUsable() const
{
    for (const auto* c = static_cast<const juce::Component*>(this); c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}

void GlobalBlockCtrl::mouseDown(const juce::MouseEvent& e)
{
    if (!IsUsable())
        return;
    if (labelValue != nullptr && e.eventComponent == labelValue.get())
        OpenMenu();
    else if (label != nullptr && e.eventComponent == label.get())
        Post(Activated, 0);
}

void GlobalBlockCtrl::paint(juce::Graphics& g)
{
    controls::PaintSkinPanel(g, field);
}

bool GlobalBlockCtrl::keyPressed(const juce::KeyPress& key)
{
    if (!IsUsable() || key.getKeyCode() != juce::KeyPress::returnKey)
        return false;
    OpenMenu();
    return true;
}

void GlobalBlockCtrl::focusGained(FocusChangeType cause)
{
    if (cause == focusChangedByMouseClick || cause == focusChangedByTabKey)
        Post(Activated, 0);
}

void GlobalBlockCtrl::ApplyScale(bool apply)
{
    LUMResizableComponent::ApplyScale(apply);
    for (auto* child : { label.get(), labelValue.get() })
        if (child != nullptr)
        {
            // The scale is handed down before the label applies it, so both labels follow this
            // control's scale.
            child->m_scale = m_scale;
            child->ApplyScale(apply);
        }
}

juce::PopupMenu GlobalBlockCtrl::BuildMenu() const
{
    const auto submenu = [this](juce::uint32 code, bool onlyAvailable) {
        juce::PopupMenu menu;
        // The block index sits above bit 16 and the command below it: the entry shown as "3" has
        // index 2 and id 0x20000 plus the command. Commands must be non-zero and fit in 16 bits,
        // or the first block's id would be 0 or the parts would mix.
        for (int index = 0; index < kBlockCount; ++index)
            menu.addItem((index << 16) + (int) code, juce::String::formatted("%d", index + 1),
                         !onlyAvailable || blockAvailable[(size_t) index], false);
        return menu;
    };
    juce::PopupMenu menu;
    menu.addSubMenu("Link", submenu(Link, false));
    menu.addSeparator();
    menu.addSubMenu("Link-to and Load-from", submenu(LinkAndLoad, true));
    menu.addSeparator();
    menu.addSubMenu("Load", submenu(Load, true));
    menu.addSeparator();
    // A linkedBlock of 0 means not linked and greys the entry out.
    menu.addItem(((int) linkedBlock << 16) + (int) Unlink, "Unlink", linkedBlock != 0, false);
    return menu;
}

void GlobalBlockCtrl::OpenMenu()
{
    const int result = m_prompts.ShowMenu(BuildMenu(), this);
    // Zero means the menu was closed without a choice, so nothing is posted.
    if (result == 0)
    {
        repaint();
        return;
    }
    // The low 16 bits give the command and the next 8 the index, so 0x20000 plus Load becomes Load
    // with index 2. Indexes above 255 would be cut off.
    Post((juce::uint32) result & 0xFFFFu, (juce::uint16)(((juce::uint32) result >> 16) & 0xFFu));
}

void GlobalBlockCtrl::Post(juce::uint32 code, juce::uint16 index)
{
    if (code != 0)
        PostChangeOf(code, index);
}
}

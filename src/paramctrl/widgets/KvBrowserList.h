#pragma once
#include "controls/PanelProps.h"
#include "filebrowser/BrowserListComponent.h"
#include "paramctrl/widgets/BrowserSearchLayout.h"

namespace paramctrl
{
// The device editor's file browser list: a painted panel behind the search field, the skin's clear button,
// the empty-list message, and a search row and cell list that follow the list's size.
class KvBrowserList : public BrowserListComponent
{
public:
    explicit KvBrowserList(const skin::SkinManager* skin);
    ~KvBrowserList() override = default;

    void paint(juce::Graphics& g) override;
    void resized() override;

    controls::PanelProps searchPanel;
    int sideMargin = 0; // 0: the search row stays where the skin put it
    BrowserSearchGaps gaps;

private:
    void ReadWidgets(const skin::SkinManager* skin);
};
}

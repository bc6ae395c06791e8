#include "controls/ParamBinding.h"
#include "controls/PostedChangeHandover.h"
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace
{
// A parameter widget whose posted changes are counted where they are delivered.
struct PostingWidget : public juce::Component, public LUMEffectParam_Impl, private juce::ChangeListener
{
    PostingWidget() { addChangeListener(this); }
    ~PostingWidget() override { removeChangeListener(this); }
    void UpdateNameLabel() override {}
    void Post() { PostChangeOf(1); }
    void changeListenerCallback(juce::ChangeBroadcaster*) override
    {
        ++delivered;
        if (onDelivery)
            onDelivery();
    }

    int delivered = 0;
    std::function<void()> onDelivery;
};

// A panel with one widget inside a container and a container outside it, whose handover has run once: the list
// it keeps is then the one a later change of the panel's tree must not leave stale.
struct HandoverPanel
{
    HandoverPanel()
    {
        panel.addAndMakeVisible(box);
        box.addAndMakeVisible(first);
        handover.HandOver();
    }

    juce::Component panel, box, outside;
    PostingWidget first;
    controls::PostedChangeHandover handover { panel };
};
}

// Whatever changed in the panel's tree since the last handover, a widget inside it has its posted change handed
// over at the next one, and a widget taken out of it does not.
TEST(PostedChangeHandover, FollowsEveryChangeOfThePanelsTree)
{
    struct Case
    {
        const char* what;
        // Changes the tree and gives the widget to post from.
        std::function<PostingWidget&(HandoverPanel&, std::unique_ptr<PostingWidget>&)> change;
        bool handedOver;
    };
    const Case cases[] = {
        { "a widget there since the first handover", [](HandoverPanel& p, auto&) -> PostingWidget& { return p.first; },
          true },
        { "a widget added to the panel",
          [](HandoverPanel& p, auto& made) -> PostingWidget& {
              p.panel.addAndMakeVisible(*made);
              return *made;
          },
          true },
        { "a widget added inside a container of the panel",
          [](HandoverPanel& p, auto& made) -> PostingWidget& {
              p.box.addAndMakeVisible(*made);
              return *made;
          },
          true },
        { "a container holding a widget added to the panel",
          [](HandoverPanel& p, auto& made) -> PostingWidget& {
              p.outside.addAndMakeVisible(*made);
              p.box.addAndMakeVisible(p.outside);
              return *made;
          },
          true },
        { "a widget added hidden",
          [](HandoverPanel& p, auto& made) -> PostingWidget& {
              p.box.addChildComponent(*made);
              return *made;
          },
          true },
        { "a widget taken out of the panel",
          [](HandoverPanel& p, auto&) -> PostingWidget& {
              p.box.removeChildComponent(&p.first);
              return p.first;
          },
          false },
        { "a widget whose container was taken out of the panel",
          [](HandoverPanel& p, auto&) -> PostingWidget& {
              p.panel.removeChildComponent(&p.box);
              return p.first;
          },
          false },
        { "a widget orphaned by its container's deletion",
          [](HandoverPanel& p, auto& made) -> PostingWidget& {
              auto container = std::make_unique<juce::Component>();
              container->addAndMakeVisible(*made);
              p.box.addAndMakeVisible(*container);
              p.handover.HandOver();
              container.reset();
              return *made;
          },
          false },
        { "a widget that was never in the panel", [](HandoverPanel&, auto& made) -> PostingWidget& { return *made; },
          false },
    };
    for (const auto& c : cases)
    {
        auto made = std::make_unique<PostingWidget>();
        HandoverPanel rig;
        auto& widget = c.change(rig, made);
        widget.Post();
        rig.handover.HandOver();
        EXPECT_EQ(widget.delivered, c.handedOver ? 1 : 0) << c.what;
        widget.dispatchPendingMessages();
        EXPECT_EQ(widget.delivered, 1) << c.what << ": the change is delivered once in all";
    }
}

// A change handed over may rebuild the panel: a widget it deletes is skipped, whichever of the two is handed
// over first, and the new ones are handed over at the next handover.
TEST(PostedChangeHandover, SkipsTheWidgetsAHandedOverChangeDeleted)
{
    HandoverPanel rig;
    std::array<std::unique_ptr<PostingWidget>, 2> pair { std::make_unique<PostingWidget>(),
                                                         std::make_unique<PostingWidget>() };
    rig.box.addAndMakeVisible(*pair[0]);
    rig.panel.addAndMakeVisible(*pair[1]);
    rig.handover.HandOver();
    auto rebuilt = std::make_unique<PostingWidget>();
    for (size_t i = 0; i < pair.size(); ++i)
        pair[i]->onDelivery = [&, other = 1 - i] {
            pair[other].reset();
            rig.box.addAndMakeVisible(*rebuilt);
            rebuilt->Post();
        };
    pair[0]->Post();
    pair[1]->Post();
    rig.handover.HandOver();
    ASSERT_NE(pair[0] == nullptr, pair[1] == nullptr) << "one widget deleted the other";
    EXPECT_EQ((pair[0] != nullptr ? pair[0] : pair[1])->delivered, 1);
    rig.handover.HandOver();
    EXPECT_EQ(rebuilt->delivered, 1);
}

/*
 * Checks how the request processor runs the visits that panels register in its slots, and how
 * ContentVisits registers a whole set of them. Visits write to one shared log, so a test compares
 * the calls and their order as a plain list. ProcessDeviceRequests(true) makes the registered
 * visits poll; with false, those in slots that pass IsCollectedOffline collect replies instead.
 * The slots hold plain pointers, so a panel has to take its visit out before it goes.
 */
#include <gtest/gtest.h>
#include "mainwindow/ContentVisits.h"
#include "mainwindow/requests/DeviceRequestProcessor.h"

namespace
{
using namespace mainwindow::requests;

// A panel's visit that writes down when it ran.
struct LoggedVisit : visits::PanelVisit
{
    // The log is held by reference and shared by several visits, so it must outlive them and its
    // entries stand in the order of the calls.
    LoggedVisit(std::vector<juce::String>& log, juce::String name) : m_log(log), m_name(std::move(name)) {}
    void VisitConnected(const visits::VisitTick&) override { m_log.push_back(m_name + " polls"); }
    void CollectReplies() override { m_log.push_back(m_name + " collects"); }

    std::vector<juce::String>& m_log;
    juce::String m_name;
};

// The processor without a device or engine: a tick runs the visits only.
struct VisitRig
{
    VisitRig() : links(MakeLinks(clock)), visits(links) {}

    // Only the clock is set. The links keep its address, so the caller must pass a clock that
    // lives as long as the processor, here the rig's own member.
    static RequestLinks MakeLinks(const app::ManualClock& clock)
    {
        RequestLinks links;
        links.clock = &clock;
        return links;
    }

    // Members are initialised in this order: the links need the clock's address and the processor
    // needs the links, so the order must stay.
    app::ManualClock clock;
    RequestLinks links;
    DeviceRequestProcessor visits;
};

TEST(DeviceRequestVisits, VisitsRunInTheFixedOrderWhateverTheOrderOfRegistration)
{
    std::vector<juce::String> log;
    LoggedVisit amp(log, "amp info"), grid(log, "grid"), editor(log, "editor"), bar(log, "control bar"),
        modifier(log, "modifier");
    VisitRig rig;
    auto& visits = rig.visits;
    // Registered out of order on purpose: amp info comes first here but last in the pass, so the
    // order can only come from the slots.
    visits.Register(VisitSlot::AmpInfoPopup, &amp);
    visits.Register(VisitSlot::Grid, &grid);
    visits.Register(VisitSlot::ModifierDialog, &modifier);
    visits.Register(VisitSlot::BlockEditor, &editor);
    visits.Register(VisitSlot::ControlBar, &bar);

    visits.ProcessDeviceRequests(true);
    EXPECT_EQ(log, (std::vector<juce::String> { "control bar polls", "grid polls", "editor polls", "modifier polls",
                                                "amp info polls" }));

    log.clear();
    // The same five visits give four entries when not connected, because the grid's slot is passed
    // over.
    visits.ProcessDeviceRequests(false);
    EXPECT_EQ(log, (std::vector<juce::String> { "control bar collects", "editor collects", "modifier collects",
                                                "amp info collects" }))
        << "the grid has no replies to collect";
}

TEST(DeviceRequestVisits, OnlyPanelsWithRequestsCollectWhileNotConnected)
{
    const VisitSlot notCollected[] = { VisitSlot::Grid, VisitSlot::QuickBuild, VisitSlot::LevelingWindow,
                                       VisitSlot::MetersWindow, VisitSlot::BundleImportDlg };
    int collecting = 0;
    // Walks the slots by number, which relies on the enum running from 0 without gaps.
    for (int i = 0; i < kVisitSlotCount; ++i)
    {
        const auto slot = static_cast<VisitSlot>(i);
        const bool listed = std::find(std::begin(notCollected), std::end(notCollected), slot) != std::end(notCollected);
        EXPECT_EQ(IsCollectedOffline(slot), !listed) << i;
        collecting += IsCollectedOffline(slot) ? 1 : 0;
    }
    // The 17 collecting slots and the 5 listed above make 22 in all. A new slot fails this test
    // until someone decides whether it collects while offline.
    EXPECT_EQ(collecting, 17);
}

TEST(DeviceRequestVisits, RegisteringReplacesAndUnregisteringLeavesAnotherPanelsVisit)
{
    std::vector<juce::String> log;
    LoggedVisit first(log, "first"), second(log, "second");
    VisitRig rig;
    auto& visits = rig.visits;
    visits.Register(VisitSlot::BlockEditor, &first);
    // The second registration takes the slot over without the first having been unregistered.
    visits.Register(VisitSlot::BlockEditor, &second);
    EXPECT_EQ(visits.GetVisit(VisitSlot::BlockEditor), &second);
    // Unregister names the visit as well as the slot, so a panel that closes late can't remove the
    // one that has replaced it.
    visits.Unregister(VisitSlot::BlockEditor, &first);
    EXPECT_EQ(visits.GetVisit(VisitSlot::BlockEditor), &second) << "the slot holds another panel's visit";
    visits.Unregister(VisitSlot::BlockEditor, &second);
    EXPECT_EQ(visits.GetVisit(VisitSlot::BlockEditor), nullptr);
    visits.ProcessDeviceRequests(true);
    EXPECT_TRUE(log.empty());
}

// A visit that takes its slot's neighbour out while the pass runs.
struct LeavingVisit : visits::PanelVisit
{
    // Keeps both references for use during the pass, so the processor and the other visit must
    // outlive it.
    LeavingVisit(DeviceRequestProcessor& list, visits::PanelVisit& other) : m_list(list), m_other(other) {}
    void VisitConnected(const visits::VisitTick&) override { m_list.Unregister(VisitSlot::Tuner, &m_other); }
    void CollectReplies() override {}

    DeviceRequestProcessor& m_list;
    visits::PanelVisit& m_other;
};

// The editor's slot comes before the tuner's, so the tuner is removed before its turn. The empty
// log shows that it is not called any more; a pass over pointers copied at the start would still
// reach a panel that may be gone.
TEST(DeviceRequestVisits, AVisitMayUnregisterALaterOneDuringThePass)
{
    std::vector<juce::String> log;
    LoggedVisit tuner(log, "tuner");
    VisitRig rig;
    auto& visits = rig.visits;
    LeavingVisit editor(visits, tuner);
    visits.Register(VisitSlot::BlockEditor, &editor);
    visits.Register(VisitSlot::Tuner, &tuner);
    visits.ProcessDeviceRequests(true);
    EXPECT_TRUE(log.empty());
}

// The content's visits: a panel built before the content registers steps from then on, one built later steps
// from its building; unregistering takes them all out but leaves another's visit in a slot alone.
TEST(ContentVisits, PanelsBuiltBeforeOrAfterRegisteringStepUntilUnregistered)
{
    std::vector<juce::String> log;
    LoggedVisit bar(log, "control bar"), scenes(log, "scene manager"), other(log, "other tuner");
    VisitRig rig;
    mainwindow::ContentVisits content;
    content.Add(VisitSlot::ControlBar, &bar);
    // A null visit stands for a panel that isn't built. It must neither be called nor keep the
    // slot from being used by another visit below.
    content.Add(VisitSlot::Tuner, nullptr);
    content.RegisterWith(rig.visits);
    // Added after RegisterWith, so it must reach the processor at once, without a second
    // registering.
    content.Add(VisitSlot::SceneManager, &scenes);
    rig.visits.ProcessDeviceRequests(true);
    EXPECT_EQ(log, (std::vector<juce::String> { "control bar polls", "scene manager polls" }));

    rig.visits.Register(VisitSlot::Tuner, &other);
    // Takes out the control bar and the scene manager but leaves the tuner slot, which now holds a
    // visit that is not the content's.
    content.UnregisterFrom(rig.visits);
    // The content is no longer registered, so this visit is only remembered and the pass below
    // does not run it.
    content.Add(VisitSlot::QuickBuild, &scenes);
    log.clear();
    rig.visits.ProcessDeviceRequests(true);
    EXPECT_EQ(log, (std::vector<juce::String> { "other tuner polls" }))
        << "a panel built after unregistering waits for the next registering";
}
}

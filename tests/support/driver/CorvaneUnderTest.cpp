// The editor under test: the editor as shipped, with the test centre the driven runs speak to when the
// environment variable CORVANE_DRIVER_FOLDER names its private folder. Built for the tests only.
#include "corvane/CorvaneApplication.h"
#include "device/KvDeviceManager.h"
#include "device/undo/EffectModelLink.h"
#include "effects/KvEffectManager.h"
#include "support/driver/DeviceAnswers.h"
#include "support/driver/EmulatorArrangements.h"
#include "support/driver/TestCentre.h"
#include <iostream>

class CorvaneUnderTest : public CorvaneApplication
{
public:
    void initialise(const juce::String& commandLine) override
    {
        // The base class starts first, since the code below reads its command manager and
        // container. Without a driver folder nothing more is set up.
        CorvaneApplication::initialise(commandLine);
        const auto folder = driver::TestCentre::FolderFromEnvironment();
        if (folder == juce::File())
            return;
        driver::DriverLinks links;
        links.commands = &GetCommandManager();
        // A container of another type or an empty member leaves device null, which AnswerDevice
        // turns into an error reply.
        auto* singletons = dynamic_cast<KvSingletonContainer*>(m_container);
        const device::NexoDeviceManager* device = singletons != nullptr ? singletons->m_device.get() : nullptr;
        if (singletons != nullptr && singletons->m_effects != nullptr)
            m_effects = std::make_unique<device::EffectModelLink>(*singletons->m_effects);
        // Answer has already taken off the leading "device" word, so words[0] is the request
        // itself. The lambda holds plain pointers and owns nothing they point to.
        links.device = [device, effects = m_effects.get(),
                        kestrels = GetEmulatedKestrels()](const juce::StringArray& words) {
            return words[0] == "emulator" ? driver::ArrangeEmulator(kestrels, words)
                                          : driver::AnswerDevice(device, effects, words);
        };
        m_centre = std::make_unique<driver::TestCentre>(folder, std::move(links));
        std::cout << (m_centre->IsListening() ? juce::String("driver: listening")
                                              : "driver: not listening, " + m_centre->GetProblem())
                  << std::endl;
    }

    void shutdown() override
    {
        // The centre goes first because its links point at m_effects and at objects of the base
        // class. m_effects refers to the effect manager, so it goes before the base class shuts
        // down.
        m_centre.reset();
        m_effects.reset();
        CorvaneApplication::shutdown();
    }

private:
    // Stays null when there is no effect manager; "param" requests then end in an error.
    std::unique_ptr<device::EffectModelLink> m_effects;
    std::unique_ptr<driver::TestCentre> m_centre;
};

START_JUCE_APPLICATION(CorvaneUnderTest)

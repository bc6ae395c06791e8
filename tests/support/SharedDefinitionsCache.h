#pragma once
#include <juce_core/juce_core.h>

namespace testsupport
{
// Definitions caches that rigs over the emulated Kestrel share, so only the first rig of a test process (or of
// a whole run, under CORVANE_TEST_DEFINITIONS_CACHE) reads every definition from the device. Each rig keeps
// its cache in a folder of its own, seeded from the shared caches: what its test changes (cab or preset
// names) stays its own. The shared folder is the "rigs" folder inside CORVANE_TEST_DEFINITIONS_CACHE when
// set (the editor runs keep theirs beside it), else a temporary folder for this test process.

// Copies the shared caches into the rig's folder, creating it; returns its path with a trailing separator.
juce::String SeedDefinitionsCache(const juce::File& rigFolder);

// Offers the caches in the rig's folder to later rigs; call it once the first definitions read has ended and
// before the test changes anything. A cache already shared is kept.
void PublishDefinitionsCache(const juce::File& rigFolder);
}

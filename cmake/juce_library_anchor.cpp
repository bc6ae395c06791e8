// JUCE modules are compiled into this library through their interface sources.

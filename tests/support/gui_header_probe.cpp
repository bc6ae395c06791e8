// Compiled with an engine library's include path by the "build.<library>.NoGuiHeader" tests, which expect
// the GUI include to fail while the core modules are found.
#if !__has_include(<juce_core/juce_core.h>)
#error "the core modules are not on the include path"
#endif
#include <juce_gui_basics/juce_gui_basics.h>

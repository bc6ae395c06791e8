/*
 * Makes CorvaneApplication the application object that JUCE creates at program start.
 */
#include "corvane/CorvaneApplication.h"

START_JUCE_APPLICATION(CorvaneApplication)

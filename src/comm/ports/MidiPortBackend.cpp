#include "comm/ports/MidiPortBackend.h"

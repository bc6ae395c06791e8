#pragma once

namespace emulator::embedded
{
// The bytes of resources/emulator/kestrel_catalogue.txt, compiled in by the build.
extern const char kCatalogueText[];
extern const int kCatalogueSize;
}

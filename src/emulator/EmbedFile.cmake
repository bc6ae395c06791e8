# Writes the bytes of INPUT as the C++ arrays kCatalogueText/kCatalogueSize into OUTPUT.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hex_length)
math(EXPR size "${hex_length} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
file(WRITE "${OUTPUT}"
  "#include \"emulator/EmbeddedCatalogue.h\"\n"
  "namespace emulator::embedded\n{\n"
  "const char kCatalogueText[] = { ${bytes} 0 };\n"
  "const int kCatalogueSize = ${size};\n"
  "}\n")

# Writes the layout files listed in INPUTS (";"-separated paths) as the table kLayoutFiles into OUTPUT.
set(arrays "")
set(rows "")
set(index 0)
foreach(input IN LISTS INPUTS)
  get_filename_component(name "${input}" NAME)
  file(READ "${input}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(APPEND arrays "const char kFile${index}[] = { ${bytes} 0 };\n")
  string(APPEND rows "    {\"${name}\", kFile${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE "${OUTPUT}"
  "#include \"effects/layouts/EmbeddedLayouts.h\"\n"
  "namespace effects::embedded\n{\nnamespace\n{\n${arrays}}\n"
  "const EmbeddedLayoutFile kLayoutFiles[] = {\n${rows}    {nullptr, nullptr, 0},\n};\n}\n")

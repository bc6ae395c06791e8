# Included by src/effects/CMakeLists.txt: compiles the layout XML of resources/layouts into library effects.
set(layout_files
  "${CMAKE_SOURCE_DIR}/resources/layouts/__block_layout.xml"
  "${CMAKE_SOURCE_DIR}/resources/layouts/__amp_layout.xml"
  "${CMAKE_SOURCE_DIR}/resources/layouts/__amp_layout_v24p00.xml"
  "${CMAKE_SOURCE_DIR}/resources/layouts/__amp_layout_v24p05.xml"
  "${CMAKE_SOURCE_DIR}/resources/layouts/__amp_layout_v28p09.xml")
set(embedded_layouts "${CMAKE_CURRENT_BINARY_DIR}/EmbeddedLayouts.cpp")
string(REPLACE ";" "\\;" layout_inputs "${layout_files}")
add_custom_command(
  OUTPUT "${embedded_layouts}"
  COMMAND "${CMAKE_COMMAND}" "-DINPUTS=${layout_inputs}" -DOUTPUT=${embedded_layouts}
          -P "${CMAKE_CURRENT_LIST_DIR}/EmbedLayouts.cmake"
  DEPENDS ${layout_files} "${CMAKE_CURRENT_LIST_DIR}/EmbedLayouts.cmake"
  COMMENT "Embedding the effect layouts")
target_sources(effects PRIVATE "${embedded_layouts}")

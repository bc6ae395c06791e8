# JUCE is compiled once, into two static libraries: corvane_juce_core (what the engine may use) and
# corvane_juce_gui (graphics and components, on top of the core one). Engine libraries link only the core one,
# so a GUI header is not even on their include path.
find_package(JUCE 7.0.5 CONFIG REQUIRED)

set(CORVANE_JUCE_CORE_MODULES
  juce_core juce_events juce_data_structures juce_audio_basics juce_audio_devices juce_audio_formats
  juce_cryptography)
set(CORVANE_JUCE_GUI_MODULES juce_graphics juce_gui_basics)

# Exports a JUCE library's definitions, and as include folder one that holds only its own modules (links to
# them), so that a target without the GUI library finds no GUI header.
function(corvane_export_juce_usage lib)
  set(folder "${CMAKE_BINARY_DIR}/juce_modules/${lib}")
  file(MAKE_DIRECTORY "${folder}")
  foreach(module IN LISTS ARGN)
    file(CREATE_LINK "/usr/share/juce/modules/${module}" "${folder}/${module}" SYMBOLIC)
  endforeach()
  target_include_directories(${lib} SYSTEM INTERFACE "${folder}")
  set_property(TARGET ${lib} APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS
    $<TARGET_PROPERTY:${lib},COMPILE_DEFINITIONS>)
  # JUCE's own sources are not ours to warn about.
  target_compile_options(${lib} PRIVATE -w)
endfunction()

list(TRANSFORM CORVANE_JUCE_CORE_MODULES PREPEND "juce::" OUTPUT_VARIABLE CORVANE_JUCE_CORE_MODULES_TARGETS)
add_library(corvane_juce_core STATIC "${CMAKE_SOURCE_DIR}/cmake/juce_library_anchor.cpp")
target_link_libraries(corvane_juce_core
  PRIVATE
    ${CORVANE_JUCE_CORE_MODULES_TARGETS}
  PUBLIC
    juce::juce_recommended_config_flags
    juce::pkgconfig_juce_audio_devices_LINUX_DEPS
    curl z rt dl pthread)
target_compile_definitions(corvane_juce_core PUBLIC
  JUCE_STANDALONE_APPLICATION=1
  JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
  JUCE_MODAL_LOOPS_PERMITTED=1
  JUCE_USE_CURL=1
  JUCE_USE_FLAC=0
  JUCE_USE_OGGVORBIS=0
  JUCE_USE_MP3AUDIOFORMAT=0
  JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_REPORT_APP_USAGE=0
  JUCE_STRICT_REFCOUNTEDPOINTER=1)
corvane_export_juce_usage(corvane_juce_core ${CORVANE_JUCE_CORE_MODULES})

# The GUI modules' interface targets also carry the core modules' sources, so only their own source,
# include folder and definitions are taken here; the core modules come from corvane_juce_core.
add_library(corvane_juce_gui STATIC "${CMAKE_SOURCE_DIR}/cmake/juce_library_anchor.cpp")
foreach(module IN LISTS CORVANE_JUCE_GUI_MODULES)
  foreach(usage IN ITEMS SOURCES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS)
    get_target_property(value juce::${module} INTERFACE_${usage})
    set_property(TARGET corvane_juce_gui APPEND PROPERTY ${usage} ${value})
  endforeach()
endforeach()
target_link_libraries(corvane_juce_gui PUBLIC
  corvane_juce_core
  juce::pkgconfig_juce_graphics_LINUX_DEPS
  png jpeg)
corvane_export_juce_usage(corvane_juce_gui ${CORVANE_JUCE_GUI_MODULES})

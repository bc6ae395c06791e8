# JUCE is compiled once into the static library corvane_juce; every target links it.
find_package(JUCE 7.0.5 CONFIG REQUIRED)

add_library(corvane_juce STATIC "${CMAKE_SOURCE_DIR}/cmake/juce_library_anchor.cpp")
target_link_libraries(corvane_juce
  PRIVATE
    juce::juce_core juce::juce_events juce::juce_data_structures juce::juce_graphics
    juce::juce_gui_basics juce::juce_audio_basics juce::juce_audio_devices juce::juce_cryptography
  PUBLIC
    juce::juce_recommended_config_flags
    juce::pkgconfig_juce_graphics_LINUX_DEPS
    juce::pkgconfig_juce_audio_devices_LINUX_DEPS
    curl png jpeg z rt dl pthread)
target_compile_definitions(corvane_juce PUBLIC
  JUCE_STANDALONE_APPLICATION=1
  JUCE_GLOBAL_MODULE_SETTINGS_INCLUDED=1
  JUCE_MODAL_LOOPS_PERMITTED=1
  JUCE_USE_CURL=1
  JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_REPORT_APP_USAGE=0
  JUCE_STRICT_REFCOUNTEDPOINTER=1)
target_include_directories(corvane_juce SYSTEM INTERFACE
  $<TARGET_PROPERTY:corvane_juce,INCLUDE_DIRECTORIES>)
set_property(TARGET corvane_juce APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS
  $<TARGET_PROPERTY:corvane_juce,COMPILE_DEFINITIONS>)
# JUCE's own sources are not ours to warn about.
target_compile_options(corvane_juce PRIVATE -w)

# The warnings our own targets compile with: JUCE's recommended GCC set. JUCE's sources build with -w (see
# JuceLibrary.cmake) and its headers come from SYSTEM include folders, so only our code is checked.
# CORVANE_WERROR turns them into errors (CI sets it).
option(CORVANE_WERROR "Treat warnings in our code as errors" OFF)

set(CORVANE_WARNINGS
  -Wall -Wextra -Wpedantic -Wstrict-aliasing -Wuninitialized -Wunused-parameter -Wsign-compare -Wsign-conversion
  -Wunreachable-code -Wcast-align -Wno-implicit-fallthrough -Wno-ignored-qualifiers -Wswitch-enum
  -Wredundant-decls -Wno-strict-overflow -Wshadow -Woverloaded-virtual -Wreorder -Wzero-as-null-pointer-constant)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # JUCE's set turns off GCC's flow-based guess; clang has no such flag.
  list(APPEND CORVANE_WARNINGS -Wno-maybe-uninitialized)
endif()
if(CORVANE_WERROR)
  list(APPEND CORVANE_WARNINGS -Werror)
  if(CORVANE_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Sanitizer instrumentation misleads GCC's flow-based size checks into false reports; there they stay warnings.
    list(APPEND CORVANE_WARNINGS
      -Wno-error=array-bounds -Wno-error=stringop-overflow -Wno-error=stringop-overread -Wno-error=restrict)
  endif()
endif()

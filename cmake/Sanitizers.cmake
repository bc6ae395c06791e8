# Sanitizer builds apply to every target, JUCE included, so reports are not spurious.
# They compile at -O1 with line tables only: reports keep their file and line, builds take half the time (test
# programs at -O0, see corvane_tests).
if(NOT CORVANE_SANITIZE STREQUAL "")
  add_compile_options(-O1 -g1)
endif()
# Sanitizer trees are the test trees: jassert stays live and logs, and the test main fails the test that hits one.
add_compile_definitions($<$<BOOL:${CORVANE_SANITIZE}>:JUCE_LOG_ASSERTIONS=1>)
if(CORVANE_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # Without PIE a test process skips over a million start-up relocations, which halves its start.
  add_link_options(-fsanitize=address,undefined -no-pie)
elseif(CORVANE_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT CORVANE_SANITIZE STREQUAL "")
  message(FATAL_ERROR "CORVANE_SANITIZE must be address, thread or empty")
endif()

if(CORVANE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "CORVANE_FUZZ needs clang (CC=clang CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # jassert stays live in the fuzzers, and fuzz/support/FailingAssertions.cpp makes a failed one end the run.
  add_compile_definitions(JUCE_LOG_ASSERTIONS=1)
endif()

# Helpers that keep every subsystem, test, benchmark and fuzz target built the same way.
include(GoogleTest)

# JUCE's headers take most of a translation unit's compile time; every target reuses one precompiled copy.
# All targets share these warning flags so the precompiled header stays valid for each of them.
set(CORVANE_WARNINGS -Wall -Wextra -Wno-unused-parameter)
add_library(corvane_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/juce_library_anchor.cpp")
target_link_libraries(corvane_pch PRIVATE corvane_juce)
target_compile_options(corvane_pch PRIVATE ${CORVANE_WARNINGS})
target_precompile_headers(corvane_pch PRIVATE
  <juce_gui_basics/juce_gui_basics.h>
  <juce_audio_devices/juce_audio_devices.h>)

function(corvane_use_pch target)
  target_compile_options(${target} PRIVATE ${CORVANE_WARNINGS})
  target_precompile_headers(${target} REUSE_FROM corvane_pch)
endfunction()

# The folder a test or benchmark set lives in: the current one, or its child of that name.
function(corvane_folder_of folder out)
  get_filename_component(current_name "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  if(current_name STREQUAL folder)
    set(${out} "${CMAKE_CURRENT_SOURCE_DIR}" PARENT_SCOPE)
  else()
    set(${out} "${CMAKE_CURRENT_SOURCE_DIR}/${folder}" PARENT_SCOPE)
  endif()
endfunction()

# corvane_subsystem(<name> [DEPENDS <lib>...])
# Called from src/<name>/CMakeLists.txt: every .cpp under the folder forms the static library <name>.
function(corvane_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC corvane_juce ${ARG_DEPENDS})
  corvane_use_pch(${name})
endfunction()

# corvane_tests(<folder> [DEPENDS <lib>...])
# Every .cpp under tests/<folder>/ forms <folder>_tests; each test is named "<folder>.<Suite>.<Case>".
function(corvane_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  corvane_folder_of(${folder} dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  set(target ${folder}_tests)
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE corvane_test_support ${folder} ${ARG_DEPENDS})
  corvane_use_pch(${target})
  gtest_discover_tests(${target}
    TEST_PREFIX "${folder}."
    NO_PRETTY_VALUES
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# corvane_bench(<folder> [DEPENDS <lib>...]): every .cpp under bench/<folder>/ forms bench_<folder>.
function(corvane_bench folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  corvane_folder_of(${folder} dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_executable(bench_${folder} ${sources})
  target_link_libraries(bench_${folder} PRIVATE ${folder} ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
  corvane_use_pch(bench_${folder})
endfunction()

# corvane_fuzz_target(<folder> <target> [DEPENDS <lib>...])
# fuzz/<folder>/<target>.cpp defines LLVMFuzzerTestOneInput. The normal build replays its seed corpus
# fuzz/<folder>/corpus/<target>/ as the test "fuzz.<folder>.<target>"; CORVANE_FUZZ builds the fuzzer.
function(corvane_fuzz_target folder target)
  corvane_fuzz_target_in("${CMAKE_CURRENT_SOURCE_DIR}" ${folder} ${target} ${ARGN})
endfunction()

function(corvane_fuzz_target_in dir folder target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(source "${dir}/${target}.cpp")
  set(corpus "${dir}/corpus/${target}")
  set(replay fuzz_replay_${folder}_${target})
  add_executable(${replay} "${source}" "${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp")
  target_link_libraries(${replay} PRIVATE ${folder} ${ARG_DEPENDS})
  corvane_use_pch(${replay})
  add_test(NAME "fuzz.${folder}.${target}" COMMAND ${replay} "${corpus}")
  if(CORVANE_FUZZ)
    add_executable(fuzz_${folder}_${target} "${source}")
    target_link_libraries(fuzz_${folder}_${target} PRIVATE ${folder} ${ARG_DEPENDS})
    target_link_options(fuzz_${folder}_${target} PRIVATE -fsanitize=fuzzer)
    corvane_use_pch(fuzz_${folder}_${target})
  endif()
endfunction()

# corvane_fuzz_folder(<folder>): one fuzz target per .cpp directly in fuzz/<folder>/, linking <folder>.
function(corvane_fuzz_folder folder)
  corvane_folder_of(${folder} dir)
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(source IN LISTS sources)
    get_filename_component(target "${source}" NAME_WE)
    corvane_fuzz_target_in("${dir}" ${folder} ${target})
  endforeach()
endfunction()

# Adds every child folder of the current folder: its own CMakeLists.txt when it has one, else <default>(<name>).
macro(corvane_add_child_folders default)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/*")
  foreach(child IN LISTS children)
    get_filename_component(child_name "${child}" NAME)
    if(IS_DIRECTORY "${child}" AND NOT child_name STREQUAL "support")
      if(EXISTS "${child}/CMakeLists.txt")
        add_subdirectory("${child}")
      elseif(NOT "${default}" STREQUAL "")
        file(GLOB_RECURSE child_sources "${child}/*.cpp")
        if(child_sources)
          cmake_language(CALL ${default} ${child_name})
        endif()
      endif()
    endif()
  endforeach()
endmacro()

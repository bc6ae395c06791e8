# Helpers that keep every subsystem, test, benchmark and fuzz target built the same way.

# JUCE's headers take most of a translation unit's compile time; targets reuse one precompiled copy: the core
# modules' for engine targets, with the GUI modules added for GUI targets (a GUI header must not reach the engine).
# All targets share these warning flags so the precompiled headers stay valid for each of them.
include("${CMAKE_CURRENT_LIST_DIR}/Warnings.cmake")
set(corvane_core_headers
  <juce_core/juce_core.h> <juce_events/juce_events.h> <juce_data_structures/juce_data_structures.h>
  <juce_audio_basics/juce_audio_basics.h> <juce_audio_devices/juce_audio_devices.h>)
# CORVANE_PCH turns them off. Unity builds parse the headers once per batch instead: there loading a precompiled
# copy (the GUI one is over 250 MB, mapped page by page) saves little or costs more, and its absolute paths keep
# ccache from sharing results between checkouts.
set(corvane_pch_kinds)
if(CORVANE_PCH AND NOT CORVANE_UNITY)
  set(corvane_pch_kinds core gui)
endif()
foreach(kind IN LISTS corvane_pch_kinds)
  add_library(corvane_pch_${kind} STATIC "${CMAKE_SOURCE_DIR}/cmake/juce_library_anchor.cpp")
  target_link_libraries(corvane_pch_${kind} PRIVATE corvane_juce_${kind})
  target_compile_options(corvane_pch_${kind} PRIVATE ${CORVANE_WARNINGS})
endforeach()
if(TARGET corvane_pch_core)
  target_precompile_headers(corvane_pch_core PRIVATE ${corvane_core_headers})
endif()
if(TARGET corvane_pch_gui)
  target_precompile_headers(corvane_pch_gui PRIVATE ${corvane_core_headers} <juce_gui_basics/juce_gui_basics.h>)
endif()

# corvane_use_pch(<target> [GUI]): the shared warning flags, and the precompiled header of the target's kind
# (GUI for targets that link corvane_juce_gui) where there is one.
function(corvane_use_pch target)
  cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
  set(kind core)
  if(ARG_GUI)
    set(kind gui)
  endif()
  target_compile_options(${target} PRIVATE ${CORVANE_WARNINGS})
  if(TARGET corvane_pch_${kind})
    target_precompile_headers(${target} REUSE_FROM corvane_pch_${kind})
  endif()
endfunction()

# corvane_use_unity(<target>): with CORVANE_UNITY the target's sources compile CORVANE_UNITY_BATCH at a time
# (by default all of them), each batch as one translation unit, so JUCE's and our headers are parsed once per
# batch. Names at file scope (anonymous namespaces included) are then shared by the files of one target and
# must not repeat; a file-scope "using namespace" reaches the files after it.
function(corvane_use_unity target)
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ${CORVANE_UNITY}
    UNITY_BUILD_BATCH_SIZE ${CORVANE_UNITY_BATCH})
  if(CORVANE_UNITY)
    # GCC takes the files a unity source includes for headers, and warns about every test fixture of an
    # anonymous namespace that a test derives from, as it would for a fixture defined in a header.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Whether any of the libraries links the GUI half of JUCE (libraries made here say so in CORVANE_GUI).
function(corvane_any_gui out)
  set(gui FALSE)
  foreach(lib IN LISTS ARGN)
    if(TARGET ${lib})
      get_target_property(lib_gui ${lib} CORVANE_GUI)
      if(lib_gui OR lib STREQUAL "corvane_juce_gui")
        set(gui TRUE)
      endif()
    endif()
  endforeach()
  set(${out} ${gui} PARENT_SCOPE)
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

# corvane_subsystem(<name> [GUI] [DEPENDS <lib>...])
# Called from src/<name>/CMakeLists.txt: every .cpp under the folder forms the static library <name>.
# Engine libraries link only JUCE's core modules; GUI says the library draws and links JUCE's GUI modules too.
function(corvane_subsystem name)
  cmake_parse_arguments(ARG "GUI" "" "DEPENDS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  corvane_library(${name} ${sources} ${headers} GUI_FLAG ${ARG_GUI} DEPENDS ${ARG_DEPENDS})
endfunction()

# corvane_library(<name> <source>... GUI_FLAG <bool> [DEPENDS <lib>...]): a static library of listed sources.
function(corvane_library name)
  cmake_parse_arguments(ARG "" "GUI_FLAG" "DEPENDS" ${ARGN})
  corvane_any_gui(gui_dependency ${ARG_DEPENDS})
  if(gui_dependency AND NOT ARG_GUI_FLAG)
    message(FATAL_ERROR "${name} is an engine library but depends on a GUI library: ${ARG_DEPENDS}")
  endif()
  add_library(${name} STATIC ${ARG_UNPARSED_ARGUMENTS})
  set_property(GLOBAL APPEND PROPERTY CORVANE_LIBRARIES ${name})
  set_target_properties(${name} PROPERTIES CORVANE_DEPENDS "${ARG_DEPENDS}")
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  if(ARG_GUI_FLAG)
    set_target_properties(${name} PROPERTIES CORVANE_GUI TRUE)
    set_property(GLOBAL APPEND PROPERTY CORVANE_GUI_LIBRARIES ${name})
    target_link_libraries(${name} PUBLIC corvane_juce_gui ${ARG_DEPENDS})
    corvane_use_pch(${name} GUI)
  else()
    set_property(GLOBAL APPEND PROPERTY CORVANE_ENGINE_LIBRARIES ${name})
    target_link_libraries(${name} PUBLIC corvane_juce_core ${ARG_DEPENDS})
    corvane_use_pch(${name})
  endif()
  corvane_use_unity(${name})
endfunction()

# corvane_dependency_closure(<lib> <out>): the project libraries lib links, directly or through others.
function(corvane_dependency_closure lib out)
  set(closure)
  set(pending ${lib})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(direct ${current} CORVANE_DEPENDS)
    foreach(dependency IN LISTS direct)
      if(NOT dependency IN_LIST closure)
        list(APPEND closure ${dependency})
        list(APPEND pending ${dependency})
      endif()
    endforeach()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# The suites a test source defines (the first argument of its TEST, TEST_F, TEST_P, TYPED_TEST... macros).
set(corvane_suite_regex "^ *(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\( *([A-Za-z0-9_]+) *,")
function(corvane_suites_of source out)
  file(STRINGS "${source}" lines REGEX "${corvane_suite_regex}")
  set(suites)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "${corvane_suite_regex}.*" "\\2" suite "${line}")
    list(APPEND suites ${suite})
  endforeach()
  set(${out} ${suites} PARENT_SCOPE)
endfunction()

# corvane_use_glue_options(<target>): the own code of a test, benchmark or test-support target is thin glue over the
# libraries, which the sanitizer trees check in full. In the AddressSanitizer tree it leaves out the three checks of
# the undefined-behaviour sanitizer that cost a third of its compile time at every member call and pointer use (a
# null pointer used there still stops the test, through the address sanitizer).
function(corvane_use_glue_options target)
  if(CORVANE_SANITIZE STREQUAL "address")
    target_compile_options(${target} PRIVATE -fno-sanitize=vptr,alignment,null)
  endif()
endfunction()

# One test process per case of a TEST/TEST_F suite, never run again. A case in own_display runs on an X server of
# its own (tests/support/own-display.sh): every case of the suite when own_display is TRUE, else the cases it names.
function(corvane_add_cases folder suite target environment own_display)
  foreach(source IN LISTS ARGN)
    file(STRINGS "${source}" lines REGEX "^ *(TEST|TEST_F)\\( *${suite} *, *[A-Za-z0-9_]+")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^ *(TEST|TEST_F)\\( *${suite} *, *([A-Za-z0-9_]+).*" "\\2" case "${line}")
      set(command "$<TARGET_FILE:${target}>" "--gtest_filter=${suite}.${case}")
      if(own_display STREQUAL "TRUE" OR "${suite}.${case}" IN_LIST own_display)
        list(PREPEND command "${CMAKE_SOURCE_DIR}/tests/support/own-display.sh")
      endif()
      add_test(NAME "${folder}.${suite}.${case}" COMMAND ${command})
      set_tests_properties("${folder}.${suite}.${case}" PROPERTIES ENVIRONMENT "${environment}"
                           SKIP_RETURN_CODE ${CORVANE_ALL_SKIPPED_EXIT_CODE})
    endforeach()
  endforeach()
endfunction()

# corvane_tests(<folder> [DEPENDS <lib>...] [CASES <Suite>...] [OWN_DISPLAY_CASES <Suite>...]
#               [OWN_DISPLAY <Suite>.<Case>...])
# Every .cpp under tests/<folder>/ forms <folder>_tests. Each suite runs as one test process named
# "<folder>.<Suite>" (its output lists every case "<Suite>.<Case>"); "<folder>.OtherSuites" runs whatever the
# suite scan missed. Each case of a CASES suite runs instead as its own process "<folder>.<Suite>.<Case>" beside
# other tests on the shared display. Each case of an OWN_DISPLAY_CASES suite, and each case named in OWN_DISPLAY,
# runs as its own process on an X server of its own, beside other tests: cases whose windows must keep the keyboard
# focus or stay the active application, and cases that give synthetic X input or move the pointer. No test is ever
# run a second time. The ThreadSanitizer build holds only the "...Concurrency" suites (and helper sources).
# A test program whose selected cases all skipped (a GUI suite without an X display) exits with this code.
set(CORVANE_ALL_SKIPPED_EXIT_CODE 77)

function(corvane_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;CASES;OWN_DISPLAY_CASES;OWN_DISPLAY" ${ARGN})
  corvane_folder_of(${folder} dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  # A fixture maker that tests/CMakeLists.txt builds into a library of its own is linked, not compiled again.
  get_property(shared_sources GLOBAL PROPERTY CORVANE_SHARED_TEST_SOURCES)
  if(shared_sources)
    list(REMOVE_ITEM sources ${shared_sources})
  endif()
  set(kept_sources)
  set(all_suites)
  foreach(source IN LISTS sources)
    corvane_suites_of("${source}" suites)
    list(FILTER suites INCLUDE REGEX "Concurrency$")
    if(CORVANE_SANITIZE STREQUAL "thread")
      corvane_suites_of("${source}" any_suite)
      if(any_suite AND NOT suites)
        continue()
      endif()
    else()
      corvane_suites_of("${source}" suites)
    endif()
    list(APPEND kept_sources "${source}")
    list(APPEND all_suites ${suites})
  endforeach()
  list(REMOVE_DUPLICATES all_suites)

  set(target ${folder}_tests)
  if(NOT kept_sources)
    # No suite of this folder runs in this build; the program stays defined for the folder's own settings.
    set(kept_sources "${CMAKE_BINARY_DIR}/no_tests.cpp")
    file(CONFIGURE OUTPUT "${kept_sources}" CONTENT "// A test program without suites in this build.\n")
    add_executable(${target} EXCLUDE_FROM_ALL ${kept_sources})
  else()
    add_executable(${target} ${kept_sources})
  endif()
  target_link_libraries(${target} PRIVATE corvane_test_support ${folder} ${ARG_DEPENDS})
  corvane_any_gui(gui ${folder} ${ARG_DEPENDS})
  if(gui)
    corvane_use_pch(${target} GUI)
  else()
    corvane_use_pch(${target})
  endif()
  corvane_use_unity(${target})
  corvane_use_glue_options(${target})
  # Unoptimised, a test program compiles in half the time (the assertion macros expand to much code), while the
  # libraries keep their -O1.
  if(NOT CORVANE_SANITIZE STREQUAL "")
    target_compile_options(${target} PRIVATE -O0)
  endif()

  set(environment "CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  set(scanned)
  foreach(suite IN LISTS all_suites)
    # Plain, typed ("Suite/0.Case") and parameterised ("Prefix/Suite.Case/0") names of the suite.
    set(filter "${suite}.*:${suite}/*:*/${suite}.*:*/${suite}/*")
    if(suite IN_LIST ARG_CASES)
      corvane_add_cases(${folder} ${suite} ${target} "${environment}" "${ARG_OWN_DISPLAY}" ${kept_sources})
    elseif(suite IN_LIST ARG_OWN_DISPLAY_CASES)
      corvane_add_cases(${folder} ${suite} ${target} "${environment}" TRUE ${kept_sources})
    else()
      add_test(NAME "${folder}.${suite}" COMMAND ${target} "--gtest_filter=${filter}")
      set_tests_properties("${folder}.${suite}" PROPERTIES ENVIRONMENT "${environment}"
                           SKIP_RETURN_CODE ${CORVANE_ALL_SKIPPED_EXIT_CODE})
    endif()
    string(APPEND scanned ":${filter}")
  endforeach()
  if(NOT CORVANE_SANITIZE STREQUAL "thread")
    string(SUBSTRING "${scanned}" 1 -1 scanned)
    add_test(NAME "${folder}.OtherSuites" COMMAND ${target} "--gtest_filter=-${scanned}")
    set_tests_properties("${folder}.OtherSuites" PROPERTIES ENVIRONMENT "${environment}"
                         SKIP_RETURN_CODE ${CORVANE_ALL_SKIPPED_EXIT_CODE})
  endif()
endfunction()

# corvane_bench_test(<folder> <target> [OWN_DISPLAY]): the test "bench.<folder>" runs the benchmark program once,
# each benchmark with the least time Google Benchmark takes (one iteration where the benchmark does not fix its own
# count) and the small workload of bench/support/BenchWorkload.h: a benchmark that crashes, leaks or gives up with
# an error fails it. It takes no figures. OWN_DISPLAY runs it on an X server of its own: a benchmark that reads the
# screen or drives the editor's menus.
function(corvane_bench_test folder target)
  cmake_parse_arguments(ARG "OWN_DISPLAY" "" "" ${ARGN})
  target_include_directories(${target} PRIVATE "${CMAKE_SOURCE_DIR}/bench")
  set(command "$<TARGET_FILE:${target}>" --benchmark_min_time=0)
  if(ARG_OWN_DISPLAY)
    list(PREPEND command "${CMAKE_SOURCE_DIR}/tests/support/own-display.sh")
  endif()
  add_test(NAME "bench.${folder}" COMMAND ${command})
  set_tests_properties("bench.${folder}" PROPERTIES
    ENVIRONMENT "CORVANE_SOURCE_DIR=${CMAKE_SOURCE_DIR};CORVANE_BENCH_SMALL=1"
    FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
endfunction()

# corvane_bench(<folder> [DEPENDS <lib>...]): every .cpp under bench/<folder>/ forms bench_<folder>, run once as the
# test "bench.<folder>".
function(corvane_bench folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  corvane_folder_of(${folder} dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  add_executable(bench_${folder} ${sources})
  target_link_libraries(bench_${folder} PRIVATE ${folder} ${ARG_DEPENDS} benchmark::benchmark benchmark::benchmark_main)
  corvane_use_glue_options(bench_${folder})
  corvane_any_gui(gui ${folder} ${ARG_DEPENDS})
  if(gui)
    corvane_use_pch(bench_${folder} GUI)
  else()
    corvane_use_pch(bench_${folder})
  endif()
  corvane_bench_test(${folder} bench_${folder})
endfunction()

# corvane_fuzz_target(<folder> <target> [DEPENDS <lib>...])
# fuzz/<folder>/<target>.cpp defines LLVMFuzzerTestOneInput. The normal build replays its seed corpus
# fuzz/<folder>/corpus/<target>/ as the test "fuzz.<folder>.<target>" through the one program fuzz_replay,
# which holds every target under its own entry name; CORVANE_FUZZ builds each fuzzer on its own. Both run each
# input with failing assertions around it (fuzz/support/FailingAssertions.h).
function(corvane_fuzz_target folder target)
  corvane_fuzz_target_in("${CMAKE_CURRENT_SOURCE_DIR}" ${folder} ${target} ${ARGN})
endfunction()

function(corvane_fuzz_target_in dir folder target)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  set(source "${dir}/${target}.cpp")
  set(entry "CorvaneFuzz_${folder}_${target}")
  set(wrapper "${CMAKE_BINARY_DIR}/fuzz_replay/${folder}_${target}.cpp")
  file(CONFIGURE OUTPUT "${wrapper}" CONTENT "#define LLVMFuzzerTestOneInput ${entry}\n#include \"${source}\"\n")
  set_property(GLOBAL APPEND PROPERTY CORVANE_FUZZ_SOURCES "${wrapper}")
  set_property(GLOBAL APPEND PROPERTY CORVANE_FUZZ_LIBS ${folder} ${ARG_DEPENDS})
  set_property(GLOBAL APPEND PROPERTY CORVANE_FUZZ_ENTRIES "${folder}.${target}|${entry}|${dir}/corpus/${target}")
  if(CORVANE_FUZZ)
    # The fuzzer runs each input with failing assertions around it.
    set(runner "${CMAKE_BINARY_DIR}/fuzz_runner/${folder}_${target}.cpp")
    file(CONFIGURE OUTPUT "${runner}" @ONLY CONTENT [=[
#include "support/FailingAssertions.h"
#include <cstdint>

extern "C" int @entry@(const uint8_t*, size_t);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const FailingAssertions failing;
    return @entry@(data, size);
}
]=])
    add_executable(fuzz_${folder}_${target} "${wrapper}" "${runner}")
    target_include_directories(fuzz_${folder}_${target} PRIVATE "${CMAKE_SOURCE_DIR}/fuzz")
    target_link_libraries(fuzz_${folder}_${target} PRIVATE ${folder} ${ARG_DEPENDS})
    target_link_options(fuzz_${folder}_${target} PRIVATE -fsanitize=fuzzer)
    corvane_any_gui(gui ${folder} ${ARG_DEPENDS})
    if(gui)
      corvane_use_pch(fuzz_${folder}_${target} GUI)
    else()
      corvane_use_pch(fuzz_${folder}_${target})
    endif()
  endif()
endfunction()

# corvane_fuzz_replay_program(): after every fuzz folder, the program fuzz_replay and one test per target.
function(corvane_fuzz_replay_program)
  get_property(sources GLOBAL PROPERTY CORVANE_FUZZ_SOURCES)
  get_property(libs GLOBAL PROPERTY CORVANE_FUZZ_LIBS)
  get_property(entries GLOBAL PROPERTY CORVANE_FUZZ_ENTRIES)
  if(NOT entries)
    return()
  endif()
  list(REMOVE_DUPLICATES libs)
  set(declarations "")
  set(rows "")
  foreach(row IN LISTS entries)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 1 entry)
    list(GET row 2 corpus)
    string(APPEND declarations "extern \"C\" int ${entry}(const uint8_t*, size_t);\n")
    string(APPEND rows "    { \"${name}\", ${entry} },\n")
  endforeach()
  set(table "${CMAKE_BINARY_DIR}/fuzz_replay/FuzzEntries.cpp")
  file(CONFIGURE OUTPUT "${table}" CONTENT "#include \"FuzzEntries.h\"\n\n${declarations}\nconst FuzzEntry kFuzzEntries[] = {\n${rows}    { nullptr, nullptr }\n};\n")
  add_executable(fuzz_replay ${sources} "${table}" "${CMAKE_SOURCE_DIR}/fuzz/replay_main.cpp")
  target_include_directories(fuzz_replay PRIVATE "${CMAKE_SOURCE_DIR}/fuzz")
  target_link_libraries(fuzz_replay PRIVATE ${libs})
  corvane_any_gui(gui ${libs})
  if(gui)
    corvane_use_pch(fuzz_replay GUI)
  else()
    corvane_use_pch(fuzz_replay)
  endif()
  foreach(row IN LISTS entries)
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 name)
    list(GET row 2 corpus)
    add_test(NAME "fuzz.${name}" COMMAND $<TARGET_FILE:fuzz_replay> "${name}" "${corpus}")
  endforeach()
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
